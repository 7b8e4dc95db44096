// The router: which touches reach which kitchen, through the engine's real
// world-touch delivery and ray casts.

#include <gtest/gtest.h>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "state/global/Global.h"

namespace {

using kitchenkit::RecordingKitchen;
using Strings = std::vector<std::string>;

const Strings kFullTouch{"down:Item", "drag:Item", "up:Item"};

class ProductMoverTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    MenuSystem::ResetForTests();
    menus = scene.Object("MenuSystem")->AddComponent<MenuSystem>();
    menus->miniStoreOuterBG = scene.Object("MiniStoreBG");
    menus->miniStoreOuterBG->SetActive(false);
  }
  void TearDown() override {
    MenuSystem::ResetForTests();
    KitchenTest::TearDown();
  }
  // One whole touch on "Item": down, a drag of a few frames, up.
  void TouchItem() {
    touch.Down("Item");
    touch.DragToWorld({0.2f, 0.1f, 0});
    touch.Up();
  }
  MenuSystem* menus = nullptr;
};

// --- The gating table -----------------------------------------------------------------------

enum class Screen { None, OfInstance, OfTarget };

struct GateCase {
  const char* name;
  int street;
  bool miniStore;
  bool fieldSet;      // street 0: the item names the pasta kitchen
  bool instanceLive;  // the street's kitchen is registered
  Screen resultShown;
  bool reachesTarget;
};

class ProductMoverGateTest : public ProductMoverTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ProductMoverGateTest, ForwardsOnlyTouchesThatPassEveryGate) {
  const GateCase& c = GetParam();
  Global::cityID = c.street;
  // On street 0 the handlers run on the item's own kitchen and the result
  // screen is read from the registered instance; the two can differ.
  RecordingKitchen* instance = scene.Object("Instance")->AddComponent<RecordingKitchen>();
  RecordingKitchen* field = scene.Object("FieldKitchen")->AddComponent<RecordingKitchen>();
  instance->result = scene.Object("InstanceResult");
  field->result = scene.Object("FieldResult");
  instance->result->SetActive(c.resultShown == Screen::OfInstance);
  field->result->SetActive(c.resultShown == Screen::OfTarget);
  if (c.instanceLive) TouchKitchens::Register(c.street, instance);
  menus->miniStoreOuterBG->SetActive(c.miniStore);
  scene.Touchable("Item", {0, 0, 0}, nullptr, c.fieldSet ? field : nullptr);

  Step();  // the screen host's own start-up has logged what it logs
  engine::LogCapture log;
  TouchItem();

  RecordingKitchen* target = c.street == 0 ? field : instance;
  RecordingKitchen* other = c.street == 0 ? instance : field;
  EXPECT_EQ(target->calls, c.reachesTarget ? kFullTouch : Strings{});
  EXPECT_TRUE(other->calls.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, ProductMoverGateTest,
    ::testing::Values(
        GateCase{"PastaReachesItsItemsKitchen", 0, false, true, true, Screen::None, true},
        GateCase{"PastaWithoutLiveInstanceStillUsesItsItemsKitchen", 0, false, true, false, Screen::None, true},
        GateCase{"PastaMiniStoreOpen", 0, true, true, true, Screen::None, false},
        GateCase{"PastaItemWithoutKitchen", 0, false, false, true, Screen::None, false},
        GateCase{"PastaResultOfTheInstanceShown", 0, false, true, true, Screen::OfInstance, false},
        // The instance's screen is the one that counts while an instance lives.
        GateCase{"PastaResultOfTheItemsKitchenOnlyIgnored", 0, false, true, true, Screen::OfTarget, true},
        GateCase{"PastaResultOfItemsKitchenWithoutInstance", 0, false, true, false, Screen::OfTarget, false},
        GateCase{"PizzaReachesItsInstance", 1, false, false, true, Screen::None, true},
        GateCase{"DonutReachesItsInstance", 20, false, false, true, Screen::None, true},
        GateCase{"FestivalTruckReachesItsInstance", 24, false, false, true, Screen::None, true},
        GateCase{"StreetWithoutLiveKitchen", 5, false, false, false, Screen::None, false},
        GateCase{"StreetMiniStoreOpen", 7, true, false, true, Screen::None, false},
        GateCase{"StreetResultShown", 12, false, false, true, Screen::OfInstance, false},
        GateCase{"Street21", 21, false, true, true, Screen::None, false},
        GateCase{"Street23", 23, false, true, true, Screen::None, false},
        GateCase{"Nowhere25", 25, false, true, true, Screen::None, false},
        GateCase{"Negative", -1, false, true, true, Screen::None, false}),
    [](const ::testing::TestParamInfo<GateCase>& row) { return std::string(row.param.name); });

TEST(TouchKitchensTest, RegistersOnlyDispatchedStreetsAndUnregistersOnlyItsOwnEntry) {
  TouchKitchens::ResetForTests();
  RecordingKitchen a, b;
  EXPECT_FALSE(TouchKitchens::Register(21, &a));
  EXPECT_FALSE(TouchKitchens::Register(25, &a));
  EXPECT_EQ(TouchKitchens::Find(21), nullptr);
  ASSERT_TRUE(TouchKitchens::Register(3, &a));
  TouchKitchens::Register(3, &b);    // a newer scene's kitchen replaces the old
  TouchKitchens::Unregister(3, &a);  // the old one leaving must not remove it
  EXPECT_EQ(TouchKitchens::Find(3), &b);
  TouchKitchens::Unregister(3, &b);
  EXPECT_EQ(TouchKitchens::Find(3), nullptr);
  TouchKitchens::ResetForTests();
}

// --- Forwarding through real colliders ----------------------------------------------------

TEST_F(ProductMoverTest, TouchReachesKitchenOnlyFromItemsWithTheRouterAndTheKitchenSeesWhatIsUnderTheFinger) {
  Global::cityID = 4;
  RecordingKitchen* kitchen = AddKitchen(4);
  scene.Touchable("Item", {0, 0, 0});
  scene.Object("Plate", {3, 0, 0})->AddComponent<engine::BoxCollider>();  // a target without a router

  touch.Down("Plate");  // the engine presses the plate, which has no router
  touch.Up();
  EXPECT_TRUE(kitchen->calls.empty());

  touch.Down("Item");
  touch.DragTo("Plate");
  touch.Up();
  // The drag and release are routed from the item the touch began on, while
  // the kitchen's own ray finds the plate under the finger.
  EXPECT_EQ(kitchen->calls, (Strings{"down:Item", "drag:Plate", "up:Plate"}));
}

TEST_F(ProductMoverTest, KitchenRayLooksPastTheHeldItem) {
  Global::cityID = 4;
  RecordingKitchen* kitchen = AddKitchen(4);
  scene.Object("Plate", {0, 0, 1})->AddComponent<engine::BoxCollider>();
  engine::GameObject* item = scene.Touchable("Item", {0, 0, 0});
  scene.Children(item, {"Layer"});  // the held item's tree is skipped whole
  item->transform()->GetChild(0)->gameObject()->AddComponent<engine::BoxCollider>();
  kitchen->held = item;

  touch.Down("Item");
  touch.Up();
  EXPECT_EQ(kitchen->calls, (Strings{"down:Plate", "up:Plate"}));
  EXPECT_EQ(KitchenPointerRay::HitAt({5, 5}), nullptr);
}

TEST_F(ProductMoverTest, ResultScreenShownMidTouchDropsTheRestOfThatTouch) {
  Global::cityID = 0;
  RecordingKitchen* kitchen = AddKitchen(0);
  kitchen->result = scene.Object("Result");
  kitchen->result->SetActive(false);
  scene.Touchable("Item", {0, 0, 0}, nullptr, kitchen);

  touch.Down("Item");
  kitchen->result->SetActive(true);
  touch.Hold(2);
  touch.Up();
  EXPECT_EQ(kitchen->calls, (Strings{"down:Item"}));
}

TEST_F(ProductMoverTest, MiniStoreOpenedMidTouchDropsTheRestAndEachPhaseFollowsTheStreetAtThatMoment) {
  RecordingKitchen* pizza = AddKitchen(1, "Pizza");
  RecordingKitchen* truck = AddKitchen(24, "Truck");
  scene.Touchable("Item", {0, 0, 0});

  Global::cityID = 1;
  touch.Down("Item");
  Global::cityID = 24;
  touch.Up();
  EXPECT_EQ(pizza->calls, (Strings{"down:Item"}));
  EXPECT_EQ(truck->calls, (Strings{"up:Item"}));

  touch.Down("Item");
  menus->miniStoreOuterBG->SetActive(true);
  touch.Up();
  EXPECT_EQ(truck->calls, (Strings{"up:Item", "down:Item"}));
}

TEST_F(ProductMoverTest, DestroyedKitchenReferenceDropsTouchesOnThePastaStreet) {
  RecordingKitchen* kitchen = AddKitchen(0);
  scene.Touchable("Item", {0, 0, 0}, nullptr, kitchen);
  TouchKitchens::Unregister(0, kitchen);
  engine::Destroy(kitchen->gameObject());
  Step();
  TouchItem();  // no crash, nothing to record into
  SUCCEED();
}

}  // namespace
