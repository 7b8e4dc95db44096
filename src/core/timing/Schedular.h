#pragma once
// The automation library's scheduled-item service (`Schedular`): each entry
// counts frame time up to its length in seconds, optionally looping, driven by
// the service's every-frame update. Nothing in the game schedules with it yet.
//
// Entries report the share left (1 at the start, 0 at the end), the opposite of
// the ticker. An entry counts real (unscaled) frame time when isRealTime is set
// (the default) and scaled frame time, which stands still at time scale 0, when
// it is clear. Callback exceptions go to the logging front (feature
// "Schedular"); without one registered when the entry was made they are
// dropped. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/LoggerInterfaces.h"
#include "core/singletons/SceneSingleton.h"
#include "core/timing/AutomationInterfaces.h"

namespace Corvane::Core::Automation::Scheduling {

class SchedularParameter {
 public:
  SchedularParameter() = default;
  SchedularParameter(float seconds_, AutoMotorProcessEndDelegate completeEvent_);
  SchedularParameter(float seconds_, SchedularProgressDelegate tickEvent_);
  SchedularParameter(float seconds_, SchedularProgressDelegate tickEvent_, AutoMotorProcessEndDelegate completeEvent_,
                     std::string tag_);

  // The length.
  float seconds = 0;
  std::string tag;
  bool isRealTime = true;
  bool isLooping = false;
  SchedularProgressDelegate tickEvent;
  AutoMotorProcessEndDelegate completeEvent;
};

class SchedularItem : public SchedularParameter {
 public:
  explicit SchedularItem(const SchedularParameter& option);

  // Counts one frame, reports, and completes (or starts over when looping).
  void Tick();
  // Moves the count by boost seconds within 0 ... seconds, then ticks.
  void UpdateTimer(float boost);
  void EndTimer() { _timeGone = seconds; }
  void ResetTimer();
  void SetTimer(float value);
  void PauseTimer() { isRunning = false; }
  void ResumeTimer() { isRunning = true; }
  void UpdateSeconds(float seconds_) { seconds = seconds_; }

  float speed = 1;
  std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log;
  float _timeGone = 0;
  bool isRunning = true;
  bool isRemoved = false;
  int id = 0;
  bool isCompleted = false;
};

class Schedular : public Vessik::Engine::Singleton::SingletonAuto<Schedular>,
                  public IScheduler<SchedularParameter>,
                  public ITicker<SchedularParameter> {
  TRV_COMPONENT(Schedular, "Corvane.Core.Automation.Scheduling.Schedular")
  TRV_SINGLETON_SETTINGS(Schedular, PersistentSingletonSettings(true, true))
 public:
  void Awake() override;
  void Update() override;

  void Pause(int id) override;
  void Resume(int id) override;
  // These tick the entry at once.
  void Reset(int id) override;
  void Set(int id, float value) override;
  bool IncreaseProgress(int id, float seconds) override;
  void IncreaseProgress(const std::string& tag, float seconds) override;
  bool DecreaseProgress(int id, float seconds) override;
  void DecreaseProgress(const std::string& tag, float seconds) override;
  // Sets the entry's length; no tick.
  bool UpdateDelaySeconds(int id, float seconds);
  void Remove(int id) override;
  void RemoveAllByTag(const std::string& tag) override;
  void RemoveAll() override;
  int Schedule(const SchedularParameter& option) override;

  const std::vector<std::shared_ptr<SchedularItem>>& items() const { return schedularItems; }

 private:
  // Shared, so a callback that empties the list cannot free the entry under us.
  std::shared_ptr<SchedularItem> Find(int id) const;

  std::vector<std::shared_ptr<SchedularItem>> schedularItems;
  int lastId = 0;
};

}  // namespace Corvane::Core::Automation::Scheduling
