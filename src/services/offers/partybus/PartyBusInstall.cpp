#include "services/offers/partybus/PartyBusInstall.h"

#include "engine/core/Engine.h"

namespace offers::partybus {

void InstallPartyBusForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::partybus
