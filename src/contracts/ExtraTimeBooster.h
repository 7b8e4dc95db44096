#pragma once
// The extra-time booster of a level (ExtraTimeBooster, while it is the
// scene's booster): its offer, which the level session opens at the end of a
// level and the level screen's back key closes, and its popup, which the
// screen host and the level screen check before they pause the level or close
// the mini store. Without the booster the offer is off and there is no popup.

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
  // The offer's remote record (EtbFirebaseDataHandler.etbFirebaseData)
  // exists and its enableFeature is set.
  virtual bool enableFeature() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Opens the offer's popup; a booster without its popup hands the level to
  // the result as if the offer had been refused.
  virtual void OpenExtraTimeBoosterPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // Closes the offer's popup without the booster.
  virtual void CloseExtraTimeBoosterPopUp() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
