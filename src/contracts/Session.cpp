// The session contract's default that needs the engine's routine.

#include "contracts/Session.h"

#include "engine/core/Routine.h"

namespace contracts {

namespace {

engine::Routine NoServerTimeRequest() { co_return; }

}  // namespace

engine::Routine Session::GetServerTime() {
  TARVELLO_DEFAULT_ANSWER();
  return NoServerTimeRequest();
}

}  // namespace contracts
