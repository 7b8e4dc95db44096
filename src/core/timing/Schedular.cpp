/*
 * Advances timed entries once per frame and reports the share of time each has left. Schedule
 * copies the options into a shared entry, Update ticks the running ones, and finished or removed
 * entries leave the list after the pass. Calls that move an entry's count also go through Tick, so
 * callbacks can run inside them.
 */
#include "core/timing/Schedular.h"

#include <algorithm>

#include "core/registry/VessikDependencyResolver.h"
#include "core/timing/AutomationDetail.h"
#include "engine/core/Time.h"

namespace Corvane::Core::Automation::Scheduling {

namespace {

using Vessik::Core::Abstraction::IMasterLogger;

constexpr const char* kSchedularFeature = "Schedular";

// 1 - clamp01(gone / length); an entry without length has nothing left.
float ShareLeft(float gone, float length) {
  // Keeps a zero length out of the division; the negated form catches NaN too. With a length of 4,
  // 3 gone gives 0.25 and 5 gone is clamped to 0.
  if (!(length > 0)) return 0.0f;
  return 1.0f - std::clamp(gone / length, 0.0f, 1.0f);
}

}  // namespace

SchedularParameter::SchedularParameter(float seconds_, AutoMotorProcessEndDelegate completeEvent_)
    : seconds(seconds_), completeEvent(std::move(completeEvent_)) {}

SchedularParameter::SchedularParameter(float seconds_, SchedularProgressDelegate tickEvent_)
    : seconds(seconds_), tickEvent(std::move(tickEvent_)) {}

SchedularParameter::SchedularParameter(float seconds_, SchedularProgressDelegate tickEvent_,
                                       AutoMotorProcessEndDelegate completeEvent_, std::string tag_)
    : seconds(seconds_),
      tag(std::move(tag_)),
      tickEvent(std::move(tickEvent_)),
      completeEvent(std::move(completeEvent_)) {}

SchedularItem::SchedularItem(const SchedularParameter& option)
    : SchedularParameter(option), log(Vessik::Core::Dependency::DependencyResolver::Resolve<IMasterLogger>()) {}

void SchedularItem::Tick() {
  const float frame = isRealTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  _timeGone += frame * speed;
  // Reported before the completion test, so listeners get the final 0 before completeEvent runs. A
  // tickEvent that changes the length affects the test below in the same tick.
  if (tickEvent) detail::RunGuarded(log, kSchedularFeature, [&] { tickEvent(ShareLeft(_timeGone, seconds)); });
  if (_timeGone >= seconds) {
    // Caught like the tick callback, so a throwing completion cannot fire again
    // every frame from an entry that never gets marked complete.
    if (completeEvent) detail::RunGuarded(log, kSchedularFeature, [&] { completeEvent(); });
    if (isLooping) {
      // The overshoot is dropped: a 1 s loop that reached 1.05 starts again from 0, not 0.05.
      _timeGone = 0;
    } else {
      isRunning = false;
      isCompleted = true;
    }
  }
}

void SchedularItem::UpdateTimer(float boost) {
  const float moved = _timeGone + boost;
  // With 8 of 10 seconds gone, a boost of 5 gives 10 and the Tick below completes the entry within
  // this call; a boost of -9 gives 0.
  _timeGone = moved < 0 ? 0 : (moved > seconds ? seconds : moved);
  Tick();
}

void SchedularItem::ResetTimer() {
  _timeGone = 0;
  // Adds the current frame's time, so the count resumes slightly above 0. isRunning is not
  // touched: a paused entry reports once and stays paused.
  Tick();
}

void SchedularItem::SetTimer(float value) {
  // Not clamped: a value at or past the length completes the entry in this very call.
  _timeGone = value;
  Tick();
}

void Schedular::Awake() {
  SingletonAuto<Schedular>::Awake();
  lastId = 0;
  schedularItems.clear();
}

void Schedular::Update() {
  if (schedularItems.empty()) return;
  // Entries scheduled from a callback wait for the next frame.
  const size_t count = schedularItems.size();
  // The size is tested again at each step because a callback may call RemoveAll. If entry 0 of 3
  // does so, the loop ends at i = 1.
  for (size_t i = 0; i < count && i < schedularItems.size(); ++i) {
    std::shared_ptr<SchedularItem> item = schedularItems[i];
    if (item && item->isRunning && !item->isRemoved) item->Tick();
  }
  // Erasing only after the pass keeps the indexes above valid. Paused entries stay, since
  // isRunning is not considered.
  detail::DropFinished(schedularItems);
}

std::shared_ptr<SchedularItem> Schedular::Find(int id) const { return detail::FindById(schedularItems, id); }

void Schedular::Pause(int id) {
  if (auto item = Find(id)) item->PauseTimer();
}

void Schedular::Resume(int id) {
  if (auto item = Find(id)) item->ResumeTimer();
}

void Schedular::Reset(int id) {
  if (auto item = Find(id)) item->ResetTimer();
}

void Schedular::Set(int id, float value) {
  if (auto item = Find(id)) item->SetTimer(value);
}

bool Schedular::IncreaseProgress(int id, float seconds) {
  std::shared_ptr<SchedularItem> item = Find(id);
  if (item) item->UpdateTimer(seconds);
  return item != nullptr;
}

void Schedular::IncreaseProgress(const std::string& tag, float seconds) {
  // Loops over a copy, because a callback that schedules or clears entries would invalidate
  // iterators into the live list.
  for (const auto& item : std::vector(schedularItems))
    if (item && item->tag == tag) item->UpdateTimer(seconds);
}

bool Schedular::DecreaseProgress(int id, float seconds) {
  std::shared_ptr<SchedularItem> item = Find(id);
  if (item) item->UpdateTimer(-seconds);
  return item != nullptr;
}

void Schedular::DecreaseProgress(const std::string& tag, float seconds) {
  for (const auto& item : std::vector(schedularItems))
    if (item && item->tag == tag) item->UpdateTimer(-seconds);
}

bool Schedular::UpdateDelaySeconds(int id, float seconds) {
  std::shared_ptr<SchedularItem> item = Find(id);
  // With 6 s gone, a new length of 5 completes the entry at its next tick, not here.
  if (item) item->UpdateSeconds(seconds);
  return item != nullptr;
}

void Schedular::Remove(int id) {
  // Only marks the entry, so a callback can do this during a pass without shifting the list.
  if (auto item = Find(id)) item->isRemoved = true;
}

void Schedular::RemoveAllByTag(const std::string& tag) {
  for (const auto& item : schedularItems)
    if (item && item->tag == tag) item->isRemoved = true;
}

void Schedular::RemoveAll() {
  // Empties the list at once, unlike the marking calls. lastId is kept, so old ids do not come
  // back.
  schedularItems.clear();
  schedularItems.shrink_to_fit();
}

int Schedular::Schedule(const SchedularParameter& option) {
  // Raised before use, so 0, the default id of an item, is not handed out.
  lastId += 1;
  auto item = std::make_shared<SchedularItem>(option);
  item->id = lastId;
  schedularItems.push_back(std::move(item));
  return lastId;
}

}  // namespace Corvane::Core::Automation::Scheduling
