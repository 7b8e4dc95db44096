#pragma once
// The game clock of a merge level. It advances only while running, so the
// dialogs that stop it (pause, game info, revive, the energy store) freeze
// the customers' patience, the dishes' perishing and the basket's batches.
// Starting fires GamePlayTimerStartedSignal then
// CustomerSpawnTimeStartedSignal; stopping the two stopped signals (also when
// already stopped). The owner steps it once per frame with the frame's time.

namespace Corvane::Modules::MergeEvent {

class GamePlayTimerManager {
 public:
  // Game time run so far; never reset.
  float TimeSpent() const { return timeSpent_; }
  // Game time of the current frame; 0 while stopped.
  float TimeDiff() const { return timeDiff_; }
  bool IsRunning() const { return isRunning_; }

  void StartTimer();
  void StopTimer();
  // The dialogs' pause pair.
  void Pause() { StopTimer(); }
  void Resume() { StartTimer(); }

  // One frame of `frameSeconds`.
  void Advance(float frameSeconds);

 private:
  float timeSpent_ = 0;
  float timeDiff_ = 0;
  bool isRunning_ = false;
};

}  // namespace Corvane::Modules::MergeEvent
