#pragma once
// The machinery Scheduler and SchedulerLocal share: the timer, alarm and chain
// types (each twin adds its own fields), the making of timers and alarms, the
// three passes of a frame, and the service object's life cycle. Self, the
// concrete service, supplies:
//   kObjectName, kShrinkAfterCompletion,
//   TimerInstance, AlarmInstance, ChainScheduler (deriving from the bases here),
//   static lists TimersList, AlarmsList, ChainSchedulers,
//   static engine::DateTime AlarmNow(), static void SceneUnloaded(engine::Scene&).

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Utilities::schedulerdetail {

// Callback failures are logged and the pass goes on.
using engine::Guarded;

template <class T, class B>
bool RemoveFirst(std::vector<std::shared_ptr<T>>& list, const B* item) {
  auto it =
      std::find_if(list.begin(), list.end(), [item](const auto& e) { return static_cast<const B*>(e.get()) == item; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

template <class T, class B>
bool Contains(const std::vector<std::shared_ptr<T>>& list, const B* item) {
  return std::any_of(list.begin(), list.end(),
                     [item](const auto& e) { return static_cast<const B*>(e.get()) == item; });
}

// 1 - clamp01(elapsed / length): the share left, falling from 1 to 0. A timer
// without length has nothing left (instead of a division by zero).
inline float FractionLeft(float elapsed, float length) {
  if (!(length > 0)) return 0.0f;
  const float ratio = elapsed / length;
  return 1.0f - std::clamp(ratio, 0.0f, 1.0f);
}

template <class Service>
class TimerBase {
 public:
  float Length = 0;
  // Seconds counted so far.
  float Timer = 0;
  bool InProgress = true;
  std::function<void(float)> Progress;
  std::function<void()> OnDone;
  // False while the timer waits its turn in a chain.
  bool AutoRun = true;
  // True: counts scaled frame time (stands still at time scale 0).
  bool CanPause = true;
  // 0 while paused.
  float pauseMultiplier = 1;

  // Moves the timer by a share of its length (at most all of it); a positive
  // boost brings completion nearer. The result stays within 0 ... Length.
  void UpdateTimer(float boost) {
    const float sign = boost > 0 ? 1.0f : (boost < 0 ? -1.0f : 0.0f);
    const float moved = Timer + sign * std::min(std::fabs(boost), 1.0f) * Length;
    Timer = moved < 0 ? 0 : (moved > Length ? Length : moved);
  }
  // Completes at the next pass that reaches it.
  void EndTimer() { Timer = Length; }
  void PauseTimer() { pauseMultiplier = 0; }
  void ResumeTimer() { pauseMultiplier = 1; }
  // Leaves the timer list; OnDone is not called.
  void DeleteTimer() { RemoveFirst(Service::TimersList, this); }
};

template <class Service>
class AlarmBase {
 public:
  bool InProgress = true;
  engine::DateTime StartTime;
  engine::DateTime EndTime;
  // Unscaled seconds gathered since the last report.
  float Interval = 0;
  // Seconds between reports.
  float Frequency = 0.01f;
  // Receives the time left.
  std::function<void(engine::TimeSpan)> Difference;
  // Receives the share of the span left.
  std::function<void(float)> Progress;
  std::function<void()> OnDone;

  // Time left on the service's clock; negative once passed.
  engine::TimeSpan Span() const { return EndTime - Service::AlarmNow(); }
  // Moves the end by whole seconds; negative brings it nearer.
  void UpdateAlarm(int seconds) { EndTime = EndTime.AddSeconds(seconds); }
  // Completes at the next report.
  void EndAlarm() { EndTime = Service::AlarmNow(); }
  // Leaves the alarm list; OnDone is not called.
  void DeleteAlarm() { RemoveFirst(Service::AlarmsList, this); }
};

template <class Service, class TimerT>
class ChainBase : public std::enable_shared_from_this<ChainBase<Service, TimerT>> {
 public:
  std::vector<std::shared_ptr<TimerT>> ListOfTimers;
  std::function<void()> OnComplete;

  // Halts the timer (normally one just made by Schedule, so it also stands in
  // the timer list) until its turn comes.
  void Add(std::shared_ptr<TimerT> timer) {
    if (!timer) return;
    timer->AutoRun = false;
    ListOfTimers.push_back(std::move(timer));
  }
  // Starts the chain. The chain must be held by a std::shared_ptr and hold at
  // least one timer (else std::invalid_argument, kEmptyChainError, and nothing
  // is started).
  void Execute(std::function<void()> onDone) {
    if (ListOfTimers.empty()) throw std::invalid_argument(kEmptyChainError);
    OnComplete = std::move(onDone);
    Service::ChainSchedulers.push_back(
        std::static_pointer_cast<typename Service::ChainScheduler>(this->shared_from_this()));
    ListOfTimers.front()->AutoRun = true;
  }
  // Brings every timer of the chain to its end.
  void End() {
    for (auto& timer : ListOfTimers) timer->Timer = timer->Length;
  }

  static constexpr const char* kEmptyChainError = "A chain needs at least one timer before it is executed.";
};

// Timers by index: skip halted ones, report the share left, then complete (at
// most one per frame; the timers behind it wait for the next frame) or count.
template <class TimerT>
void RunTimerPass(std::vector<std::shared_ptr<TimerT>>& timers, bool shrink) {
  for (size_t i = 0; i < timers.size(); ++i) {
    std::shared_ptr<TimerT> timer = timers[i];  // a callback may delete it
    if (!timer->AutoRun) continue;
    if (timer->Progress) Guarded([&] { timer->Progress(FractionLeft(timer->Timer, timer->Length)); });
    if (timer->Timer >= timer->Length) {
      timer->InProgress = false;
      if (timer->OnDone) Guarded([&] { timer->OnDone(); });
      if (RemoveFirst(timers, timer.get()) && shrink) timers.shrink_to_fit();
      return;
    }
    const float frame = timer->CanPause ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    timer->Timer += frame * timer->pauseMultiplier;
  }
}

// Alarms by index: each reports (and can complete) only once more than
// Frequency unscaled seconds have gathered; at most one completes per frame.
template <class AlarmT>
void RunAlarmPass(std::vector<std::shared_ptr<AlarmT>>& alarms, engine::DateTime (*now)(), bool shrink) {
  for (size_t i = 0; i < alarms.size(); ++i) {
    std::shared_ptr<AlarmT> alarm = alarms[i];
    if (!(alarm->Interval > alarm->Frequency)) {
      alarm->Interval += engine::Time::unscaledDeltaTime();
      continue;
    }
    Guarded([&] {
      const engine::TimeSpan left = alarm->EndTime - now();
      if (left > engine::TimeSpan::Zero) {
        if (alarm->Difference) alarm->Difference(alarm->EndTime - now());
        if (alarm->Progress) {
          const auto total = static_cast<float>((alarm->EndTime - alarm->StartTime).TotalSeconds());
          const auto remaining = static_cast<float>((alarm->EndTime - now()).TotalSeconds());
          // A span without length counts as all left, not a division by zero.
          alarm->Progress(total != 0 ? remaining / total : 1.0f);
        }
      } else {
        if (alarm->Difference) alarm->Difference(engine::TimeSpan::Zero);
        if (alarm->Progress) alarm->Progress(0.0f);
      }
    });
    if (now() > alarm->EndTime) {
      alarm->InProgress = false;
      if (alarm->OnDone) Guarded([&] { alarm->OnDone(); });
      if (RemoveFirst(alarms, alarm.get()) && shrink) alarms.shrink_to_fit();
      return;
    }
    alarm->Interval = engine::Time::unscaledDeltaTime();
  }
}

// Chains by index: an emptied chain completes; one whose current timer has
// completed moves on to the next. One whose current timer left the timer list
// without completing (DeleteTimer, or the purge at a scene unload) is
// cancelled: its remaining timers leave the list and OnComplete is not called,
// so no chain waits for ever on a timer that no longer counts.
template <class ChainT, class TimerT>
void RunChainPass(std::vector<std::shared_ptr<ChainT>>& chains, std::vector<std::shared_ptr<TimerT>>& timers) {
  for (size_t i = 0; i < chains.size(); ++i) {
    std::shared_ptr<ChainT> chain = chains[i];
    auto& list = chain->ListOfTimers;
    if (list.empty()) {
      if (chain->OnComplete) Guarded([&] { chain->OnComplete(); });
      RemoveFirst(chains, chain.get());
      continue;
    }
    if (!list.front()->InProgress) {
      list.erase(list.begin());
      if (!list.empty()) list.front()->AutoRun = true;
    } else if (!Contains(timers, list.front().get())) {
      for (auto& timer : list) RemoveFirst(timers, timer.get());
      list.clear();
      RemoveFirst(chains, chain.get());
    }
  }
}

// The service object: created by the first Schedule, one registered instance
// that survives scene loads; a later copy destroys itself. The registration is
// cleared when the instance is destroyed or the application quits. The lists
// are class-level and outlive the object across scene loads; they are
// processed only while a registered instance is active, and go with the
// engine they were scheduled in (a later engine in the process, a test's next
// program, starts with none, as a new start of the game does).
template <class Self>
class SchedulerService : public engine::Behaviour {
 public:
  // The registered component, or null. Other code also starts routines of its
  // own on it; it exists only once a Schedule call has made it.
  static inline engine::Ref<Self> Instance;

  // Makes the object when none is registered, and listens for scene unloads
  // (once per engine).
  static void CreateInstance() {
    if (!Instance) engine::GameObject::Create(std::string(Self::kObjectName))->template AddComponent<Self>();
    if (!sceneHooked_) {
      sceneHooked_ = true;
      engine::Engine& e = engine::Engine::Current();
      e.sceneUnloaded.Add(&Self::SceneUnloaded);
      e.shuttingDown().Add(engine::Delegate<>([] {
        sceneHooked_ = false;
        Self::TimersList.clear();
        Self::AlarmsList.clear();
        Self::ChainSchedulers.clear();
      }));
    }
  }

  void Awake() override {
    Self* self = static_cast<Self*>(this);
    if (Instance && Instance.get() != self) {
      engine::Destroy(gameObject());
      return;
    }
    Instance = self;
    engine::DontDestroyOnLoad(gameObject());
  }

  // One pass per frame, by the registered instance only: timers, alarms, chains.
  void Update() override {
    if (Instance.get() != static_cast<Self*>(this)) return;
    RunTimerPass(Self::TimersList, Self::kShrinkAfterCompletion);
    RunAlarmPass(Self::AlarmsList, &Self::AlarmNow, Self::kShrinkAfterCompletion);
    RunChainPass(Self::ChainSchedulers, Self::TimersList);
  }

  void OnDestroy() override {
    if (Instance.get() == static_cast<Self*>(this)) Instance = nullptr;
  }
  void OnApplicationQuit() override { Instance = nullptr; }

  static void ResetForTests() {
    Instance = nullptr;
    sceneHooked_ = false;
    Self::TimersList.clear();
    Self::AlarmsList.clear();
    Self::ChainSchedulers.clear();
  }

 protected:
  // Makes the service when none is registered, then the timer (or alarm) at
  // the end of its list; the twins' Schedule calls add their own fields.
  static auto AddTimer(float length, std::function<void(float)> progress, std::function<void()> onDone, bool canPause) {
    CreateInstance();
    auto timer = std::make_shared<typename Self::TimerInstance>();
    timer->Length = length;
    timer->Progress = std::move(progress);
    timer->OnDone = std::move(onDone);
    timer->CanPause = canPause;
    Self::TimersList.push_back(timer);
    return timer;
  }
  static auto AddAlarm(engine::DateTime startTime, engine::DateTime endTime,
                       std::function<void(engine::TimeSpan)> difference, std::function<void(float)> progress,
                       std::function<void()> onDone, float frequency) {
    CreateInstance();
    auto alarm = std::make_shared<typename Self::AlarmInstance>();
    alarm->StartTime = startTime;
    alarm->EndTime = endTime;
    alarm->Difference = std::move(difference);
    alarm->Progress = std::move(progress);
    alarm->OnDone = std::move(onDone);
    alarm->Frequency = frequency;
    Self::AlarmsList.push_back(alarm);
    return alarm;
  }

 private:
  static inline bool sceneHooked_ = false;
};

}  // namespace Utilities::schedulerdetail
