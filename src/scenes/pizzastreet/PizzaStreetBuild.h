#pragma once
// The steps of BuildPizzaStreet, shared by its source files. Internal to the
// library.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "scenes/pizzastreet/PizzaStreet.h"

class CustomerHandler;

namespace pizzastreet {

// A station not in use at the bought level: the kitchen tints it opaque white
// when it sets the station up.
inline constexpr engine::Color kLockedTint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

// The kitchen's stations, in world units from the layout. Touches on them go
// to the pizza kitchen the touch router finds for the street.
class KitchenBuilder {
 public:
  KitchenBuilder(const PizzaStreetLayout& layout, PizzaStreet& out) : L_(layout), out_(out) {}

  void Build();
  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler);

 private:
  void Backdrops();
  void SpriteTables();
  engine::GameObject* PizzaItem(engine::Transform* holder, engine::Vector2 plate, bool touchable);
  void Plates();
  void Bases();
  void Toppings();
  void Ovens();
  void IcedTea();
  void ChickenWings();
  void Truffles();
  void DustBin();

  const PizzaStreetLayout& L_;
  PizzaStreet& out_;
  engine::GameObject* root_ = nullptr;
};

}  // namespace pizzastreet
