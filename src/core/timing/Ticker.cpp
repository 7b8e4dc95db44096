#include "core/timing/Ticker.h"

#include <algorithm>

#include "core/net/ServerTime.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/timing/AutomationDetail.h"

namespace Corvane::Core::Automation::Scheduling {

namespace {

using Vessik::Core::Abstraction::IMasterLogger;

constexpr const char* kTickerFeature = "Timer";

// The share elapsed: 1 - clamp01(remain / total). An entry whose span has no
// length (or runs backwards, as one scheduled with its end already passed) is
// complete, so it reports 1 rather than 0 or a division by zero.
float ElapsedShare(engine::TimeSpan remain, engine::TimeSpan total) {
  if (total <= engine::TimeSpan::Zero) return 1.0f;
  const float r = static_cast<float>(remain.TotalSeconds()) / static_cast<float>(total.TotalSeconds());
  return 1.0f - std::clamp(r, 0.0f, 1.0f);
}

}  // namespace

TickerParameter::TickerParameter() : endTime(engine::DateTime::UtcNow()) {}

TickerParameter::TickerParameter(engine::DateTime endTime_, TimerTickDelegate tickEvent_,
                                 AutoMotorProcessEndDelegate completeEvent_)
    : endTime(endTime_), tickEvent(std::move(tickEvent_)), completeEvent(std::move(completeEvent_)) {}

TickerItem::TickerItem(const TickerParameter& option)
    : log(Vessik::Core::Dependency::DependencyResolver::Resolve<IMasterLogger>()) {
  // useLocalTime first: it decides the clock that a missing start is read from.
  useLocalTime = option.useLocalTime;
  startTime = option.startTime ? *option.startTime : serverTime();
  endTime = option.endTime;
  tag = option.tag;
  tickEvent = option.tickEvent;
  completeEvent = option.completeEvent;
  remainTime = totalTime = endTime - *startTime;
}

engine::DateTime TickerItem::serverTime() const {
  using Corvane::Engine::Utilities::ServerTime;
  return (useLocalTime ? ServerTime::LocalTime() : ServerTime::OptionBasedTime()).ToUniversalTime();
}

void TickerItem::Tick() {
  remainTime = endTime - serverTime();
  progress = ElapsedShare(remainTime, totalTime);
  if (tickEvent) detail::RunGuarded(log, kTickerFeature, [&] { tickEvent(remainTime, progress); });
  if (serverTime() >= endTime) {
    isRunning = false;
    // Caught like the tick callback: a throwing completion must not end the
    // service's routine and with it every other countdown of the run.
    if (completeEvent) detail::RunGuarded(log, kTickerFeature, [&] { completeEvent(); });
    isCompleted = true;
  }
}

void TickerItem::UpdateTimer(float boostInSeconds) {
  endTime = endTime.AddSeconds(-static_cast<double>(boostInSeconds));
  totalTime = endTime - *startTime;
}

void TickerItem::EndTimer() {
  endTime = serverTime();
  totalTime = endTime - *startTime;
}

void Timer::Awake() {
  SingletonAuto<Timer>::Awake();
  lastId = 0;
  tickerItems.clear();
}

std::shared_ptr<TickerItem> Timer::Find(int id) const { return detail::FindById(tickerItems, id); }

bool Timer::IncreaseProgress(int id, float seconds) {
  std::shared_ptr<TickerItem> item = Find(id);
  if (item) item->UpdateTimer(seconds);
  return item != nullptr;
}

void Timer::IncreaseProgress(const std::string& tag, float seconds) {
  for (const auto& item : tickerItems)
    if (item && item->tag == tag) item->UpdateTimer(seconds);
}

bool Timer::DecreaseProgress(int id, float seconds) {
  std::shared_ptr<TickerItem> item = Find(id);
  if (item) item->UpdateTimer(-seconds);
  return item != nullptr;
}

void Timer::DecreaseProgress(const std::string& tag, float seconds) {
  for (const auto& item : tickerItems)
    if (item && item->tag == tag) item->UpdateTimer(-seconds);
}

void Timer::Remove(int id) {
  if (auto item = Find(id)) item->isRemoved = true;
}

void Timer::RemoveAllByTag(const std::string& tag) {
  for (const auto& item : tickerItems)
    if (item && item->tag == tag) item->isRemoved = true;
}

void Timer::RemoveAll() {
  tickerItems.clear();
  tickerItems.shrink_to_fit();
  if (tick) StopCoroutine(tick);
  tick = engine::Coroutine();
}

int Timer::Schedule(const TickerParameter& option) {
  lastId += 1;
  auto item = std::make_shared<TickerItem>(option);
  item->id = lastId;
  const int id = lastId;
  tickerItems.push_back(std::move(item));
  // A routine that died with a deactivated object counts as none.
  if (!tick.IsRunning()) tick = StartCoroutine(TickRoutine());
  return id;
}

engine::Routine Timer::TickRoutine() {
  while (true) {
    if (tickerItems.empty()) co_yield nullptr;
    // Entries appended during the pass are visited in the same pass.
    for (size_t i = 0; i < tickerItems.size(); ++i) {
      std::shared_ptr<TickerItem> item = tickerItems[i];
      if (item && item->isRunning && !item->isRemoved) item->Tick();
    }
    detail::DropFinished(tickerItems);
    co_yield engine::WaitForSecondsRealtime(0.5f);
  }
}

}  // namespace Corvane::Core::Automation::Scheduling
