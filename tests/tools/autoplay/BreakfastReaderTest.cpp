// The bot's reading of the breakfast street, against the built scene "City8"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its appliances show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations and the pans give what they fry.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "scenes/breakfaststreet/BreakfastStreet.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

// Egg alone, bacon alone, egg with tomatoes, bacon with toast and beans,
// sausage with tomatoes; the juice, the pancake, the pastry.
constexpr int kE = 245, kB = 246, kEFt = 250, kBBnTt = 262, kSsFt = 264, kJuice = 248, kPancake = 249, kPastry = 271;

class BreakfastReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = breakfaststreet::kStreet;
    Global::isGamePlayState = true;
    breakfast = breakfaststreet::BuildBreakfastStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought and bacon, sausages and beans unlocked.
    autoplaytest::ShowPanStreetAtLevelZero(
        breakfast, {&breakfast.tomatoesFry, &breakfast.toast, &breakfast.bakedBeans, &breakfast.appetizerRaw});
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BreakfastKitchenManager::ResetForTests();
  }

  GameObject* Lay(int plate, const std::vector<const char*>& layers) {
    return autoplaytest::LayPlate(breakfast.slab[static_cast<size_t>(plate)], breakfast.plateSprites[0], layers);
  }
  void OnPan(int pan, const std::string& name) {
    autoplaytest::LiesOn(breakfast.fryingPan[static_cast<size_t>(pan)], name);
  }
  void OnHotPlate(int place, const std::string& name) {
    autoplaytest::LiesOn(breakfast.storage[static_cast<size_t>(place)], name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kPastry, breakfast.customers[0], std::move(wants));
  }

  breakfaststreet::BreakfastStreet breakfast;
};

TEST_F(BreakfastReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"an egg from nothing: a plate from the stack", {kE}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing frying: an egg into a pan", {kE}, [this] { Lay(0, {}); }, "tap Ingredient_Egg_Raw_0"},
      {"bacon wanted: the bacon's own stock", {kB}, [this] { Lay(0, {}); }, "tap Ingredient_Bacon_Raw_0"},
      {"the egg still frying (named after its raw picture): nothing to do",
       {kE},
       [this] {
         Lay(0, {});
         OnPan(0, "Egg_Raw_0Cooking");
       },
       "none"},
      // The pans name a fried egg "Eggs", not after the stock's word.
      {"a fried egg on its pan: onto the plate",
       {kE},
       [this] {
         Lay(1, {});
         OnPan(2, "Eggs");
       },
       "drag Eggs (Pan2) -> Plate2"},
      {"a fried sausage kept on the hot plate: onto the plate",
       {kSsFt},
       [this] {
         Lay(0, {});
         OnHotPlate(3, "Sausage");
       },
       "drag Sausage (Storage4) -> Plate1"},
      {"the egg on the plate, the tomatoes missing",
       {kEFt},
       [this] { Lay(0, {"E"}); },
       "drag Tomatoes_0 (FriedTomatoesTray) -> Plate1"},
      {"the sides in their order: toast before beans",
       {kBBnTt},
       [this] { Lay(0, {"B"}); },
       "drag Toast_0 (ToastTray) -> Plate1"},
      {"the last side",
       {kBBnTt},
       [this] {
         Lay(0, {"B", "Tt"});
       },
       "drag Beans_0 (BakedBeansTray) -> Plate1"},
      {"a plate with bacon is no egg's: a fresh plate", {kE}, [this] { Lay(0, {"B"}); }, "tap PlateChunk_0"},
      {"a finished dish: to the customer",
       {kEFt},
       [this] {
         Lay(2, {"E", "Ft"});
       },
       "drag Item (Plate3) -> Customer1"},
      {"a burnt egg: into the bin first", {kE}, [this] { OnPan(1, "Egg_Burnt"); }, "drag Egg_Burnt (Pan1) -> DustBin"},
      {"orange juice ready",
       {kJuice},
       [this] { autoplaytest::DrinkReady(breakfast.juiceGlasses[0]); },
       "drag Main Beverage (OrangeJuiceMachine0) -> Customer1"},
      {"a pancake wanted, none ready: the stew pot starts", {kPancake}, [] {}, "tap Appetizer_Raw"},
      {"a pancake ready",
       {kPancake},
       [this] { autoplaytest::PortionReady(breakfast.pancakePieces[0]); },
       "drag AppetizerPiece0 (PancakePlate0) -> Customer1"},
      {"a danish pastry on the tray: the tray gives one",
       {kPastry},
       [this] { autoplaytest::TrayStocked(breakfast.danishPastryTray, breakfast.danishPastryPieces[0]); },
       "drag SpecialItem Parent (DanishPastryStation) -> Customer1"},
  };
  // Each case on a fresh street.
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) {
        return autoplaytest::ChooseOn(breakfaststreet::kStreet, Wanting(std::move(wants)));
      });
}

TEST_F(BreakfastReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  Lay(0, {"E"});
  EXPECT_EQ(autoplaytest::ChooseOn(breakfaststreet::kStreet, autoplay::SeeCounter(kPastry)), "none");
}

}  // namespace
