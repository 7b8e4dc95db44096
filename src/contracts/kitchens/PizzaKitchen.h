#pragma once
// The pizza street's kitchen (PizzaKitchenManager.instance), as the pizza
// oven, the pizza plates and the tutorial's hands see it. Missing: no art
// tables (the bases, toppings and the cooked and burnt parts keep the
// pictures they have), the oven lights stay as they are, and there is no
// kitchen object, held item or station for a hand to point at.

#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct PizzaOvenSprites;
struct PizzaPlateSprites;

namespace contracts {

class PizzaKitchen {
 public:
  virtual ~PizzaKitchen() = default;
  // The kitchen's plate art (bases and toppings by level); null when none.
  virtual const PizzaPlateSprites* plateSprites() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The oven art (cooked and burnt parts by level); null when none.
  virtual const PizzaOvenSprites* ovenSprites() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Green light on `ovenLight` (the pizza is ready); nothing for null.
  virtual void SetPizzaOvenOnLight(engine::GameObject* ovenLight) { TARVELLO_DEFAULT_ANSWER(); }
  // Red light on `ovenLight` (the oven is baking); nothing for null.
  virtual void SetPizzaOvenOnOffLight_2(engine::GameObject* ovenLight) { TARVELLO_DEFAULT_ANSWER(); }

  // --- What the tutorial's hands point at ---------------------------------------------
  // The kitchen's own object (its subtree holds the stations); null when the
  // scene has no pizza kitchen.
  virtual engine::GameObject* kitchenObject() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The hold: the player holds an item (isItemSelected), the held object
  // (selectedObject) and the source item it stands for (itemSelected).
  virtual bool isItemSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual engine::GameObject* selectedObject() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* itemSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The slabs (plates) and the oven slots, in the kitchen's order.
  virtual std::vector<engine::Transform*> slab() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual std::vector<engine::Transform*> pizzaOven() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The round pizza base station by upgrade level (roundPizzaBase).
  virtual std::vector<engine::GameObject*> roundPizzaBase() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The appetizer plates (appetizerPlates), in order.
  virtual std::vector<engine::GameObject*> appetizerPlates() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // The olive pizza of the tomato-sauce lesson was served
  // (isPizzaWithOliveServedToCustomer).
  virtual bool isPizzaWithOliveServedToCustomer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isPizzaWithOliveServedToCustomer(bool served) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
