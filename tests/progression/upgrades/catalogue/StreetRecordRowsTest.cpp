// Every street record's unlock rows against the packaged game data: each
// names an upgrade row the street's data holds, opening at a level the
// street plays. A row the data lacks keeps its item locked for good (the
// kitchen then logs the missing row at each level start). And every row of
// the records' dish-layer pictures names an upgrade row the data holds: a
// layer drawn at a missing row's level would show no picture at all.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "UpgradeTestSupport.h"
#include "gameplay/kitchen/alpine/AlpineStreetRecord.h"
#include "gameplay/kitchen/bakery/BakeryStreetRecord.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQStreetRecord.h"
#include "gameplay/kitchen/brazil/BrazilStreetRecord.h"
#include "gameplay/kitchen/breakfast/BreakfastStreetRecord.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaStreetRecord.h"
#include "gameplay/kitchen/donut/DonutStreetRecord.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsStreetRecord.h"
#include "gameplay/kitchen/icecream/IcecreamStreetRecord.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconStreetRecord.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianStreetRecord.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/pasta/PastaStreetRecord.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaStreetRecord.h"
#include "gameplay/kitchen/popcorn/PopcornStreetRecord.h"
#include "gameplay/kitchen/ramen/RamenStreetRecord.h"
#include "gameplay/kitchen/sandwich/SandwichStreetRecord.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetRecord.h"
#include "gameplay/kitchen/taco/TacoStreetRecord.h"
#include "gameplay/kitchen/tandoor/TandoorStreetRecord.h"
#include "gameplay/kitchen/tapas/TapasStreetRecord.h"
#include "gameplay/kitchen/waffle/WaffleStreetRecord.h"

namespace upgradetest {
namespace {

using streetkitchen::UnlockTable;

// Looks up rows by table and index in the parsed upgrade tables and checks that each one is there.
// This function turns a table kind and an entry index into the row's unlock level, or into nothing
// when the manager returns a null row. The fixture's two helpers walk a list of rows and call it
// for each: one also checks the range of the level, the other only that the row exists. The tests
// fill the manager's static tables from the packaged text first, because every lookup reads them,
// and then hand the helpers one street's list after another.
std::optional<int> UnlockLevelInData(int street, UnlockTable table, int entry) {
  switch (table) {
    case UnlockTable::Ingredient:
      if (const IngredientUpgrade* row = UpgradeManager::Ingredient(street, entry)) return row->unlockLevel;
      break;
    case UnlockTable::Appliance:
      if (const ApplianceUpgrade* row = UpgradeManager::Appliance(street, entry)) return row->unlockLevel;
      break;
    case UnlockTable::Product:
      if (const ProductUpgrade* row = UpgradeManager::Product(street, entry)) return row->unlockLevel;
      break;
  }
  // Reached when the lookup gave null, and also for a table value outside the three cases. An
  // empty result stays distinct from a level of 0: a row that holds 0 is found here and then fails
  // the caller's lower bound instead of being reported as missing.
  return std::nullopt;
}

class StreetRecordRowsTest : public UpgradeTest {
 protected:
  // Record can be an array or a span, since the body needs only std::size, indexing, and elements
  // with a table and an entry.
  template <class Record>
  void ExpectRowsInData(const char* name, int street, const Record& record) {
    // Adds the street's name to each failure below; the messages themselves give just a row index,
    // which starts at 0 again for every list.
    SCOPED_TRACE(name);
    for (size_t i = 0; i < std::size(record); ++i) {
      const std::optional<int> level = UnlockLevelInData(street, record[i].table, record[i].entry);
      // Must be fatal, because the next lines dereference the optional. It leaves only this
      // helper: the remaining rows of this list go unchecked, while the calling test goes on to
      // its next street.
      ASSERT_TRUE(level.has_value()) << "row " << i << ": entry " << record[i].entry << " is not in the data";
      EXPECT_GE(*level, 1) << "row " << i;
      // Both ends are allowed, so levels 1 and 40 pass while 0 and 41 fail. The same bounds apply
      // to every street.
      EXPECT_LE(*level, 40) << "row " << i;
    }
  }

  // Takes rows with the same two members as the unlock rows, but sets no bounds on the level
  // found.
  template <class Rows>
  void ExpectPictureRowsInData(const char* name, int street, const Rows& rows) {
    SCOPED_TRACE(name);
    // Nothing is dereferenced after the check, so it need not be fatal: one run reports every
    // missing row of the list.
    for (size_t i = 0; i < std::size(rows); ++i)
      EXPECT_TRUE(UnlockLevelInData(street, rows[i].table, rows[i].entry).has_value())
          << "row " << i << ": entry " << rows[i].entry << " is not in the data";
  }
};

TEST_F(StreetRecordRowsTest, EveryRecordRowOpensAtALevelItsStreetPlays) {
  // Has to come before the lookups. If the text cannot be parsed, the exception ends the test here
  // and no row is checked.
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  // The street number comes from the kitchen manager and the rows from the record, so a mismatched
  // pair would look up entries in another street's tables. The calls are written out by hand: a
  // new street is covered only once it has a line here.
  ExpectRowsInData("pasta", KitchenManager::kStreet, pastastreet::kUnlocks);
  ExpectRowsInData("pizza", PizzaKitchenManager::kStreet, pizzastreet::kUnlocks);
  ExpectRowsInData("tex-mex", MaxiconKitchenManager::kStreet, maxiconstreet::kUnlocks);
  ExpectRowsInData("bakery", BakeryKitchenManager::kStreet, bakerystreet::kUnlocks);
  ExpectRowsInData("sandwich", SandwichKitchenManager::kStreet, sandwichstreet::kUnlocks);
  ExpectRowsInData("oriental", AsianKitchenManager::kStreet, asianstreet::kUnlocks);
  ExpectRowsInData("barbecue", BBQKitchenManager::kStreet, bbqstreet::kUnlocks);
  ExpectRowsInData("breakfast", BreakfastKitchenManager::kStreet, breakfaststreet::kUnlocks);
  ExpectRowsInData("waffle", WaffleKitchenManager::kStreet, wafflestreet::kUnlocks);
  ExpectRowsInData("ice-cream", IcecreamKitchenManager::kStreet, icecreamstreet::kUnlocks);
  ExpectRowsInData("bubble-tea", BubbleTeaKitchenManager::kStreet, bubbleteastreet::kUnlocks);
  ExpectRowsInData("fish-and-chips", FishAndChipsKitchenManager::kStreet, fishandchipsstreet::kUnlocks);
  ExpectRowsInData("alpine", AlpineKitchenManager::kStreet, alpinestreet::kUnlocks);
  ExpectRowsInData("tapas", TapasKitchenManager::kStreet, tapasstreet::kUnlocks);
  ExpectRowsInData("space", SpaceStreetKitchenManager::kStreet, spacestreet::kUnlocks);
  ExpectRowsInData("ramen", RamenStreetKitchenManager::kStreet, ramenstreet::kUnlocks);
  ExpectRowsInData("taco", TacoKitchenManager::kStreet, tacostreet::kUnlocks);
  ExpectRowsInData("tandoor", TandoorKitchenManager::kStreet, tandoorstreet::kUnlocks);
  // The slicer is a single row outside the street's unlock list. The span of length 1 gives it the
  // size and indexing the helper needs, and a failure reports it as row 0 under its own name.
  ExpectRowsInData("tandoor's naan slicer", TandoorKitchenManager::kStreet, std::span(&tandoorstreet::kNaanSlicer, 1));
  ExpectRowsInData("Brazil", BrazilKitchenManager::kStreet, brazilstreet::kUnlocks);
  ExpectRowsInData("popcorn", PopcornKitchenManager::kStreet, popcornstreet::kUnlocks);
  ExpectRowsInData("donut", DonutStreetKitchenManager::kStreet, donutstreet::kUnlocks);
}

TEST_F(StreetRecordRowsTest, EveryPictureRowReadsALevelItsStreetHas) {
  // Parsed again here so that this test does not depend on the other one having run first, for
  // instance when it is filtered to run alone.
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  ExpectPictureRowsInData("breakfast", BreakfastKitchenManager::kStreet, breakfaststreet::kPlateLayers);
  ExpectPictureRowsInData("sandwich", SandwichKitchenManager::kStreet, sandwichstreet::kPlateLayers);
  ExpectPictureRowsInData("tex-mex", MaxiconKitchenManager::kStreet, maxiconstreet::kPlateLayers);
  ExpectPictureRowsInData("oriental", AsianKitchenManager::kStreet, asianstreet::kPlateLayers);
  ExpectPictureRowsInData("space", SpaceStreetKitchenManager::kStreet, spacestreet::kPlateLayers);
  ExpectPictureRowsInData("tapas", TapasKitchenManager::kStreet, tapasstreet::kPlateLayers);
  // A street with two layer lists gets one call and one name for each, since a row index alone
  // would not tell which list failed.
  ExpectPictureRowsInData("alpine plates", AlpineKitchenManager::kStreet, alpinestreet::kPlateLayers);
  ExpectPictureRowsInData("alpine potato plates", AlpineKitchenManager::kStreet, alpinestreet::kPotatoPlateLayers);
  ExpectPictureRowsInData("Brazil", BrazilKitchenManager::kStreet, brazilstreet::kPlateLayers);
  ExpectPictureRowsInData("bubble-tea", BubbleTeaKitchenManager::kStreet, bubbleteastreet::kGlassLayers);
  ExpectPictureRowsInData("donut", DonutStreetKitchenManager::kStreet, donutstreet::kPlateLayers);
  ExpectPictureRowsInData("fish-and-chips", FishAndChipsKitchenManager::kStreet, fishandchipsstreet::kPlateLayers);
  ExpectPictureRowsInData("ramen bowls", RamenStreetKitchenManager::kStreet, ramenstreet::kBowlLayers);
  ExpectPictureRowsInData("ramen trays", RamenStreetKitchenManager::kStreet, ramenstreet::kTrayLayers);
  ExpectPictureRowsInData("barbecue plates", BBQKitchenManager::kStreet, bbqstreet::kPlateLayers);
  ExpectPictureRowsInData("barbecue trays", BBQKitchenManager::kStreet, bbqstreet::kTrayLayers);
  ExpectPictureRowsInData("tandoor", TandoorKitchenManager::kStreet, tandoorstreet::kPlateLayers);
  ExpectPictureRowsInData("taco plates", TacoKitchenManager::kStreet, tacostreet::kPlateLayers);
  ExpectPictureRowsInData("taco chips plates", TacoKitchenManager::kStreet, tacostreet::kChipsPlateLayers);
}

}  // namespace
}  // namespace upgradetest
