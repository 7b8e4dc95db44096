#pragma once
// The streak's page of the developer panel (developer builds only): the
// event's state, the server clock, the event's start and the time left, and
// the saved steps and status, which a tester edits and applies; resets of
// the progress, of the icon's introduction and of the automatic popup, and
// the switch that loads the streak's screens from the app's resources, and
// the ladder's replays on demand.
// Everything it saves goes through the progress record, cloud copy included.
// Its library exists only in the builds that carry the developer tools.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDevPage.h"
#include "events/streak/StreakConfig.h"

namespace events::streak {

// The page's edits on a saved record: a non-empty step field replaces that
// step (a decimal integer; anything else leaves it), the status takes the
// drop-down's index (None, Won, Lost, Restore).
StreakEventProgressData ApplyDebugEdits(StreakEventProgressData progress, const std::string& milestoneNum,
                                        const std::string& prevMilestoneNum, int streakStatus);

class StreakDebugHandler : public kit::EventDevPage {
  TRV_COMPONENT(StreakDebugHandler, "StreakDebugHandler")

 public:
  engine::Ref<engine::ui::InputField> milestoneNum;
  engine::Ref<engine::ui::InputField> prevMilestoneNum;
  engine::Ref<engine::ui::Dropdown> streakStatus;

  // The saved steps into the fields, as each opening of the page does.
  void InitStreakData();
  void Apply();
  // A new empty record: the next evaluation creates event 1 anew.
  void ResetData();
  void ResetOnBoarding();
  void ResetAutoPopUpData();
  void ToggleLoadResource();
  // The ladder's replays on the open main screen, at the step typed in the
  // steps field (StreakLadderDevHooks.h).
  void GoToMilestone();
  void TriggerWinAnimation();
  void TriggerLostAnimation();

 protected:
  void OnOpened() override;
  Clock ReadClock() const override;
};

}  // namespace events::streak
