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
  // Touches on the counter's coins reach the street's kitchen through the router.
  return street::BuildRoutedStreet<KitchenBuilder, PizzaStreet>(options, kStreet, "[PizzaStreet] ",
                                                                "ChocolateTruffle_Delivery_0",
                                                                &PizzaStreet::refillSpecialItem2, &AttachPizzaKitchen);
}

void RegisterPizzaStreetScene() {
  RegisterCustomerCharacterPrefabs();
  // What the oven slots run by name after a delay.
  RegisterPizzaOvenMethods();
  engine::SceneManager::RegisterScene(kSceneName, [] { BuildPizzaStreet(); });
}

}  // namespace pizzastreet
