#pragma once
// The extra-time booster of a level (ExtraTimeBooster, while it is the
// scene's booster): its popup, which the screen host and the level screen
// check before they pause the level or close the mini store. Without the
// booster there is no popup.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class ExtraTimeBooster {
 public:
  virtual ~ExtraTimeBooster() = default;

  // extraTimeBoosterUI.boosterMainPopUp; null when the booster has none.
  virtual engine::GameObject* boosterMainPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
