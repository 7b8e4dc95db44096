#pragma once
// The web shop's screens and art bundle: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace store::webshopui {

void InstallForRun(engine::Engine& engine);

}  // namespace store::webshopui
