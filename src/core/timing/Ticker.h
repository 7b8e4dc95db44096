#pragma once
// The automation library's ticker service (`Timer`): each entry counts down to
// an end date and time (UTC) on the in-house server clock. One routine visits
// all entries every half second of real time, whatever the frame rate and time
// scale, tells each its time left and progress, and completes it once the
// clock reaches its end.
//
//   auto* timer = Corvane::Core::Automation::Scheduling::Timer::Me();
//   int id = timer->Schedule(TickerParameter(refillEnd, [this](engine::TimeSpan left, float) { Show(left); },
//                                            [this] { Refill(); }));
//   timer->Remove(id);
//
// The first Schedule of a service makes a full pass before it returns, so the
// new entry's first tick (and its completion, if its end has passed) runs
// inside that call; later entries get their first tick at the next pass. Remove
// and RemoveAllByTag only mark entries, so they are safe inside callbacks.
// Callback exceptions go to the logging front (feature "Timer"); without a
// logging front registered when the entry was made they are dropped. Main
// thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/LoggerInterfaces.h"
#include "core/singletons/SceneSingleton.h"
#include "core/timing/AutomationInterfaces.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace Corvane::Core::Automation::Scheduling {

class TickerParameter {
 public:
  // Ends now (device UTC), no callbacks.
  TickerParameter();
  TickerParameter(engine::DateTime endTime_, TimerTickDelegate tickEvent_, AutoMotorProcessEndDelegate completeEvent_);

  // Absent: the ticker's time when the entry is made.
  std::optional<engine::DateTime> startTime;
  engine::DateTime endTime;
  std::string tag;
  TimerTickDelegate tickEvent;
  AutoMotorProcessEndDelegate completeEvent;
  // Counts against the server clock's local time instead of its option-based time.
  bool useLocalTime = false;
};

class TickerItem : public TickerParameter {
 public:
  explicit TickerItem(const TickerParameter& option);

  // The ticker's current time, always UTC.
  engine::DateTime serverTime() const;
  void Tick();
  // Brings the end nearer by that many seconds.
  void UpdateTimer(float boostInSeconds);
  void EndTimer();

  std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log;
  engine::TimeSpan remainTime;
  engine::TimeSpan totalTime;
  float progress = 0;
  int id = 0;
  bool isRunning = true;
  bool isRemoved = false;
  bool isCompleted = false;
  float speed = 1;  // not used by the ticker
};

class Timer : public Vessik::Engine::Singleton::SingletonAuto<Timer>, public ITicker<TickerParameter> {
  TRV_COMPONENT(Timer, "Corvane.Core.Automation.Scheduling.Timer")
  TRV_SINGLETON_SETTINGS(Timer, PersistentSingletonSettings(true, true))
 public:
  void Awake() override;

  // Changes of the end show at the next pass; they do not tick at once.
  bool IncreaseProgress(int id, float seconds) override;
  void IncreaseProgress(const std::string& tag, float seconds) override;
  bool DecreaseProgress(int id, float seconds) override;
  void DecreaseProgress(const std::string& tag, float seconds) override;
  void Remove(int id) override;
  void RemoveAllByTag(const std::string& tag) override;
  // Empties the list at once and stops the routine; the next Schedule starts
  // a new one.
  void RemoveAll() override;
  int Schedule(const TickerParameter& option) override;

  const std::vector<std::shared_ptr<TickerItem>>& items() const { return tickerItems; }

 private:
  engine::Routine TickRoutine();
  // Shared, so a callback that empties the list cannot free the entry under us.
  std::shared_ptr<TickerItem> Find(int id) const;

  std::vector<std::shared_ptr<TickerItem>> tickerItems;
  int lastId = 0;
  engine::Coroutine tick;
};

}  // namespace Corvane::Core::Automation::Scheduling
