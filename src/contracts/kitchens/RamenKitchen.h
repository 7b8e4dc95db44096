#pragma once
// The ramen street's kitchen (RamenStreetKitchenManager.instance and its
// statics), as its appetizer stations, plates and composition see it.
// Missing: no station, pan or tray is known, the start flags read clear,
// nothing is told.

#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}
class PotatoWedgesManager;

namespace contracts {

class RamenKitchen {
 public:
  virtual ~RamenKitchen() = default;
  virtual PotatoWedgesManager* gyozaManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual PotatoWedgesManager* takoyakiManager() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The pan object of an appliance level (gyozaPan, takoyakiPan); its
  // children are the pan's looks. Null when none.
  virtual engine::GameObject* gyozaPan(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* takoyakiPan(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The automatic oven (its first child's first child is the lid) and its
  // cooking effect's object.
  virtual engine::GameObject* gyozaAutoOven() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* GyozaAutoCookerFryParticle() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual bool startGyozaOven() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startGyozaOven(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool startTakoyakiFryer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startTakoyakiFryer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // A gyoza or takoyaki plate was emptied.
  virtual void set_dontCheckForAppetizer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The kitchen's side trays (tray); the plates restore the first two.
  virtual std::vector<engine::GameObject*> tray() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The tutorial flag (the static ingredientSetOnPlate).
  virtual void set_ingredientSetOnPlate(bool value) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
