#pragma once
// The pizza street's kitchen (PizzaKitchenManager.instance), as the pizza
// oven and the pizza plates see it. Missing: no art tables (the bases,
// toppings and the cooked and burnt parts keep the pictures they have) and
// the oven lights stay as they are.

namespace engine {
class GameObject;
}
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
};

}  // namespace contracts
