// The bot's reading of the oriental street, against the built scene "City6"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its appliances show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/orientalstreet/OrientalStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

constexpr int kT = 189, kS = 191, kTB = 193, kTSgN = 201, kGreenTea = 213, kDumpling = 214, kPudding = 215;

class OrientalReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = orientalstreet::kStreet;
    Global::isGamePlayState = true;
    oriental = orientalstreet::BuildOrientalStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought and steak and soy gravy unlocked.
    autoplaytest::ShowPanStreetAtLevelZero(
        oriental, {&oriental.bokChoy, &oriental.soyGravy, &oriental.noodles, &oriental.appetizerRaw});
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    AsianKitchenManager::ResetForTests();
  }

  // A plate laid out with the dish's layers ("T", "B", ...) shown: its
  // dish holder drawn with the stock's picture, as the kitchen lays it.
  GameObject* Lay(int plate, const std::vector<const char*>& layers) {
    return autoplaytest::LayPlate(oriental.slab[static_cast<size_t>(plate)], oriental.plateSprites[0], layers);
  }
  // What lies on pan `pan` (or warmer place `place`), under the name the pan gives it.
  void OnPan(int pan, const std::string& name) {
    autoplaytest::LiesOn(oriental.fryingPan[static_cast<size_t>(pan)], name);
  }
  void InWarmer(int place, const std::string& name) {
    autoplaytest::LiesOn(oriental.storage[static_cast<size_t>(place)], name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kPudding, oriental.customers[0], std::move(wants));
  }

  std::string Choose(const autoplay::Counter& counter) {
    return autoplaytest::ChooseOn(orientalstreet::kStreet, counter);
  }

  orientalstreet::OrientalStreet oriental;
};

TEST_F(OrientalReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"tofu from nothing: a plate from the stock", {kT}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing frying: tofu on a pan", {kT}, [this] { Lay(0, {}); }, "tap Ingredient_Tofu_Raw_0"},
      {"steak wanted: the steak's own stock", {kS}, [this] { Lay(0, {}); }, "tap Ingredient_Steak_Raw_0"},
      {"the tofu still frying: nothing to do",
       {kT},
       [this] {
         Lay(0, {});
         OnPan(0, "Tofu_Raw_0Cooking");
       },
       "none"},
      {"a fried tofu on its pan: onto the plate",
       {kT},
       [this] {
         Lay(1, {});
         OnPan(2, "Tofu");
       },
       "drag Tofu (Pan2) -> Plate2"},
      {"one kept warm: from the warmer onto the plate",
       {kT},
       [this] {
         Lay(0, {});
         InWarmer(1, "Tofu");
       },
       "drag Tofu (Storage1) -> Plate1"},
      {"the tofu on the plate, the bok choy missing",
       {kTB},
       [this] { Lay(0, {"T"}); },
       "drag BokChoy_0 (BokChoyTray) -> Plate1"},
      {"the sides in their order: soy gravy before noodles",
       {kTSgN},
       [this] { Lay(0, {"T"}); },
       "drag SoyGravy_0 (SoyGravyTray) -> Plate1"},
      {"the last side",
       {kTSgN},
       [this] {
         Lay(0, {"T", "Sg"});
       },
       "drag Noodles_0 (NoodlesTray) -> Plate1"},
      {"a plate with the wrong protein is not built on: a fresh plate",
       {kT},
       [this] { Lay(0, {"S"}); },
       "tap PlateChunk_0"},
      {"a finished dish: to the customer", {kT}, [this] { Lay(2, {"T"}); }, "drag Item (Plate3) -> Customer1"},
      {"a burnt tofu: into the bin first",
       {kT},
       [this] { OnPan(1, "Tofu_Burnt"); },
       "drag Tofu_Burnt (Pan1) -> DustBin"},
      {"green tea ready",
       {kGreenTea},
       [this] { autoplaytest::DrinkReady(oriental.greenTeaGlasses[0]); },
       "drag Main Beverage (GreenTeaMachine0) -> Customer1"},
      {"dumplings wanted, none ready: the stew pot starts", {kDumpling}, [] {}, "tap Appetizer_Raw"},
      {"dumplings ready",
       {kDumpling},
       [this] { autoplaytest::PortionReady(oriental.dumplingPieces[0]); },
       "drag AppetizerPiece0 (DumplingPlate0) -> Customer1"},
      {"pudding on the tray: the tray gives one",
       {kPudding},
       [this] { autoplaytest::TrayStocked(oriental.puddingTray, oriental.puddingPieces[0]); },
       "drag SpecialItem Parent (PuddingStation) -> Customer1"},
  };
  // Each case on a fresh street.
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) { return Choose(Wanting(std::move(wants))); });
}

// A protein dragged over an empty plate place leaves the place's picture on
// its dish holder: the place looks laid and takes nothing. The tofu used to be
// dragged onto such places, one after the other, until the customer left.
TEST_F(OrientalReaderTest, ProteinsThatDidNotStayOnPlatesThatLookLaidAreFollowedByAFreshPlate) {
  for (size_t i = 2; i < oriental.slab.size(); ++i) oriental.slab[i]->gameObject()->SetActive(false);
  // The places' pictures, not plates laid.
  Lay(0, {});
  Lay(1, {});
  OnPan(0, "Tofu");
  auto reader = autoplay::ReaderFor(orientalstreet::kStreet);
  ASSERT_NE(reader, nullptr);
  const autoplay::Counter counter = Wanting({kT});
  auto next = [&](const autoplay::Counter& c) {
    reader->See();
    const autoplay::Gesture g = reader->Choose(c);
    if (g.kind == autoplay::Gesture::Tap) return "tap " + g.item->name();
    if (g.kind == autoplay::Gesture::Drag) return g.item->name() + " -> " + g.onto->name();
    return std::string("none");
  };
  // Each time the tofu flies home: the plate shows no protein.
  EXPECT_EQ(next(counter), "Tofu -> Plate1");
  EXPECT_EQ(next(counter), "Tofu -> Plate2");
  EXPECT_EQ(next(counter), "tap PlateChunk_0");
  // The stock laid a plate on one of them: the tofu is tried again.
  EXPECT_EQ(next(counter), "Tofu -> Plate1");
  // Once the tofu is on the plate, the plate is built on as before.
  Lay(0, {"T"});
  EXPECT_EQ(next(Wanting({kTB})), "BokChoy_0 -> Plate1");
}

TEST_F(OrientalReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  Lay(0, {"T"});
  EXPECT_EQ(Choose(autoplay::SeeCounter(kPudding)), "none");
}

// The street teaches its first dishes by no lesson: a new player who follows
// the lessons learns them from the order, and a tap is taught when its box
// shows what the waiting order shows (the raw tofu for a tofu order, the
// plate stack for a dish on a plate), never a station no order shows, nor a
// drag. The bot used to count every such tap as untaught.
TEST_F(OrientalReaderTest, ATapIsShownByTheOrderWhenItsBoxShowsTheOrdersFoodOrPlate) {
  EXPECT_TRUE(autoplay::LearnedFromTheOrders(orientalstreet::kStreet));
  EXPECT_FALSE(autoplay::LearnedFromTheOrders(0)) << "the pasta street's lessons teach it";
  EXPECT_FALSE(autoplay::LearnedFromTheOrders(12)) << "the alpine street's lessons teach it";
  GameObject* customer = oriental.customers[0];
  customer->SetActive(true);
  // The callouts as the order builder draws them: a tofu on its plate, a green tea.
  GameObject* tofuDish = GameObject::Create(std::to_string(kT), customer->transform());
  tofuDish->AddComponent<engine::SpriteRenderer>()->set_sprite(oriental.plateSprites[0]);
  GameObject::Create("T", tofuDish->transform())
      ->AddComponent<engine::SpriteRenderer>()
      ->set_sprite(oriental.tofuSprites[0]);
  GameObject* tea = GameObject::Create(std::to_string(kGreenTea), customer->transform());
  tea->AddComponent<engine::SpriteRenderer>()->set_sprite(oriental.greenTeaDeliverySprite[0]);
  tea->SetActive(false);

  std::unique_ptr<autoplay::StationReader> reader = autoplay::ReaderFor(orientalstreet::kStreet);
  const autoplay::Counter tofuOrder = Wanting({kT});
  reader->See();
  const autoplay::Gesture stack = reader->Choose(tofuOrder);
  ASSERT_EQ(autoplaytest::Say(stack), "tap PlateChunk_0");
  EXPECT_TRUE(autoplay::ShownByTheOrder(stack, tofuOrder)) << "the stack shows the order's plate";
  Lay(0, {});
  reader->See();
  const autoplay::Gesture box = reader->Choose(tofuOrder);
  ASSERT_EQ(autoplaytest::Say(box), "tap Ingredient_Tofu_Raw_0");
  EXPECT_TRUE(autoplay::ShownByTheOrder(box, tofuOrder)) << "the box shows the order's tofu, raw";
  EXPECT_FALSE(autoplay::ShownByTheOrder(autoplay::TapOn(oriental.dustbin, "bin"), tofuOrder));
  EXPECT_FALSE(autoplay::ShownByTheOrder(autoplay::DragTo(box.item, customer, "drag"), tofuOrder));

  // A green tea in a glass: neither the tofu box nor the plate stack is in its picture.
  tofuDish->SetActive(false);
  tea->SetActive(true);
  const autoplay::Counter teaOrder = Wanting({kGreenTea});
  EXPECT_FALSE(autoplay::ShownByTheOrder(box, teaOrder));
  EXPECT_FALSE(autoplay::ShownByTheOrder(stack, teaOrder));
}

}  // namespace
