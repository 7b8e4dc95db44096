/*
 * Stops routines on the game's scheduler, keeps its object across scene loads and turns failed
 * scheduled actions into warnings.
 */
#include "core/timing/CoroutineScheduler.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void CoroutineScheduler::Stop(const engine::Coroutine& handle) {
  // Tested first, so an empty handle does not create the instance.
  if (handle) Instance()->StopCoroutine(handle);
}

void CoroutineScheduler::Awake() {
  Singleton<CoroutineScheduler>::Awake();
  engine::DontDestroyOnLoad(gameObject());
}

void CoroutineScheduler::ReportScheduledActionFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    engine::Log::Warning(e.what());
  } catch (...) {
    engine::Log::Warning("Unknown exception");
  }
}
