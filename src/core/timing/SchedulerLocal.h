#pragma once
// Scheduler's twin for the starter-pack offer: the same timers, alarms and
// chains, except that alarms measure against the server clock in local time,
// a scene unload empties the timer and alarm lists completely, and its timers
// and alarms carry no scene-unload flag.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/timing/SchedulerDetail.h"
#include "engine/core/Scene.h"

namespace Utilities {

class SchedulerLocal : public schedulerdetail::SchedulerService<SchedulerLocal> {
  TRV_COMPONENT(SchedulerLocal, "Utilities.SchedulerLocal")
 public:
  static constexpr std::string_view kObjectName = "SchedulerLocal";
  static constexpr bool kShrinkAfterCompletion = false;

  class TimerInstance : public schedulerdetail::TimerBase<SchedulerLocal> {};
  class AlarmInstance : public schedulerdetail::AlarmBase<SchedulerLocal> {};
  // Make it with std::make_shared, Add timers, then Execute.
  class ChainScheduler : public schedulerdetail::ChainBase<SchedulerLocal, TimerInstance> {};

  static inline std::vector<std::shared_ptr<TimerInstance>> TimersList;
  static inline std::vector<std::shared_ptr<AlarmInstance>> AlarmsList;
  static inline std::vector<std::shared_ptr<ChainScheduler>> ChainSchedulers;

  static std::shared_ptr<TimerInstance> Schedule(float length, std::function<void(float)> progress = {},
                                                 std::function<void()> onDone = {}, bool canPause = true);
  static std::shared_ptr<AlarmInstance> Schedule(engine::DateTime startTime, engine::DateTime endTime,
                                                 std::function<void(engine::TimeSpan)> difference = {},
                                                 std::function<void(float)> progress = {},
                                                 std::function<void()> onDone = {}, float frequency = 0.01f);

  // Drops every timer and alarm; the chains are cancelled at the next pass.
  static void SceneUnloaded(engine::Scene& scene);
  // The server clock's current time in local time (a local value is kept,
  // UTC and unspecified ones are converted from UTC).
  static engine::DateTime AlarmNow();
};

}  // namespace Utilities
