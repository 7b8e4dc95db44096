#pragma once
// The flight home of a street kitchen: an item the release could not place
// flies in a straight line, in the x-y plane at depth 0, back to the point
// where it was picked up, and the kitchen's arrival (its OnMouseUpCustom1)
// finishes the return.
//
//   engine::Routine PizzaKitchenManager::TraverseBack() {
//     return streetkitchen::FlyHome(*this, selectedObject, destinationPos, [this] { OnMouseUpCustom1(); });
//   }
//   ...
//   streetkitchen::StartFlightHome(*this, flyBackRoutine_, TraverseBack());
//
// The flight reads the kitchen's `selectedObject` and `destinationPos` afresh
// at every step: an item used up on the way (thrown away, served,
// destroyed) ends the flight without the arrival, also when another item is
// in the hand by the next step, and a return point moved on the way is the
// new target. It runs on game time, so it stands still while the time scale
// is 0. Main thread only.

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/session/GameManager.h"

namespace streetkitchen {

struct FlyHomeOptions {
  // World units per second of game time; unset, Global::traverseBackSpeed
  // (25) read at every step.
  std::optional<float> speed;
  // The flight ends, and the arrival runs, once the item is this close (in x
  // and y) to the return point; it is not snapped onto it.
  float arrivalDistance = 0.5f;
};

// The flight, for `kitchen` to host. Its first step runs when it is started:
// nothing held then ends it at once; an item already within the arrival
// distance (a tap) arrives in that same step. Each later step comes at the
// end of a frame and moves the item by at most speed x the frame's game
// time, landing exactly on the return point when it is nearer than that;
// the arrival runs on the first step that finds it close enough, and then
// the flight ends. The fields belong to `kitchen`: once it is gone the
// flight ends without touching them.
engine::Routine FlyHome(engine::Behaviour& kitchen, const engine::Ref<engine::GameObject>& selectedObject,
                        const engine::Vector2& destinationPos, std::function<void()> arrival,
                        FlyHomeOptions options = {});

// Starts `flight` on `host`, first stopping the flight that `running` still
// carries: a release during a flight (the player caught the item on its way)
// asks for a flight of its own, and two flights would carry the item at
// twice the speed. `running` then holds the new flight.
void StartFlightHome(engine::Behaviour& host, engine::Coroutine& running, engine::Routine flight);

// A release once the level's time is up: whatever is held goes home,
// wherever it was dropped (`running` as for StartFlightHome). `moved` is
// cleared too: the release's tail, which would clear it, does not run, and
// left set the arrival would take the flight for a drop made during it.
// Without a level session there is no clock to run out. True when the time
// is up (the release ends there).
template <class Kitchen>
bool SendHomeWhenTimeIsUp(Kitchen& k, engine::Coroutine& running) {
  GameManager* session = GameManager::instance();
  if (session == nullptr || session->timeRemaining > 0) return false;
  if (k.selectedObject) {
    k.checkWithPlate = false;
    k.resetSelected();
    k.shouldMove = false;
    k.moved = false;
    StartFlightHome(k, running, k.TraverseBack());
  }
  return true;
}

// The end of a drop on a plate: a topping the plate has just taken
// (ProductManager::added, with checkWithPlate) is used up there; anything
// else is to fly home (shouldMove).
template <class Kitchen>
void UseUpToppingOrSendHome(Kitchen& k) {
  if (ProductManager::added && k.checkWithPlate) {
    ProductManager::added = false;
    k.checkWithPlate = false;
    k.DestroySelected();
  } else {
    k.shouldMove = true;
  }
}

}  // namespace streetkitchen
