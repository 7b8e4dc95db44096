// The Brazil kitchen's life cycle, unlocking by level, level start by upgrade
// level, the reset and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/brazil/BrazilKitchenFixture.h"

namespace {

using braziltest::BrazilKitchenTest;
using K = BrazilKitchenManager;

class BrazilSetUpTest : public BrazilKitchenTest {};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(BrazilSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj)) << "the pots' parent shows once the kitchen wakes";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::BrazilKitchen>().fejioadaLevel(), 0);
}

}  // namespace
