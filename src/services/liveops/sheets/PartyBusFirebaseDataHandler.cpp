#include "services/liveops/sheets/PartyBusFirebaseDataHandler.h"

#include <optional>

#include "core/registry/DependencyResolver.h"

namespace Corvane::Tarvello::PartyBus::Manager {

std::vector<PartyBusFirebaseData::PartyBusData> PartyBusFirebaseData::DefaultList() {
  // The shipped trips all stop at 40 a day, not the 44 of a new row.
  return {{2500, 2, 6, 2.0f, 40},
          {3000, 3, 18, 2.5f, 40},
          {4000, 4, 66, 3.0f, 40},
          {5000, 5, 162, 3.5f, 40},
          {6000, 6, 999999, 4.0f, 40}};
}

PartyBusFirebaseDataHandler::PartyBusFirebaseDataHandler() : RemoteConfigRecordHandler("PartyBusFirebaseData") {}

std::shared_ptr<PartyBusFirebaseDataHandler> PartyBusFirebaseDataHandler::Resolve() {
  return std::dynamic_pointer_cast<PartyBusFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::PartyBusFirebaseDataHandler>());
}

}  // namespace Corvane::Tarvello::PartyBus::Manager
