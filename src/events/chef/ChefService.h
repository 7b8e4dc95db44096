#pragma once
// The objects serving contracts::SuperChef and contracts::PelbinEvent for the
// run. So far they hold the chef challenges' switch and data: the remote
// record's handler, the two data files read at start and kept at their
// versions. The event managers, the cookbook, the ticket packs and the
// screens extend these objects when they come; until then every other member
// answers from the contracts' defaults (no run open, no tickets, no mode), so
// no caller is sent down the event's path.

#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"

namespace engine {
class Engine;
}

namespace events::chef {

class SuperChefService : public contracts::SuperChef {
 public:
  // Switched on, reached by the player's level, and both data files usable.
  bool IsEventActivated() override;
  void LoadData() override;
};

class PelbinEventService : public contracts::PelbinEvent {};

// Puts both objects in for the run and the chef challenges' handlers in the
// registry in place of their stand-ins.
void InstallChefChallengesForRun(engine::Engine& engine);

}  // namespace events::chef
