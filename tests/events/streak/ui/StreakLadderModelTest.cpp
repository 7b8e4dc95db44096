// What the streak's ladder draws: the looks of its steps and bubbles for a
// streak, the parts of a step as its bar fills or empties, the replay owed by
// the saved progress, the character's plates, and bringing a step into view.

#include <gtest/gtest.h>

#include "events/streak/ui/StreakLadderModel.h"

namespace events::streak::ui {
namespace {

using contracts::StreakStatus;

// Checks the ladder's rules as plain calculations: a win count gives each step's look, a fill
// fraction gives the parts drawn, the saved progress picks the replay, and step and view widths
// give the scroll offset. No scene or service is set up, so each test stands alone. Steps are
// indexed from 0 while wins are counted, so after three wins index 2 is the last passed step and
// index 3 the current one.
TEST(StreakLadderModelTest, StepsBelowTheWinsArePassedTheNextIsCurrentAndBubblesShowOnlyAhead) {
  // Three wins: steps 1 to 3 passed, step 4 the next win's.
  const StepLook looks[] = {StepLook::Passed, StepLook::Passed, StepLook::Passed, StepLook::Current, StepLook::Empty};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LookOf(i, 3), looks[i]) << i;
  EXPECT_EQ(LookOf(0, 0), StepLook::Current) << "a fresh streak stands on the first step";
  EXPECT_FALSE(BubbleShown(2, 3, true)) << "a passed reward's bubble is gone";
  EXPECT_TRUE(BubbleShown(3, 3, true)) << "the current step still shows what it pays";
  EXPECT_TRUE(BubbleShown(7, 3, true));
  EXPECT_FALSE(BubbleShown(7, 3, false)) << "a step without reward has no bubble";
}

// At a full bar the flag given to DrawWon decides the result: true draws the tick of a passed
// step, false keeps the number and adds the current ring.
TEST(StreakLadderModelTest, AStepShowsItsNumberUntilFullThenATickOrTheCurrentRing) {
  const struct {
    const char* what;
    StepDraw drawn;
    StepDraw expected;
  } rows[] = {
      {"filling", DrawWon(0.6f, true), {false, false, false, true, false, false}},
      {"a passed step", DrawWon(1.0f, true), {false, true, true, false, false, false}},
      {"the current step", DrawWon(1.0f, false), {false, true, false, true, true, false}},
      {"a lost step still full", DrawLost(1.0f), {true, false, false, true, false, true}},
      {"a lost step emptying", DrawLost(0.4f), {true, false, false, true, false, false}},
  };
  for (const auto& row : rows) EXPECT_EQ(row.drawn, row.expected) << row.what;
}

// The status is weighed together with the counts. With None, differing counts fill and equal ones
// stay static; with Won, a count at or past the ladder's length, here 10, takes the final replay.
TEST(StreakLadderModelTest, TheSavedProgressDecidesTheReplay) {
  const struct {
    const char* what;
    StreakStatus status;
    int wins;
    int prev;
    LadderReplay replay;
  } rows[] = {
      {"nothing new", StreakStatus::None, 4, 4, LadderReplay::Static},
      {"wins at steps without reward", StreakStatus::None, 2, 1, LadderReplay::Fill},
      {"a rewarded step short of the end", StreakStatus::Won, 3, 2, LadderReplay::Win},
      {"the ladder's end", StreakStatus::Won, 10, 9, LadderReplay::WinFinal},
      {"a win past the end, still unclaimed", StreakStatus::Won, 11, 10, LadderReplay::WinFinal},
      {"a loss", StreakStatus::Lost, 0, 4, LadderReplay::Lost},
      {"a restore", StreakStatus::Restore, 4, 0, LadderReplay::Restore},
  };
  for (const auto& row : rows) {
    StreakEventProgressData progress;
    progress.streakStatus = row.status;
    progress.milestoneNum = row.wins;
    progress.prevMilestoneNum = row.prev;
    EXPECT_EQ(ReplayFor(progress, 10), row.replay) << row.what;
  }
}

TEST(StreakLadderModelTest, TheCharacterHoldsMorePlatesForEachRewardedStepReached) {
  StreakEventData day;
  // Indices 0 to 2 hold two plates, 3 to 5 four and 6 to 9 six. Index 9 reaches the third reward,
  // yet the stack stays at six.
  day.streakEventMilestone = {{3, "a"}, {6, "b"}, {9, "c"}};
  const PlatesCount expected[] = {PlatesCount::Two,  PlatesCount::Two,  PlatesCount::Two, PlatesCount::Four,
                                  PlatesCount::Four, PlatesCount::Four, PlatesCount::Six, PlatesCount::Six,
                                  PlatesCount::Six,  PlatesCount::Six};
  for (int step = 0; step < 10; ++step) EXPECT_EQ(PlatesFor(&day, step), expected[step]) << step;
  EXPECT_EQ(PlatesFor(nullptr, 8), PlatesCount::Two) << "no ladder: the smallest stack";
}

TEST(StreakLadderModelTest, AStepIsBroughtIntoViewCentredButNeverPastTheLaddersEnds) {
  // Ten steps 100 apart in a view of 500: offsets run from 0 to -500.
  EXPECT_FLOAT_EQ(CentredOffset(0, 10, 100, 500), 0) << "the first steps stay at the left edge";
  // The middle of step 5 lies at 550, less half the view gives 300. For step 9 the same sum gives
  // 700, which is held at 1000 - 500 = 500.
  EXPECT_FLOAT_EQ(CentredOffset(5, 10, 100, 500), -300);
  EXPECT_FLOAT_EQ(CentredOffset(9, 10, 100, 500), -500) << "the last steps stay at the right edge";
  EXPECT_FLOAT_EQ(CentredOffset(40, 10, 100, 500), -500) << "a step past the end focuses the end";
  EXPECT_FLOAT_EQ(LeftEdgeOffset(3, 10, 100, 500), -300);
  // Step 7 ends at 800, and 800 - 500 = 300 puts that end at the view's right edge.
  EXPECT_FLOAT_EQ(RightEdgeOffset(7, 10, 100, 500), -300);
  EXPECT_FLOAT_EQ(CentredOffset(2, 3, 100, 500), 0) << "a ladder shorter than the view never scrolls";
  // At -300 the view spans 300 to 800. Steps 3 and 7 touch its edges and still count as visible,
  // while step 8 begins where the view ends.
  EXPECT_TRUE(FullyVisible(3, -300, 100, 500));
  EXPECT_TRUE(FullyVisible(7, -300, 100, 500));
  EXPECT_FALSE(FullyVisible(8, -300, 100, 500));
  EXPECT_FALSE(FullyVisible(2, -250, 100, 500)) << "half a step in view is not in view";
}

}  // namespace
}  // namespace events::streak::ui
