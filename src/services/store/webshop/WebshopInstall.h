#pragma once
// The web shop's orders: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace store::webshop {

void InstallForRun(engine::Engine& engine);

}  // namespace store::webshop
