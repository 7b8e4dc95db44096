/*
 * Answers whether the chef challenge is open at the player's present level, and carries the bakery
 * season from the remote record into Global's settings. Other code gets the record through the
 * registry, while the handler applies the season from its own record each time one is received or
 * applied.
 */
#include "events/chef/ChefConfig.h"

#include <memory>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace events::chef {

bool SuperChefFirebaseDataHandler::IsEventActivated() const {
  return superchefFirebaseData().IsEventActivated(PlayerExperience::PL());
}

SuperChefFirebaseData SuperChefFirebaseDataHandler::Current() {
  auto handler = std::dynamic_pointer_cast<SuperChefFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SuperChefFirebaseDataHandler>());
  // The default record has killSwitch true, so with another class registered the event reads as
  // off at every level.
  return handler ? handler->superchefFirebaseData() : SuperChefFirebaseData{};
}

bool ApplyPelbinSeason(const SuperChefFirebaseData& record, std::string& why) {
  // Turned off before any test, so a refused or switched-off record also ends a season that an
  // earlier record had opened.
  Global::IsPelbinEventEnabledFromSwrve = false;
  if (!record.pelbinEventEnabled) return true;
  // Start 200 with end 200 is refused, as is any start of 0 or below.
  if (record.pelbinEventStart <= 0 || record.pelbinEventEnd <= record.pelbinEventStart) {
    why = "the season " + std::to_string(record.pelbinEventStart) + " to " + std::to_string(record.pelbinEventEnd) +
          " is not a span of time";
    return false;
  }
  Global::set_PelbinEventStartDateFromServer(Global::ConvertTimestampToDateTimeUTC(record.pelbinEventStart).ToString());
  Global::set_PelbinEventEndDateFromServer(Global::ConvertTimestampToDateTimeUTC(record.pelbinEventEnd).ToString());
  Global::IsPelbinEventEnabledFromSwrve = true;
  return true;
}

void SuperChefFirebaseDataHandler::ApplyPelbinInputs() const {
  std::string why;
  if (!ApplyPelbinSeason(superchefFirebaseData(), why))
    engine::Log::Error("[Pelbin] the remote record switches the bakery event on, but " + why + "; the event stays off");
}

void SuperChefFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::SuperChefFirebaseDataHandler, SuperChefFirebaseDataHandler>();
}

}  // namespace events::chef
