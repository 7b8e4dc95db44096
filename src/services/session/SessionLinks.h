#pragma once
// What the session service asks of the screens and features built on top of
// it. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<Link>(...)) while it exists; the
// session service looks the link up at the moment of the call and skips the
// call when there is none, as the game skips a manager that is not there.
//
// The session service also uses GlobalServerIAPLink (state/global) to find and
// create the store configuration handler on the offline path.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

// The loading scene's controller (ServerDataHandler.instance). It keeps
// pointing at the controller after the loading scene is left, so the link may
// stay installed as long as that object lives.
class SessionSplashLink {
 public:
  virtual ~SessionSplashLink() = default;
  // Shows the loading text, the login buttons and the terms buttons.
  virtual void SetFBUI() = 0;
  // Shows the notification popup with the localised update texts.
  virtual void ShowUpdatePopUp() = 0;
};

// The screen host's online test (MenuSystem). Without the link the session
// service asks the device's reachability and counts the player as online.
class SessionMenuSystemLink {
 public:
  virtual ~SessionMenuSystemLink() = default;
  // MenuSystem.CheckInternetConnection().
  virtual bool CheckInternetConnection() = 0;
  // MenuSystem.isOnlinePlayer: false only when the start-up connection check
  // reached no time service although the device had a connection.
  virtual bool isOnlinePlayer() = 0;
};

// The dependency sets of features built later, in the order the session
// service registers them when it wakes.
enum class SessionDependencySet {
  LLDependencies = 0,
  RidoveDependencies = 1,
  RvfDependencies = 2,
  LevelReplayabilityDependency = 3,
  GooglePlayPointsDependency = 4,
  ZadudUvAruziraDependency = 5,
  RewardDependency = 6,
  DynamicDataDependency = 7,
  IAPDependency = 8,
  CarnivalDependency = 9,
  DailyRewardsDependency = 10,
  LTDDependency = 11,
  StarterPackDependency = 12,
  GenericUiDependencies = 13,  // built: the session calls it itself
  CappedTvDependencies = 14,
  StreakEventDependencies = 15,
  StarHaulDependency = 16,
  RaceEventDependencies = 17,
  VoredEventDependencies = 18,
  PlayerProfileDependencies = 19,
  RollingOffersDependencies = 20,
  DailyChallengeDependencies = 21,
  NoAdsDependencies = 22,
};

// The data loads of features built later, in the order the session service
// runs them when it wakes.
enum class SessionDataLoad {
  RewardDataHandler = 0,        // RewardDataHandler.LoadData
  RewardsGroupDataHandler = 1,  // RewardsGroupDataHandler.LoadData
  RidoveDependencies = 2,       // RidoveDependencies.LoadData
  LeaderboardDataHandler = 3,   // the league table
  XpRewardDataHandler = 4,      // XpRewardDataHandler.LoadData
  SpecialItemRefillCostDataHandler = 5,
  LevelReplayabilityDataHandler = 6,
  LevelReplayabilityEventAssets = 7,  // LoadEventAssets of the level replay's bundle data
  IAPDataHandler = 8,
  CarnivalDataHandler = 9,
  StarHaulDataHandler = 10,
  RaceEventDataHandler = 11,
  SuperChefDataHandler = 12,
  PlayerProfileResourceHandler = 13,  // resolved from the game's registry
  SkuIDMapperDataHandler = 14,
};

// Registration and data loading of the features that are not part of this
// build yet. The program installs one implementation that forwards each set to
// its feature; a set whose feature is missing is simply skipped.
class SessionDependenciesLink {
 public:
  virtual ~SessionDependenciesLink() = default;
  // <set>.Initialize().
  virtual void Initialize(SessionDependencySet set) = 0;
  // Creates a CVProgressionManager and registers it in the in-house registry
  // as ICVProgressionManager.
  virtual void RegisterCVProgressionManager() = 0;
  virtual void LoadData(SessionDataLoad load) = 0;
};

// The back end's settings (PlayFab settings).
class SessionPlayFabSettingsLink {
 public:
  virtual ~SessionPlayFabSettingsLink() = default;
  // The device identifier the back end uses.
  virtual std::string DeviceUniqueIdentifier() = 0;
};

// The event windows that each time-service reply moves on (the carnival
// challenge, the star haul and the super chef), run inside the reply handling.
class SessionEventWindowsLink {
 public:
  virtual ~SessionEventWindowsLink() = default;
  // The default event start dates, once per installation.
  virtual void CalculateDefaultStartDate() = 0;
  virtual void CheckCarnivalUpdateScenario() = 0;
  // The challenge expiry check; also on the offline path.
  virtual void CheckChallengeOver() = 0;
  // The carnival window; asked only while Global::isCarnivalChallengeOn().
  virtual void CheckCarnival() = 0;
  // The star-haul update scenario, both star-haul date steps and the
  // super-chef dates, in that order, each under its own feature switch.
  virtual void CheckStarHaulAndSuperChefWindows() = 0;
};

// The party-bus sheet (ServerDataConfigHandler and its stored copy).
class SessionPartyBusLink {
 public:
  virtual ~SessionPartyBusLink() = default;
  // ServerDataConfigHandler.ReadPartyConfigFromResources: the built-in sheet.
  virtual void ReadPartyConfigFromResources() = 0;
  // The start-up read on the loading scene: the stored sheet (the local file,
  // else the built-in copy) with a fresh cipher. The session service has
  // already taken the wanted version from the reply
  // (Global::currentPartyBusConfigVersionOnServer).
  virtual void ReadStoredPartyBusSheet() = 0;
};

// The festival manager's callback (RvfManager.onServerTimeFetched). The link
// does nothing when the manager or its callback is not set.
class SessionFestivalLink {
 public:
  virtual ~SessionFestivalLink() = default;
  virtual void onServerTimeFetched() = 0;
};

// The starter-pack offer handler (StarterPackOfferHandler); installed while it
// exists.
class SessionStarterPackOfferLink {
 public:
  virtual ~SessionStarterPackOfferLink() = default;
  virtual void ProcessData() = 0;
};

// The starter-pack popup handler (StarterPackPopupHandler); installed while it
// exists.
class SessionStarterPackPopupLink {
 public:
  virtual ~SessionStarterPackPopupLink() = default;
  virtual void OnInternetConnectionRestored() = 0;
};

// The star-haul event (StarCollectEventSystem.Instance); installed while it
// exists.
class SessionStarCollectLink {
 public:
  virtual ~SessionStarCollectLink() = default;
  virtual void CheckTriggerCondition() = 0;
};

// The A/B assignment (SwrveManager); installed while its object exists.
class SessionSwrveLink {
 public:
  virtual ~SessionSwrveLink() = default;
  // Once per run by its own guard.
  virtual void CheckAnyABTestingEnabled() = 0;
};

// The server-controlled store files' live version
// (ServerIAPHandler.serverControlFileLiveVersion, a static text).
class SessionServerIAPLink {
 public:
  virtual ~SessionServerIAPLink() = default;
  virtual void set_serverControlFileLiveVersion(const std::string& version) = 0;
};

// One row of the carnival configuration.
struct SessionCarnivalConfigRow {
  int challengeCoinCost = 0;
  int challengeGemCost = 0;
  int challengeCoinRewarded = 0;
  int challengeGemRewarded = 0;
};

// The carnival data handler's configuration (CarnivalConfigData).
class SessionCarnivalConfigLink {
 public:
  virtual ~SessionCarnivalConfigLink() = default;
  // GetConfigDatum(index); nothing when there is no such row.
  virtual std::optional<SessionCarnivalConfigRow> GetConfigDatum(int index) = 0;
};

// The store's controller (InAppPurchaseScript).
class SessionStoreLink {
 public:
  virtual ~SessionStoreLink() = default;
  // The static InAppPurchaseScript.operationTimeOutValue.
  virtual void set_operationTimeOutValue(int value) = 0;
  // Sets typeOfPayer from the purchase history.
  virtual void SetTypeOfPayer() = 0;
};

// The remote platform values for the current store.
struct SessionPlatformVariables {
  int32_t versionCode = 0;
};

// PlatformVariablesFirebaseData.
class SessionPlatformVariablesLink {
 public:
  virtual ~SessionPlatformVariablesLink() = default;
  // Nothing when remote configuration gave none for this store.
  virtual std::optional<SessionPlatformVariables> GetVariableForCurrentPlatform() = 0;
};
