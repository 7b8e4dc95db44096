#pragma once
// A release over a plate place, for the streets whose plates take whatever
// the hand offers them (the plate's PutSelectedToTarget decides), and the
// mission flags such a drop checks.
//
//   void Release::OnPlate(engine::GameObject* plate) {
//     streetkitchen::OfferToPlate(k_, plate, [this] {
//       streetkitchen::NoteMainDishMade(k_);
//       streetkitchen::CheckTableTopMission(Global::isFillTheTabletopWithDifferentDishes,
//                                           [this] { return k_.CheckTableTopForDifferentDishes(); });
//     });
//   }
//
// Main thread only.

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

namespace streetkitchen {

// Nothing without a copy in the hand. A copy of a station's own item (a
// held source: a plate's dish, a glass, a tray piece) stays with its station
// and flies home; any other copy is offered to the plate, then `afterOffer()`
// runs (the street's checks of what its plates now hold).
template <class Kitchen, class AfterOffer>
void OfferToPlate(Kitchen& k, engine::GameObject* plate, AfterOffer afterOffer) {
  if (!k.selectedObject) return;
  if (k.isItemSelected) {
    k.shouldMove = true;
    return;
  }
  k.PutSelectedToTarget(plate->transform());
  afterOffer();
}

// The main-dish flag, set once any plate holds a main dish (the kitchen's
// CheckForMainDishMade); not looked at again once set.
template <class Kitchen>
void NoteMainDishMade(Kitchen& k) {
  if (!Global::isMainDishMadeInKitchen) Global::isMainDishMadeInKitchen = k.CheckForMainDishMade();
}

// A table-top mission flag (a different dish on every plate: `check()`)
// set once it holds; while it was clear the missions are told after each
// check, so the one that completes it is counted at once.
template <class Check>
void CheckTableTopMission(bool& flag, Check check) {
  if (flag) return;
  flag = check();
  contracts::Get<contracts::Missions>().CheckMissions();
}

}  // namespace streetkitchen
