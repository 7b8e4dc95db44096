// The HUD button's badge: the count of rewards earned and not claimed, "9+"
// from 10 on, none for 0.

#include <gtest/gtest.h>

#include "events/merge/game/MergeEventHudIcon.h"

namespace events::merge {
namespace {

TEST(MergeHudIconTest, TheBadgeCountsTheUnclaimedRewardsUpToNinePlus) {
  struct Case {
    int unclaimed;
    const char* text;
  };
  for (const Case& c : {Case{0, ""}, Case{-1, ""}, Case{1, "1"}, Case{9, "9"}, Case{10, "9+"}, Case{12, "9+"}}) {
    SCOPED_TRACE(c.unclaimed);
    EXPECT_EQ(MergeEventHudIconView::BadgeText(c.unclaimed), c.text);
  }
}

}  // namespace
}  // namespace events::merge
