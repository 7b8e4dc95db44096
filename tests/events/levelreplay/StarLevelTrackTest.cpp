/*
 * Checks PlanStarTrack, which turns plain facts about a street's star levels into button states,
 * the active star and the star to scroll to. It needs no service, clock or saved data, so the
 * cases are given as tables of facts. Star numbers in the plan count from 1, with -1 for none,
 * while states is indexed from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/levelreplay/StarLevelTrack.h"

namespace {

using events::levelreplay::ButtonState;
using events::levelreplay::PlanStarTrack;
using events::levelreplay::StarLevelFacts;

// Ten star levels: the first `done` won, the next one with its previous level
// done and playable or not.
std::vector<StarLevelFacts> Street(int done, bool nextPlayable) {
  std::vector<StarLevelFacts> levels(10);
  for (int i = 0; i < 10; ++i) {
    levels[i].savedStars = i < done ? 2 : 0;
    // With done = 2, indexes 0 to 2 have their previous level done, so star level 3 is next in
    // line.
    levels[i].previousDone = i <= done;
    levels[i].playable = i < done || (i == done && nextPlayable);
  }
  return levels;
}

TEST(StarLevelTrack, TheActiveLevelGlowsAndTakesTheScrollElseTheLastCompletedOne) {
  struct Case {
    std::string what;
    bool active;
    int done;
    bool nextPlayable;
    int activeStar, scrollStar;
    ButtonState third;
  };
  const Case cases[] = {
      {"nothing won, the first playable", true, 0, true, 1, 1, ButtonState::InActive},
      {"two won, the third short of its stars", true, 2, false, 3, 3, ButtonState::ToBeActive},
      {"two won, the third playable", true, 2, true, 3, 3, ButtonState::Active},
      {"all ten won", true, 10, true, -1, 10, ButtonState::Completed},
      {"the event closed", false, 4, true, -1, -1, ButtonState::InActive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto plan = PlanStarTrack(c.active, Street(c.done, c.nextPlayable));
    ASSERT_EQ(plan.states.size(), 10u);
    EXPECT_EQ(plan.activeStar, c.activeStar);
    EXPECT_EQ(plan.scrollStar, c.scrollStar);
    // Index 2 is star level 3, the next in line when two are won.
    EXPECT_EQ(plan.states[2], c.third);
  }
}

TEST(StarLevelTrack, ALevelWhoseEarlierLevelIsNotWonStaysInactiveEvenWhenPlayable) {
  std::vector<StarLevelFacts> levels(3);
  levels[0] = {0, true, true};
  levels[1] = {0, false, true};
  levels[2] = {3, true, true};  // won out of order (an old save): still shown completed
  const auto plan = PlanStarTrack(true, levels);
  EXPECT_EQ(plan.states[0], ButtonState::Active);
  EXPECT_EQ(plan.states[1], ButtonState::InActive);
  EXPECT_EQ(plan.states[2], ButtonState::Completed);
  // The active star is the first open one; the later win on level 3 does not move it.
  EXPECT_EQ(plan.activeStar, 1);
  EXPECT_EQ(plan.scrollStar, 1);
}

}  // namespace
