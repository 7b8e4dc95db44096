#pragma once
// The game's frame-driven timers and server-clock alarms.
//
// A timer reports the share of its length left every frame and completes once
// `length` seconds of scaled (canPause) or unscaled frame time have passed. An
// alarm reports the time left until its end every `frequency` seconds of
// unscaled time, measured on the leagues module's server clock
// (ServerDateTimeSource), and completes in its first report after the end. A
// chain runs timers one after the other, then calls its completion action.
//
//   auto hide = Utilities::Scheduler::Schedule(0.4f, {}, [this] { popup->SetActive(false); });
//   auto countdown = Utilities::Scheduler::Schedule(ServerDateTimeSource::Now(), eventEnd,
//       [this](engine::TimeSpan left) { ShowTimeLeft(left); }, {}, [this] { CloseEvent(); }, 1.0f);
//   countdown->DeleteAlarm();
//
// Of several timers (or alarms) due in one frame, the earliest scheduled
// completes first and the others follow one per frame. Callback exceptions are
// logged and the pass goes on. At a scene unload the timers and alarms made
// with deleteOnSceneChange are dropped. Nothing is saved. Main thread only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/timing/SchedulerDetail.h"
#include "engine/core/Scene.h"

namespace Utilities {

class Scheduler : public schedulerdetail::SchedulerService<Scheduler> {
  TRV_COMPONENT(Scheduler, "Utilities.Scheduler")
 public:
  static constexpr std::string_view kObjectName = "Scheduler";
  static constexpr bool kShrinkAfterCompletion = true;

  class TimerInstance : public schedulerdetail::TimerBase<Scheduler> {
   public:
    bool DeleteOnSceneLoad = true;
  };
  class AlarmInstance : public schedulerdetail::AlarmBase<Scheduler> {
   public:
    bool DeleteOnSceneLoad = true;
  };
  // Make it with std::make_shared, Add timers, then Execute.
  class ChainScheduler : public schedulerdetail::ChainBase<Scheduler, TimerInstance> {};

  static inline std::vector<std::shared_ptr<TimerInstance>> TimersList;
  static inline std::vector<std::shared_ptr<AlarmInstance>> AlarmsList;
  static inline std::vector<std::shared_ptr<ChainScheduler>> ChainSchedulers;

  static std::shared_ptr<TimerInstance> Schedule(float length, std::function<void(float)> progress = {},
                                                 std::function<void()> onDone = {}, bool canPause = true,
                                                 bool deleteOnSceneChange = true);
  static std::shared_ptr<AlarmInstance> Schedule(engine::DateTime startTime, engine::DateTime endTime,
                                                 std::function<void(engine::TimeSpan)> difference = {},
                                                 std::function<void(float)> progress = {},
                                                 std::function<void()> onDone = {}, float frequency = 0.01f,
                                                 bool deleteOnSceneChange = true);

  // Drops the timers and alarms marked DeleteOnSceneLoad; chains that lose
  // their timers this way are cancelled at the next pass.
  static void SceneUnloaded(engine::Scene& scene);
  // The server clock's current time.
  static engine::DateTime AlarmNow();
};

}  // namespace Utilities
