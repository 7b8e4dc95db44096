// The bot's reading of the barbecue street, against the built scene "City7"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its appliances show them): for a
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
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "scenes/bbqstreet/BBQStreet.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"

namespace {

using engine::GameObject;
using LessonStep = InGameBoardingIDs;

using autoplaytest::Child;
using autoplaytest::Collider;
using autoplaytest::Drawn;
using autoplaytest::Named;

constexpr int kPc = 216, kMp = 217, kRb = 220, kPcGc = 222, kMpHp = 225, kCottonCandy = 243, kPie = 240;
constexpr const char* kPlateFoods[] = {"PorkChops", "GrilledCorn", "GrilledZucchini", "Bread"};
constexpr const char* kTrayFoods[] = {"MashedPotato", "HushPuppies", "BakedBeans", "Bread"};

class BBQReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = bbqstreet::kStreet;
    Global::isGamePlayState = true;
    bbq = bbqstreet::BuildBBQStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the places unlocked and bare, the grills empty.
    for (engine::Transform* place : bbq.slab) {
      Child(place->gameObject(), 1)->SetActive(false);  // the lock
      GameObject* item = Child(place->gameObject(), 0);
      item->SetActive(false);
      for (const char* food : kPlateFoods) Named(item, food)->SetActive(false);
    }
    for (engine::Transform* tray : bbq.tray) {
      Child(tray->gameObject(), 1)->SetActive(false);
      GameObject* item = Child(tray->gameObject(), 0);
      for (const char* food : kTrayFoods) Named(item, food)->SetActive(false);
    }
    for (auto* list : {&bbq.porkChopsRaw, &bbq.mashedPotato, &bbq.hushPuppies, &bbq.bakedBeans, &bbq.bread,
                       &bbq.grilledCorn, &bbq.grilledZuchhini, &bbq.cottonCandy})
      (*list)[0]->SetActive(true);
    for (engine::Transform* grill : bbq.fryingPan) grill->gameObject()->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BBQKitchenManager::ResetForTests();
  }

  // A plate laid on place `place` with the foods shown, as the kitchen lays it.
  void Lay(int place, const std::vector<const char*>& foods) {
    GameObject* item = Child(bbq.slab[static_cast<size_t>(place)]->gameObject(), 0);
    item->SetActive(true);
    Drawn(item, true);
    for (const char* food : foods) Named(item, food)->SetActive(true);
  }
  void OnTray(int tray, const std::vector<const char*>& foods) {
    GameObject* item = Child(bbq.tray[static_cast<size_t>(tray)]->gameObject(), 0);
    for (const char* food : foods) Named(item, food)->SetActive(true);
  }
  // The chop on grill `grill`, under the name the grill gives it.
  void OnGrill(int grill, const std::string& name) {
    GameObject* chop = Child(bbq.fryingPan[static_cast<size_t>(grill)]->gameObject(), 0);
    chop->SetActive(true);
    chop->set_name(name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kPie);
    c.customers.push_back({bbq.customers[0], std::move(wants), 1.0f});
    return c;
  }

  static std::string Choose(const autoplay::Counter& counter) {
    return autoplaytest::ChooseOn(bbqstreet::kStreet, counter);
  }
  static std::string Lesson(LessonStep step, const autoplay::Counter& counter) {
    return autoplaytest::LessonOn(bbqstreet::kStreet, step, counter);
  }

  bbqstreet::BBQStreet bbq;
};

TEST_F(BBQReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a pork chop from nothing: one on a grill", {kPc}, [] {}, "tap PorkChopsRaw_0"},
      {"the chop grilling, no plate yet: a plate from the stack",
       {kPc},
       [this] { OnGrill(0, "PorkChops_Cooking"); },
       "tap PorkChopsPlatesChunk"},
      {"the chop grilling, a plate laid: nothing to do",
       {kPc},
       [this] {
         OnGrill(0, "PorkChops_Cooking");
         Lay(0, {});
       },
       "none"},
      {"a grilled chop: onto the laid plate",
       {kPc},
       [this] {
         OnGrill(1, "PorkChops_Cooked");
         Lay(1, {});
       },
       "drag PorkChops_Cooked (Grill1) -> plate2"},
      {"the chop on the plate, the corn missing",
       {kPcGc},
       [this] { Lay(0, {"PorkChops"}); },
       "drag GrilledCorn_0 (GrilledCornTray) -> plate1"},
      {"a plate with corn is not served as a plain chop: a chop for another plate",
       {kPc},
       [this] {
         Lay(0, {"PorkChops", "GrilledCorn"});
       },
       "tap PorkChopsRaw_0"},
      {"a finished plate: to the customer",
       {kPc},
       [this] { Lay(2, {"PorkChops"}); },
       "drag plate3 (Plates) -> Customer1"},
      {"a burnt chop: into the bin first",
       {kPc},
       [this] { OnGrill(2, "PorkChops_Burnt"); },
       "drag PorkChops_Burnt (Grill2) -> DustBin"},
      {"mashed potato: onto a side tray", {kMp}, [] {}, "drag MashedPotato_0 (MashedPotatoTray) -> SideTray1"},
      {"the mash on the tray, the hush puppies missing",
       {kMpHp},
       [this] { OnTray(1, {"MashedPotato"}); },
       "drag HushPuppies_0 (HushPuppiesTray) -> SideTray2"},
      {"a finished tray: to the customer",
       {kMpHp},
       [this] {
         OnTray(0, {"MashedPotato", "HushPuppies"});
       },
       "drag SideTray1 (SideTrays) -> Customer1"},
      {"cotton candy off its shelf", {kCottonCandy}, [] {}, "drag CottonCandy_0 (CottonCandyTray) -> Customer1"},
      {"root beer ready",
       {kRb},
       [this] {
         GameObject* glass = bbq.rootBeerGlasses[0];
         glass->transform()->parent()->gameObject()->SetActive(true);
         Collider(glass, true);
         Drawn(glass, true);
         glass->set_name("Main Beverage");
       },
       "drag Main Beverage (RootBeerMachine0) -> Customer1"},
      {"key-lime pie on the tray: the tray gives one",
       {kPie},
       [this] {
         bbq.KeyLimePieTray->set_enabled(true);
         bbq.keyLimePiePieces[0]->SetActive(true);
       },
       "drag SpecialItem Parent (KeyLimePieStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Choose(Wanting(c.wants)), c.gesture);
  }
}

// Level 1's lessons each ask for one gesture, the one their hand shows; the
// steps that only tell (or wait for the chop) are read and tapped on.
TEST_F(BBQReaderTest, EachLessonStepOfTheFirstLevelAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::customerOrderMashPotato, [] {}, "asks nothing"},
      {LessonStep::tapOnMashPotato, [] {}, "drag MashedPotato_0 (MashedPotatoTray) -> SideTray1"},
      {LessonStep::serveMashPotatoToCustomer, [this] { OnTray(0, {"MashedPotato"}); },
       "drag SideTray1 (SideTrays) -> Customer1"},
      {LessonStep::timeToBBQ, [] {}, "asks nothing"},
      {LessonStep::tapOnPorkChop, [] {}, "tap PorkChopsRaw_0"},
      {LessonStep::porkChopCooking, [] {}, "asks nothing"},
      {LessonStep::tapOnPlate, [] {}, "tap PorkChopsPlatesChunk"},
      {LessonStep::dragPorkChopOnPlate,
       [this] {
         OnGrill(0, "PorkChops_Cooked");
         Lay(0, {});
       },
       "drag PorkChops_Cooked (Grill0) -> plate1"},
      {LessonStep::servePorkChopToCustomer, [this] { Lay(0, {"PorkChops"}); }, "drag plate1 (Plates) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Lesson(c.step, Wanting({kMp, kPc})), c.gesture);
  }
}

}  // namespace
