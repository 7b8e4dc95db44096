/*
 * Supplies the instance that the starting calls run on, or an exception when there is none.
 */
#include "core/timing/CoroutineSystemScheduler.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Corvane::Engine::CoroutineSystem {

CoroutineScheduler& CoroutineScheduler::Required() {
  CoroutineScheduler* me = Me();
  if (!me) throw std::logic_error(kNoInstanceError);
  return *me;
}

// Asks Me() rather than Required(), so stopping a routine during shutdown does not throw.
void CoroutineScheduler::Stop(const engine::Coroutine& handle) {
  if (!handle) return;
  if (CoroutineScheduler* me = Me()) me->StopCoroutine(handle);
}

void CoroutineScheduler::ReportScheduledActionFailure(std::exception_ptr error) { engine::Log::Exception(error); }

}  // namespace Corvane::Engine::CoroutineSystem
