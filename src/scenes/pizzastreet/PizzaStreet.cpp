// The pizza street's scene: the street's shared part (scenes/street), the
// kitchen's stations (PizzaStreetKitchen.cpp) and the kitchen attached last.

#include "scenes/pizzastreet/PizzaStreet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "scenes/pizzastreet/PizzaStreetBuild.h"
#include "scenes/street/StreetScene.h"

namespace pizzastreet {

PizzaStreet BuildPizzaStreet(const Options& options) {
  engine::ConstructionScope scope;
  PizzaStreet s;
  s.layout = PizzaStreetLayout::Load(options.layoutResource);
  street::StreetSceneBuilder scene(s, s.layout, street::SharedOptions(kStreet, "[PizzaStreet] ", options));
  scene.Begin();

  KitchenBuilder kitchen(s.layout, s);
  kitchen.Build();
  // Touches on the counter's coins reach the street's kitchen through the router.
  scene.Customers(nullptr);
  kitchen.ItemTemplates(*s.customerHandler);
  scene.KitchenHud("ChocolateTruffle_Delivery_0");
  scene.Host(s.refillSpecialItem2, s.kitchenFloor, s.layout.PlayBounds());
  AttachPizzaKitchen(s);
  return s;
}

void RegisterPizzaStreetScene() {
  RegisterCustomerCharacterPrefabs();
  // What the oven slots run by name after a delay.
  RegisterPizzaOvenMethods();
  engine::SceneManager::RegisterScene(kSceneName, [] { BuildPizzaStreet(); });
}

}  // namespace pizzastreet
