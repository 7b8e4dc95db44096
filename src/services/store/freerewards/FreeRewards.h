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

// What the store state asks of its free rewards and countdowns, at the steps
// of its waking, entering, leaving and back key.
void SetFreePackValues();           // when the store state wakes
void CheckFreePacksAvailibility();  // on entry: the tiles refresh
void StartAllOfferTimer();          // on entry while server offers run
void StopAllOfferTimer();           // on leaving
void StartOfferTimer();             // on entry while the starter offer runs
void CheckGooglePlay();             // each frame the back key was not pressed, until the sign-in tile paid
bool IsInvitePopUpShown();
void SetInvitePopUp(bool isShow);

void InstallForRun(engine::Engine& engine);

}  // namespace store::freerewards
