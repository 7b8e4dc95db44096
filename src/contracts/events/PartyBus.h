#pragma once
// The party-bus sheet (ServerDataConfigHandler and its stored copy). The
// defaults read nothing; the program's stand-in ends each read as the
// handler does (scenes/startup/PartyBusSheetStandIn.h).

#include "contracts/Defaults.h"
#include "engine/core/Routine.h"

namespace contracts {

class PartyBus {
 public:
  virtual ~PartyBus() = default;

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
};

}  // namespace contracts
