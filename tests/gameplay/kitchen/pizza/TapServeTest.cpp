// Tap-serving on the pizza street through the router: flights to different
// customers side by side, flights to one customer one after another, a
// flight's pace and the customer it follows, the truffle tray's refill
// button after its last piece, and a reset that stops what is still in the
// air.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/pizza/PizzaTouchFixture.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"

namespace {

using pizzatest::kRoundCheese;

class TapServeTest : public pizzatest::PizzaTouchTest {
 protected:
  void SetUp() override {
    PizzaTouchTest::SetUp();
    tap = kitchenkit::TapServeOn(engine(), {PizzaKitchenManager::kStreet});
    spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
    spawner->set_enabled(false);  // the places' own per-frame refresh is not under test
    OpenForTouch();
  }

  // A customer standing at its place, its place busy.
  pizzatest::Guest Stand(int place, const std::vector<int>& order, float patience = 30.0f) {
    pizzatest::Guest g = Seat(place, order, patience);
    spawner->placeDetails.emplace_back(place, place, nullptr, true);
    return g;
  }
  std::vector<engine::GameObject*> Copies() {
    std::vector<engine::GameObject*> copies;
    for (engine::GameObject* go : engine::AllSceneObjects(true))
      if (go->name() == "TapServe_FlyItem" && go->alive() && !go->pendingDestroy()) copies.push_back(go);
    return copies;
  }
  bool RunUntilLanded(int maxFrames = 240) {
    return RunUntil([&] { return kitchen->tapServeInFlightCount == 0; }, maxFrames);
  }
  static int Reserved(int customer, int product) {
    return CustomerHandler::GetTapServeReservationCount(customer, product);
  }

  std::shared_ptr<kitchenkit::TapSwitch> tap;
  CustomerSpawnHandler* spawner = nullptr;
};

TEST_F(TapServeTest, PizzasForTwoCustomersFlySideBySide) {
  pizzatest::Guest a = Stand(0, {kRoundCheese}, 20);
  pizzatest::Guest b = Stand(1, {kRoundCheese}, 25);
  Pizza(0, kRoundCheese, 7, 1);
  Pizza(1, kRoundCheese, 7, 1);
  TapAt(At(PlateObject(0)));
  // The second tap comes while the first pizza is in the air.
  TapAt(At(PlateObject(1)));
  EXPECT_EQ(kitchen->tapServeInFlightCount, 2);
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_EQ(Reserved(0, kRoundCheese), 1) << "the least patient first";
  EXPECT_EQ(Reserved(1, kRoundCheese), 1);
  EXPECT_FALSE(kitchen->selectedObject) << "a tap-serve takes nothing into the hand";
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(a.live->numberOfItemOrdered, 0);
  EXPECT_EQ(b.live->numberOfItemOrdered, 0);
  Step();
  EXPECT_TRUE(Copies().empty());
}

TEST_F(TapServeTest, TwoPizzasForOneCustomerLandOneAfterTheOther) {
  pizzatest::Guest a = Stand(0, {kRoundCheese, kRoundCheese});
  Pizza(0, kRoundCheese, 7, 1);
  Pizza(1, kRoundCheese, 7, 1);
  TapAt(At(PlateObject(0)));
  TapAt(At(PlateObject(1)));
  EXPECT_EQ(Reserved(0, kRoundCheese), 2);
  EXPECT_EQ(kitchen->tapServeInFlightCount, 1) << "the second waits for the first";
  EXPECT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 1);
  ASSERT_TRUE(RunUntil([&] { return a.live->numberOfItemOrdered == 1; }));
  Step(2);
  EXPECT_EQ(kitchen->tapServeInFlightCount, 1) << "now the second flies";
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(a.live->numberOfItemOrdered, 0);
  EXPECT_EQ(Reserved(0, kRoundCheese), 0);
}

TEST_F(TapServeTest, ASecondTapForAnOrderAlreadyOnItsWayServesNobody) {
  pizzatest::Guest a = Stand(0, {kRoundCheese});
  Pizza(0, kRoundCheese, 7, 1);
  Pizza(1, kRoundCheese, 7, 1);
  TapAt(At(PlateObject(0)));
  TapAt(At(PlateObject(1)));
  EXPECT_EQ(kitchen->tapServeInFlightCount, 1);
  EXPECT_EQ(Reserved(0, kRoundCheese), 1);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(a.live->numberOfItemOrdered, 0);
  EXPECT_TRUE(PlateRecord(1)->isItemPrepared) << "the second pizza stays on its plate";
}

TEST_F(TapServeTest, AFlightFlies30UnitsASecondFollowingItsCustomer) {
  pizzatest::Guest a = Stand(0, {kRoundCheese});
  Pizza(0, kRoundCheese, 7, 1);
  const engine::Vector3 start = At(PlateObject(0));
  const engine::Vector3 end = PizzaKitchenManager::ResolveTapServeFlyEndPosition(a.figure->transform(), kRoundCheese);
  const float seconds = std::max(engine::Vector3::Distance(start, end) / 30.0f, 0.1f);
  TapAt(start);
  ASSERT_EQ(Copies().size(), 1u);
  engine::GameObject* copy = Copies()[0];
  // Halfway, the customer takes a step; the copy lands where the callout is now.
  Step(static_cast<int>(seconds * 60.0f / 2.0f));
  a.figure->transform()->set_position(a.figure->transform()->position() + engine::Vector3{1.0f, 0, 0});
  const engine::Vector3 moved = PizzaKitchenManager::ResolveTapServeFlyEndPosition(a.figure->transform(), kRoundCheese);
  int frames = 0;
  engine::Vector3 last = copy->transform()->position();
  while (kitchen->tapServeInFlightCount > 0 && frames < 120) {
    if (copy->alive() && !copy->pendingDestroy()) last = copy->transform()->position();
    Step();
    ++frames;
  }
  EXPECT_LE(frames, static_cast<int>(std::ceil(seconds * 60.0f / 2.0f)) + 2);
  EXPECT_NEAR(last.x, moved.x, 0.2f);
  EXPECT_EQ(a.live->numberOfItemOrdered, 0);
}

TEST_F(TapServeTest, TheLastTruffleByFlightShowsTheRefillButton) {
  pizzatest::Guest a = Stand(0, {kRoundCheese});
  OrderTruffle(a);
  handler->customerDetails[0]->specialItemID = pizzatest::kChocolateTruffle;
  TruffleTray(1, 1);
  engine::GameObject* trayObject = tray->gameObject();  // the pieces' holder
  tray->shadowObj.push_back(scene.Object("Shadow0"));
  Step();
  ASSERT_FALSE(kitchen->refillSpecialItem2->activeSelf());
  TapAt(At(trayObject->transform()->GetChild(0)->gameObject()));
  ASSERT_EQ(kitchen->tapServeInFlightCount, 1);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Global::ChocolateTruffleCount(), 0);
  EXPECT_TRUE(kitchen->refillSpecialItem2->activeSelf());
  EXPECT_FALSE(tray->shadowObj[0]->activeSelf());
}

TEST_F(TapServeTest, AResetStopsEveryFlightSoNoneLandsOnTheNextLevelsOrders) {
  Stand(0, {kRoundCheese, kRoundCheese});
  Pizza(0, kRoundCheese, 7, 1);
  Pizza(1, kRoundCheese, 7, 1);
  TapAt(At(PlateObject(0)));
  TapAt(At(PlateObject(1)));
  Step();
  ASSERT_EQ(kitchen->tapServeInFlightCount, 1);
  ASSERT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 1);

  kitchen->ResetProgress();
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(kitchen->tapServeInFlightCount, 0);
  EXPECT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 0);
  EXPECT_EQ(Reserved(0, kRoundCheese), 0);

  // The next level's customer under the same record id.
  handler->Customers.clear();
  spawner->placeDetails.clear();
  kitchen->scaleCustomers.clear();
  pizzatest::Guest next = Stand(0, {kRoundCheese});
  Step(60);
  EXPECT_EQ(next.live->numberOfItemOrdered, 1) << "nothing from the last level reached it";
  EXPECT_TRUE(Copies().empty());
}

TEST_F(TapServeTest, ACustomerGoneOnTheWayEndsTheFlightQuietly) {
  pizzatest::Guest a = Stand(0, {kRoundCheese});
  Pizza(0, kRoundCheese, 7, 1);
  TapAt(At(PlateObject(0)));
  ASSERT_EQ(kitchen->tapServeInFlightCount, 1);
  Step(2);
  engine::Destroy(a.figure);
  ASSERT_TRUE(RunUntilLanded());
  Step();
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(PlateRecord(0)->isItemPrepared) << "nobody took the pizza: it is back on its plate";
  EXPECT_TRUE(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(PlateObject(0)->GetComponent<engine::Collider>()->enabled());
}

}  // namespace
