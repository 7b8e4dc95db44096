#pragma once
// What the streak's ladder draws, apart from how: one step per win the
// event's ladder asks for, each empty, passed (a tick) or the current one (a
// yellow ring), the reward bubble over a rewarded step still ahead, the
// replay the ladder owes the player since they last looked, and the plates
// the character holds. The views (StreakEventLadder.h) draw these answers.
//
// A step's index runs from 0; it shows the number index + 1. With `wins`
// wins, the steps below index `wins` are passed and step `wins` is the
// current one (the next win's step).

#include "contracts/events/StreakEvent.h"
#include "events/streak/StreakConfig.h"

namespace events::streak::ui {

enum class StepLook { Empty, Passed, Current };

// The look of step `index` on a static ladder of `wins` wins.
StepLook LookOf(int index, int wins);
// A rewarded step keeps its reward bubble until the player stands on it.
bool BubbleShown(int index, int wins, bool rewarded);

// The parts of one step for a bar filled to `fill` (0..1): green (won) or
// red (lost) bar, and which marks show.
struct StepDraw {
  bool lostColour = false;
  bool greenCircle = false;
  bool tick = false;
  bool number = true;
  bool yellowCircle = false;
  bool redCircle = false;
  bool operator==(const StepDraw&) const = default;
};
// `passed` tells a passed step from the current one once the bar is full.
StepDraw DrawWon(float fill, bool passed);
StepDraw DrawLost(float fill);

// What the ladder replays when it is opened, by the saved progress.
enum class LadderReplay {
  Static,    // nothing new: the ladder as it stands
  Fill,      // wins since the last look at steps without reward
  Win,       // a win reached a rewarded step short of the end: the milestone popup follows
  WinFinal,  // a win reached the ladder's end: the event-complete popup follows
  Lost,      // the streak broke: the steps empty in red, then the lost popup
  Restore,   // an ad gave the streak back: the steps refill
};
LadderReplay ReplayFor(const StreakEventProgressData& progress, int totalSteps);

// The plates the character holds at step number `stepNumber`: two, then four
// after the first rewarded step reached, six after the second.
enum class PlatesCount { Two = 0, Four = 1, Six = 2, None = 3 };
PlatesCount PlatesFor(const StreakEventData* day, int stepNumber);

// The content's left edge for step `index` brought into a view `viewWidth`
// wide, on a ladder of `steps` steps `spacing` apart: centred, but never
// past either end of the ladder.
float CentredOffset(int index, int steps, float spacing, float viewWidth);
// The offsets that put step `index` at the view's left or right edge.
float LeftEdgeOffset(int index, int steps, float spacing, float viewWidth);
float RightEdgeOffset(int index, int steps, float spacing, float viewWidth);
// Step `index` lies wholly inside the view at content offset `offset`.
bool FullyVisible(int index, float offset, float spacing, float viewWidth);

}  // namespace events::streak::ui
