// Carrying with a mouse, fed as the desktop window feeds the input layer
// (pointer events that say they come from a mouse): the carried item sits
// under the pointer, so the release is decided where the player points. A
// finger still carries the item above itself, where the finger does not
// hide it. The table: where the pointer is let go, and what becomes of the
// item.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/input/Input.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "scenes/pastastreet/PastaStreetLayout.h"

namespace pastastreettest {
namespace {

using pastastreet::PastaStreetLayout;

class PastaStreetMouseTest;

struct ReleaseCase {
  const char* name;
  // What the pointer picks up: the cooked sauce in pan 0, or the dish on plate 0.
  bool sauce;
  // Where the pointer is let go.
  std::function<engine::Vector3(PastaStreetMouseTest&)> pointer;
  // Checked once the release and what it started are over.
  std::function<void(PastaStreetMouseTest&)> expect;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class PastaStreetMouseTest : public PastaStreetTest, public testing::WithParamInterface<ReleaseCase> {
 public:
  using PastaStreetTest::street;
  // Red pasta on plate 0 and a red sauce cooked in pan 0, with a customer
  // who ordered the dish waiting at the counter.
  void Prepare() {
    WriteLevel(25, 150, 100, {"0,1,90,0,0"});
    Build();
    PlayUntilStarted();
    customer = UntilCustomerWaits(0);
    ASSERT_NE(customer, nullptr);
    touch.Tap("Ingredient0_0");
    touch.Tap("Ingredient1_Raw0");
    sauce = street.kitchen->fryingPan[0]->GetChild(0)->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Cooked0"; }, 160));
    sauceHome = sauce->transform()->position();
  }

  // The dish of plate 0 made with the finger, as any test would.
  void MakeDish() {
    touch.Down("Ingredient1_Cooked0");
    touch.DragToWorld(FingerFor(street.kitchen->slab[0]->position()));
    touch.Up();
    ASSERT_EQ(Plate0()->productID, Products::ITEM_1);
    Step(2, kFrame);
  }

  ProductManager* Plate0() const { return street.plateRecords[0]; }
  engine::GameObject* PlateDish() const { return street.plates[0]->transform()->Find("Item")->gameObject(); }
  // Frames until the hand is empty again (a flight home has landed).
  bool HandEmpties() {
    return PlayUntil([&] { return !street.kitchen->selectedObject; }, 80);
  }

  engine::GameObject* customer = nullptr;
  engine::GameObject* sauce = nullptr;
  engine::Vector3 sauceHome;
};

const ReleaseCase kReleases[] = {
    {"PointerOnThePlateTakesTheSauce", true,
     [](PastaStreetMouseTest& t) { return t.street.kitchen->slab[0]->position(); },
     [](PastaStreetMouseTest& t) {
       EXPECT_EQ(t.Plate0()->productID, Products::ITEM_1) << "poured onto the pasta";
       EXPECT_FALSE(t.street.kitchen->selectedObject);
     }},
    {"PointerOnTheCustomerServesTheDish", false,
     [](PastaStreetMouseTest& t) { return t.customer->transform()->position(); },
     [](PastaStreetMouseTest& t) {
       EXPECT_TRUE(t.street.customerHandler->customerDetails[0]->isServed);
       EXPECT_EQ(t.Plate0()->productID, -1) << "the plate is free again";
       EXPECT_FALSE(t.street.kitchen->selectedObject);
     }},
    {"PointerOnTheBinThrowsTheDishAway", false,
     [](PastaStreetMouseTest& t) { return t.street.dustBin->transform()->position(); },
     [](PastaStreetMouseTest& t) {
       EXPECT_EQ(t.Plate0()->productID, -1) << "thrown away";
       EXPECT_FALSE(t.street.customerHandler->customerDetails[0]->isServed);
       EXPECT_FALSE(t.street.kitchen->selectedObject);
     }},
    {"PointerOnEmptyFloorSendsTheDishHome", false,
     [](PastaStreetMouseTest&) {
       return PastaStreetLayout::ToWorld({1120, 620});
     },
     [](PastaStreetMouseTest& t) {
       ASSERT_TRUE(t.HandEmpties()) << "the dish flies home";
       EXPECT_EQ(t.Plate0()->productID, Products::ITEM_1) << "back on its plate";
       EXPECT_TRUE(t.PlateDish()->activeSelf());
       EXPECT_FALSE(t.street.customerHandler->customerDetails[0]->isServed);
     }},
    {"PointerOverTheStreetWhereNothingIsSendsTheDishHome", false,
     [](PastaStreetMouseTest&) {
       return PastaStreetLayout::ToWorld({355, 110});
     },
     [](PastaStreetMouseTest& t) {
       ASSERT_TRUE(t.HandEmpties()) << "the dish flies home";
       EXPECT_EQ(t.Plate0()->productID, Products::ITEM_1) << "back on its plate";
       EXPECT_TRUE(t.PlateDish()->activeSelf());
       EXPECT_FALSE(t.street.kitchen->itemSelected) << "the plate's dish can be taken again";
     }},
    {"PointerOnEmptyFloorSendsTheSauceHome", true,
     [](PastaStreetMouseTest&) {
       return PastaStreetLayout::ToWorld({1120, 620});
     },
     [](PastaStreetMouseTest& t) {
       ASSERT_TRUE(t.HandEmpties()) << "the sauce flies home";
       EXPECT_EQ(t.sauce->name(), "Ingredient1_Cooked0") << "still the pan's sauce";
       EXPECT_NEAR(t.sauce->transform()->position().x, t.sauceHome.x, 0.01f);
       EXPECT_NEAR(t.sauce->transform()->position().y, t.sauceHome.y, 0.01f);
       EXPECT_EQ(t.Plate0()->productID, -1) << "the plate has only its pasta";
     }},
};

TEST_P(PastaStreetMouseTest, TheReleaseIsDecidedWhereTheMousePoints) {
  const ReleaseCase& c = GetParam();
  Prepare();
  if (!c.sauce) MakeDish();
  KitchenManager& k = *street.kitchen;

  engine::InputDriver& mouse = touch.driver();
  mouse.set_device(engine::PointerDevice::Mouse);
  const engine::Vector3 at = c.pointer(*this);
  touch.Down(c.sauce ? "Ingredient1_Cooked0" : "Plate0");
  ASSERT_TRUE(k.selectedObject) << "picked up";
  touch.DragToWorld(at);
  engine::GameObject* held = k.selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_NEAR(held->transform()->position().x, at.x, 0.02f) << "under the pointer";
  EXPECT_NEAR(held->transform()->position().y, at.y, 0.02f) << "under the pointer";
  touch.Up();
  c.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Mouse, PastaStreetMouseTest, testing::ValuesIn(kReleases),
                         [](const testing::TestParamInfo<ReleaseCase>& p) { return std::string(p.param.name); });

// A finger keeps the item above itself, where the finger does not hide it.
TEST_F(PastaStreetTest, AFingerCarriesTheItemAboveItself) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  touch.Tap("Ingredient1_Raw0");
  GameObject* sauce = street.kitchen->fryingPan[0]->GetChild(0)->gameObject();
  ASSERT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Cooked0"; }, 160));
  const engine::Vector3 finger = PastaStreetLayout::ToWorld({1120, 620});
  touch.Down("Ingredient1_Cooked0");
  touch.DragToWorld(finger);
  const engine::Vector3 held = street.kitchen->selectedObject->transform()->position();
  const float lift = finger.y - FingerFor(finger).y;
  EXPECT_GT(lift, 0.5f);
  EXPECT_NEAR(held.x, finger.x, 0.02f);
  EXPECT_NEAR(held.y, finger.y + lift, 0.02f) << "offsetY pixels above the finger";
  touch.Up();
}

}  // namespace
}  // namespace pastastreettest
