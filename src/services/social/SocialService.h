#pragma once
// The one object serving contracts::Social for the run. What it answers now:
// rate-us (its remote record and level count, the main screens' popup and
// feedback form through their holder, the result screen's stars popup), the
// platform's in-app review, the community popup (its record, the player's
// progress and its cloud slot, the holder of its two views), and customer
// support's restore with the per-street progress repair (support/). The
// social network's log-in, friends and referral and the player profile
// extend this object: the profile gives its part
// (ProfilePart.h), which answers the profile's members.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Social.h"
#include "services/social/ProfilePart.h"
#include "services/social/network/FacebookManager.h"
#include "services/social/network/FriendReferral.h"
#include "services/social/support/CustSupport.h"

namespace social {

class SocialService : public contracts::Social {
 public:
  // Puts the feature's remote-configuration handlers in the registry.
  static void InstallForRun();

  // --- Rate-us ---
  bool IsRateUsPopupShown() override;
  bool RateUsOnBack() override;
  void OpenRateUsPopup() override;
  void OnSkipButtonTap() override;
  contracts::RateUsFirebaseData rateUsFirebaseData() override;
  bool CanTrackLevelsPlayed() override;
  int LevelsPlayedDynamicData() override;
  void EnableLevelFrequencyTracking() override;
  void ResetLevelsPlayed() override;
  void IncrementLevelsPlayed(int count) override;
  void IncrementNativeLevelsPlayed(int count) override;
  void CoTryShow(engine::Behaviour* host) override;

  // --- The community popup ---
  bool CanShowAutoPopup() override;
  void SetLastShownPopup() override;
  void EnableDiscordPopup() override;
  void EnableRewardPopup() override;
  bool OnBack() override;
  void CheckAndEnableDiscordPopups() override;
  std::optional<std::string> DiscordPopupProgress() override;
  void set_DiscordPopupProgress(const std::string& json) override;

  // --- The player profile, through its part ---
  void SetProfilePart(std::shared_ptr<ProfilePart> part) { profile_ = std::move(part); }
  ProfilePart* profilePart() const { return profile_.get(); }
  std::vector<PopUp*> GetPopUpForAutoPopup() override;
  void ShowPopup(contracts::PlayerProfilePopup popup) override;
  void ProfileEntryTapped() override;
  void SetAutoPopupShown(bool value) override;
  bool killSwitch() override;
  bool IsNameInputPopupShown() override;
  void DisableNameboardPopup() override;
  void ResetPlayerProfileProgressionData() override;
  std::string currentPlayerName() override;
  std::string currentAvatarSelected() override;
  bool isNameSyncedToLB() override;
  void SetNameSyncedToLB(bool value) override;
  void InitializePlayerProfileDependencies() override;
  void LoadPlayerProfileData() override;
  bool IsPlayerProfileBundleDue() override;
  void LoadPlayerProfileBundle(bool fromAutoPopup) override;
  bool PlayerProfileOnBack() override;
  std::optional<std::string> PlayerProfileProgressData() override;
  void set_PlayerProfileProgressData(const std::string& json) override;

  // --- Customer support, through its part ---
  support::CustSupport& custSupport() { return support_; }
  void set_isCityUnlockedUsingCustomerSupport(bool value) override;
  void UnlockItemsAccordingToLevelProgressionPerCity(int cityID, int levelNo) override;
  void SavePlayerLostData() override;
  engine::Event<>* csApplied() override;
  bool ApplySupportGift(const std::string& giftJson) override;
  bool AppliesSupportGifts() override { return true; }

  // --- The social network's SDK, log-in and session ---
  network::FacebookManager& facebook() { return facebook_; }
  bool IsSdkInitialized() override;
  void InitSdk() override;
  void ActivateApp() override;
  bool IsLoggedIn() override;
  std::string AccessTokenUserId() override;
  std::string userId() override;
  void set_userId(const std::string& id) override;
  bool launchedOnce() override;
  void set_launchedOnce(bool value) override;
  void set_isPBFBLoginDone(bool value) override;
  bool isFBError() override;
  void CallFBLoginForPB() override;
  void CallFBLogin(int source) override;
  void Logout() override;
  void OnClickConfirmFBLogout() override;
  void OnClickCancelFBLogout() override;
  void set_fetchDataCalledFromFBLogout(bool value) override;
  void CheckFacebookLikedPopup() override;
  void SendAppInvite(bool loginIfNot) override;
  void PostScore() override;
  bool HasFriends() override;
  void SetCityFriendsUI() override;
  void GatherSpreadFriendPictures() override;
  std::vector<contracts::PlayerFbData> CityFriends(int street) override;
  void set_friendsNeeded(int value) override;
  void set_coinRewardedForInvite(int value) override;
  void set_gemRewardedForInvite(int value) override;

  // --- Friend referral ---
  network::FriendReferFeature& referral() { return referral_; }
  void set_playedLevel(int value) override;
  int LevelsPlayed() override;
  void set_LevelsPlayed(int value) override;
  void CheckForFriendRefActivation() override;
  bool DisplayRewardPopupForReceiver() override;
  void OpenFriendReferReceiverRewardPopup() override;
  void DisplayRewardPopup() override;
  bool PlayerJoinedThroughInvite() override;
  void set_PlayerJoinedThroughInvite(bool value) override;
  void CreateFriendReferLink() override;
  void GetGiftData() override;
  bool ApplyFriendReferGift(const std::string& giftJson) override;
  bool AppliesFriendReferGifts() override { return true; }
  void OpenPopUp() override;
  bool IsFriendReferPopupShown() override;
  void CloseFriendReferPopup() override;
  bool IsFriendReferRewardPopupShown() override;
  void CloseFriendReferRewardPopup() override;

 private:
  std::shared_ptr<ProfilePart> profile_;
  support::CustSupport support_;
  network::FacebookManager facebook_;
  network::FriendReferFeature referral_;
};

}  // namespace social
