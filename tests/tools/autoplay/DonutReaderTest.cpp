// The bot's reading of the donut street, against the built scene "City21"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen, the pans, the cutters and the machines
// show them): for a customer's order it picks the gesture a quick player
// picks, found under the names the scene gives its stations and the names
// the pans give what they fry; and each step of the donut, hot chocolate and
// donut-hole lessons asks for the gesture its hand shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/donutstreet/DonutStreet.h"
#include "scenes/street/StreetParts.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;
using Id = InGameBoardingIDs;

// A donut alone, with sprinkles, with sprinkles and hot chocolate; the donut
// holes, the smoothie and the cheesecake bars.
constexpr int kDb = 973, kDbS = 974, kDbSHc = 978, kHoles = 989, kDonutSmoothie = 990, kCheesecake = 991;

class DonutReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Fresh();
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    DonutStreetKitchenManager::ResetForTests();
    DonutHoleFryer::ResetForTests();
    HotChocolateDispenser::ResetForTests();
  }

  // The street as the kitchen shows it at the start of a level with every
  // station of level 0 bought and every item unlocked: two plate places, one
  // cutter and one pan, the level-0 plate stack, batter and topping bowls,
  // the hot chocolate machine and the donut-hole fryer.
  void Fresh() {
    Global::cityID = donutstreet::kStreet;
    Global::isGamePlayState = true;
    donut = donutstreet::BuildDonutStreet({.withScreenHost = false});
    for (size_t i = 0; i < 2; ++i) donut.slabLock[i]->SetActive(false);
    donut.fryingPan[0]->gameObject()->SetActive(true);
    for (const auto* stock : {&donut.plateChunk, &donut.donutBatterChunk, &donut.sprinklesChunk,
                              &donut.marshmallowChunk, &donut.macaronChunk})
      (*stock)[0].bowl->SetActive(true);
    donut.deepFryer->SetActive(true);
    donut.donutHolesPan->SetActive(true);
    donut.donutHolesPan->transform()->Find("DonutHolesFryer")->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }

  // A plate laid out on place `place` with the layers `layers` on it.
  void Lay(int place, const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(donut.slab[static_cast<size_t>(place)], street::parts::Art("DonutPlate_0", {1, 1}), layers);
  }
  void CutterFull() { donut.donutCutterBatterRaw[0]->SetActive(true); }
  // What fries in the first pan, under the name the pan gives it.
  void InPan(const std::string& name) { autoplaytest::LiesOn(donut.fryingPan[0], name); }
  void MugPoured() {
    GameObject* mug = donut.chocolate->hotChocolateMugs[0].get();
    autoplaytest::PortionReady(mug);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kCheesecake, donut.customers[0], std::move(wants));
  }

  donutstreet::DonutStreet donut;
};

TEST_F(DonutReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"a donut from nothing: a plate from the stack", {kDb}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing shaped: the batter into the cutters", {kDb}, [this] { Lay(0, {}); }, "tap DonutDough_0"},
      {"a cutter full and the pan free: the cutter's donut into the pan",
       {kDb},
       [this] {
         Lay(0, {});
         CutterFull();
       },
       "tap DonutsShaperDough_0"},
      {"the donut frying: nothing to do",
       {kDb},
       [this] {
         Lay(0, {});
         InPan("Donut_BatterCooking");
       },
       "none"},
      {"the donut fried: onto the laid plate",
       {kDb},
       [this] {
         Lay(0, {});
         InPan("DonutBatter");
       },
       "drag DonutBatter (DonutPan0) -> Plate_1"},
      {"a donut on its plate and sprinkles wanted: the scoop onto it",
       {kDbS},
       [this] { Lay(0, {"Donut"}); },
       "drag SprinklePicker_0 (SprinklesBowl_0) -> Plate_1"},
      {"hot chocolate wanted and no mug poured: the machine started",
       {kDbSHc},
       [this] {
         Lay(0, {"Donut", "Sprinkles"});
       },
       "tap HotChocolateDispener"},
      {"a mug poured: onto the plate",
       {kDbSHc},
       [this] {
         Lay(0, {"Donut", "Sprinkles"});
         MugPoured();
       },
       "drag HotChocolateMugs_0 (HotChocolateMug0) -> Plate_1"},
      {"the donut with sprinkles on its plate: served",
       {kDbS},
       [this] {
         Lay(0, {"Donut", "Sprinkles"});
       },
       "drag Plate_1 (Plates) -> Customer1"},
      {"a served plate's place keeps no picture: a new plate from the stack",
       {kDb},
       [this] {
         Lay(0, {});
         donut.plateItems[0]->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
         donut.slab[1]->GetChild(1)->gameObject()->SetActive(true);
       },
       "tap PlateChunk_0"},
      {"a burnt donut in the pan: into the bin",
       {kDb},
       [this] {
         Lay(0, {});
         InPan("DonutBatter_Burnt");
       },
       "drag DonutBatter_Burnt (DonutPan0) -> DustBin"},
      {"donut holes wanted: the fryer started", {kHoles}, [] {}, "tap DonutHolesFryer"},
      {"donut holes ready: served",
       {kHoles},
       [this] { autoplaytest::PortionReady(donut.holeBowls[0]); },
       "drag DonutHolesCooked0 (DonutHolesStation) -> Customer1"},
      {"a smoothie ready: served",
       {kDonutSmoothie},
       [this] { autoplaytest::DrinkReady(donut.smoothieGlasses[0]); },
       "drag Main Beverage (SmoothieMachine0) -> Customer1"},
      {"a cheesecake bar on its tray: served",
       {kCheesecake},
       [this] { autoplaytest::TrayStocked(donut.cheesecakeBarsTray, donut.cheesecakePieces.back()); },
       "drag SpecialItem Parent (CheeseCakeStation) -> Customer1"},
  };
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) { return autoplaytest::ChooseOn(donutstreet::kStreet, Wanting(wants)); });
}

TEST_F(DonutReaderTest, EachStepOfTheLessonsAsksForTheGestureItsHandShows) {
  struct Case {
    Id step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {Id::donutTapOnDonutBatter, [] {}, "tap DonutDough_0"},
      {Id::donutTapOnDonutShaper, [this] { CutterFull(); }, "tap DonutsShaperDough_0"},
      {Id::donutWaitTillDonutCooks, [this] { InPan("Donut_BatterCooking"); }, "none"},
      {Id::donutTapOnPlate, [] {}, "tap PlateChunk_0"},
      {Id::donutDragDonutToPlate,
       [this] {
         Lay(0, {});
         InPan("DonutBatter");
       },
       "drag DonutBatter (DonutPan0) -> Plate_1"},
      {Id::donutDragSprinkles, [this] { Lay(0, {"Donut"}); }, "drag SprinklePicker_0 (SprinklesBowl_0) -> Plate_1"},
      {Id::donutServeToCustomer,
       [this] {
         Lay(0, {"Donut", "Sprinkles"});
       },
       "drag Plate_1 (Plates) -> Customer1"},
      {Id::donutTapOnHotChocolateMachine, [] {}, "tap HotChocolateDispener"},
      // The hot chocolate's note shows once a donut is plated and a mug poured:
      // the mug goes onto that donut.
      {Id::donutCanAddHotChocolate,
       [this] {
         Lay(0, {"Donut"});
         MugPoured();
       },
       "drag HotChocolateMugs_0 (HotChocolateMug0) -> Plate_1"},
      {Id::donutTapOnDonutHolesMachine, [] {}, "tap DonutHolesFryer"},
      {Id::donutServeDonutHolesToCustomer, [this] { autoplaytest::PortionReady(donut.holeBowls[0]); },
       "drag DonutHolesCooked0 (DonutHolesStation) -> Customer1"},
      // What the lesson waits for is not there yet: the bot waits too.
      {Id::donutDragDonutToPlate, [this] { Lay(0, {}); }, "none"},
      // The welcomes and the notes of a new topping are read and tapped on.
      {Id::donutLv1FirstCustomer, [] {}, "asks nothing"},
      {Id::donutCanAddMarshmallow, [] {}, "asks nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    const int wants = c.step == Id::donutServeDonutHolesToCustomer ? kHoles : kDbS;
    EXPECT_EQ(autoplaytest::LessonOn(donutstreet::kStreet, c.step, Wanting({wants})), c.gesture);
  }
  // A note of a new topping is read on a plate place, whose press ends it.
  auto reader = autoplay::ReaderFor(donutstreet::kStreet);
  reader->See();
  ASSERT_NE(reader->ReadOnTarget(), nullptr);
  EXPECT_EQ(reader->ReadOnTarget()->name(), "Plate_1");
}

}  // namespace
