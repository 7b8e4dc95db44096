#pragma once
// The barbecue street's kitchen (BBQKitchenManager.instance and its statics),
// as its appetizer stations, plates and composition see it. Missing: no
// station is known, the start flags read clear, nothing is told.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}
class PotatoWedgesManager;

namespace contracts {

class BBQKitchen {
 public:
  virtual ~BBQKitchen() = default;
  virtual PotatoWedgesManager* MacNCheeseManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual PotatoWedgesManager* cornDogManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The idle fryer look of corn-dog slot `slot` (cornDogFryerIdle); null when none.
  virtual engine::GameObject* cornDogFryerIdle(int slot) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The static start flags, set by the kitchen on a tap, cleared by the station's start.
  virtual bool startMacNCheeseOven() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startMacNCheeseOven(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool startCornDogFryer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startCornDogFryer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // A macaroni-and-cheese or corn-dog plate was emptied: the kitchen looks
  // at its appetizer plates again.
  virtual void set_dontCheckForAppetizer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The tutorial flag (the static ingredientSetOnPlate).
  virtual void set_ingredientSetOnPlate(bool value) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
