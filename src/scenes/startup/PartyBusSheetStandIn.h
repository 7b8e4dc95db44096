#pragma once
// Stands in for the party-bus sheet handler until it exists: both reads end,
// as the handler's do, by asking the loading scene for its login choice
// (which does nothing outside "Splash"). Without it the loading scene would
// wait for ever. The program's registration list installs it
// (src/program/Features.cpp); the real handler replaces that line.

#include "contracts/events/PartyBus.h"

namespace startup {

class PartyBusSheetStandIn final : public contracts::PartyBus {
 public:
  void ReadPartyConfigFromResources() override;
  void ReadStoredPartyBusSheet() override;
};

}  // namespace startup
