// The tandoor kitchen's life cycle, unlocking by level (each flag counted
// once), the naan slicers' states, the level start by upgrade level and in
// super-chef levels, the pictures by level, the per-frame slicer recovery,
// the reset after a level and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenFixture.h"

namespace {

using tandoortest::TandoorKitchenTest;
using K = TandoorKitchenManager;
using State = contracts::NanSlicerState;

class TandoorSetUpTest : public TandoorKitchenTest {};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(TandoorSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::TandoorKitchen>().nanSlicerPrepObject(0), nullptr);
}

}  // namespace
