#pragma once
// The party bus's converter: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::partybus {

void InstallPartyBusForRun(engine::Engine& engine);

}  // namespace offers::partybus
