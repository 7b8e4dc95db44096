#pragma once
// The pizza kitchen's touch tests: the small kitchen of PizzaKitchenFixture.h
// with its stations named as the street's scene names them, so touches go
// through the router and the kitchen's own rays.
//
//   class ReleaseTest : public pizzatest::PizzaTouchTest {};
//   TEST_F(ReleaseTest, ...) {
//     OpenForTouch();                       // started, every station at level 0
//     touch.DownWorld(At(Cheese()));        // a cheese copy into the hand
//     touch.DragToWorld(At(PlateObject(0)));
//     touch.Up();
//   }
//
// Stations by name (level L = the ingredient's level): the bases
// "Ingredient_PizzaBaseRound_L", "Ingredient_PizzaBaseSqaure_L",
// "Ingredient_PizzaBaseTriangle_L" (IngredientDetails 7, 8, 9) and the bowls
// "PizzaCheese_L", "Olive_L", "Pepperoni_L", "Jalapeno_L" (10 to 13), all in
// the fixture's source column; the oven slots "PizzaSlot0".. The held copy rides on the pointer
// (offsetY 0), so a drop lands where the test points.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/pizza/PizzaKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace pizzatest {

class PizzaTouchTest : public PizzaKitchenTest {
 protected:
  void SetUp() override {
    PizzaKitchenTest::SetUp();
    GameManager::canGoInside = true;
    Global::set_PizzaBaseSquareUnlocked(1);
    Global::set_PizzaBaseTriangleUnlocked(1);
    Global::set_PizzaOliveUnlocked(1);
    Global::set_PizzaPepperoniUnlocked(1);
    Global::set_PizzaJalapenoUnlocked(1);
    // The olive lesson would hold the level from its unlock on.
    Global::set_isPizzaBakeWithOliveOnBoardingDone(true);
  }

  // The small kitchen, its stations named for touch, started.
  void OpenForTouch(const PizzaKitchenLayout& l = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildKitchen(l, [](PizzaKitchenManager& k) {
      auto name = [](std::vector<engine::Ref<engine::GameObject>>& sources, const std::string& prefix, int id) {
        for (int level = 0; level < static_cast<int>(sources.size()); ++level) {
          engine::GameObject* source = sources[static_cast<size_t>(level)].get();
          source->set_name(prefix + std::to_string(level));
          source->AddComponent<IngredientDetails>()->ID = id;
          Drawn(source, prefix + "sprite");
        }
      };
      name(k.roundPizzaBase, "Ingredient_PizzaBaseRound_", 7);
      name(k.suqarePizzaBase, "Ingredient_PizzaBaseSqaure_", 8);
      name(k.trianglePizzaBase, "Ingredient_PizzaBaseTriangle_", 9);
      name(k.pizzaCheese, "PizzaCheese_", 10);
      name(k.pizzaOlive, "Olive_", 11);
      name(k.pizzaPepperoni, "Pepperoni_", 12);
      name(k.pizzaJalapeno, "Jalapeno_", 13);
    });
    Step();
    kitchen->offsetY = 0;
    // The street's oven slots carry "Slot" in their names.
    for (size_t i = 0; i < kitchen->pizzaOven.size(); ++i)
      kitchen->pizzaOven[i]->gameObject()->set_name("PizzaSlot" + std::to_string(i));
    // Every bowl and base of level 0 on the counter.
    for (auto* list : {&kitchen->roundPizzaBase, &kitchen->suqarePizzaBase, &kitchen->trianglePizzaBase,
                       &kitchen->pizzaCheese, &kitchen->pizzaOlive, &kitchen->pizzaPepperoni, &kitchen->pizzaJalapeno})
      (*list)[0]->SetActive(true);
  }

  engine::GameObject* RoundBase() const { return kitchen->roundPizzaBase[0].get(); }
  engine::GameObject* Cheese() const { return kitchen->pizzaCheese[0].get(); }
  engine::GameObject* Olive() const { return kitchen->pizzaOlive[0].get(); }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  // A raw pizza with cheese (round base 7, cheese 10) on plate `plate`,
  // built by touches on the base and the cheese bowl.
  void RawCheesePizza() {
    TapAt(At(RoundBase()));
    DragDrop(At(Cheese()), At(PlateObject(FirstFilledPlate())));
  }
  int FirstFilledPlate() const {
    for (int i = 0; i < static_cast<int>(kitchen->slab.size()); ++i)
      if (!PlateObject(i)->GetComponent<PlateDetails>()->isEmpty) return i;
    return 0;
  }
};

}  // namespace pizzatest
