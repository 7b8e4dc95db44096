#pragma once
// The bakery kitchen's set-up and serve tests, on the touch fixture's small
// bakery (BakeryTouchFixture.h) with what the set-up reads besides, started
// on the level screen.
//
//   class BakerySetUpTest : public bakerytest::BakeryKitchenTest {};
//   TEST_F(BakerySetUpTest, ...) {
//     upgrades->Ingredient(3, 3, 0, 4);     // rows changed before the start
//     Start();                              // Awake and Start on the level screen
//   }
//
// Besides the touch fixture's stations: a lock "Lock" and a sparkle "Glow"
// under every worktop; waffle plates "WafflePlate0".."2" (hidden, a faded
// sprite, children "Lock" and "Waffle" with a sprite); the waffle station by
// level "Waffle_Raw<L>" (hidden); the bowls "ButterCreamBowl" ...
// "GemsBowl" (their sprite off), each holding its chunk records (three
// hidden pieces per level, piece 2 the knife); a red and a green light per
// oven; the ready cup and waffle as the leftover lists; the donut tray's
// collider (off) and a stand "DonutStand" above the tray.
//
// The catalogue: ingredient entries 0 (square base) and 2 (butter cream),
// product 0 (hot chocolate) and the appliances unlock at level 0, every
// other item at kLater; appliance 0 (square worktops) holds {3, 3, 3, 3},
// 1 (round worktops) {3, 4, 5, 6}, 2 (ovens) level 0, 3 (waffle plates)
// {1, 2, 3, 3}, 4 (dispensers) {0, 0, 0, 0}. The missions judge the bakery's
// windows (`missions.judged`) and log them as "Missions.<Method>".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Customers.h"
#include "gameplay/kitchen/bakery/BakeryTouchFixture.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"

namespace bakerytest {

// The bakery's timed missions, judged as `judged` says.
class BakeryMissions : public kitchenkit::RecordingMissions {
 public:
  explicit BakeryMissions(kitchenkit::CallLog* log) : RecordingMissions(log), log_(log) {}
  bool judged = true;
  bool Serve2CakesIn5Seconds() override { return Judge("Serve2CakesIn5Seconds"); }
  bool Serve4cakesin8seconds() override { return Judge("Serve4cakesin8seconds"); }
  bool Serve2GlassesOfHotChocolateIn5seconds() override { return Judge("Serve2GlassesOfHotChocolateIn5seconds"); }
  bool CheckNoOfPizzaServedIn10Seconds() override { return Judge("CheckNoOfPizzaServedIn10Seconds"); }
  bool ChecknoOfLemonIcedTeaServedIn7Seconds() override { return Judge("ChecknoOfLemonIcedTeaServedIn7Seconds"); }

 private:
  bool Judge(const std::string& method) {
    log_->Add("Missions." + method);
    return judged;
  }
  kitchenkit::CallLog* log_;
};

using kitchenkit::RecordingSpecials;

// The hot chocolate poured at the cup station.
inline constexpr int kHotChocolate = 130;

// A customer with both order records.
struct OrderingGuest : Guest {
  CustomerDetailPtr live;
  CustomerDetailPtr total;
  CustomerCharacterstics* looks = nullptr;
};

class BakeryKitchenTest : public BakeryTouchTest {
 protected:
  static constexpr int kLater = 100;
  static constexpr int kStreet = BakeryKitchenManager::kStreet;

  void SetUp() override {
    BakeryTouchTest::SetUp();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<BakeryMissions>(&calls));
    specials = kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<RecordingSpecials>(&calls));
    for (int entry = 0; entry <= 7; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, entry == 0 || entry == 2 ? 0 : kLater, {1 + entry, 10, 20, 30});
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(kStreet, entry, 0, entry == 0 ? 0 : kLater);
    upgrades->Appliance(kStreet, 0, 0, {3, 3, 3, 3});
    upgrades->Appliance(kStreet, 1, 0, {3, 4, 5, 6});
    upgrades->Appliance(kStreet, 2, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, 3, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, 4, 0, {0, 0, 0, 0});
    UseScreen(StateID::InGameState);
  }

  // The small bakery with the set-up's lists, woken and started.
  void Start(const std::function<void(BakeryKitchenManager&)>& beforeStart = {}) {
    Open(6, 4, [&](BakeryKitchenManager& k) {
      for (const auto& worktop : k.slab) {
        k.slabLock.push_back(scene.Object("Lock", {}, worktop->gameObject()));
        k.plateParticleObject.push_back(scene.Object("Glow", {}, worktop->gameObject()));
      }
      for (int i = 0; i < 3; ++i) {
        auto* plate = Hidden(scene.Object("WafflePlate" + std::to_string(i), {3.0f + 1.2f * i, -2.5f, 0}));
        Drawn(plate, "wafflePlate")->set_enabled(false);
        scene.Object("Lock", {}, plate);
        Drawn(scene.Object("Waffle", {}, plate), "waffleOnPlate");
        k.appetizerPlates.push_back(plate);
      }
      for (int level = 0; level < 4; ++level)
        k.appetizerRaw.push_back(Hidden(scene.Object("Waffle_Raw" + std::to_string(level), {6.2f, -3.0f, 0})));
      Bowl("ButterCream", k.butterCreamChunk);
      Bowl("Glaze", k.glazeChunk);
      Bowl("Raspberry", k.strawberryChunk);
      Bowl("Orange", k.pineappleChunk);
      Bowl("Cherry", k.cherryChunk);
      Bowl("Gems", k.kiwiChunk);
      for (int i = 0; i < static_cast<int>(k.pizzaOven.size()); ++i) {
        k.ovenRedLight.push_back(scene.Object("RedLight" + std::to_string(i)));
        k.ovenGreenLight.push_back(scene.Object("GreenLight" + std::to_string(i)));
      }
      k.hotChocolateForCheckMission.push_back(cup);
      k.waffleForCheckMission.push_back(waffle);
      k.donutTray = donutTray->GetComponent<engine::BoxCollider>();
      k.donutTray->set_enabled(false);
      donutTray->transform()->SetParent(scene.Object("DonutStand", {3, 0.5f, 0})->transform());
      k.waffleDeliverySprite = kitchenkit::SpriteTable("waffleDelivery");
      k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.45f, 0.7f, 0.3f, 0.55f};
      if (beforeStart) beforeStart(k);
    });
  }

  // A bowl with a switched-off sprite holding three hidden pieces per level.
  void Bowl(const std::string& name, std::vector<IngredientChunk>& into) {
    auto* bowl = scene.Object(name + "Bowl");
    Drawn(bowl, name + "Bowl")->set_enabled(false);
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      for (int p = 0; p < 3; ++p)
        chunk.obj.push_back(
            Hidden(scene.Object(name + "Piece" + std::to_string(level) + "_" + std::to_string(p), {}, bowl)));
      into.push_back(chunk);
    }
  }

  IngredientUpgrade& IngredientRow(int entry) { return upgrades->ingredients[{kStreet, entry}]; }
  ApplianceUpgrade& ApplianceRow(int entry) { return upgrades->appliances[{kStreet, entry}]; }
  ProductUpgrade& ProductRow(int entry) { return upgrades->products[{kStreet, entry}]; }

  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  // A customer at counter place `place` with both order records: `order`
  // still open, `left` of `full` seconds of patience.
  OrderingGuest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    OrderingGuest g;
    static_cast<Guest&>(g) = Seat(place, order);
    g.move->decreamentAmount = 0.01f;
    g.looks = g.figure->GetComponent<CustomerCharacterstics>();
    const int n = static_cast<int>(order.size());
    g.live = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, left, 0.0f, 0, 0, false, 0, 0,
                                              false, false, -1, false);
    g.total = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, full, 0.0f, 0, 0, false, 0, 0,
                                               false, false, -1, false);
    g.live->itemName = "order" + std::to_string(place);
    kitchenkit::PutRecord(handler->customerDetails, place, g.live);
    kitchenkit::PutRecord(handler->customerDetailsForTotal, place, g.total);
    g.move->customerDetail = {g.live};
    for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i) {
      engine::Transform* callout = g.figure->transform()->GetChild(i);
      const int id = callout->GetComponent<ProductDetails>()->ID;
      const float s = kitchen->deliveryItemOrignalScale[RestElement(id)];
      callout->set_localScale({s, s, 1});
    }
    return g;
  }
  static size_t RestElement(int id) {
    if (id >= 66 && id <= 97) return 0;
    if (id >= 98 && id <= 129) return 5;
    return id == 130 ? 1 : id == 131 ? 2 : 3;
  }
  // A donut order in the customer's special-item list (not yet asked for
  // unless `isOrdered`); with `callout`, its callout "SpecialItem2".
  void DonutOrder(OrderingGuest& g, bool isOrdered, bool isTimeOver = false, bool callout = true) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{
        SpecialItemDetail(g.move->customerID, 132, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!callout) return;
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->AddComponent<ProductDetails>()->ID = 132;
  }
  static engine::GameObject* CalloutFor(const OrderingGuest& g, int id) {
    engine::Transform* body = g.figure->transform();
    for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) return c->gameObject();
    }
    return nullptr;
  }

  // A baked cake `productId` on worktop `i`, worth price and xp.
  void BakedCakeOnWorktop(int i, int productId, int price = 12, int xp = 3) {
    ProductManager* record = WorktopRecord(i);
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = {20, 22};
    Details(i)->isEmpty = false;
  }

  std::shared_ptr<BakeryMissions> missions;
  std::shared_ptr<RecordingSpecials> specials;
};

}  // namespace bakerytest
