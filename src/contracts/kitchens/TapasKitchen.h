#pragma once
// The tapas street's kitchen (TapasKitchenManager.instance), as its croquette
// fryer and fresca dispensers see it. Missing: no fryer or fresca manager is
// known (the fresca paths change no cup), the start flag reads clear and the
// fresca sound's clip length is not stored (the sound reads 0 for it, 3 s for
// the auto-fryer's run).

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}
class BeverageManager;
class PotatoWedgesManager;

namespace contracts {

class TapasKitchen {
 public:
  virtual ~TapasKitchen() = default;
  virtual PotatoWedgesManager* croquetteFyerManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The fryer's picture object (croquetteFryer, with a sprite renderer).
  virtual engine::GameObject* croquetteFryer() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual bool startcroquetteFyer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startcroquetteFyer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // cucumberFrescaManager, pineappleFrescaManager, tamarindFrescaManager,
  // watermelonFrescaManager for 0 to 3; null otherwise.
  virtual BeverageManager* frescaManager(int frescaID) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Stores fresca frescaID's preparation time for its filling sound.
  virtual void CalculateClipLengthForFresca(int frescaID) { TARVELLO_DEFAULT_ANSWER(); }
  // The seconds of the fill in progress (clipLength), which the cup-filling
  // sound loops; 0 without the kitchen.
  virtual int clipLength() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Seconds per run of the bought croquette auto-fryer
  // (PotatoWedgesManager.autoFryerCroquetteTimeTapas); 3 without the kitchen.
  virtual int autoFryerCroquetteTimeTapas() {
    TARVELLO_DEFAULT_ANSWER();
    return 3;
  }
};

}  // namespace contracts
