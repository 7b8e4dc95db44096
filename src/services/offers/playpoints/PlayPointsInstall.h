#pragma once
// The Play Points announcement's saved products: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::playpoints {

void InstallPlayPointsForRun(engine::Engine& engine);

}  // namespace offers::playpoints
