#pragma once
// The restaurant-unlock offer: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::restaurant {

void InstallRestaurantForRun(engine::Engine& engine);

}  // namespace offers::restaurant
