#pragma once
// The fish-and-chips street's kitchen (FishAndChipsKitchenManager.instance),
// as its deep fryer and cider taps see it. Missing, or no object at that
// index: no paper is shown and the tap knobs are left as they are.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace contracts {

class FishAndChipsKitchen {
 public:
  virtual ~FishAndChipsKitchen() = default;
  // The paper under chips portion `index`, which the kitchen hides with its
  // portion and the deep fryer shows again when it refills the slot.
  virtual engine::GameObject* handCutChipsTissue(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The cider tap knobs (nobOffBeverage / nobOnBeverage) of a dispenser.
  virtual engine::SpriteRenderer* nobOffBeverage(int dispenserID) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::SpriteRenderer* nobOnBeverage(int dispenserID) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
