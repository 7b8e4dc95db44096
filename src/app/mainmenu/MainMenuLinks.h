#pragma once
// What the main menu asks of the screens and services built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<MainMenuSessionLink>(...)) while it
// exists. The main menu looks a link up at the moment of the call and skips
// the call when there is none, as the game skips a manager or screen that is
// not in the scene; a missing link answers as noted on it.
//
// Links declared elsewhere that the main menu also uses:
//   CitySelectionStateDownloadLink::SetCurrentCityMapScreen (content/bundles/ContentLinks.h)
//   CitySelectionStateLink::CheckEarlyUnlockCondition, contracts::Analytics
//     (state/experience/PlayerExperienceLinks.h)

#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// The scene's screen host (MenuSystem.instance): its cloud curtain.
class MainMenuHostLink {
 public:
  virtual ~MainMenuHostLink() = default;
  // cloudAnimator.SetTrigger(trigger).
  virtual void SetCloudTrigger(const std::string& trigger) = 0;
  // Hides cloudObject and its parent.
  virtual void HideCloud() = 0;
};

// The settings screen (SettingScript): the reset flag and its closing curtain.
// Missing link: no reset happened.
class MainMenuSettingsLink {
 public:
  virtual ~MainMenuSettingsLink() = default;
  // The static SettingScript.isReset: the game was just reset from the settings.
  virtual bool isReset() = 0;
  virtual void set_isReset(bool value) = 0;
  // The settings screen's closedClouds; null when it has none.
  virtual engine::GameObject* closedClouds() = 0;
};

// The city map (CitySelectionState), beyond what the downloads and the
// experience already reach. Installed while the city map state exists.
class MainMenuCitySelectionLink {
 public:
  virtual ~MainMenuCitySelectionLink() = default;
  // The state's OnEnter, which re-initialises the map.
  virtual void OnEnter() = 0;
  virtual void ShowAllLevelsCompletePopUp() = 0;
  // The static CitySelectionState.challengeOfflinePopupActive.
  virtual bool challengeOfflinePopupActive() = 0;
  virtual void set_challengeOfflinePopupActive(bool value) = 0;
  // The map's loading overlay; null when it has none.
  virtual engine::GameObject* loadingScreen() = 0;
};

// The level map (LevelSelection).
class MainMenuLevelSelectionLink {
 public:
  virtual ~MainMenuLevelSelectionLink() = default;
  // The level map's buttons by index.
  virtual void OnClickLevelSelectionEvents(int index) = 0;
};

// The result screen held by the screen host (LevelResultState).
class MainMenuLevelResultLink {
 public:
  virtual ~MainMenuLevelResultLink() = default;
  // Null when the screen has none.
  virtual engine::GameObject* bgOverlay() = 0;
  // Shown under a parent object.
  virtual engine::GameObject* resultScreen() = 0;
  // The first-quest tutorial step, when due.
  virtual void ShowQuestOnboarding() = 0;
};

// The session handler (SessionHandler). Missing link: the variant is off.
class MainMenuSessionLink {
 public:
  virtual ~MainMenuSessionLink() = default;
  // The static SessionHandler.isMiniStoreEnabled: the mini store A/B variant.
  virtual bool isMiniStoreEnabled() = 0;
};

// The upgrade catalogue's coin prices (UpgradeManager.applianceUpgradePerCity).
class MainMenuUpgradeCostLink {
 public:
  virtual ~MainMenuUpgradeCostLink() = default;
  // applianceUpgradePerCity[city].applianceUpgrade[appliance].upgradeCostCoins[level];
  // -1 when the catalogue has no such entry.
  virtual int applianceUpgradeCostCoins(int city, int appliance, int level) = 0;
};

// Implemented by the street banner component of the new-street screen
// (EnableCityBanner), which MainMenuState.enablecityBanner holds.
class MainMenuCityBanner {
 public:
  virtual ~MainMenuCityBanner() = default;
  virtual void OnEnableCustom() = 0;
  virtual void OnDisableCustom() = 0;
};
