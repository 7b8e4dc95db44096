#pragma once
// The rolling offers: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::rollingoffers {

void InstallRollingOffersForRun(engine::Engine& engine);

}  // namespace offers::rollingoffers
