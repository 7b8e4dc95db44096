/*
 * Checks that a TipPicker hands out each index below the count once per round, round after round,
 * and answers -1 when the count is zero.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/tips/LoadingTips.h"
#include "engine/system/Random.h"

TEST(TipPicker, EveryTipOnceARoundThenANewRound) {
  engine::Random::InitState(7);
  for (int count : {1, 2, 5, 9}) {
    TipPicker picker;
    // The same picker serves all three rounds, so an index repeated just after a round change
    // shrinks the set too.
    for (int round = 0; round < 3; ++round) {
      std::set<int> seen;
      for (int i = 0; i < count; ++i) {
        int n = picker.Next(count);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, count);
        seen.insert(n);
      }
      EXPECT_EQ(static_cast<int>(seen.size()), count) << "tips " << count << " round " << round;
    }
  }
}

TEST(TipPicker, NoTipsGivesNothingInsteadOfHanging) {
  TipPicker picker;
  EXPECT_EQ(picker.Next(0), -1);
  EXPECT_EQ(picker.Next(0), -1);
  EXPECT_TRUE(picker.textID.empty());
  EXPECT_EQ(TipPicker::TipText(-1), "");
}
