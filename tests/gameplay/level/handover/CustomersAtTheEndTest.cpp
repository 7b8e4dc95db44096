// The customers still at the counter when the level ends.

#include "HandOverTestSupport.h"
#include "contracts/LevelHandOver.h"

namespace handover_test {
namespace {

// Four customers, of whom only the first two still wait: the third is served and the fourth has
// run out of waiting time. The walk-away must skip the last two, yet the served one still has its
// dessert removed.
TEST_F(HandOverTest, CustomersStillWaitingWalkAwayAndTheLastOneDescribesTheDelivery) {
  Global::defaultCharacterLayer = {"Body0", "Body1", "Body2"};
  manager->customerSpriteHandler.resize(3);
  auto* sprite = GameObject::Create("Face")->AddComponent<engine::SpriteRenderer>();
  sprite->set_sortingLayerName("Front");
  manager->customerSpriteHandler[1].sprites.emplace_back(sprite);

  FakeCustomer* first = Customer(0, Record(0, 3, 10.0f, false), Record(0, 3, 30.0f, false));
  FakeCustomer* second = Customer(1, Record(1, 2, 5.0f, false), Record(1, 3, 25.0f, false));
  auto servedWithDessert = Record(2, 0, 12.0f, true);
  servedWithDessert->isOrderedSpecialItem = true;
  FakeCustomer* third = Customer(2, servedWithDessert, Record(2, 2, 20.0f, true));
  auto gone = Record(3, 1, 0.0f, false);
  gone->isWaitingTimeOver = true;
  FakeCustomer* fourth = Customer(3, gone, Record(3, 1, 20.0f, false));

  manager->ShowResultSreen(1);
  for (FakeCustomer* waiting : {first, second}) {
    EXPECT_TRUE(waiting->isGoing);
    EXPECT_EQ(waiting->target, waiting->customerGoingTarget[1]);
  }
  EXPECT_EQ(sprite->sortingLayerName(), "Body1");
  // Totals less live record of the second customer: 25 - 5 = 20 seconds, and 3 items ordered with
  // 2 open leaves 1 served. The first customer gives 20 and 3 as well, so only the served count (0
  // for it) tells which one was described.
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 20.0f);
  EXPECT_EQ(Global::totalItemsOrdered, 3);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_FALSE(third->isGoing);
  EXPECT_EQ(third->dessertsRemoved, 1);
  EXPECT_FALSE(fourth->isGoing);
  EXPECT_EQ(fourth->dessertsRemoved, 0);
}

TEST_F(HandOverTest, WhenEveryCustomerHasGoneNobodyIsTouched) {
  // One record against the argument 1, where the test above has four records for the same
  // argument. That difference alone leaves this customer standing.
  FakeCustomer* waiting = Customer(0, Record(0, 3, 10.0f, false), Record(0, 3, 30.0f, false));
  manager->ShowResultSreen(1);
  EXPECT_FALSE(waiting->isGoing);
}

TEST_F(HandOverTest, TheHandOverServesTheSessionOnlyWhileItLives) {
  EXPECT_TRUE(contracts::Served<contracts::LevelHandOver>());
  // Removes the hand-over component alone; the session on the same object stays and can still be
  // called.
  engine::DestroyImmediate(handOver);
  EXPECT_FALSE(contracts::Served<contracts::LevelHandOver>());
  manager->ShowResultSreen(0);  // the session alone: play stops, nothing else
  Step(30);
  EXPECT_FALSE(GameManager::canGoInside);
  EXPECT_EQ(resultScreen->entered, 0);
}

}  // namespace
}  // namespace handover_test
