#pragma once
// What the settings screen asks of the features built after it. Each is
// installed as an engine service by its feature
// (engine::Engine::Current().SetService<SettingsPauseLink>(...)) while the
// feature exists; the screen looks a link up at the moment of the call and
// skips the call (or reads "no", "not signed in", "not running") while it is
// absent, as the game skips a manager that is not in the scene.
//
// Also used: contracts::Analytics (SendAnalyticsEvent, the tracker id and the
// messaging token), contracts::CloudSave, and links declared elsewhere:
// CitySelectionStateDownloadLink
// (SetCurrentCityMapScreen) of content/bundles/ContentLinks.h;
// MenuCitySelectionLink (menuHUD), MenuInGameLink (inGameHUD) and
// contracts::MergeEvent (SetMuteValue) of app/menusystem/MenuSystemLinks.h.

#include <string>

#include "engine/core/GameObject.h"

// The pause screen (PauseMenuState): its static isGamePause and the panel the
// settings cover while they are open over a paused level.
class SettingsPauseLink {
 public:
  virtual ~SettingsPauseLink() = default;
  // The static PauseMenuState.isGamePause: a level is paused.
  virtual bool isGamePause() = 0;
  // The pause screen's pauseMenu (shown under a parent); null when none.
  virtual engine::GameObject* pauseMenu() = 0;
};

// The level screen's objects beyond MenuInGameLink's inGameHUD
// (InGameState.instance); installed while it exists. Null when missing.
class SettingsInGameLink {
 public:
  virtual ~SettingsInGameLink() = default;
  virtual engine::GameObject* superChefInGameHUD() = 0;
  virtual engine::GameObject* inGameGameplayHUD() = 0;
  virtual engine::GameObject* gamePlay() = 0;
};

// The level map of a street scene (LevelSelection); installed while it exists.
class SettingsLevelSelectionLink {
 public:
  virtual ~SettingsLevelSelectionLink() = default;
  // The quests panel (its root carries a canvas); null when none.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};

// The city map's texts that follow the language (CitySelectionState.instance);
// installed while the city map exists.
class SettingsCitySelectionLink {
 public:
  virtual ~SettingsCitySelectionLink() = default;
  virtual void ReLocalizeCityNames() = 0;
  virtual void LocalLizeForSaletext() = 0;
  // The challenge texts of the street cityID.
  virtual void LocalizeChallangeText(int cityID) = 0;
  virtual void CheckCities() = 0;
  virtual void CheckRamenStreetAbTest() = 0;
  virtual void CheckTacoStreetAbTest() = 0;
};
