#pragma once
// The social features: the social network's log-in, invites, friends and
// score (FacebookManager and its SDK), friend referral (FriendRefShare,
// FriendReferFeature), the community popup (Discord), rate-us (RateusManager,
// its remote configuration and the platform's in-app review), the player
// profile and display-name input, and customer support. Without them the
// player is not logged in, has no friends, nothing is counted, posted or
// shown, and no popup of theirs takes a key.

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Behaviour;
}  // namespace engine

class PopUp;

namespace contracts {

// The player profile's screens (PlayerProfilePopup).
enum class PlayerProfilePopup {
  ProfileSelectionScreen = 0,
};

// The rate-us configuration record (rateUsFirebaseData).
struct RateUsFirebaseData {
  bool enableFeature = false;
  // A player level.
  int requiredXP = 0;
  int levelsPlayed = 0;
};

// One friend of the player (PlayerFbData), as the social network reports it.
struct PlayerFbData {
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string profilePicUrl;
  int levelReached = 0;
  int playerLevel = 0;
  int totalStarsEarned = 0;
  std::string cityID;
  bool operator==(const PlayerFbData&) const = default;
};

class Social {
 public:
  virtual ~Social() = default;

  // --- The social network's SDK and the game's manager (FacebookManager) -------
  virtual bool IsSdkInitialized() { return false; }
  // Initialises the SDK with the manager's init-complete and hide callbacks.
  virtual void InitSdk() {}
  // Logs the app's activation with the SDK.
  virtual void ActivateApp() {}
  // The SDK reports a logged-in user.
  virtual bool IsLoggedIn() { return false; }
  // The current access token's user id; empty when there is none.
  virtual std::string AccessTokenUserId() { return {}; }
  // FacebookManager.userId; empty when none.
  virtual std::string userId() { return {}; }
  virtual void set_userId(const std::string& /*id*/) {}
  // The saved FacebookManager.launchedOnce: the log-in flow was launched once.
  virtual bool launchedOnce() { return false; }
  virtual void set_launchedOnce(bool /*value*/) {}
  virtual void set_isPBFBLoginDone(bool /*value*/) {}
  // The message popup shows a failed social login.
  virtual bool isFBError() { return false; }
  // FacebookManager.CallFBLogin(source); the settings pass 0.
  virtual void CallFBLogin(int /*source*/) {}
  virtual void Logout() {}
  // The log-out confirmation's two answers.
  virtual void OnClickConfirmFBLogout() {}
  virtual void OnClickCancelFBLogout() {}
  // The host's static MenuSystem.fetchDataCalledFromFBLogout, which only the
  // social log-in flow reads.
  virtual void set_fetchDataCalledFromFBLogout(bool /*value*/) {}
  virtual void CheckFacebookLikedPopup() {}
  // FacebookManager.PostScore.
  virtual void PostScore() {}
  // The friends' pictures on the map: the static playerLeaderBoardList holds
  // at least one entry.
  virtual bool HasFriends() { return false; }
  virtual void SetCityFriendsUI() {}
  // FacebookManager.city1Friends to city24Friends: the friends who play a
  // street (0 to 23), in list order.
  virtual std::vector<PlayerFbData> CityFriends(int /*street*/) { return {}; }
  // FacebookFriendDisplaySorter: a group of friends' pictures spread out
  // over a level (isSort) is put back together (ReSet(currentIndex));
  // nothing while none is spread or without the sorter.
  virtual void GatherSpreadFriendPictures() {}
  // The invite statics (friendsNeeded, coinRewardedForInvite,
  // gemRewardedForInvite), set from the game data. The social feature has to
  // be installed before the game data is read, or these are dropped.
  virtual void set_friendsNeeded(int /*value*/) {}
  virtual void set_coinRewardedForInvite(int /*value*/) {}
  virtual void set_gemRewardedForInvite(int /*value*/) {}

  // --- Friend referral (FriendRefShare, FriendReferFeature) --------------------
  // FriendRefShare.playedLevel and its saved LevelsPlayed.
  virtual void set_playedLevel(int /*value*/) {}
  virtual int LevelsPlayed() { return 0; }
  virtual void set_LevelsPlayed(int /*value*/) {}
  // FriendRefShare's share popup (freindReferPopup), opened, shown, closed.
  virtual void OpenPopUp() {}
  virtual bool IsFriendReferPopupShown() { return false; }
  virtual void CloseFriendReferPopup() {}
  // The receiver's referral, checked on entering the level map and after its popups.
  virtual void CheckForFriendRefActivation() {}

  // The saved flag "FrDisplayRewardPopupForReceiver".
  virtual bool DisplayRewardPopupForReceiver() { return false; }
  virtual void OpenFriendReferReceiverRewardPopup() {}
  virtual void DisplayRewardPopup() {}
  virtual bool PlayerJoinedThroughInvite() { return false; }
  virtual void set_PlayerJoinedThroughInvite(bool /*value*/) {}

  // --- The community popup (DiscordPopupManager, DiscordPopupUIHandler) --------
  // Its automatic popup is due.
  virtual bool CanShowAutoPopup() { return false; }
  virtual void SetLastShownPopup() {}
  virtual void EnableDiscordPopup() {}
  virtual void EnableRewardPopup() {}
  // True when the community popup or its reward view took the back key.
  virtual bool OnBack() { return false; }
  // The friend-referral reward popup (it pays the referral reward when closed).
  virtual bool IsFriendReferRewardPopupShown() { return false; }
  virtual void CloseFriendReferRewardPopup() {}

  // --- Rate-us (RateusManager, RateUsFirebaseDataHandler, RateUsNativeManager) -
  // Its rate-us popup or its rate-us reward popup exists and is shown.
  virtual bool IsRateUsPopupShown() { return false; }
  // RateUsPersistent.OnBack: true when it closed one of the rate-us popups.
  virtual bool RateUsOnBack() { return false; }
  virtual void OpenRateUsPopup() {}
  virtual void OnSkipButtonTap() {}
  // The remote configuration; the feature is off without it.
  virtual RateUsFirebaseData rateUsFirebaseData() { return {}; }
  // Levels are being counted since the popup was first due.
  virtual bool CanTrackLevelsPlayed() { return false; }
  // Levels played since counting started or was last reset.
  virtual int LevelsPlayedDynamicData() { return 0; }
  virtual void EnableLevelFrequencyTracking() {}
  virtual void ResetLevelsPlayed() {}
  virtual void IncrementLevelsPlayed(int /*count*/) {}
  virtual void IncrementNativeLevelsPlayed(int /*count*/) {}
  // The platform's in-app review: starts the attempt on host; the manager
  // decides whether it shows.
  virtual void CoTryShow(engine::Behaviour* /*host*/) {}

  // --- The player profile (PlayerProfileUIManager, PlayerProfileFirebaseData) --
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() { return {}; }
  virtual void ShowPopup(PlayerProfilePopup /*popup*/) {}
  virtual void SetAutoPopupShown(bool /*value*/) {}
  // The live-ops record's killSwitch: the display-name editing is offered.
  virtual bool killSwitch() { return false; }
  // The display-name input of the settings (LeaderBoardNameInput_settings):
  // its LB_NameInputPopup is shown.
  virtual bool IsNameInputPopupShown() { return false; }
  virtual void DisableNameboardPopup() {}

  // --- Customer support (CustSupport) ---------------------------------------------
  virtual void set_isCityUnlockedUsingCustomerSupport(bool /*value*/) {}
  // Saves what customer support restores of a player's lost progress.
  virtual void SavePlayerLostData() {}
  // CustSupport.csApplied, raised after a customer-support restore is
  // applied; null without customer support.
  virtual engine::Event<>* csApplied() { return nullptr; }

  // --- The player profile's progression (IPlayerProfileManager) ---------------------
  // A new empty PlayerProfileProgressionData on its progression handler, saved
  // (SaveData(true)).
  virtual void ResetPlayerProfileProgressionData() {}
  // The profile's progression record (PlayerProfileProgressionData) as the
  // city map sends it to the leagues. Without the player profile there is no
  // name to send, so it counts as sent.
  virtual std::string currentPlayerName() { return {}; }
  virtual std::string currentAvatarSelected() { return {}; }
  virtual bool isNameSyncedToLB() { return true; }
  virtual void SetNameSyncedToLB(bool /*value*/) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // PlayerProfileDependencies.Initialize.
  virtual void InitializePlayerProfileDependencies() {}
  // PlayerProfileResourceHandler.LoadData: the avatar catalogue.
  virtual void LoadPlayerProfileData() {}

  // --- Asked by the city map on each entry and by its back key ---
  // FriendReferFeature.CreateLink and GetGiftData.
  virtual void CreateFriendReferLink() {}
  virtual void GetGiftData() {}
  // DiscordPopupManager.CheckAndEnablePopup and CheckAndEnableRewardPopup.
  virtual void CheckAndEnableDiscordPopups() {}
  // The player profile's bundle is due: its kill switch off, the bundle
  // outdated or not loaded (PlayerProfileBundleHandler).
  virtual bool IsPlayerProfileBundleDue() { return false; }
  virtual void LoadPlayerProfileBundle(bool /*fromAutoPopup*/) {}
  // PlayerProfileUIManager.OnBack: the player profile's view took the back key.
  virtual bool PlayerProfileOnBack() { return false; }
};

}  // namespace contracts
