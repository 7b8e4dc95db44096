#pragma once
// What the screen host asks of features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The host
// looks the link up at the moment of the call and skips the call when there is
// none, as the game skips a manager that is not in the scene. A link that
// carries a feature's statics (noted below) has to be installed for the whole
// run, not only while the feature's scene object lives.
//
// The host also uses links that other layers declared for the same features:
// contracts::Analytics (SendAnalyticsEvent, SetHighestCityUnlocked), UpgradeManagerLink
// (the XP table), contracts::Leagues (the leagues clock's now)
// and CitySelectionStateDownloadLink (SetCurrentCityMapScreen).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "state/snapshot/PBGameData.h"

// The catalogue events the host sends.
using MenuAnalyticsEvent = contracts::AnalyticsEventName;

// --- Screens of the scene -------------------------------------------------------

// The city map (CitySelectionState.instance); installed while it exists.
class MenuCitySelectionLink {
 public:
  virtual ~MenuCitySelectionLink() = default;
  // Loads "City" + (id + 1) for streets 0 to 23, "RVF" + (id - 23) above.
  virtual void LoadNextScene(int cityIndex) = 0;
  virtual void EnableOfferButton() = 0;
  virtual void CheckChallengeTrigger() = 0;
  virtual void settingChallengeUI() = 0;
  // Null when the screen has none.
  virtual engine::GameObject* menuHUD() = 0;
  virtual engine::GameObject* allLevelsCompletedPopUp() = 0;
};

// The city map's static CitySelectionState.isPlayButtonClicked; installed for
// the whole run (street scenes read and write it too). Missing: false.
class MenuCityMapStaticsLink {
 public:
  virtual ~MenuCityMapStaticsLink() = default;
  virtual bool isPlayButtonClicked() = 0;
  virtual void set_isPlayButtonClicked(bool value) = 0;
};

// The level map of a street scene (LevelSelection, a component of the host's
// object); installed while it exists.
class MenuLevelSelectionLink {
 public:
  virtual ~MenuLevelSelectionLink() = default;
  // Selects level levelNo (0-based) of the current street.
  virtual void SelectLevel(int levelNo) = 0;
  virtual void EnableOfferButton() = 0;
  // Null when the screen has none.
  virtual engine::GameObject* menuHUD() = 0;
  virtual engine::GameObject* levelSelectScreen() = 0;
  virtual engine::GameObject* levelSelectChallangeScreen() = 0;
  // The static LevelSelection.fromLevelResultState.
  virtual void set_fromLevelResultState(bool value) = 0;
};

// The level screen (InGameState.instance); installed while it exists.
class MenuInGameLink {
 public:
  virtual ~MenuInGameLink() = default;
  virtual engine::GameObject* inGameHUD() = 0;
  virtual engine::GameObject* bgOverlay() = 0;
  // The level's pause button: pauses the level and opens the pause screen.
  virtual void OnClickPauseButton() = 0;
};

// The settings screen's sound marks (the host's SettingScript). Null marks are
// skipped.
class MenuSettingScriptLink {
 public:
  virtual ~MenuSettingScriptLink() = default;
  virtual engine::GameObject* bgMusicOn() = 0;
  virtual engine::GameObject* bgMusicOff() = 0;
  virtual engine::GameObject* sfxOn() = 0;
  virtual engine::GameObject* sfxOff() = 0;
};

// --- The level session and its popups --------------------------------------------

// The level session (GameManager.instance and its statics).
class MenuGameManagerLink {
 public:
  virtual ~MenuGameManagerLink() = default;
  virtual bool isInterruptable() = 0;
  // Statics: coins collected in the level, the challenge level being played.
  virtual int coinsCollected() = 0;
  virtual int challangeLevelNumber() = 0;
};

// The extra-time booster of a level (ExtraTimeBooster.Instance).
class MenuExtraTimeBoosterLink {
 public:
  virtual ~MenuExtraTimeBoosterLink() = default;
  // extraTimeBoosterUI.boosterMainPopUp.
  virtual engine::GameObject* boosterMainPopUp() = 0;
};

// --- Events ------------------------------------------------------------------------

// --- Offers, store and ads -------------------------------------------------------------

// The kitchen and exterior upgrades (UpgradeManager's tables).
class MenuUpgradeLink {
 public:
  virtual ~MenuUpgradeLink() = default;
  // exteriorUpgradePerCity[city].interiorUpgrade[item].isUpgradeStarted;
  // false for an entry that does not exist.
  virtual bool isExteriorUpgradeStarted(int city, int item) = 0;
};

// --- Services --------------------------------------------------------------------------------

// The session handler (SessionHandler.instance and its statics). Missing: no
// request runs, no offer, the device's local time.
class MenuSessionLink {
 public:
  virtual ~MenuSessionLink() = default;
  // The server-time request, run as a routine on the host.
  virtual engine::Routine GetServerTime() = 0;
  // The static isRunning: a server-time request is under way.
  virtual bool isRunning() = 0;
  virtual bool IsOfferAvailable() = 0;
  virtual engine::DateTime CurrentTimeFromServerViaTimestamp() = 0;
};

// The plug-in starter (InitPlugins.instance).
class MenuInitPluginsLink {
 public:
  virtual ~MenuInitPluginsLink() = default;
  // initFB: the social SDK is wanted.
  virtual bool initFB() = 0;
};

// The automatic popup queue (PopUpManager.Instance).
class MenuPopUpLink {
 public:
  virtual ~MenuPopUpLink() = default;
  virtual void UpdatePopupState() = 0;
  // Names of the queue's previous and current view of the screen, for the log.
  virtual std::string PreviousStateName() = 0;
  virtual std::string CurrentStateName() = 0;
};
