// The bot's reading of the space street, against the built scene "City15"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its appliances show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations and the pans give what they grill; and
// each step of the first level's star-steak lesson asks for the gesture its
// hand shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/spacestreet/SpaceStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;
using Id = InGameBoardingIDs;

// Star steak alone, star steak with rance sauce, grilled space crab with
// salad and rice, astro burrito alone; the kabab, the neutron zing, the churros.
constexpr int kSs = 650, kSsRs = 651, kGscSalWr = 664, kAb = 666, kKabab = 648, kZing = 649, kSpaceChurros = 674;

class SpaceReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = spacestreet::kStreet;
    Global::isGamePlayState = true;
    space = spacestreet::BuildSpaceStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought and every item unlocked.
    autoplaytest::ShowPanStreetAtLevelZero(
        space, {&space.ranceSauce, &space.spaceSalad, &space.whiteRiceWithChopstick, &space.appetizerRaw});
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    SpaceStreetKitchenManager::ResetForTests();
  }

  GameObject* Lay(int plate, const std::vector<const char*>& layers) {
    return autoplaytest::LayPlate(space.slab[static_cast<size_t>(plate)], space.plate_R.sprites[0], layers);
  }
  void OnPan(int pan, const std::string& name) {
    autoplaytest::LiesOn(space.fryingPan[static_cast<size_t>(pan)], name);
  }
  void InWarmer(int place, const std::string& name) {
    autoplaytest::LiesOn(space.storage[static_cast<size_t>(place)], name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kSpaceChurros);
    c.customers.push_back({space.customers[0], std::move(wants), 1.0f});
    return c;
  }

  spacestreet::SpaceStreet space;
};

TEST_F(SpaceReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a star steak from nothing: a plate from the stack", {kSs}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing grilling: a star steak onto a pan",
       {kSs},
       [this] { Lay(0, {}); },
       "tap Ingredient_StarSteak_Raw_0"},
      {"an astro burrito wanted: the burrito's own tray",
       {kAb},
       [this] { Lay(0, {}); },
       "tap Ingredient_AstroBurrito_Raw_0"},
      {"the steak still grilling (named after its raw picture): nothing to do",
       {kSs},
       [this] {
         Lay(0, {});
         OnPan(0, "StarSteak_Raw_0Cooking");
       },
       "none"},
      {"a grilled crab on its pan: onto the plate",
       {kGscSalWr},
       [this] {
         Lay(1, {});
         OnPan(5, "GrilledSpaceCrab");
       },
       "drag GrilledSpaceCrab (Pan5) -> Plate2"},
      {"a steak kept in the food warmer: onto the plate",
       {kSsRs},
       [this] {
         Lay(0, {});
         InWarmer(2, "StarSteak");
       },
       "drag StarSteak (Storage2) -> Plate1"},
      {"the steak on the plate, the rance sauce missing",
       {kSsRs},
       [this] { Lay(0, {"Ss"}); },
       "drag RanceSauce_0 (RanceSauceTray) -> Plate1"},
      {"the toppings in their order: salad before rice",
       {kGscSalWr},
       [this] { Lay(0, {"Gsc"}); },
       "drag SpaceSalad_0 (SpaceSaladTray) -> Plate1"},
      {"a plate with a crab is no steak's: a fresh plate", {kSs}, [this] { Lay(0, {"Gsc"}); }, "tap PlateChunk_0"},
      {"a finished dish: to the customer",
       {kSsRs},
       [this] {
         Lay(2, {"Ss", "Rs"});
       },
       "drag Item (Plate3) -> Customer1"},
      {"a burnt steak: into the bin first",
       {kSs},
       [this] { OnPan(1, "StarSteak_Burnt"); },
       "drag StarSteak_Burnt (Pan1) -> DustBin"},
      {"neutron zing ready",
       {kZing},
       [this] { autoplaytest::DrinkReady(space.neutronZingCups[0]); },
       "drag Main Beverage (NeutronZingMachine0) -> Customer1"},
      {"a kabab wanted, none ready: the stew pot starts", {kKabab}, [] {}, "tap Appetizer_Raw"},
      {"a kabab ready",
       {kKabab},
       [this] { autoplaytest::PortionReady(space.kababPieces[0]); },
       "drag AppetizerPiece0 (KababPlate0) -> Customer1"},
      {"churros on the tray: the tray gives one",
       {kSpaceChurros},
       [this] { autoplaytest::TrayStocked(space.tessaractChurrosTray, space.churrosPieces[0]); },
       "drag SpecialItem Parent (TessaractChurrosStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::ChooseOn(spacestreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// The lesson holds every touch but the one its step asks for: the bot must
// make that one, or the level waits for ever.
TEST_F(SpaceReaderTest, EachStepOfTheStarSteakLessonAsksForItsOwnGesture) {
  struct Case {
    Id step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {Id::tapOnStarSteak, [] {}, "tap Ingredient_StarSteak_Raw_0"},
      {Id::waitForStarSteakToCook, [this] { OnPan(0, "StarSteak_Raw_0Cooking"); }, "none"},
      {Id::tapOnSpacePlate, [this] { OnPan(0, "StarSteak"); }, "tap PlateChunk_0"},
      {Id::dragStarSteakOnPlate,
       [this] {
         OnPan(0, "StarSteak");
         Lay(0, {});
       },
       "drag StarSteak (Pan0) -> Plate1"},
      {Id::dragStarSteakToCustomer, [this] { Lay(0, {"Ss"}); }, "drag Item (Plate1) -> Customer1"},
      // A step the street's lesson does not list is only read.
      {Id::firstEarningMsg, [] {}, "asks nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::LessonOn(spacestreet::kStreet, c.step, Wanting({kSs})), c.gesture);
  }
}

}  // namespace
