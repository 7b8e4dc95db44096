// The space-street kitchen's life cycle, unlocking and station set-up.

#include <gtest/gtest.h>

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenFixture.h"

namespace spacestreettest {
namespace {

class SpaceStreetSetUpTest : public SpaceStreetKitchenTest {};

TEST_F(SpaceStreetSetUpTest, TheKitchenIsTheStreetsOneLiveInstanceUntilItGoes) {
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
}  // namespace spacestreettest
