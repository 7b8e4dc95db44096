// Tap-to-serve on the pasta street's own scene: a level runs from its level
// file, its customer walks in with the order of the file, and a tap on the
// ready product (through the router with real ray casts) flies it there and
// serves it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"

namespace {

constexpr float kSceneFrame = pastastreettest::kFrame;

class TapSwitchOn : public contracts::TapMechanics {
 public:
  void EnsurePersistentCacheSynced(const std::string&) override {}
  bool IsTapEnabledForCity(int cityID) override { return cityID == 0; }
};

// The scene tests' street fixture with tap-to-serve switched on for street 0.
class TapServeSceneTest : public pastastreettest::PastaStreetTest {
 protected:
  void SetUp() override {
    PastaStreetTest::SetUp();
    engine().SetService<contracts::TapMechanics>(std::make_shared<TapSwitchOn>());
  }

  // Plays until customer record 0 stands at its place with its order shown.
  engine::GameObject* PlayUntilCustomerWaits() {
    PlayUntilStarted();
    engine::GameObject* customer = UntilCustomerWaits(0);
    if (!customer) ADD_FAILURE() << "customer 0 never waited at the counter";
    return customer;
  }
  static bool Ready(engine::GameObject* cup) {
    auto* box = cup->GetComponent<engine::BoxCollider>();
    return cup->activeInHierarchy() && cup->name() == "Main Beverage" && box && box->enabled();
  }
  void TapAt(engine::GameObject* item) {
    touch.DownWorld(item->transform()->position());
    touch.Up();
  }
  bool RunUntilLanded(int maxFrames = 80) {
    for (int i = 0; i < maxFrames && street.kitchen->tapServeInFlightCount > 0; ++i) Step(1, kSceneFrame);
    return street.kitchen->tapServeInFlightCount == 0;
  }
  CustomerDetail* Live(int id) { return street.customerHandler->customerDetails.at(static_cast<size_t>(id)).get(); }
};

TEST_F(TapServeSceneTest, AFreshCoffeeTappedAtTheMachineReachesTheCustomerWhoOrderedIt) {
  WriteLevel(1, 120, 10, {"0,1,60,1,4"});
  Build();
  engine::GameObject* customer = PlayUntilCustomerWaits();
  ASSERT_NE(customer, nullptr);
  engine::GameObject* cup = nullptr;
  for (int i = 0; i < 200 && !cup; ++i) {
    for (engine::GameObject* c : street.coffeeCups)
      if (Ready(c)) cup = c;
    if (!cup) Step(1, kSceneFrame);
  }
  ASSERT_NE(cup, nullptr) << "no coffee was ready";

  touch.DownWorld(cup->transform()->position());
  EXPECT_EQ(street.kitchen->tapServeInFlightCount, 1);
  EXPECT_NE(engine::GameObject::Find("TapServe_FlyItem"), nullptr);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(0, Products::MainBeverage), 1);
  touch.Up();
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_GT(Live(0)->billAmount, 0);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(0, Products::MainBeverage), 0);
  EXPECT_FALSE(cup->GetComponent<engine::BoxCollider>()->enabled()) << "the served cup waits for its next fill";
}

TEST_F(TapServeSceneTest, AReadyDishTappedOnItsPlateIsServedAndThePlateIsFreeAgain) {
  WriteLevel(1, 120, 10, {"0,1,60,1,0"});
  Build();
  engine::GameObject* customer = PlayUntilCustomerWaits();
  ASSERT_NE(customer, nullptr);
  // A red-sauce pasta finished on plate 0, as the plate composition leaves it.
  ProductManager* dish = street.plateRecords[0];
  dish->productID = Products::ITEM_1;
  dish->productPrice = 6;
  dish->spriteName = "RedSaucePasta";
  dish->GetComponent<engine::SpriteRenderer>()->set_sprite(street.kitchen->redSauceBoiledPasta[0]);
  dish->gameObject()->SetActive(true);
  street.plates[0]->GetComponent<PlateDetails>()->isEmpty = false;

  // A reserved dish is paid at the price its callout shows.
  engine::Transform* callout = customer->transform()->GetChild(customer->transform()->childCount() - 1);
  ASSERT_EQ(callout->GetComponent<ProductDetails>()->ID, Products::ITEM_1);
  const int calloutPrice = callout->GetComponent<ProductDetails>()->price;

  TapAt(street.plates[0]);
  ASSERT_TRUE(RunUntilLanded());
  Step(1, kSceneFrame);
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_EQ(Live(0)->billAmount, calloutPrice);
  EXPECT_EQ(dish->productID, -1);
  EXPECT_TRUE(street.plates[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(street.plates[0]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(engine::GameObject::Find("TapServe_FlyItem"), nullptr);
}

}  // namespace
