// The ramen kitchen's life cycle, unlocking and level start.

#include <gtest/gtest.h>

#include "gameplay/kitchen/ramen/RamenKitchenFixture.h"

namespace {

using ramentest::RamenKitchenTest;
using K = RamenStreetKitchenManager;

class RamenSetUpTest : public RamenKitchenTest {};

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(RamenSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
