#pragma once
// The cross-promotion: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::crosspromotion {

void InstallCrossPromotionForRun(engine::Engine& engine);

}  // namespace offers::crosspromotion
