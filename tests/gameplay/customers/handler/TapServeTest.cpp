// Tap-to-serve: the customer a tapped product flies to, and the promised
// units that keep two quick taps from over-serving one customer.

#include <gtest/gtest.h>

#include "CustomersTestSupport.h"

using namespace customers_test;

namespace {

constexpr int kPizza = 14;
constexpr int kTruffle = 25;

class TapServeTest : public CustomersTest {
 protected:
  void SetUp() override {
    CustomersTest::SetUp();
    Global::cityID = 1;
    BuildStreet(4, 4);
    SetRows({"0,1,40,0,14", "1,1,40,0,14", "2,2,40,0,14|14", "3,1,40,0,15"});
    StartLevel();
  }

  engine::Transform* At(int c) { return Figure(c)->transform(); }
};

TEST_F(TapServeTest, TheStandingCustomerWithLeastPatienceGetsTheProduct) {
  Stand(0, 0, 0);
  Stand(1, 1, 1);
  AddCallout(0, kPizza);
  AddCallout(1, kPizza);
  Live(0).waitingTime = 30.0f;
  Live(1).waitingTime = 12.0f;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), At(1));

  // Equal patience: the earlier counter place.
  Live(0).waitingTime = 12.0f;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), At(0));

  // Customers walking in or out are never chosen.
  Move(0)->isComing = true;
  Move(1)->isGoing = true;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), nullptr);
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(99), nullptr);
}

TEST_F(TapServeTest, ServedAndGhostOrdersAreNotChosen) {
  Stand(0, 0, 0);
  Stand(1, 1, 1);
  AddCallout(1, kPizza);
  Live(1).isServed = true;
  // Customer 0 owes a pizza but shows no callout: a ghost order.
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), nullptr);
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(At(1), kPizza));
}

TEST_F(TapServeTest, TwoShownUnitsTakeTwoPromisesAndNoMore) {
  Stand(2, 2, 0);
  Stand(0, 0, 1);
  AddCallout(2, kPizza);
  AddCallout(2, kPizza);
  AddCallout(0, kPizza);
  Live(2).waitingTime = 5.0f;

  for (int tap = 0; tap < 2; ++tap) {
    engine::Transform* target = CustomerHandler::GetFirstCustomerForProduct(kPizza);
    ASSERT_EQ(target, At(2)) << "tap " << tap;
    EXPECT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(target, kPizza));
  }
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(2, kPizza), 2);
  // The third tap goes to the other customer.
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), kPizza));
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), At(0));
  EXPECT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(0), kPizza));
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), nullptr);
}

TEST_F(TapServeTest, ADeliveredUnitKeepsItsPromise) {
  Stand(2, 2, 0);
  auto* first = AddCallout(2, kPizza);
  AddCallout(2, kPizza);
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), kPizza));
  // The first unit arrives: its callout and order entry go, the promise stays.
  engine::Destroy(first);
  Step();
  ASSERT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(2, kPizza), 1);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(2, kPizza), 1);
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForProduct(kPizza), nullptr) << "one promised, one callout left";
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), kPizza));
  // Dragging the pizza still serves it.
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(2, kPizza), 0);
}

TEST_F(TapServeTest, WithoutCalloutsTheOrderListCounts) {
  Stand(2, 2, 0);
  EXPECT_EQ(CustomerHandler::CountTapServeEligibleProduct(At(2), &Live(2), kPizza), 2);
  EXPECT_EQ(CustomerHandler::CountRemainingProductOrder(At(2), &Live(2), kPizza), 2);
  EXPECT_EQ(CustomerHandler::CountTapServeEligibleProduct(nullptr, &Live(2), kPizza), 2);
  // Once any regular callout is shown, only the callouts count.
  AddCallout(2, 15);
  EXPECT_EQ(CustomerHandler::CountTapServeEligibleProduct(At(2), &Live(2), kPizza), 0);
  EXPECT_EQ(CustomerHandler::CountTapServeEligibleProduct(At(2), nullptr, kPizza), 0);
  EXPECT_EQ(CustomerHandler::CountTapServeEligibleProduct(At(2), &Live(2), -1), 0);
}

TEST_F(TapServeTest, AServedCustomersPendingDessertTakesOnePromise) {
  TestMoveCustomer* move = Stand(3, 3, 2);
  Live(3).isServed = true;
  Live(3).specialItemID = kTruffle;
  Live(3).isOrderedSpecialItem = true;
  move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{{3, kTruffle, 3, 0.0f, true, 8.0f, false, false}};

  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(kTruffle), At(3));
  EXPECT_TRUE(CustomerHandler::ReserveCustomerSpecialItemForTapServe(At(3), kTruffle));
  EXPECT_FALSE(CustomerHandler::ReserveCustomerSpecialItemForTapServe(At(3), kTruffle)) << "a second tap";
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(kTruffle), nullptr);

  // Another dessert, a dessert not yet shown, timed out or served: not chosen.
  CustomerHandler::ClearTapServeReservations();
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(65), nullptr);
  EXPECT_FALSE(CustomerHandler::ReserveCustomerSpecialItemForTapServe(At(3), 65));
  auto& dessert = move->customerOrderedSpecialItem->front();
  dessert.isOrdered = false;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(kTruffle), nullptr);
  dessert.isOrdered = true;
  dessert.isTimeOver = true;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(kTruffle), nullptr);
  dessert.isTimeOver = false;
  Live(3).isServedSpecialItem = true;
  EXPECT_EQ(CustomerHandler::GetFirstCustomerForSpecialItem(kTruffle), nullptr);
  EXPECT_FALSE(CustomerHandler::ReserveCustomerSpecialItemForTapServe(At(3), kTruffle));
}

TEST_F(TapServeTest, ReleasesGiveUnitsBack) {
  Stand(2, 2, 0);
  Stand(0, 0, 1);
  AddCallout(2, kPizza);
  AddCallout(2, kPizza);
  AddCallout(2, 15);
  AddCallout(0, kPizza);
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), kPizza));
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), kPizza));
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(2), 15));
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(0), kPizza));

  // A refused flight takes one unit back; at 0 the product goes, and with it
  // a customer who has no other promise.
  CustomerHandler::ReleaseCustomerProductTapReservation(At(2), kPizza);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(2, kPizza), 1);
  CustomerHandler::ReleaseCustomerProductTapReservation(At(0), kPizza);
  EXPECT_EQ(CustomerHandler::_tapServeReservations.count(0), 0u);
  CustomerHandler::ReleaseCustomerProductTapReservation(At(0), kPizza);  // nothing left: no effect
  CustomerHandler::ReleaseCustomerProductTapReservation(At(2), -1);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(2, 15), 1);

  // Out of patience: every promise to the customer goes at once.
  CustomerHandler::ReleaseAllTapReservationsForCustomer(2);
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.empty());
}

TEST_F(TapServeTest, ReservationsRefuseWhatIsNotACustomer) {
  Stand(0, 0, 0);
  AddCallout(0, kPizza);
  auto* stranger = engine::GameObject::Create("NoCustomer");
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(nullptr, kPizza));
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(stranger->transform(), kPizza));
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(At(0), -1));
  Figure(0)->GetComponent<CustomerID>()->ID = 40;
  EXPECT_FALSE(CustomerHandler::ReserveCustomerProductForTapServe(At(0), kPizza));
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.empty());
}

TEST_F(TapServeTest, ANewLevelStartsWithoutPromises) {
  Stand(0, 0, 0);
  AddCallout(0, kPizza);
  ASSERT_TRUE(CustomerHandler::ReserveCustomerProductForTapServe(At(0), kPizza));
  StartLevel();
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.empty());
  // The map outlives a handler only until its destruction or the quit.
  CustomerHandler::_tapServeReservations[1][kPizza] = 1;
  engine().Quit();
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.empty());
  EXPECT_EQ(CustomerHandler::instance(), nullptr);
}

}  // namespace
