#pragma once
// What the main menu asks of the screens and services built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it
// exists. The main menu looks a link up at the moment of the call and skips
// the call when there is none, as the game skips a manager or screen that is
// not in the scene; a missing link answers as noted on it.
//
// Links declared elsewhere that the main menu also uses:
//   contracts::CityMapLive::SetCurrentCityMapScreen and CheckEarlyUnlockCondition,
//   contracts::Analytics

#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// Implemented by the street banner component of the new-street screen
// (EnableCityBanner), which MainMenuState.enablecityBanner holds.
class MainMenuCityBanner {
 public:
  virtual ~MainMenuCityBanner() = default;
  virtual void OnEnableCustom() = 0;
  virtual void OnDisableCustom() = 0;
};
