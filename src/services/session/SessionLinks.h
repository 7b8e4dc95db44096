#pragma once
// What the session service asks of the screens and features built on top of
// it. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<Link>(...)) while it exists; the
// session service looks the link up at the moment of the call and skips the
// call when there is none, as the game skips a manager that is not there.
//
// The store, its configuration handler and the starter-pack offers are the
// contracts' (contracts/Store.h, contracts/Offers.h).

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
