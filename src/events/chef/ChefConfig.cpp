#include "events/chef/ChefConfig.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "state/experience/PlayerExperience.h"

namespace events::chef {

bool SuperChefFirebaseDataHandler::IsEventActivated() const {
  return superchefFirebaseData().IsEventActivated(PlayerExperience::PL());
}

SuperChefFirebaseData SuperChefFirebaseDataHandler::Current() {
  auto handler = std::dynamic_pointer_cast<SuperChefFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SuperChefFirebaseDataHandler>());
  return handler ? handler->superchefFirebaseData() : SuperChefFirebaseData{};
}

void SuperChefFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::SuperChefFirebaseDataHandler, SuperChefFirebaseDataHandler>();
}

}  // namespace events::chef
