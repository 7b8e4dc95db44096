// The session service's defaults that need the engine's routine and clock.

#include "contracts/SessionService.h"

#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace contracts {

namespace {

engine::Routine NoServerTimeRequest() { co_return; }

}  // namespace

engine::Routine SessionService::GetServerTime() {
  TARVELLO_DEFAULT_ANSWER();
  return NoServerTimeRequest();
}

engine::DateTime SessionService::CurrentTimeFromServerViaTimestamp() {
  TARVELLO_DEFAULT_ANSWER();
  return engine::DateTime::Now();
}

}  // namespace contracts
