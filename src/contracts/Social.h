#pragma once
// The social features: the social network's log-in, invites, friends and
// score (FacebookManager and its SDK), friend referral (FriendRefShare,
// FriendReferFeature), the community popup (Discord), rate-us (RateusManager,
// its remote configuration and the platform's in-app review), the player
// profile and display-name input, and customer support. Without them the
// player is not logged in, has no friends, nothing is counted, posted or
// shown, and no popup of theirs takes a key.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "engine/core/Event.h"

namespace engine {
class Behaviour;
}  // namespace engine

class PopUp;

namespace contracts {

// The player profile's screens (PlayerProfilePopup).
enum class PlayerProfilePopup {
  ProfileSelectionScreen = 0,
  NameEnteringScreen = 1,
  NameErrorPopup = 2,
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
  virtual bool IsSdkInitialized() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Initialises the SDK with the manager's init-complete and hide callbacks.
  virtual void InitSdk() { TARVELLO_DEFAULT_ANSWER(); }
  // Logs the app's activation with the SDK.
  virtual void ActivateApp() { TARVELLO_DEFAULT_ANSWER(); }
  // The SDK reports a logged-in user.
  virtual bool IsLoggedIn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The current access token's user id; empty when there is none.
  virtual std::string AccessTokenUserId() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // FacebookManager.userId; empty when none.
  virtual std::string userId() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void set_userId(const std::string& /*id*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The saved FacebookManager.launchedOnce: the log-in flow was launched once.
  virtual bool launchedOnce() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_launchedOnce(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isPBFBLoginDone(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The message popup shows a failed social login.
  virtual bool isFBError() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // FacebookManager.CallFBLogin(source); the settings pass 0.
  virtual void CallFBLogin(int /*source*/) { TARVELLO_DEFAULT_ANSWER(); }
  // FacebookManager.CallFBLoginForPB: the log-in offered on the loading
  // scene; its success goes on into the game as the guest's choice does.
  virtual void CallFBLoginForPB() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void Logout() { TARVELLO_DEFAULT_ANSWER(); }
  // The log-out confirmation's two answers.
  virtual void OnClickConfirmFBLogout() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnClickCancelFBLogout() { TARVELLO_DEFAULT_ANSWER(); }
  // The host's static MenuSystem.fetchDataCalledFromFBLogout, which only the
  // social log-in flow reads.
  virtual void set_fetchDataCalledFromFBLogout(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckFacebookLikedPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // FacebookManager.SendAppInvite: the network's invitation dialog; a player
  // not logged in is logged in first when loginIfNot.
  virtual void SendAppInvite(bool /*loginIfNot*/) { TARVELLO_DEFAULT_ANSWER(); }
  // FacebookManager.PostScore.
  virtual void PostScore() { TARVELLO_DEFAULT_ANSWER(); }
  // The friends' pictures on the map: the static playerLeaderBoardList holds
  // at least one entry.
  virtual bool HasFriends() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void SetCityFriendsUI() { TARVELLO_DEFAULT_ANSWER(); }
  // FacebookManager.city1Friends to city24Friends: the friends who play a
  // street (0 to 23), in list order.
  virtual std::vector<PlayerFbData> CityFriends(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // FacebookFriendDisplaySorter: a group of friends' pictures spread out
  // over a level (isSort) is put back together (ReSet(currentIndex));
  // nothing while none is spread or without the sorter.
  virtual void GatherSpreadFriendPictures() { TARVELLO_DEFAULT_ANSWER(); }
  // The invite statics (friendsNeeded, coinRewardedForInvite,
  // gemRewardedForInvite), set from the game data. The social feature has to
  // be installed before the game data is read, or these are dropped.
  virtual void set_friendsNeeded(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_coinRewardedForInvite(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_gemRewardedForInvite(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Friend referral (FriendRefShare, FriendReferFeature) --------------------
  // FriendRefShare.playedLevel and its saved LevelsPlayed.
  virtual void set_playedLevel(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int LevelsPlayed() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_LevelsPlayed(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // FriendRefShare's share popup (freindReferPopup), opened, shown, closed.
  virtual void OpenPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsFriendReferPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void CloseFriendReferPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The receiver's referral, checked on entering the level map and after its popups.
  virtual void CheckForFriendRefActivation() { TARVELLO_DEFAULT_ANSWER(); }

  // The saved flag "FrDisplayRewardPopupForReceiver".
  virtual bool DisplayRewardPopupForReceiver() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OpenFriendReferReceiverRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DisplayRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool PlayerJoinedThroughInvite() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_PlayerJoinedThroughInvite(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The community popup (DiscordPopupManager, DiscordPopupUIHandler) --------
  // Its automatic popup is due.
  virtual bool CanShowAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void SetLastShownPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableDiscordPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // True when the community popup or its reward view took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The friend-referral reward popup (it pays the referral reward when closed).
  virtual bool IsFriendReferRewardPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void CloseFriendReferRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Rate-us (RateusManager, RateUsFirebaseDataHandler, RateUsNativeManager) -
  // Its rate-us popup or its rate-us reward popup exists and is shown.
  virtual bool IsRateUsPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // RateUsPersistent.OnBack: true when it closed one of the rate-us popups.
  virtual bool RateUsOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OpenRateUsPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnSkipButtonTap() { TARVELLO_DEFAULT_ANSWER(); }
  // The remote configuration; the feature is off without it.
  virtual RateUsFirebaseData rateUsFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // Levels are being counted since the popup was first due.
  virtual bool CanTrackLevelsPlayed() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Levels played since counting started or was last reset.
  virtual int LevelsPlayedDynamicData() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void EnableLevelFrequencyTracking() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetLevelsPlayed() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void IncrementLevelsPlayed(int /*count*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void IncrementNativeLevelsPlayed(int /*count*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The platform's in-app review: starts the attempt on host; the manager
  // decides whether it shows.
  virtual void CoTryShow(engine::Behaviour* /*host*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The player profile (PlayerProfileUIManager, PlayerProfileFirebaseData) --
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void ShowPopup(PlayerProfilePopup /*popup*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetAutoPopupShown(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The live-ops record's killSwitch: the display-name editing is offered.
  virtual bool killSwitch() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The display-name input of the settings (LeaderBoardNameInput_settings):
  // its LB_NameInputPopup is shown.
  virtual bool IsNameInputPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisableNameboardPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Customer support (CustSupport) ---------------------------------------------
  virtual void set_isCityUnlockedUsingCustomerSupport(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The street's items and tutorial steps that `levelNo` completed levels of
  // it imply, set as play would have set them (a progress put back from
  // outside play: a support restore, a cloud copy).
  virtual void UnlockItemsAccordingToLevelProgressionPerCity(int /*cityID*/, int /*levelNo*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // Saves what customer support restores of a player's lost progress.
  virtual void SavePlayerLostData() { TARVELLO_DEFAULT_ANSWER(); }
  // CustSupport.csApplied, raised after a customer-support restore is
  // applied; null without customer support.
  virtual engine::Event<>* csApplied() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The player profile's progression (IPlayerProfileManager) ---------------------
  // A new empty PlayerProfileProgressionData on its progression handler, saved
  // (SaveData(true)).
  virtual void ResetPlayerProfileProgressionData() { TARVELLO_DEFAULT_ANSWER(); }
  // The profile's progression record (PlayerProfileProgressionData) as the
  // city map sends it to the leagues. Without the player profile there is no
  // name to send, so it counts as sent.
  virtual std::string currentPlayerName() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::string currentAvatarSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual bool isNameSyncedToLB() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  virtual void SetNameSyncedToLB(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // PlayerProfileDependencies.Initialize.
  virtual void InitializePlayerProfileDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // PlayerProfileResourceHandler.LoadData: the avatar catalogue.
  virtual void LoadPlayerProfileData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // FriendReferFeature.CreateLink and GetGiftData.
  virtual void CreateFriendReferLink() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void GetGiftData() { TARVELLO_DEFAULT_ANSWER(); }
  // DiscordPopupManager.CheckAndEnablePopup and CheckAndEnableRewardPopup.
  virtual void CheckAndEnableDiscordPopups() { TARVELLO_DEFAULT_ANSWER(); }
  // The player profile's bundle is due: its kill switch off, the bundle
  // outdated or not loaded (PlayerProfileBundleHandler).
  virtual bool IsPlayerProfileBundleDue() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void LoadPlayerProfileBundle(bool /*fromAutoPopup*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The settings screen's profile entry button was pressed: the profile
  // reports the press before its selection opens.
  virtual void ProfileEntryTapped() { TARVELLO_DEFAULT_ANSWER(); }
  // PlayerProfileUIManager.OnBack: the player profile's view took the back key.
  virtual bool PlayerProfileOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The inbox (PlayfabDataHandler) ---
  // CustSupport: applies a customer-support gift the back end sent, the
  // gift's JSON as the back end answered its claim (its "data": "gc", "pc",
  // "progressLocation", ...). True once it is applied and saved; false leaves
  // the gift waiting for a later inbox read.
  virtual bool ApplySupportGift(const std::string& /*giftJson*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Whether the serving object has the part that applies those gifts. The
  // inbox claims a gift only for a receiver that is there: a claimed gift no
  // one applies would be lost. Asked of whatever serves the contract, so it
  // is a fact about the build, not an answer of a missing feature.
  virtual bool AppliesSupportGifts() { return false; }
  // FriendReferFeature: keeps a claimed "Friends" gift (the gift's JSON as
  // the back end answered its claim) until the referral reward pays it. True
  // once it is kept; false leaves it waiting in the inbox.
  virtual bool ApplyFriendReferGift(const std::string& /*giftJson*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Whether the serving object has the part that keeps those gifts (a fact
  // about the build, as AppliesSupportGifts).
  virtual bool AppliesFriendReferGifts() { return false; }

  // --- The cloud copy's records of the social features ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // DiscordPopupManager.DiscordPopupProgress.
  virtual std::optional<std::string> DiscordPopupProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_DiscordPopupProgress(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // the player profile's progression record.
  virtual std::optional<std::string> PlayerProfileProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_PlayerProfileProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
