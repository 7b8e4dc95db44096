#pragma once
// The taco street's kitchen (TacoKitchenManager.instance and its statics), as
// its makers, the composition and the pause screen see it. Missing: no maker
// or item is known, the start flags read clear, no rice machine is reset and
// nothing is reset on leaving.

#include "contracts/Defaults.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class PotatoWedgesManager;

namespace contracts {

class TacoKitchen {
 public:
  virtual ~TacoKitchen() = default;
  virtual PotatoWedgesManager* empanadaManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual PotatoWedgesManager* chipsManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual PotatoWedgesManager* mexicanRiceManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The makers' objects of an appliance level, each with its collider; null
  // when none. The empanada oven has the children "EmpanadaOven_Open" and
  // "EmpanadaOven_Close", the rice maker a sprite renderer.
  virtual engine::GameObject* appliance_EmpanadaOven(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* appliance_ChipsMaker(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* appliance_MexicanaRiceMaker(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual bool startEmpanadaOven() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startEmpanadaOven(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool startChipsMaker() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startChipsMaker(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool startMexicanRiceCooker() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startMexicanRiceCooker(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The auto-cooker lanes' animators (autocookerAnimatorHardShell,
  // autocookerAnimatorBowl), which the lane's maker runs while a taco
  // leaves the cooker; null when absent.
  virtual engine::Animator* autocookerAnimatorHardShell() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::Animator* autocookerAnimatorBowl() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The scene object the kitchen has selected; null when none.
  virtual engine::GameObject* itemSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Resets the kitchen when the level is left from the pause screen.
  virtual void ResetProgress() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
