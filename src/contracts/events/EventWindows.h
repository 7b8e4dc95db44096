#pragma once
// The event windows that each time-service reply moves on (the carnival
// challenge, the star haul and the super chef), run inside the reply
// handling. Missing: no window moves.

#include "contracts/Defaults.h"

namespace contracts {

// One weekday of a weekly event's table: the window opens on eventActiveDay
// (0 Sunday to 6 Saturday) at startHour:startMins UTC and runs
// eventRuntimeInHours hours.
struct EventDay {
  int eventActiveDay = 0;
  int startHour = 0;
  int startMins = 0;
  int eventRuntimeInHours = 0;
  int themeId = 0;
};

class EventWindows {
 public:
  virtual ~EventWindows() = default;

  // The default event start dates, once per installation.
  virtual void CalculateDefaultStartDate() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckCarnivalUpdateScenario() { TARVELLO_DEFAULT_ANSWER(); }
  // The challenge expiry check; also on the offline path.
  virtual void CheckChallengeOver() { TARVELLO_DEFAULT_ANSWER(); }
  // The carnival window; asked only while Global::isCarnivalChallengeOn().
  virtual void CheckCarnival() { TARVELLO_DEFAULT_ANSWER(); }
  // The star-haul update scenario, both star-haul date steps and the
  // super-chef dates, in that order, each under its own feature switch.
  virtual void CheckStarHaulAndSuperChefWindows() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
