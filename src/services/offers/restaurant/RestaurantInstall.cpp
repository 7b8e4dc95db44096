#include "services/offers/restaurant/RestaurantInstall.h"

#include "engine/core/Engine.h"

namespace offers::restaurant {

void InstallRestaurantForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::restaurant
