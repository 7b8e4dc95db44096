#pragma once
// The ramen street's kitchen (RamenStreetKitchenManager.instance and its
// statics), as its appetizer stations, plates and composition see it.
// Missing: no station, pan or tray is known, the start flags read clear,
// nothing is told.

#include <vector>

namespace engine {
class GameObject;
}
class PotatoWedgesManager;

namespace contracts {

class RamenKitchen {
 public:
  virtual ~RamenKitchen() = default;
  virtual PotatoWedgesManager* gyozaManager() { return nullptr; }
  virtual PotatoWedgesManager* takoyakiManager() { return nullptr; }
  // The pan object of an appliance level (gyozaPan, takoyakiPan); its
  // children are the pan's looks. Null when none.
  virtual engine::GameObject* gyozaPan(int level) { return nullptr; }
  virtual engine::GameObject* takoyakiPan(int level) { return nullptr; }
  // The automatic oven (its first child's first child is the lid) and its
  // cooking effect's object.
  virtual engine::GameObject* gyozaAutoOven() { return nullptr; }
  virtual engine::GameObject* GyozaAutoCookerFryParticle() { return nullptr; }
  virtual bool startGyozaOven() { return false; }
  virtual void set_startGyozaOven(bool value) {}
  virtual bool startTakoyakiFryer() { return false; }
  virtual void set_startTakoyakiFryer(bool value) {}
  // A gyoza or takoyaki plate was emptied.
  virtual void set_dontCheckForAppetizer(bool value) {}
  // The kitchen's side trays (tray); the plates restore the first two.
  virtual std::vector<engine::GameObject*> tray() { return {}; }
  // The tutorial flag (the static ingredientSetOnPlate).
  virtual void set_ingredientSetOnPlate(bool value) {}
};

}  // namespace contracts
