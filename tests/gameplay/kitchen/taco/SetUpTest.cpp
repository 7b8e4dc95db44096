// The taco kitchen's life cycle, unlocking by level, the stations set up by
// upgrade level (and at level 3 in super-chef levels) and the reset.

#include "gameplay/kitchen/taco/TacoKitchenFixture.h"

namespace tacotest {
namespace {

class TacoSetUpTest : public TacoKitchenTest {};

TEST_F(TacoSetUpTest, TheFirstKitchenIsTheLiveOneAndTakesItsLinksAlongWhenItGoes) {
  Start();
  ASSERT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
}  // namespace tacotest
