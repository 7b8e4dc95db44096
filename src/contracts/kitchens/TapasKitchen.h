#pragma once
// The tapas street's kitchen (TapasKitchenManager.instance), as its croquette
// fryer and fresca dispensers see it. Missing: no fryer or fresca manager is
// known (the fresca paths change no cup), the start flag reads clear and the
// fresca sound's clip length is not stored.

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
};

}  // namespace contracts
