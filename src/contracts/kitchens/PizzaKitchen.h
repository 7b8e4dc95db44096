#pragma once
// The pizza street's kitchen (PizzaKitchenManager.instance), as the pizza
// oven, the pizza plates and the tutorial's hands see it. Missing: no art
// tables (the bases, toppings and the cooked and burnt parts keep the
// pictures they have), the oven lights stay as they are, and there is no
// kitchen object, held item or station for a hand to point at.

#include <vector>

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
  virtual const PizzaPlateSprites* plateSprites() { return nullptr; }
  // The oven art (cooked and burnt parts by level); null when none.
  virtual const PizzaOvenSprites* ovenSprites() { return nullptr; }
  // Green light on `ovenLight` (the pizza is ready); nothing for null.
  virtual void SetPizzaOvenOnLight(engine::GameObject* ovenLight) {}
  // Red light on `ovenLight` (the oven is baking); nothing for null.
  virtual void SetPizzaOvenOnOffLight_2(engine::GameObject* ovenLight) {}

  // --- What the tutorial's hands point at ---------------------------------------------
  // The kitchen's own object (its subtree holds the stations); null when the
  // scene has no pizza kitchen.
  virtual engine::GameObject* kitchenObject() { return nullptr; }
  // The hold: the player holds an item (isItemSelected), the held object
  // (selectedObject) and the source item it stands for (itemSelected).
  virtual bool isItemSelected() { return false; }
  virtual engine::GameObject* selectedObject() { return nullptr; }
  virtual engine::GameObject* itemSelected() { return nullptr; }
  // The slabs (plates) and the oven slots, in the kitchen's order.
  virtual std::vector<engine::Transform*> slab() { return {}; }
  virtual std::vector<engine::Transform*> pizzaOven() { return {}; }
  // The round pizza base station by upgrade level (roundPizzaBase).
  virtual std::vector<engine::GameObject*> roundPizzaBase() { return {}; }
  // The appetizer plates (appetizerPlates), in order.
  virtual std::vector<engine::GameObject*> appetizerPlates() { return {}; }

  // The olive pizza of the tomato-sauce lesson was served
  // (isPizzaWithOliveServedToCustomer).
  virtual bool isPizzaWithOliveServedToCustomer() { return false; }
  virtual void set_isPizzaWithOliveServedToCustomer(bool served) {}
};

}  // namespace contracts
