#pragma once
// The remote starter-pack offers: the record handler, the offer manager, the grant in the purchase chain and the HUD
// icon: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::starterpack {

void InstallStarterPackOfferForRun(engine::Engine& engine);

}  // namespace offers::starterpack
