#pragma once
// Timed serve windows: missions and achievements that ask for a number of
// serves within a few seconds. The serve keeps a window counter (a Global
// field such as noOfCoffeeServedIn3Seconds); a qualifying serve that finds it
// at 0 opens the window by scheduling the kitchen's check by its method name
// after the window's length in game seconds, and every qualifying serve adds
// 1. The check hands the counter to its judge (the mission or achievement
// manager), which completes its goal or sets the counter back to 0 so that
// the next serve opens a new window.
//
//   inline const streetkitchen::TimedServeCheck<KitchenManager> kCoffee3s{
//       "ChecknoOfCoffeeServedIn3Seconds", &KitchenManager::ChecknoOfCoffeeServedIn3Seconds, 3.0f};
//   // the serve
//   streetkitchen::CountTimedServe(*this, Global::noOfCoffeeServedIn3Seconds, kCoffee3s);
//   // the check
//   void KitchenManager::ChecknoOfCoffeeServedIn3Seconds() {
//     streetkitchen::JudgeTimedWindow(&contracts::Missions::ChecknoOfCoffeeServedIn3Seconds,
//                                     Global::noOfCoffeeServedIn3Seconds);
//   }
//
// A window that cannot finish any more (the kitchen is destroyed or
// disabled, or the level is reset, while its check is pending) would leave
// its counter above 0 for good, so that no later serve opens a window and the
// mission could never complete. The kitchen names its windows once and
// closes them at those moments:
//
//   inline const streetkitchen::TimedServeWindow<KitchenManager> kWindows[] = {
//       {kCoffee3s, [] { Global::noOfCoffeeServedIn3Seconds = 0; }}};
//   // OnReleased, OnDisabled and ResetProgress
//   streetkitchen::CloseUnfinishedWindows(*this, kWindows);
//
// Main thread only.

#include <initializer_list>
#include <span>
#include <type_traits>

#include "contracts/Contract.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"

namespace streetkitchen {

// One check of a kitchen: run by `method` (its name for Invoke) `seconds`
// of game time after its window opened.
template <class Kitchen>
struct TimedServeCheck {
  const char* method;
  void (Kitchen::*check)();
  float seconds;
};

// Registers the checks with the engine's method registry; a street's
// start-up calls it once (scheduling registers a missing one all the same).
template <class Kitchen>
void RegisterTimedServeChecks(std::initializer_list<TimedServeCheck<Kitchen>> checks) {
  for (const TimedServeCheck<Kitchen>& c : checks) engine::MethodRegistry::Register<Kitchen>(c.method, c.check);
}

// Schedules `check` on `kitchen` by its name, registering it first when the
// registry does not know it for the kitchen's class.
template <class Kitchen>
void ScheduleTimedServeCheck(Kitchen& kitchen, const TimedServeCheck<Kitchen>& check) {
  if (!engine::MethodRegistry::Has(&kitchen, check.method)) RegisterTimedServeChecks<Kitchen>({check});
  kitchen.Invoke(check.method, check.seconds);
}

// One qualifying serve: the first of a window (counter at 0) schedules the
// check; every one counts.
template <class Kitchen>
void CountTimedServe(Kitchen& kitchen, int& counter, const TimedServeCheck<Kitchen>& check) {
  if (counter == 0) ScheduleTimedServeCheck(kitchen, check);
  counter += 1;
}

// A window of a kitchen: its check, and how its counter goes back to 0 (a
// saved counter through its setter, a session one by assignment).
template <class Kitchen>
struct TimedServeWindow {
  TimedServeCheck<Kitchen> check;
  void (*resetCounter)();
};

// Every window of `windows` whose check is still pending on `kitchen` is
// closed unjudged: the check cancelled and the counter back to 0. A window
// without a pending check keeps its counter (a judged window keeps what it
// judged).
template <class Kitchen>
void CloseUnfinishedWindows(Kitchen& kitchen,
                            std::span<const TimedServeWindow<std::type_identity_t<Kitchen>>> windows) {
  for (const TimedServeWindow<Kitchen>& w : windows) {
    if (!kitchen.IsInvoking(w.check.method)) continue;
    kitchen.CancelInvoke(w.check.method);
    w.resetCounter();
  }
}

// The body of a check: the judge's operation on the feature that serves the
// `Judge` contract, which answers whether it judged the window. Without the
// feature the window closes unjudged (the counter back to 0), so later
// serves open new windows instead of only counting up.
template <class Judge>
void JudgeTimedWindow(bool (Judge::*judge)(), int& counter) {
  if (!(contracts::Get<Judge>().*judge)()) counter = 0;
}

}  // namespace streetkitchen
