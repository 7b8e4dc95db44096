#pragma once
// The event windows that each time-service reply moves on (the carnival
// challenge, the star haul and the super chef), run inside the reply
// handling. Missing: no window moves.

namespace contracts {

class EventWindows {
 public:
  virtual ~EventWindows() = default;

  // The default event start dates, once per installation.
  virtual void CalculateDefaultStartDate() {}
  virtual void CheckCarnivalUpdateScenario() {}
  // The challenge expiry check; also on the offline path.
  virtual void CheckChallengeOver() {}
  // The carnival window; asked only while Global::isCarnivalChallengeOn().
  virtual void CheckCarnival() {}
  // The star-haul update scenario, both star-haul date steps and the
  // super-chef dates, in that order, each under its own feature switch.
  virtual void CheckStarHaulAndSuperChefWindows() {}
};

}  // namespace contracts
