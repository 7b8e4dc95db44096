#pragma once
// A release over a plate place, for the streets whose plates take whatever
// the hand offers them (the plate's PutSelectedToTarget decides), and the
// mission flags such a drop checks.
//
//   void Release::OnPlate(engine::GameObject* plate) {
//     streetkitchen::OfferMainDishToPlate(k_, plate, &K::CheckForMainDishSpaceStreet,
//                                         Global::isFillTheTabletopWithDifferentDishes,
//                                         &K::CheckTableTopForDifferentDishes);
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

// OfferToPlate for a street whose plates build its main dishes: after the
// offer the main-dish flag (NoteMainDishMade), the street's own main-dish
// check (the kitchen's `mainDish`) and its table-top mission (`flag`, the
// kitchen's `tableTop`).
template <class Kitchen, class MainDish, class TableTop>
void OfferMainDishToPlate(Kitchen& k, engine::GameObject* plate, MainDish mainDish, bool& flag, TableTop tableTop) {
  OfferToPlate(k, plate, [&] {
    NoteMainDishMade(k);
    (k.*mainDish)();
    CheckTableTopMission(flag, [&] { return (k.*tableTop)(); });
  });
}

}  // namespace streetkitchen
