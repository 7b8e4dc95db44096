// The donut kitchen's life cycle, unlocking, station set-up, pictures by
// level, the lessons a tap ends and the reset.

#include <gtest/gtest.h>

#include "gameplay/kitchen/donut/DonutKitchenFixture.h"

namespace {

using donuttest::DonutKitchenTest;
using K = DonutStreetKitchenManager;

class DonutSetUpTest : public DonutKitchenTest {};

TEST_F(DonutSetUpTest, TheStartedKitchenIsTheStreetsLiveKitchen) {
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
