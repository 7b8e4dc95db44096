/*
 * Drives the ladder of the streak's open main screen for three replays. Each gets the ladder
 * through Ready, which logs a warning and refuses when no ladder is open or a replay holds its
 * lock, and then turns the tester's step into an index counted from 0.
 */
#include "events/streak/devtools/StreakLadderDevHooks.h"

#include "contracts/events/StreakEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "events/streak/ui/StreakEventMainScreen.h"
#include "events/streak/ui/StreakEventUiManager.h"

namespace events::streak::ui {

// Null also when the screen is open but its ladder is unset, inactive or disabled.
StreakEventSlider* StreakLadderDevHooks::OpenLadder() {
  StreakEventUiManager& screens = StreakEventUiManager::Instance();
  if (!screens.IsOpen(contracts::StreakEventPopup::mainScreen)) return nullptr;
  StreakEventMainScreen* main = screens.GetPopUpAs<StreakEventMainScreen>(contracts::StreakEventPopup::mainScreen);
  StreakEventSlider* ladder = main ? main->streakEventSlider.get() : nullptr;
  return ladder && ladder->isActiveAndEnabled() ? ladder : nullptr;
}

namespace {

// The ladder, when it is open and no replay runs on it.
StreakEventSlider* Ready(const char* what) {
  StreakEventSlider* ladder = StreakLadderDevHooks::OpenLadder();
  if (!ladder) {
    engine::Log::Warning(std::string("[Streak dev] ") + what + ": the streak's main screen is not open");
    return nullptr;
  }
  if (ladder->locked()) {
    engine::Log::Warning(std::string("[Streak dev] ") + what + ": a replay is running");
    return nullptr;
  }
  return ladder;
}

}  // namespace

bool StreakLadderDevHooks::btnGoToMilestone(int milestoneNum) {
  StreakEventSlider* ladder = Ready("go to step");
  if (!ladder) return false;
  ladder->GoToMileStone(milestoneNum - 1, 0.5f);
  return true;
}

bool StreakLadderDevHooks::btnTriggerWinAnimation(int milestoneNum) {
  StreakEventSlider* ladder = Ready("replay a win");
  if (!ladder || milestoneNum < 1) return false;
  engine::Ref<StreakEventSlider> self(ladder);
  // Step 3 passes 2 and 1; step 1 passes 0 and -1, so the second index can lie below the first
  // step.
  ladder->TriggerWinAnimation(milestoneNum - 1, milestoneNum - 2, [self] {
    // The ladder is looked up again because the screen may be gone when the replay ends. Unlocking
    // lets Ready accept the next replay.
    if (StreakEventSlider* open = self.get()) open->SetLocked(false);
  });
  return true;
}

bool StreakLadderDevHooks::btnTriggerLostAnimation(int milestoneNum) {
  StreakEventSlider* ladder = Ready("replay a loss");
  if (!ladder || milestoneNum < 1) return false;
  ladder->TriggerLostAnimation(milestoneNum - 1);
  return true;
}

}  // namespace events::streak::ui
