// The session contract's parts that need the engine's routine: the request that
// ends at once, and the default of GetServerTime.

#include "contracts/Session.h"

#include "engine/core/Routine.h"

namespace contracts {

engine::Routine NoServerTimeRequest() { co_return; }

engine::Routine Session::GetServerTime() {
  TARVELLO_DEFAULT_ANSWER();
  return NoServerTimeRequest();
}

}  // namespace contracts
