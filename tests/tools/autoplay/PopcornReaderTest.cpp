// The bot's reading of the popcorn street, against the built scene "City20"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its popcorn maker show them): for a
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
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/popcornstreet/PopcornStreet.h"

namespace {

using autoplaytest::ChooseOn;
using autoplaytest::LessonOn;
using engine::GameObject;
using LessonStep = InGameBoardingIDs;

using autoplaytest::Named;

// Popcorn with lime syrup, the same with pretzel; popcorn with blueberry
// syrup; the cola, the menthe ice cream, the brownie.
constexpr int kRA = 770, kRAS = 771, kRC = 778, kPopcornCola = 842, kMenthe = 843, kBrownie = 845;

class PopcornReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = popcornstreet::kStreet;
    Global::isGamePlayState = true;
    popcorn = popcornstreet::BuildPopcornStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the places unlocked and bare, the slab empty, the maker
    // idle with its first bowl empty, the lime syrup, the pretzel and the
    // menthe ice cream at level 0.
    for (GameObject* lock : popcorn.slabLock) lock->SetActive(false);
    for (auto* chunks : {&popcorn.limeSugarChunk, &popcorn.pretzelChunk, &popcorn.mentheIceCreamChunk})
      for (GameObject* go : (*chunks)[0]) go->SetActive(true);
    popcorn.plateChunk[0][0]->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    PopcornKitchenManager::ResetForTests();
    PopcornMaker::ResetForTests();
  }

  // A bag laid on place `place` with the layers shown, as the kitchen lays it.
  void Lay(int place, const std::vector<const char*>& layers) {
    GameObject* item = popcorn.plateItems[static_cast<size_t>(place)]->gameObject();
    auto* look = item->GetComponent<engine::SpriteRenderer>();
    look->set_sprite(popcorn.popcornMaker->popcornBowlSprite[0]);
    look->set_enabled(true);
    for (const char* layer : layers) Named(item, layer)->SetActive(true);
  }
  void OnSlab(const std::vector<const char*>& layers) {
    for (const char* layer : layers) Named(popcorn.popcornMixSlab, layer)->SetActive(true);
  }
  // The maker's first bowl filled, ready to take.
  void Popped() {
    GameObject* bowl = popcorn.popcornBowls[0];
    bowl->GetComponent<engine::BoxCollider>()->set_enabled(true);
    bowl->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  void Cooking() { popcorn.popcornMaker->popcornRedLight->SetActive(true); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kBrownie);
    c.customers.push_back({popcorn.customers[0], std::move(wants), 1.0f});
    return c;
  }

  popcornstreet::PopcornStreet popcorn;
};

TEST_F(PopcornReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a bucket from nothing: a bag first", {kRA}, [] {}, "tap PlateChunk_0"},
      {"a bag laid, no popcorn: the maker on", {kRA}, [this] { Lay(0, {}); }, "tap PopcornMaker"},
      {"the maker cooking: nothing to do",
       {kRA},
       [this] {
         Lay(0, {});
         Cooking();
       },
       "none"},
      {"a bowl popped: onto the slab",
       {kRA},
       [this] {
         Lay(0, {});
         Popped();
       },
       "drag PopcornBowl_0 (PopcornBowls) -> PopcornMixSlab"},
      {"the popcorn on the slab: its syrup from the bottle",
       {kRA},
       [this] {
         Lay(1, {});
         OnSlab({"PlainPopcorn"});
       },
       "drag LimeSugarSyrupPicker_0 (LimeSugarSyrup_0) -> PopcornMixSlab"},
      {"the slab mixed: into the laid bag",
       {kRA},
       [this] {
         Lay(1, {});
         OnSlab({"PlainPopcorn", "LimeCorn"});
       },
       "drag PopcornMixSlab (Kitchen) -> Plate2"},
      {"a bucket done: to the customer",
       {kRA},
       [this] {
         Lay(2, {"PlainPopcorn", "LimeCorn"});
       },
       "drag Plate3 (Plates) -> Customer1"},
      {"a pretzel bucket: the popcorn before the topping", {kRAS}, [this] { Lay(0, {}); }, "tap PopcornMaker"},
      {"the bucket filled without its pretzel: the pretzel over it",
       {kRAS},
       [this] {
         Lay(0, {"PlainPopcorn", "LimeCorn"});
       },
       "drag PretzelPicker_0 (PretzelStation) -> Plate1"},
      {"a slab nobody wants: into the bin",
       {kRC},
       [this] {
         Lay(0, {});
         OnSlab({"PlainPopcorn", "LimeCorn"});
       },
       "drag PopcornMixSlab (Kitchen) -> DustBin"},
      {"cola ready",
       {kPopcornCola},
       [this] { autoplaytest::DrinkReady(popcorn.colaCups[0]); },
       "drag Main Beverage (ColaMachine0) -> Customer1"},
      {"a menthe ice cream off its stand",
       {kMenthe},
       [] {},
       "drag MentheIceCreamPicker_0 (MentheIceCreamStation) -> Customer1"},
      {"brownies on the tray: the tray gives one",
       {kBrownie},
       [this] { autoplaytest::TrayStocked(popcorn.caramelPopcornBrownieTray, popcorn.browniePieces[0]); },
       "drag SpecialItemParent (CaramelPopcornBrownieStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(ChooseOn(popcornstreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// The lessons each ask for one gesture, the one their hand shows; the steps
// that only tell are read and tapped on.
TEST_F(PopcornReaderTest, EachLessonStepAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::popcornLv1FirstCustomer, [] {}, "asks nothing"},
      {LessonStep::popcornTapOnPopcornMaker, [] {}, "tap PopcornMaker"},
      {LessonStep::popcornDragPopcornToBowl, [this] { Popped(); },
       "drag PopcornBowl_0 (PopcornBowls) -> PopcornMixSlab"},
      {LessonStep::popcornDragLimeSugarSyrup, [this] { OnSlab({"PlainPopcorn"}); },
       "drag LimeSugarSyrupPicker_0 (LimeSugarSyrup_0) -> PopcornMixSlab"},
      {LessonStep::popcornTapOnPopcornPlate,
       [this] {
         OnSlab({"PlainPopcorn", "LimeCorn"});
       },
       "tap PlateChunk_0"},
      {LessonStep::popcornDragPopcornToBucket,
       [this] {
         OnSlab({"PlainPopcorn", "LimeCorn"});
         Lay(0, {});
       },
       "drag PopcornMixSlab (Kitchen) -> Plate1"},
      {LessonStep::popcornAddToppingOnPopcorn, [] {}, "asks nothing"},
      {LessonStep::popcornDragPretzelToBucket,
       [this] {
         Lay(0, {"PlainPopcorn", "LimeCorn"});
       },
       "drag PretzelPicker_0 (PretzelStation) -> Plate1"},
      {LessonStep::popcornServerToCustomer,
       [this] {
         Lay(0, {"PlainPopcorn", "LimeCorn", "Pretzel"});
       },
       "drag Plate1 (Plates) -> Customer1"},
      {LessonStep::popcornPopcornWarmerPlate, [] {}, "asks nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(LessonOn(popcornstreet::kStreet, c.step, Wanting({kRAS})), c.gesture);
  }
}

}  // namespace
