// The tapas kitchen's set-up: unlocking by level, the stations for the
// bought levels, the pictures by level, the Frescas' start and fill time.

#include "gameplay/kitchen/tapas/TapasKitchenFixture.h"

namespace tapastest {
namespace {

class TapasSetUpTest : public TapasKitchenTest {};

TEST_F(TapasSetUpTest, StartsAsTheStreetsLiveKitchen) {
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj->gameObject()));
}

}  // namespace
}  // namespace tapastest
