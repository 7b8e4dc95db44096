// The bot's reading of the waffle street, against the built scene "City9"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its waffle maker show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations, and the gesture each lesson step asks for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/wafflestreet/WaffleStreet.h"

namespace {

using autoplaytest::ChooseOn;
using autoplaytest::LessonOn;
using engine::GameObject;
using LessonStep = InGameBoardingIDs;

using autoplaytest::Named;

// Waffle with chocolate syrup, the same with banana, ice cream with blueberry
// syrup; the hot chocolate, the vanilla milkshake, the cupcake.
constexpr int kWChs = 272, kWChsB = 273, kIBs = 312, kWaffleHotChocolate = 368, kVanilla = 369, kCupCake = 371;

class WaffleReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = wafflestreet::kStreet;
    Global::isGamePlayState = true;
    waffle = wafflestreet::BuildWaffleStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the places unlocked and bare, the slab empty, the maker
    // idle with an empty stack.
    for (GameObject* lock : waffle.slabLock) lock->SetActive(false);
    for (auto* list : {&waffle.banana, &waffle.strawberry, &waffle.chocolateSyrup, &waffle.mappleSyrup,
                       &waffle.blueberrySyrup, &waffle.icecream, &waffle.vanilaMilkShake})
      (*list)[0]->SetActive(true);
    waffle.plateChunk[0][0]->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    WaffleKitchenManager::ResetForTests();
    WaffleMaker::ResetForTests();
  }

  // A plate laid on place `place` with the layers shown, as the kitchen lays it.
  void Lay(int place, const std::vector<const char*>& layers) {
    GameObject* item = waffle.plateItems[static_cast<size_t>(place)]->gameObject();
    auto* look = item->GetComponent<engine::SpriteRenderer>();
    look->set_sprite(waffle.plateSprites[0]);
    look->set_enabled(true);
    for (const char* layer : layers) Named(item, layer)->SetActive(true);
  }
  void OnSlab(const std::vector<const char*>& layers) {
    for (const char* layer : layers) Named(waffle.WaffleSlab, layer)->SetActive(true);
  }
  // A batch of two on the maker's stack, the upper one touchable.
  void Batch() {
    for (int i = 0; i < 2; ++i) waffle.waffleStack[static_cast<size_t>(i)]->SetActive(true);
    waffle.waffleStack[1]->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }
  void Cooking() { waffle.waffleMaker->waffleRedLight->SetActive(true); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kCupCake);
    c.customers.push_back({waffle.customers[0], std::move(wants), 1.0f});
    return c;
  }

  wafflestreet::WaffleStreet waffle;
};

TEST_F(WaffleReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a waffle dish from nothing: a plate first", {kWChs}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, no waffle: the maker on", {kWChs}, [this] { Lay(0, {}); }, "tap WaffleMaker"},
      {"the maker cooking: nothing to do",
       {kWChs},
       [this] {
         Lay(0, {});
         Cooking();
       },
       "none"},
      {"a batch stacked: its top waffle onto the slab",
       {kWChs},
       [this] {
         Lay(0, {});
         Batch();
       },
       "drag Waffle_1 (WaffleStack) -> WaffleSlab"},
      {"the waffle on the slab: its syrup",
       {kWChs},
       [this] {
         Lay(1, {});
         OnSlab({"W"});
       },
       "drag ChocolateSyrup_0 (ChocolateSyrupTray) -> WaffleSlab"},
      {"the slab's dish done: onto the laid plate",
       {kWChs},
       [this] {
         Lay(1, {});
         OnSlab({"W", "Chs"});
       },
       "drag WaffleSlab (Kitchen) -> Plate2"},
      {"a plated dish done: to the customer",
       {kWChs},
       [this] {
         Lay(2, {"W", "Chs"});
       },
       "drag Plate3 (Plates) -> Customer1"},
      {"a banana dish: the fruit on the plate first",
       {kWChsB},
       [this] { Lay(0, {}); },
       "drag Banana_0 (BananaTray) -> Plate1"},
      {"the dish plated without its banana: the banana after it",
       {kWChsB},
       [this] {
         Lay(0, {"W", "Chs"});
       },
       "drag Banana_0 (BananaTray) -> Plate1"},
      {"an ice-cream dish: a scoop on the slab, no waffle", {kIBs}, [this] { Lay(0, {}); }, "tap IceCream_0"},
      {"a slab dish nobody wants: into the bin",
       {kWChs},
       [this] {
         Lay(0, {});
         OnSlab({"W", "Ms"});
       },
       "drag WaffleSlab (Kitchen) -> DustBin"},
      {"hot chocolate ready",
       {kWaffleHotChocolate},
       [this] { autoplaytest::DrinkReady(waffle.redVelvetCups[0]); },
       "drag Main Beverage (RedVelvetMachine0) -> Customer1"},
      {"a vanilla milkshake off its stand",
       {kVanilla},
       [] {},
       "drag VanilaMilkShake_0 (VanillaThickShakeTray) -> Customer1"},
      {"cupcakes on the tray: the tray gives one",
       {kCupCake},
       [this] { autoplaytest::TrayStocked(waffle.cupcakeTray, waffle.cupcakePieces[0]); },
       "drag SpecialItem Parent (CupcakeStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(ChooseOn(wafflestreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// The lessons each ask for one gesture, the one their hand shows; the steps
// that only tell (or wait for the maker) are read and tapped on.
TEST_F(WaffleReaderTest, EachLessonStepAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::FirstCustomerInWaffleStreet, [] {}, "asks nothing"},
      {LessonStep::TapOnWaffleMaker, [] {}, "tap WaffleMaker"},
      {LessonStep::WaitForWaffleToCook, [this] { Cooking(); }, "asks nothing"},
      {LessonStep::DragWaffleToTable, [this] { Batch(); }, "drag Waffle_1 (WaffleStack) -> WaffleSlab"},
      {LessonStep::DragChocolateSyrup, [this] { OnSlab({"W"}); },
       "drag ChocolateSyrup_0 (ChocolateSyrupTray) -> WaffleSlab"},
      {LessonStep::WaffleIsReady, [] {}, "asks nothing"},
      {LessonStep::TapOnWafflePlate,
       [this] {
         OnSlab({"W", "Chs"});
       },
       "tap PlateChunk_0"},
      {LessonStep::DragWaffleToPlate,
       [this] {
         OnSlab({"W", "Chs"});
         Lay(0, {});
       },
       "drag WaffleSlab (Kitchen) -> Plate1"},
      {LessonStep::ServeWaffleToCustomer,
       [this] {
         Lay(0, {"W", "Chs"});
       },
       "drag Plate1 (Plates) -> Customer1"},
      {LessonStep::TapOnIceCreamAgain, [] {}, "tap IceCream_0"},
      {LessonStep::DragBlueberrySyrup, [this] { OnSlab({"I"}); },
       "drag BlueberrySyrup_0 (BlueberrySyrupTray) -> WaffleSlab"},
      {LessonStep::DomePlate, [] {}, "asks nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(LessonOn(wafflestreet::kStreet, c.step, Wanting({kWChs})), c.gesture);
  }
}

}  // namespace
