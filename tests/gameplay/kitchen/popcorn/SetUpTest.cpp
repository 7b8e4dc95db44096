// The popcorn kitchen's life cycle, item unlocking and the level start.

#include <gtest/gtest.h>

#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"

namespace popcorntest {
namespace {

class PopcornSetUpTest : public PopcornKitchenTest {};

TEST_F(PopcornSetUpTest, TheKitchenIsTheLiveOneAndTakesTheStreetsTouches) {
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  EXPECT_NE(engine::FindCurrentService<ResultsKitchenUnlockLink>(), nullptr);
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
}  // namespace popcorntest
