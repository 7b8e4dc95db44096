#include "events/chef/ChefService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefDownloads.h"
#include "events/chef/ChefTickets.h"

namespace events::chef {

void InstallChefChallengesForRun(engine::Engine& engine) {
  engine.SetService<contracts::SuperChef>(std::make_shared<SuperChefService>());
  engine.SetService<contracts::PelbinEvent>(std::make_shared<PelbinEventService>());
  SuperChefFirebaseDataHandler::Register();
  SuperChefDataHandler::Register();
  RegisterChefDownloaders();
  JoinTheStoreForTicketPacks();
  RegisterChefParticleMethods();
}

}  // namespace events::chef
