#pragma once
// The tapas street's kitchen (TapasKitchenManager.instance), as its croquette
// fryer and fresca dispensers see it. Missing: no fryer or fresca manager is
// known (the fresca paths change no cup), the start flag reads clear and the
// fresca sound's clip length is not stored (the sound reads 0 for it, 3 s for
// the auto-fryer's run).

namespace engine {
class GameObject;
}
class BeverageManager;
class PotatoWedgesManager;

namespace contracts {

class TapasKitchen {
 public:
  virtual ~TapasKitchen() = default;
  virtual PotatoWedgesManager* croquetteFyerManager() { return nullptr; }
  // The fryer's picture object (croquetteFryer, with a sprite renderer).
  virtual engine::GameObject* croquetteFryer() { return nullptr; }
  virtual bool startcroquetteFyer() { return false; }
  virtual void set_startcroquetteFyer(bool value) {}
  // cucumberFrescaManager, pineappleFrescaManager, tamarindFrescaManager,
  // watermelonFrescaManager for 0 to 3; null otherwise.
  virtual BeverageManager* frescaManager(int frescaID) { return nullptr; }
  // Stores fresca frescaID's preparation time for its filling sound.
  virtual void CalculateClipLengthForFresca(int frescaID) {}
  // The seconds of the fill in progress (clipLength), which the cup-filling
  // sound loops; 0 without the kitchen.
  virtual int clipLength() { return 0; }
  // Seconds per run of the bought croquette auto-fryer
  // (PotatoWedgesManager.autoFryerCroquetteTimeTapas); 3 without the kitchen.
  virtual int autoFryerCroquetteTimeTapas() { return 3; }
};

}  // namespace contracts
