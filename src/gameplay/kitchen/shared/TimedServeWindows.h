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
// A street's checks are data, its record's "timedChecks" (TimedCheckRecord.h
// reads them and schedules, counts and closes the windows). A check a kitchen
// writes itself ends with the judge's rule:
//
//   void KitchenManager::CheckNoOfGyozaServe3In6Seconds() {
//     streetkitchen::JudgeTimedWindow(&contracts::Missions::CheckNoOframenGyozaServe3In6Seconds,
//                                     Global::noOframenGyozaServe3In6Seconds);
//   }
//
// Main thread only.

#include "contracts/Contract.h"

namespace streetkitchen {

// The body of a check: the judge's operation on the feature that serves the
// `Judge` contract, which answers whether it judged the window. Without the
// feature the window closes unjudged (the counter back to 0), so later
// serves open new windows instead of only counting up.
template <class Judge>
void JudgeTimedWindow(bool (Judge::*judge)(), int& counter) {
  if (!(contracts::Get<Judge>().*judge)()) counter = 0;
}

}  // namespace streetkitchen
