#pragma once
// The ladder's replays on demand, for a tester on the developer panel
// (developer builds only): bring a step into view, replay a win onto a step,
// replay the loss of a streak of that many steps. Each acts on the ladder of
// the streak's main screen while it is open, and answers false otherwise.
// The step is the tester's number, 1 the first.
//
// A replayed win ends by giving the back key and the arrows back and saves
// nothing; a replayed loss is the real one: it puts the steps aside for the
// restore's ad, saves the empty streak and opens the lost popup when the
// character's plates are down.

namespace events::streak::ui {

class StreakEventSlider;

class StreakLadderDevHooks {
 public:
  StreakLadderDevHooks() = delete;

  // The open main screen's ladder; null when the main screen is not open.
  static StreakEventSlider* OpenLadder();
  static bool btnGoToMilestone(int milestoneNum);
  static bool btnTriggerWinAnimation(int milestoneNum);
  static bool btnTriggerLostAnimation(int milestoneNum);
};

}  // namespace events::streak::ui
