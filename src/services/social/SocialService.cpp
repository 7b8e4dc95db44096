/*
 * Serves the social contract as a thin front over several parts: the rating handlers, the
 * community popup, the profile part, customer support, the social network and friend referral.
 * Support, network and referral calls mostly go to member objects, while rating handlers and popup
 * views are looked up on each call and may be absent. An absent one yields false, zero, a default
 * record or no action. Profile calls go to the installed part, or to the contract's own defaults
 * until there is one. InstallForRun does the set-up that belongs to the run rather than to one
 * screen.
 */
#include "services/social/SocialService.h"

#include "app/socialsheet/SocialSheet.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/social/SocialKeys.h"
#include "services/social/community/Community.h"
#include "services/social/community/CommunityViews.h"
#include "services/social/network/FriendReferViews.h"
#include "services/social/rating/NativeReview.h"
#include "services/social/rating/RateUsConfig.h"
#include "services/social/rating/RateUsPopups.h"
#include "services/social/rating/ResultRateUs.h"
#include "services/social/referral/KeysHolder.h"
#include "services/social/support/StreetRepair.h"
#include "state/global/Global.h"

namespace social {
namespace {

using rating::RateUsFirebaseDataHandler;
using rating::RateUsNativeFirebaseDataHandler;

}  // namespace

void SocialService::InstallForRun() {
  RateUsFirebaseDataHandler::Register();
  RateUsNativeFirebaseDataHandler::Register();
  community::DiscordPopupFirebaseDataHandler::Register();
  network::FacebookManager::InstallForRun();
  socialsheet::InstallForRun();
  // The run's key table starts empty.
  referral::KeysHolder::ResetForRun();
}

// --- Rate-us --------------------------------------------------------------------------------

// The result screen's stars, thank-you and mail popups (the A/B variants
// other than the old flow), in the result screen's scene.
bool SocialService::IsRateUsPopupShown() {
  // The manager exists only where the result screen has one, so a null pointer simply means that
  // no such popup can be showing.
  const rating::RateusManager* manager = rating::RateusManager::Instance();
  return manager && manager->IsAnyPopupShown();
}

// Goes to RateUsPersistent and not to RateusManager, so the back press is answered even on a
// screen without a result-screen manager.
bool SocialService::RateUsOnBack() { return rating::RateUsPersistent::Me().OnBack(); }

void SocialService::OpenRateUsPopup() {
  if (rating::RateusManager* manager = rating::RateusManager::Instance()) {
    manager->OpenRateUsPopup();
  } else {
    // The request is dropped, not remembered: a manager that appears later will not open the popup
    // because of this call.
    engine::Log::Warning("[Rate Us] this screen has no result rate-us popup; nothing opens");
  }
}

void SocialService::OnSkipButtonTap() {
  if (rating::RateusManager* manager = rating::RateusManager::Instance()) manager->OnSkipButtonTap();
}

contracts::RateUsFirebaseData SocialService::rateUsFirebaseData() {
  const auto handler = RateUsFirebaseDataHandler::Current();
  // Without a handler the record's own default values are used, so callers get a complete record
  // and cannot tell from it that the handler was missing.
  const rating::RateUsFirebaseData record = handler ? handler->rateUsFirebaseData() : rating::RateUsFirebaseData{};
  // The rating module's record is turned into the contract's by position. The order here has to
  // follow the field order of contracts::RateUsFirebaseData; a field inserted or moved there must
  // be matched in this list.
  return {record.enableFeature, record.requiredXP, record.levelsPlayed};
}

bool SocialService::CanTrackLevelsPlayed() {
  const auto handler = RateUsFirebaseDataHandler::Current();
  // No handler counts as tracking being off, so a caller that tests this first will not go on to
  // count levels.
  return handler && handler->CanTrackLevelsPlayed();
}

int SocialService::LevelsPlayedDynamicData() {
  const auto handler = RateUsFirebaseDataHandler::Current();
  return handler ? handler->LevelsPlayedDynamicData() : 0;
}

void SocialService::EnableLevelFrequencyTracking() {
  if (const auto handler = RateUsFirebaseDataHandler::Current()) handler->EnableLevelFrequencyTracking();
}

void SocialService::ResetLevelsPlayed() {
  if (const auto handler = RateUsFirebaseDataHandler::Current()) handler->ResetLevelsPlayed();
}

void SocialService::IncrementLevelsPlayed(int count) {
  // The handler advances one level per call, so a count of 3 makes three calls and any work it
  // does per level runs each time. A count of zero or less does nothing, and without a handler the
  // levels are not counted at all.
  if (const auto handler = RateUsFirebaseDataHandler::Current())
    for (int i = 0; i < count; ++i) handler->IncrementLevelsPlayed(true);
}

void SocialService::IncrementNativeLevelsPlayed(int count) {
  // The native review has a handler and a counter apart from the rate-us ones, saved under
  // different keys. Raising one leaves the other as it was, so a caller that wants both to advance
  // must call both methods.
  if (const auto handler = RateUsNativeFirebaseDataHandler::Current())
    for (int i = 0; i < count; ++i) handler->IncrementLevelsPlayed(true);
}

void SocialService::CoTryShow(engine::Behaviour* host) { rating::RateUsNativeManager::Instance().CoTryShow(host); }

// --- The community popup -------------------------------------------------------------------------

bool SocialService::CanShowAutoPopup() { return community::DiscordPopupManager::CanShowAutoPopup(); }
void SocialService::SetLastShownPopup() { community::DiscordPopupManager::SetLastShownPopup(); }

void SocialService::EnableDiscordPopup() {
  // The popup's holder may be absent on the current screen. The call then does nothing and, unlike
  // OpenRateUsPopup, logs nothing.
  if (community::DiscordPopupUIHandler* holder = community::DiscordPopupUIHandler::Instance())
    holder->EnableDiscordPopup();
}

void SocialService::EnableRewardPopup() {
  if (community::DiscordPopupUIHandler* holder = community::DiscordPopupUIHandler::Instance())
    holder->EnableRewardPopup();
}

bool SocialService::OnBack() {
  // The referral reward view is asked first, and if it takes the back press the community popup is
  // not asked. One press therefore closes at most one of the two: with both open, the first press
  // goes to the reward view and a later one reaches the community popup.
  if (network::FriendReferRewardView* view = network::FriendReferRewardView::Instance(); view && view->OnBack())
    return true;
  community::DiscordPopupUIHandler* holder = community::DiscordPopupUIHandler::Instance();
  // False means that neither view took the press, so the caller can offer it to something else.
  return holder && holder->OnBack();
}

void SocialService::CheckAndEnableDiscordPopups() {
  // The ordinary popup is checked before the reward popup. Both checks run on every call, since
  // the first returns nothing here that could stop the second.
  community::DiscordPopupManager::CheckAndEnablePopup();
  community::DiscordPopupManager::CheckAndEnableRewardPopup();
}

std::optional<std::string> SocialService::DiscordPopupProgress() {
  // Progress is read from the manager, not from the popup's holder, so it can be saved on a screen
  // that has no community popup. set_DiscordPopupProgress takes the same JSON text back.
  return engine::ToJson(community::DiscordPopupManager::Progress());
}

void SocialService::set_DiscordPopupProgress(const std::string& json) {
  community::DiscordPopupManager::RestoreProgress(json);
}

// --- The player profile: its part, else the contract's defaults ---
std::vector<PopUp*> SocialService::GetPopUpForAutoPopup() {
  // The contracts::Social:: prefix matters in this whole group: it runs the base class's body
  // directly. Without it the call would be virtual, land in this same override and recurse without
  // end. profile_ is tested on each call, so a part given later is used from the next call on.
  return profile_ ? profile_->GetPopUpForAutoPopup() : contracts::Social::GetPopUpForAutoPopup();
}
void SocialService::ProfileEntryTapped() {
  // Both arms return void, which is what lets the conditional stand as a statement. A new profile
  // member needs the same two arms, with identical arguments.
  profile_ ? profile_->ProfileEntryTapped() : contracts::Social::ProfileEntryTapped();
}
void SocialService::ShowPopup(contracts::PlayerProfilePopup popup) {
  profile_ ? profile_->ShowPopup(popup) : contracts::Social::ShowPopup(popup);
}
void SocialService::SetAutoPopupShown(bool value) {
  profile_ ? profile_->SetAutoPopupShown(value) : contracts::Social::SetAutoPopupShown(value);
}
bool SocialService::killSwitch() { return profile_ ? profile_->killSwitch() : contracts::Social::killSwitch(); }
bool SocialService::IsNameInputPopupShown() {
  return profile_ ? profile_->IsNameInputPopupShown() : contracts::Social::IsNameInputPopupShown();
}
void SocialService::DisableNameboardPopup() {
  profile_ ? profile_->DisableNameboardPopup() : contracts::Social::DisableNameboardPopup();
}
void SocialService::ResetPlayerProfileProgressionData() {
  profile_ ? profile_->ResetPlayerProfileProgressionData() : contracts::Social::ResetPlayerProfileProgressionData();
}
std::string SocialService::currentPlayerName() {
  return profile_ ? profile_->currentPlayerName() : contracts::Social::currentPlayerName();
}
std::string SocialService::currentAvatarSelected() {
  return profile_ ? profile_->currentAvatarSelected() : contracts::Social::currentAvatarSelected();
}
bool SocialService::isNameSyncedToLB() {
  return profile_ ? profile_->isNameSyncedToLB() : contracts::Social::isNameSyncedToLB();
}
void SocialService::SetNameSyncedToLB(bool value) {
  profile_ ? profile_->SetNameSyncedToLB(value) : contracts::Social::SetNameSyncedToLB(value);
}
void SocialService::InitializePlayerProfileDependencies() {
  profile_ ? profile_->InitializePlayerProfileDependencies() : contracts::Social::InitializePlayerProfileDependencies();
}
void SocialService::LoadPlayerProfileData() {
  profile_ ? profile_->LoadPlayerProfileData() : contracts::Social::LoadPlayerProfileData();
}
bool SocialService::IsPlayerProfileBundleDue() {
  return profile_ ? profile_->IsPlayerProfileBundleDue() : contracts::Social::IsPlayerProfileBundleDue();
}
void SocialService::LoadPlayerProfileBundle(bool fromAutoPopup) {
  profile_ ? profile_->LoadPlayerProfileBundle(fromAutoPopup)
           : contracts::Social::LoadPlayerProfileBundle(fromAutoPopup);
}
bool SocialService::PlayerProfileOnBack() {
  return profile_ ? profile_->PlayerProfileOnBack() : contracts::Social::PlayerProfileOnBack();
}
std::optional<std::string> SocialService::PlayerProfileProgressData() {
  // An empty optional is distinct from an empty text, so the part can report that it has no
  // progress to hand over.
  return profile_ ? profile_->PlayerProfileProgressData() : contracts::Social::PlayerProfileProgressData();
}
void SocialService::set_PlayerProfileProgressData(const std::string& json) {
  // Without a part the text goes to the contract's default, and this method keeps no copy to pass
  // on afterwards. The part therefore has to be given before saved progress is restored through
  // here.
  profile_ ? profile_->set_PlayerProfileProgressData(json) : contracts::Social::set_PlayerProfileProgressData(json);
}

// --- Customer support -------------------------------------------------------------------------

void SocialService::set_isCityUnlockedUsingCustomerSupport(bool value) {
  support_.set_isCityUnlockedUsingCustomerSupport(value);
}

void SocialService::UnlockItemsAccordingToLevelProgressionPerCity(int cityID, int levelNo) {
  // This is a free function, so the unlock does not pass through support_ and takes the city and
  // level only from its arguments.
  support::UnlockItemsAccordingToLevelProgressionPerCity(cityID, levelNo);
}

void SocialService::SavePlayerLostData() { support_.SavePlayerLostData(); }

// The event stays owned by the support object. Callers may subscribe through the pointer but must
// not delete it, nor use it after this service is gone.
engine::Event<>* SocialService::csApplied() { return &support_.csApplied(); }

// The result is StoreSupportGift's own answer to the gift text, passed back unchanged.
bool SocialService::ApplySupportGift(const std::string& giftJson) { return support_.StoreSupportGift(giftJson); }

// --- The social network's SDK, log-in and session ---
bool SocialService::IsSdkInitialized() { return facebook_.IsSdkInitialized(); }
void SocialService::InitSdk() { facebook_.InitSdk(); }
void SocialService::ActivateApp() { facebook_.ActivateApp(); }
bool SocialService::IsLoggedIn() { return facebook_.IsLoggedIn(); }
std::string SocialService::AccessTokenUserId() { return facebook_.AccessTokenUserId(); }
std::string SocialService::userId() { return facebook_.userId(); }
void SocialService::set_userId(const std::string& id) { facebook_.set_userId(id); }
bool SocialService::launchedOnce() { return facebook_.launchedOnce(); }
void SocialService::set_launchedOnce(bool value) { facebook_.set_launchedOnce(value); }
void SocialService::set_isPBFBLoginDone(bool value) { facebook_.set_isPBFBLoginDone(value); }
bool SocialService::isFBError() { return facebook_.isFBError(); }
void SocialService::CallFBLoginForPB() { facebook_.CallFBLoginForPB(); }
void SocialService::CallFBLogin(int source) { facebook_.CallFBLogin(source); }
void SocialService::Logout() { facebook_.Logout(); }
void SocialService::OnClickConfirmFBLogout() { facebook_.OnClickConfirmFBLogout(); }
void SocialService::OnClickCancelFBLogout() { facebook_.OnClickCancelFBLogout(); }
void SocialService::set_fetchDataCalledFromFBLogout(bool value) { facebook_.set_fetchDataCalledFromFBLogout(value); }
void SocialService::CheckFacebookLikedPopup() { facebook_.CheckFacebookLikedPopup(); }
void SocialService::SendAppInvite(bool loginIfNot) { facebook_.SendAppInvite(loginIfNot); }
void SocialService::PostScore() { facebook_.PostScore(); }
bool SocialService::HasFriends() { return facebook_.HasFriends(); }
void SocialService::SetCityFriendsUI() { facebook_.SetCityFriendsUI(); }
// Called on the class and not on facebook_, as the three setters below also write static members.
// Those values are shared across the run and do not depend on which object is serving.
void SocialService::GatherSpreadFriendPictures() { network::FacebookManager::GatherSpreadFriendPictures(); }
std::vector<contracts::PlayerFbData> SocialService::CityFriends(int street) { return facebook_.CityFriends(street); }
void SocialService::set_friendsNeeded(int value) { network::FacebookManager::friendsNeeded = value; }
void SocialService::set_coinRewardedForInvite(int value) { network::FacebookManager::coinRewardedForInvite = value; }
void SocialService::set_gemRewardedForInvite(int value) { network::FacebookManager::gemRewardedForInvite = value; }

// --- Friend referral ---
void SocialService::set_playedLevel(int value) { referral_.set_playedLevel(value); }
// This count belongs to the referral feature. It is separate from LevelsPlayedDynamicData and from
// the native review's counter, and resetting or raising those does not change it.
int SocialService::LevelsPlayed() { return referral_.LevelsPlayed(); }
void SocialService::set_LevelsPlayed(int value) { referral_.set_LevelsPlayed(value); }
void SocialService::CheckForFriendRefActivation() { referral_.CheckForFriendRefActivation(); }
bool SocialService::DisplayRewardPopupForReceiver() { return referral_.DisplayRewardPopupForReceiver(); }
void SocialService::OpenFriendReferReceiverRewardPopup() { referral_.OpenFriendReferReceiverRewardPopup(); }
void SocialService::DisplayRewardPopup() { referral_.DisplayRewardPopup(); }
bool SocialService::PlayerJoinedThroughInvite() { return referral_.PlayerJoinedThroughInvite(); }
void SocialService::set_PlayerJoinedThroughInvite(bool value) { referral_.set_PlayerJoinedThroughInvite(value); }
void SocialService::CreateFriendReferLink() {
  if (Global::IsFriendReferFeatureOn) engine::Log::Info("CreateLink called");
}
void SocialService::GetGiftData() { referral_.GetGiftData(); }
// Only a screen that has the share view can open it; elsewhere the call leaves a warning and
// nothing is opened later.
void SocialService::OpenPopUp() {
  if (network::FriendRefShareView* view = network::FriendRefShareView::Instance())
    view->OpenPopUp();
  else
    engine::Log::Warning("[FriendRefer] this screen has no share popup; nothing opens");
}
bool SocialService::IsFriendReferPopupShown() {
  const network::FriendRefShareView* view = network::FriendRefShareView::Instance();
  // A view that exists may still be hidden, so both the pointer and IsShown have to agree before
  // the answer is true.
  return view && view->IsShown();
}
void SocialService::CloseFriendReferPopup() {
  // Closing goes through the view's own back handling, so this and a back press share one path.
  // Its result is not passed on.
  if (network::FriendRefShareView* view = network::FriendRefShareView::Instance()) view->OnBack();
}
bool SocialService::IsFriendReferRewardPopupShown() {
  const network::FriendReferRewardView* view = network::FriendReferRewardView::Instance();
  return view && view->IsShown();
}
void SocialService::CloseFriendReferRewardPopup() {
  // This is the same view that OnBack asks first, and it is closed here by the same call, without
  // involving the community popup.
  if (network::FriendReferRewardView* view = network::FriendReferRewardView::Instance()) view->OnBack();
}
bool SocialService::ApplyFriendReferGift(const std::string& giftJson) { return referral_.ApplyReferralGift(giftJson); }

}  // namespace social
