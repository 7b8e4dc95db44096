#include "scenes/restaurant/RestaurantScenes.h"

namespace restaurantscene {

void AddRestaurantToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                              engine::GameObject* /*menuHUD*/) {}

}  // namespace restaurantscene
