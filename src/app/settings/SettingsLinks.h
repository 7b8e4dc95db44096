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
// contracts::CityMapLive (menuHUD, the texts that follow the language),
// MenuInGameLink (inGameHUD) and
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
