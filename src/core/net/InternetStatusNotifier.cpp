/*
 * Runs the reachability poll as a coroutine on one component that is kept across scene loads.
 * Awake claims a class-wide flag and starts the loop, which compares each reading with the shared
 * status and fires a signal on a difference. OnDestroy gives the claim back.
 */
#include "core/net/InternetStatusNotifier.h"

#include "core/net/NetworkSignals.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Corvane::Engine::Utilities {

void InternetStatusNotifier::SetCheckInterval(int64_t intervalInMs) {
  // Divided as float, so 1500 gives 1.5 seconds.
  interval = static_cast<float>(intervalInMs) / 1000.0f;
}

void InternetStatusNotifier::Awake() {
  if (isPresent) {
    engine::Destroy(gameObject());
    return;
  }
  isPresent = true;
  working_ = true;
  engine::DontDestroyOnLoad(gameObject());
  StartCoroutine(StatusRoutine());
}

void InternetStatusNotifier::OnDestroy() {
  // A duplicate destroyed by Awake never set working_, so it stops here instead of clearing the
  // flag and status that the working copy still uses.
  if (!working_) return;
  working_ = false;
  isPresent = false;
  currentStatus_ = false;
}

engine::Routine InternetStatusNotifier::StatusRoutine() {
  while (true) {
    const bool reachable = Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection();
    if (reachable != currentStatus_) {
      Vessik::Core::SignalSystem::SignalManager::Me().Fire(
          Vessik::Engine::Utilities::Signals::InternetStateChangeSignal(currentStatus_, reachable));
    }
    currentStatus_ = reachable;
    // Read at each wait, so a new interval applies from the next poll.
    co_yield engine::WaitForSecondsRealtime(interval);
  }
}

void InternetStatusNotifier::ResetForTests() {
  currentStatus_ = false;
  isPresent = false;
  interval = 2.0f;
}

}  // namespace Corvane::Engine::Utilities
