#pragma once
// The one interface the main menu calls on a component built above it: the
// street banner of the new-street screen (ui/hud's EnableCityBanner), which
// MainMenuState.enablecityBanner holds and the main menu reaches through
// that object (no service). Every other feature the main menu asks
// something of is reached through its contract (src/contracts/).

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
