#pragma once
// A street's timed serve checks as data: the "timedChecks" object of the
// street's file (assets/resources/Scenes/<Street>.json), one entry a check,
// keyed by the method name it is invoked by:
//
//   "timedChecks": {
//     "ChecknoOfPizzaServedIn5Seconds": {"seconds": 5, "judge": "Missions.ChecknoOfPizzaServedIn5Seconds",
//                                        "counter": "noOfPizzaServedIn5Seconds"},
//     "CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds": {"seconds": 5}
//   }
//
// "seconds" is the window's length in game seconds; "judge" names the
// feature's operation that judges the window ("Missions.<name>" or
// "Achievements.<name>") and "counter" the Global per-level field it counts
// in. An entry without a judge is a check the kitchen writes itself (its
// method registered by the kitchen), of which the record gives the length
// and, if it names one, the counter its window counts in.
// The names resolve through one table of judges and the Global fields
// (JudgeNamed, CounterNamed), so the record names no kitchen member.
//
// The kitchen's copy of the shipped file is compiled in
// (cmake/StreetRecordText.cmake); the packaged file is read over it when the
// kitchen first asks. An entry of the packaged file that fails (a length that
// is no number above 0 and at most 60, an unknown judge or counter, a judge
// without a counter) keeps the shipped entry with a warning naming it; an
// entry the shipped record lacks is ignored with a warning; a file that is
// missing or no JSON object with a "timedChecks" object leaves the whole
// shipped record in place. Bad data never stops the kitchen.
//
// The serve counts a window through its row:
//
//   streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfPizzaServedIn5Seconds"));
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodRegistry.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace streetkitchen {

// The judge of a window: true when the feature judged it (see JudgeTimedWindow).
using WindowJudge = bool (*)();

// The Global value a window counts in: a per-level session field, or a
// saved whole-number property read and written through its getter and setter.
struct TimedCounter {
  int* field = nullptr;
  int (*saved)() = nullptr;
  void (*save)(const int&) = nullptr;

  explicit operator bool() const { return field != nullptr || saved != nullptr; }
  int Value() const { return field ? *field : saved ? saved() : 0; }
  void Set(int value) const {
    if (field)
      *field = value;
    else if (save)
      save(value);
  }
  bool operator==(const TimedCounter&) const = default;
};

struct TimedCheck {
  std::string method;           // the name the check is invoked by
  float seconds = 0.0f;         // the window's length in game seconds
  WindowJudge judge = nullptr;  // none: the kitchen's own check
  TimedCounter counter;         // what the window counts in, if the record says
};

// The judge named "Missions.<name>" or "Achievements.<name>"; none for a
// name the table lacks.
WindowJudge JudgeNamed(std::string_view name);
// The Global per-level whole-number field, or else the saved whole-number
// property, of that name; none for another name.
TimedCounter CounterNamed(std::string_view name);

class TimedCheckRecord {
 public:
  // The shipped record `shipped` (the file's text as it ships) with the
  // packaged file `resource` over it; `tag` starts the warnings ("[PizzaKitchen] ").
  static TimedCheckRecord Load(std::string_view resource, std::string_view shipped, std::string_view tag);
  // The record of a text alone: a shipped text that cannot be read leaves an
  // empty record, with an error naming it.
  static TimedCheckRecord Shipped(std::string_view shipped, std::string_view tag);
  // `text` (from `source`) over `base`, entry by entry, as Load reads the
  // packaged file.
  static TimedCheckRecord Over(const TimedCheckRecord& base, std::string_view text, std::string_view source,
                               std::string_view tag);

  // The check of that method name; throws std::out_of_range for a name the
  // record lacks (a mistake in the kitchen or its shipped file, which the
  // kitchen's tests meet).
  const TimedCheck& Get(std::string_view method) const;
  const std::vector<TimedCheck>& checks() const { return checks_; }
  // The entries of the packaged file that were refused; "*" for the whole file.
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<TimedCheck> checks_;
  std::vector<std::string> refused_;
};

// A judged check's body: the judge's answer, the counter back to 0 when the
// feature did not judge the window (JudgeTimedWindow's rule, TimedServeWindows.h).
void JudgeRecordedWindow(const TimedCheck& check);

// Registers every judged check of `record` for `Kitchen` with the engine's
// method registry (the kitchen's own checks it registers itself).
template <class Kitchen>
void RegisterTimedChecks(const TimedCheckRecord& record) {
  for (const TimedCheck& c : record.checks())
    if (c.judge) engine::MethodRegistry::RegisterCall<Kitchen>(c.method, [c](Kitchen&) { JudgeRecordedWindow(c); });
}

// Schedules `check` on `kitchen` by its name after its length, registering a
// judged check first when the registry does not know it for the kitchen.
template <class Kitchen>
void ScheduleTimedServeCheck(Kitchen& kitchen, const TimedCheck& check) {
  if (check.judge && !engine::MethodRegistry::Has(&kitchen, check.method))
    engine::MethodRegistry::RegisterCall<Kitchen>(check.method, [check](Kitchen&) { JudgeRecordedWindow(check); });
  kitchen.Invoke(check.method, check.seconds);
}

// The same for a check the kitchen writes itself (`own`, registered under
// the check's name when the registry does not know it).
template <class Kitchen>
void ScheduleTimedServeCheck(Kitchen& kitchen, const TimedCheck& check, void (Kitchen::*own)()) {
  if (!engine::MethodRegistry::Has(&kitchen, check.method))
    engine::MethodRegistry::Register<Kitchen>(check.method, own);
  kitchen.Invoke(check.method, check.seconds);
}

// One qualifying serve counted in `counter` for the kitchen's own check.
template <class Kitchen>
void CountTimedServe(Kitchen& kitchen, int& counter, const TimedCheck& check, void (Kitchen::*own)()) {
  if (counter == 0) ScheduleTimedServeCheck(kitchen, check, own);
  counter += 1;
}

// One qualifying serve counted in the check's own counter: the first of a
// window schedules the check.
template <class Kitchen>
void CountTimedServe(Kitchen& kitchen, const TimedCheck& check) {
  if (!check.counter) return;
  if (check.counter.Value() == 0) ScheduleTimedServeCheck(kitchen, check);
  check.counter.Set(check.counter.Value() + 1);
}

// The same counted in another counter (a window the serve counts its own way).
template <class Kitchen>
void CountTimedServe(Kitchen& kitchen, int& counter, const TimedCheck& check) {
  if (counter == 0) ScheduleTimedServeCheck(kitchen, check);
  counter += 1;
}

// A window that cannot finish any more (the kitchen is destroyed or
// disabled, or the level is reset, while its check is pending) would leave
// its counter above 0 for good, so that no later serve opens a window and the
// mission could never complete. Every check of `record` with a counter whose
// window is still open on `kitchen` is closed unjudged: the check cancelled,
// the counter back to 0. A window without a pending check keeps its counter
// (a judged window keeps what it judged).
template <class Kitchen>
void CloseUnfinishedWindows(Kitchen& kitchen, const TimedCheckRecord& record) {
  for (const TimedCheck& c : record.checks()) {
    if (!c.counter || !kitchen.IsInvoking(c.method)) continue;
    kitchen.CancelInvoke(c.method);
    c.counter.Set(0);
  }
}

// The same for the kitchen's own record (its static TimedChecks()); nothing
// for a kitchen without timed checks. The street kitchens' frame runs it
// whenever the kitchen is reset, disabled or let go.
template <class Kitchen>
void CloseKitchenTimedWindows(Kitchen& kitchen) {
  if constexpr (requires { Kitchen::TimedChecks(); }) CloseUnfinishedWindows(kitchen, Kitchen::TimedChecks());
}

}  // namespace streetkitchen
