#pragma once
// The starter-pack slots' run: the slots ask the remote offers' manager
// (StarterPackOfferHandler) for their offer, the displayed cycle and its time
// left, and hear its once-a-second refresh and each cycle's end. Made once at
// the program's start.

namespace engine {
class Engine;
}

namespace offers::starterpack {

void InstallStarterPackSlotsForRun(engine::Engine& engine);

}  // namespace offers::starterpack
