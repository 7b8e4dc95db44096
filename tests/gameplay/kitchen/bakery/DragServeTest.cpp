// Serving by drag, from the touch to the bill: a cup and a baked cake
// dropped on the customer who ordered them are served, the hand is empty
// and nothing flies home; the same items on a customer still walking in are
// refused.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gameplay/kitchen/bakery/BakeryKitchenFixture.h"

namespace bakerytest {
namespace {

constexpr int kSquareButterCreamCherry = 70;

class BakeryDragServeTest : public BakeryKitchenTest {};

TEST_F(BakeryDragServeTest, AnOrderedItemDroppedOnItsCustomerIsServedAndLeavesTheHandEmpty) {
  Start();
  OrderingGuest arriving = Order(2, {kHotChocolate, 131});
  arriving.move->isComing = true;
  OrderingGuest drinker = Order(0, {kHotChocolate, 131});
  OrderingGuest eater = Order(1, {kSquareButterCreamCherry, 131});
  Step();

  // A customer still walking in takes nothing.
  DragDrop(At(cup), At(arriving.figure));
  EXPECT_EQ(arriving.live->numberOfItemOrdered, 2);
  EXPECT_EQ(arriving.live->billAmount, 0);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(cup));

  struct Case {
    const char* what;
    OrderingGuest* guest;
    std::function<engine::GameObject*()> source;
  };
  const Case cases[] = {
      {"a cup", &drinker, [this] { return cup; }},
      {"a baked cake from a worktop", &eater,
       [this] {
         BakedCakeOnWorktop(0, kSquareButterCreamCherry);
         WorktopItem(0)->SetActive(true);
         return Worktop(0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragDrop(At(c.source()), At(c.guest->figure));
    EXPECT_EQ(c.guest->live->numberOfItemOrdered, 1);
    EXPECT_GT(c.guest->live->billAmount, 0);
    EXPECT_FALSE(kitchen->selectedObject) << "nothing flies home";
    EXPECT_FALSE(kitchen->matched);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
  }
}

}  // namespace
}  // namespace bakerytest
