#include "services/store/freerewards/FreeRewards.h"

namespace store::freerewards {

void CheckTwitterFollowed() {}
bool isFBPageLiked() { return false; }
bool fbLikePopShown() { return false; }
bool isTwitterFollowed() { return false; }
bool twitterFollowedPopShown() { return false; }
void set_isFBPageLiked(bool /*value*/) {}
void set_fbLikePopShown(bool /*value*/) {}
void set_isTwitterFollowed(bool /*value*/) {}
void set_twitterFollowedPopShown(bool /*value*/) {}
std::optional<int> freePackCoinValue(int /*index*/) { return std::nullopt; }
std::optional<int> freePackGemValue(int /*index*/) { return std::nullopt; }

void SetFreePackValues() {}
void CheckFreePacksAvailibility() {}
void StartAllOfferTimer() {}
void StopAllOfferTimer() {}
void StartOfferTimer() {}
void CheckGooglePlay() {}
bool IsInvitePopUpShown() { return false; }
void SetInvitePopUp(bool /*isShow*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::freerewards
