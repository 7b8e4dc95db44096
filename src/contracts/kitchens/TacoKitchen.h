#pragma once
// The taco street's kitchen (TacoKitchenManager.instance and its statics), as
// its makers, the composition and the pause screen see it. Missing: no maker
// or item is known, the start flags read clear, no rice machine is reset and
// nothing is reset on leaving.

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class PotatoWedgesManager;

namespace contracts {

class TacoKitchen {
 public:
  virtual ~TacoKitchen() = default;
  virtual PotatoWedgesManager* empanadaManager() { return nullptr; }
  virtual PotatoWedgesManager* chipsManager() { return nullptr; }
  virtual PotatoWedgesManager* mexicanRiceManager() { return nullptr; }
  // The makers' objects of an appliance level, each with its collider; null
  // when none. The empanada oven has the children "EmpanadaOven_Open" and
  // "EmpanadaOven_Close", the rice maker a sprite renderer.
  virtual engine::GameObject* appliance_EmpanadaOven(int level) { return nullptr; }
  virtual engine::GameObject* appliance_ChipsMaker(int level) { return nullptr; }
  virtual engine::GameObject* appliance_MexicanaRiceMaker(int level) { return nullptr; }
  virtual bool startEmpanadaOven() { return false; }
  virtual void set_startEmpanadaOven(bool value) {}
  virtual bool startChipsMaker() { return false; }
  virtual void set_startChipsMaker(bool value) {}
  virtual bool startMexicanRiceCooker() { return false; }
  virtual void set_startMexicanRiceCooker(bool value) {}
  // The auto-cooker lanes' animators (autocookerAnimatorHardShell,
  // autocookerAnimatorBowl), which the lane's maker runs while a taco
  // leaves the cooker; null when absent.
  virtual engine::Animator* autocookerAnimatorHardShell() { return nullptr; }
  virtual engine::Animator* autocookerAnimatorBowl() { return nullptr; }
  // The scene object the kitchen has selected; null when none.
  virtual engine::GameObject* itemSelected() { return nullptr; }
  // Resets the kitchen when the level is left from the pause screen.
  virtual void ResetProgress() {}
};

}  // namespace contracts
