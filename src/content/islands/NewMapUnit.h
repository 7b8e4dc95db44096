#pragma once
// The arrow between the city map's two maps. Tapping it (OnClickMoveToMap,
// bound to the arrows with the map's number) makes sure the new map's art is
// loaded, fetching it with the download pop-up the first time, then drives
// the truck off the map and switches maps.
//
// Taps are ignored while the new map's bundle downloads, while a crossing
// runs, and right after a street was tapped; they re-enable the street taps.
// (The game allowed the arrow again as soon as a crossing began, so a second
// tap during the truck's drive started a second crossing; here the arrow is
// blocked until the map switch has finished, and a new crossing replaces one
// still waiting for the bundle.)

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

class NewMapUnit : public engine::Behaviour {
  TRV_COMPONENT(NewMapUnit, "Corvane.Tarvello.NewMapExpansion.Ui.NewMapUnit")
 public:
  // Seconds of the truck's exit before the maps switch, and after it.
  static constexpr float kTruckExitSeconds = 2.75f;
  static constexpr float kAfterSwitchSeconds = 0.5f;

  static inline bool tappedOnMapArrow = false;
  engine::Ref<engine::Animator> truckAnim;
  // A full-screen blocker shown while the truck drives.
  engine::Ref<engine::GameObject> ObstructCanvas;

  void OnClickMoveToMap(int mapNum);
  engine::Routine CheckNewMapAsset(int mapNum);

  static void ResetForTests() { tappedOnMapArrow = false; }

 private:
  engine::Coroutine crossing_;
};

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
