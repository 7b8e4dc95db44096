#pragma once
// The party-bus sheet (ServerDataConfigHandler and its stored copy), answered
// for the run by the live-ops module (services/liveops/sheets). The defaults
// read nothing.

#include <vector>

#include "contracts/Defaults.h"
#include "engine/core/Routine.h"

namespace contracts {

// One trip of the coin-to-gem converter.
struct PartyBusTrip {
  int coinCost = 0;
  int payoutGem = 0;
  int targetSession = 0;
  float coolDownTimeInHours = 0;
  int maxLimit = 0;
  bool operator==(const PartyBusTrip&) const = default;
};

class PartyBus {
 public:
  virtual ~PartyBus() = default;

  // Puts the party bus's remote-configuration handler in the registry, in
  // place of its stand-in; the session service calls it right after the data
  // handlers are registered.
  virtual void InitializeDependencies() {}
  // ServerDataConfigHandler.ReadPartyConfigFromResources: the built-in sheet.
  virtual void ReadPartyConfigFromResources() { TARVELLO_DEFAULT_ANSWER(); }
  // The start-up read on the loading scene: the stored sheet (the local file,
  // else the built-in copy) with a fresh cipher. The session service has
  // already taken the wanted version from the reply
  // (Global::currentPartyBusConfigVersionOnServer).
  virtual void ReadStoredPartyBusSheet() { TARVELLO_DEFAULT_ANSWER(); }

  // SessionHandler.CheckPartyBusConfigSheet: the online check of the sheet.
  virtual engine::Routine CheckPartyBusConfigSheet() {
    TARVELLO_DEFAULT_ANSWER();
    co_return;
  }

  // The trips read so far (sheet, then the remote override); none without it.
  virtual std::vector<PartyBusTrip> PartyBusTrips() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
};

}  // namespace contracts
