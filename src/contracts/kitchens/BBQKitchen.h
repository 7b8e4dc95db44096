#pragma once
// The barbecue street's kitchen (BBQKitchenManager.instance and its statics),
// as its appetizer stations, plates and composition see it. Missing: no
// station is known, the start flags read clear, nothing is told.

namespace engine {
class GameObject;
}
class PotatoWedgesManager;

namespace contracts {

class BBQKitchen {
 public:
  virtual ~BBQKitchen() = default;
  virtual PotatoWedgesManager* MacNCheeseManager() { return nullptr; }
  virtual PotatoWedgesManager* cornDogManager() { return nullptr; }
  // The idle fryer look of corn-dog slot `slot` (cornDogFryerIdle); null when none.
  virtual engine::GameObject* cornDogFryerIdle(int slot) { return nullptr; }
  // The static start flags, set by the kitchen on a tap, cleared by the station's start.
  virtual bool startMacNCheeseOven() { return false; }
  virtual void set_startMacNCheeseOven(bool value) {}
  virtual bool startCornDogFryer() { return false; }
  virtual void set_startCornDogFryer(bool value) {}
  // A macaroni-and-cheese or corn-dog plate was emptied: the kitchen looks
  // at its appetizer plates again.
  virtual void set_dontCheckForAppetizer(bool value) {}
  // The tutorial flag (the static ingredientSetOnPlate).
  virtual void set_ingredientSetOnPlate(bool value) {}
};

}  // namespace contracts
