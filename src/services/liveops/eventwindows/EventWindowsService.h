#pragma once
// The event windows for the run: answers contracts::EventWindows inside the
// session's reply handling. "Now" is the second server clock
// (LLUtilities::ServerDateTime) unless said otherwise; saved timestamps are
// Unix seconds on the UTC wall clock.
//
// The carnival's table comes from its remote record (contracts::CarnivalSwitch::carnivalEventData()).
// The star haul's steps run only while its feature is switched on
// (contracts::StarCollectEvent::enableFeature), which nothing does yet.

#include "contracts/events/EventWindows.h"

namespace engine {
class Engine;
}

namespace liveops::eventwindows {

class EventWindowsService final : public contracts::EventWindows {
 public:
  void CalculateDefaultStartDate() override;
  void CheckCarnivalUpdateScenario() override;
  void CheckChallengeOver() override;
  void CheckCarnival() override;
  void CheckStarHaulAndSuperChefWindows() override;

  // The carnival window from the table (CheckAndSetNextEventActiveDay).
  void CheckAndSetNextEventActiveDay();
  // The star haul's window from its weekday entries, handed to the event.
  void CheckStarHaulDate();
  // The super-chef dates, moved on by whole weeks.
  void CheckSuperchefDate();
};

// Puts the run's event windows in (contracts::EventWindows).
void InstallEventWindowsForRun(engine::Engine& engine);

}  // namespace liveops::eventwindows
