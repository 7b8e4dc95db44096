#include "events/chef/ChefService.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefDownloads.h"

namespace events::chef {

bool SuperChefService::IsEventActivated() {
  std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current();
  if (!data || data->DataFault()) return false;
  auto handler = std::dynamic_pointer_cast<SuperChefFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SuperChefFirebaseDataHandler>());
  return handler && handler->IsEventActivated();
}

void SuperChefService::LoadData() {
  if (std::shared_ptr<SuperChefDataHandler> data = SuperChefDataHandler::Current()) data->LoadData();
}

void InstallChefChallengesForRun(engine::Engine& engine) {
  engine.SetService<contracts::SuperChef>(std::make_shared<SuperChefService>());
  engine.SetService<contracts::PelbinEvent>(std::make_shared<PelbinEventService>());
  SuperChefFirebaseDataHandler::Register();
  SuperChefDataHandler::Register();
  RegisterChefDownloaders();
}

}  // namespace events::chef
