// The bot's reading of the ice-cream street, against the built scene
// "City10" (the kitchen does not set the stations up outside a level: they
// are put in each state by hand, as the kitchen and its makers show them):
// for a customer's order it picks the gesture a quick player picks, found
// under the names the scene gives its stations, and the gesture each lesson
// step of the first level asks for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/icecreamstreet/IcecreamStreet.h"

namespace {

using autoplaytest::Say;
using engine::GameObject;
using LessonStep = InGameBoardingIDs;

constexpr int kLSp = 372, kL = 373, kR = 374, kRSp = 375, kSpearmint = 376;

using autoplaytest::Named;

class IcecreamReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = icecreamstreet::kStreet;
    Global::isGamePlayState = true;
    ice = icecreamstreet::BuildIcecreamStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with level 0 bought:
    // the lavender and raspberry slots, the sour patch, the toffee popcorn.
    ice.sourPatch[0]->SetActive(true);
    ice.toffeePopcorn[0]->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    IcecreamKitchenManager::ResetForTests();
    IceCreamMaker::ResetForTests();
    CandyFlossMaker::ResetForTests();
  }

  GameObject* Holder(int slot) { return ice.slotItems[static_cast<size_t>(slot)]->gameObject(); }
  // A cone standing in `slot`; `look` the ice cream's height in it (0: none
  // poured yet), `melted` its melted picture.
  void Cone(int slot, float look = 0, bool melted = false) {
    Named(Holder(slot), "WaffleCone")->SetActive(true);
    if (look <= 0) return;
    GameObject* iceCream = Named(Holder(slot), "IceCream");
    iceCream->SetActive(true);
    iceCream->transform()->set_localScale({0.6f, look, 1});
    if (melted) iceCream->GetComponent<engine::SpriteRenderer>()->set_sprite(ice.overflowIcecreamSprites[0]);
  }
  void Topping(int slot, const char* layer) { Named(Holder(slot), layer)->SetActive(true); }
  void Pouring(int slot) {
    ice.iccreammakerOn[static_cast<size_t>(slot)]->set_enabled(true);
    ice.iccreammakerOff[static_cast<size_t>(slot)]->set_enabled(false);
  }
  void FlossMade(int cone) { ice.candyFlossCone[static_cast<size_t>(cone)]->SetActive(true); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(Products::Cakepop);
    c.customers.push_back({ice.customers[0], std::move(wants), 1.0f});
    return c;
  }
  icecreamstreet::IcecreamStreet ice;
};

constexpr float kPouringLook = 0.3f;
constexpr float kReadyLook = 0.593f;

TEST_F(IcecreamReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"an ice cream from nothing: candy floss", {kL}, [] {}, "tap CandyFlossMaker"},
      {"the floss spinning: nothing to do",
       {kL},
       [this] { ice.candyFlossMaker->candyFlossRedLight->SetActive(true); },
       "none"},
      {"a cone made: into the flavour's slot",
       {kR},
       [this] { FlossMade(1); },
       "drag CandyFlawsCone_1_Floss (CandyFlawsCone_1) -> Slot2"},
      {"a cone in the slot: the nozzle on", {kL}, [this] { Cone(0); }, "tap IceCreamMaker"},
      {"pouring: nothing to do",
       {kL},
       [this] {
         Cone(0, kPouringLook);
         Pouring(0);
       },
       "none"},
      {"ready and still pouring: the nozzle off first",
       {kL},
       [this] {
         Cone(0, kReadyLook);
         Pouring(0);
       },
       "tap IceCreamMaker"},
      {"ready, its sour patch missing",
       {kLSp},
       [this] { Cone(0, kReadyLook); },
       "drag SourPatch_0 (SourPatchStation) -> Slot1"},
      {"a finished ice cream: to the customer",
       {kRSp},
       [this] {
         Cone(1, kReadyLook);
         Topping(1, "SourPatch");
       },
       "drag Slot2 (IcecreamMachine) -> Customer1"},
      {"a topped ice cream is not served as a plain one: the slot is freed",
       {kL},
       [this] {
         Cone(0, kReadyLook);
         Topping(0, "ToffeePopcorn");
       },
       "drag Slot1 (IcecreamMachine) -> DustBin"},
      {"a melted ice cream: into the bin first",
       {kR},
       [this] { Cone(0, 0.85f, true); },
       "drag Slot1 (IcecreamMachine) -> DustBin"},
      {"a smoothie: its dispenser on",
       {kSpearmint},
       [this] { ice.smothitransform[0]->gameObject()->SetActive(true); },
       "tap Main Bevrage DispenserMachine0"},
      {"a smoothie ready",
       {kSpearmint},
       [this] { autoplaytest::DrinkReady(ice.smoothieGlasses[0]); },
       "drag Main Beverage (Main Bevrage DispenserMachine0) -> Customer1"},
      {"cake pops on the tray: the tray gives one",
       {Products::Cakepop},
       [this] { autoplaytest::TrayStocked(ice.specialItem2->GetComponent<engine::BoxCollider>(), ice.cakePops[0]); },
       "drag CakePop Parent (CakePopStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::ChooseOn(icecreamstreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// The first level's lesson builds a lavender ice cream with sour patch in
// the first slot; each step that asks for a gesture asks for the one its
// hand shows, the others are read and tapped on.
TEST_F(IcecreamReaderTest, EachLessonStepOfTheFirstLevelAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::WelcomeToTheFloatingIslands, [] {}, "asks nothing"},
      {LessonStep::TapOnTheCandyFlossIceCreamMaker, [] {}, "tap CandyFlossMaker"},
      {LessonStep::WaitForCandyFloss, [] {}, "asks nothing"},
      {LessonStep::TapOnCandyFlossWafer, [this] { FlossMade(0); },
       "drag CandyFlawsCone_0_Floss (CandyFlawsCone_0) -> Slot1"},
      {LessonStep::TapOnTheIceCreamMakerButtonStart, [this] { Cone(0); }, "tap IceCreamMaker"},
      {LessonStep::TapOnTheIceCreamMakerButtonStop,
       [this] {
         Cone(0, kReadyLook);
         Pouring(0);
       },
       "tap IceCreamMaker"},
      {LessonStep::ShowIceCreamOverflowMsg, [] {}, "asks nothing"},
      {LessonStep::PickTheSourPatch, [this] { Cone(0, kReadyLook); }, "drag SourPatch_0 (SourPatchStation) -> Slot1"},
      {LessonStep::ServeIceCreamToCustomer,
       [this] {
         Cone(0, kReadyLook);
         Topping(0, "SourPatch");
       },
       "drag Slot1 (IcecreamMachine) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::LessonOn(icecreamstreet::kStreet, c.step, Wanting({kLSp})), c.gesture);
  }
}

}  // namespace
