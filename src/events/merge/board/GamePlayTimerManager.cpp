/*
 * Turns frame time into game time while the clock runs, and tells the level by signals when it
 * starts or stops.
 */
#include "events/merge/board/GamePlayTimerManager.h"

#include "core/signals/SignalManager.h"
#include "events/merge/board/BoardSignals.h"

namespace Corvane::Modules::MergeEvent {

void GamePlayTimerManager::StartTimer() {
  // A repeated start fires nothing, unlike a repeated stop.
  if (isRunning_) return;
  isRunning_ = true;
  Hub().Fire(Kitchen::Signals::GamePlayTimerStartedSignal{});
  Hub().Fire(Customers::Signals::CustomerSpawnTimeStartedSignal{});
}

void GamePlayTimerManager::StopTimer() {
  isRunning_ = false;
  timeDiff_ = 0;
  Hub().Fire(Kitchen::Signals::GamePlayTimerStoppedSignal{});
  Hub().Fire(Customers::Signals::CustomerSpawnTimeStoppedSignal{});
}

void GamePlayTimerManager::Advance(float frameSeconds) {
  if (!isRunning_) {
    timeDiff_ = 0;
    return;
  }
  // Negative frame time counts as 0, so the total never runs backwards.
  timeDiff_ = frameSeconds > 0 ? frameSeconds : 0;
  timeSpent_ += timeDiff_;
}

}  // namespace Corvane::Modules::MergeEvent
