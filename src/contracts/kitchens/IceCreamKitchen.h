#pragma once
// The ice-cream street's kitchen (IcecreamKitchenManager), as its candy-floss
// maker and its ice-cream maker see it. Missing: no permission, so the
// candy-floss maker does not start; no fridge slots and no selection, so the
// ice-cream maker empties only its own slots.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace contracts {

class IceCreamKitchen {
 public:
  virtual ~IceCreamKitchen() = default;
  // The permission to start the candy-floss maker (the static
  // startCandyFlossMaker): the kitchen sets it right before each start, and
  // the maker clears it when it takes the start.
  virtual bool startCandyFlossMaker() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startCandyFlossMaker(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // Fridge slot `index` (storageSlot), null when there is none.
  virtual engine::GameObject* storageSlot(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The source of the item in hand (itemSelected), null when none.
  virtual engine::GameObject* itemSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Lets go of the item in hand once its cone holder was emptied: no source,
  // no carried copy, nothing selected, and the next pick-up scales afresh.
  virtual void ReleaseSelection() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
