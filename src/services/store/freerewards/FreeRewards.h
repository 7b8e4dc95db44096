#pragma once
// The store's free rewards (free packs, social follow and like, sign-in and
// invite tiles) and its offer countdowns.

#include <optional>

namespace engine {
class Engine;
}

namespace store::freerewards {

void CheckTwitterFollowed();
bool isFBPageLiked();
bool fbLikePopShown();
bool isTwitterFollowed();
bool twitterFollowedPopShown();
void set_isFBPageLiked(bool value);
void set_fbLikePopShown(bool value);
void set_isTwitterFollowed(bool value);
void set_twitterFollowedPopShown(bool value);
std::optional<int> freePackCoinValue(int index);
std::optional<int> freePackGemValue(int index);

void InstallForRun(engine::Engine& engine);

}  // namespace store::freerewards
