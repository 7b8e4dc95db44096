// The barbecue kitchen's dust bin through the router: what each held item
// costs when thrown away, how its station is put back (a grill freed, a
// plate slot left empty, a tray standing bare at its base price, a finished
// plate hidden, the pie counted used), the zero-coin discard and a press on
// the bin with nothing held.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/sound/SoundManager.h"
#include "gameplay/kitchen/bbq/BBQTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using bbqtouchtest::BBQTouchTest;
namespace bt = bbqtouchtest;

// Drags items from their stations to the bin and compares the deduction text, the discard counter
// and the state of the station afterwards. The common cases form a table run by ThrowTest: a row's
// take function prepares the kitchen and returns the object to press, the test throws it, and the
// row's check function looks at what is left. The tests on BBQDustBinTest cover what needs its own
// setup: a bought level, the coins earned so far, an empty hand and a running lesson.
class BBQDustBinTest : public BBQTouchTest {
 protected:
  void ThrowFrom(engine::GameObject* from) { DragDrop(At(from), At(kitchen->dustbin.get())); }
  std::string Deduction() const { return kitchen->scoreDeduction->text(); }
};

// Both functions receive the fixture as BBQTouchTest, because the rows are built before any test
// object exists. The check may be left empty, as for the hush puppies.
struct ThrowCase {
  const char* what;
  // Sets the kitchen up and returns what the press takes.
  std::function<engine::GameObject*(BBQTouchTest&)> take;
  const char* deduction;
  // What the throw left behind.
  std::function<void(BBQTouchTest&)> check;
};
class ThrowTest : public BBQTouchTest, public kitchenkit::WithCase<ThrowCase> {};

const ThrowCase kThrowCases[] = {
    {"a cooked chop: its price, its grill freed", [](BBQTouchTest& t) { return t.CookedOn(1); }, "-9",
     [](BBQTouchTest& t) {
       EXPECT_TRUE(t.Grill(1)->isEmpty);
       // Freeing the grill is not enough: the chop must also be back over it, compared in x with a
       // small tolerance.
       EXPECT_NEAR(BBQTouchTest::At(t.ChopOf(1)).x, BBQTouchTest::At(t.GrillObject(1)).x, 1e-3f);
     }},
    {"a burnt chop", [](BBQTouchTest& t) { return t.CookedOn(0, true); }, "-9",
     [](BBQTouchTest& t) { EXPECT_TRUE(t.Grill(0)->isEmpty); }},
    {"hush puppies: their own price", [](BBQTouchTest& t) { return t.Named("HushPuppies_0"); }, "-5", {}},
    {"a mug: its shelf price of the catalogue", [](BBQTouchTest& t) { return t.Named("Mug_0"); }, "-5",
     [](BBQTouchTest& t) { EXPECT_TRUE(t.Named("Mug_0")->activeSelf()); }},
    {"the root beer: its glass back", [](BBQTouchTest& t) { return t.glass; }, "-3",
     [](BBQTouchTest& t) {
       EXPECT_TRUE(t.glass->activeSelf());
       EXPECT_TRUE(t.glass->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a slot's food: the slot left without a plate",
     [](BBQTouchTest& t) {
       // The 17 given to the plate is the price the throw must charge, whatever foods lie on it.
       t.PlateOn(0, {bt::kPorkChop, bt::kBread}, 17);
       return t.Slot(0);
     },
     "-17",
     [](BBQTouchTest& t) {
       // A slot loses its plate altogether, unlike a tray, whose item stays active after the
       // throw.
       EXPECT_FALSE(BBQTouchTest::ItemOf(t.Slot(0))->activeSelf());
       EXPECT_TRUE(t.kitchen->slab[0]->GetComponent<PlateDetails>()->isEmpty);
       EXPECT_TRUE(BBQTouchTest::FoodOn(t.Slot(0))->ingredientIDs.empty());
     }},
    {"a tray's food: the tray stands bare at its base price",
     [](BBQTouchTest& t) {
       ProductManager* food = BBQTouchTest::FoodOn(t.Tray(4));
       food->ingredientIDs = {bt::kMashedPotato};
       // Set apart from the base price of 6, so the row can tell the charge of 13 from the price
       // the tray returns to.
       food->productPrice = 13;
       BBQTouchTest::Layer(t.Tray(4), "MashedPotato")->SetActive(true);
       return t.Tray(4);
     },
     "-13",
     [](BBQTouchTest& t) {
       EXPECT_TRUE(BBQTouchTest::ItemOf(t.Tray(4))->activeSelf());
       EXPECT_FALSE(BBQTouchTest::Layer(t.Tray(4), "MashedPotato")->activeSelf());
       EXPECT_EQ(BBQTouchTest::FoodOn(t.Tray(4))->productPrice, 6);
       EXPECT_TRUE(BBQTouchTest::FoodOn(t.Tray(4))->ingredientIDs.empty());
     }},
    {"a mac and cheese: the plate hidden with its holder's picture", [](BBQTouchTest& t) { return t.macPlate; }, "-9",
     [](BBQTouchTest& t) {
       EXPECT_FALSE(t.macPlate->activeSelf());
       EXPECT_FALSE(t.macPlate->transform()->parent()->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a pie piece: counted used",
     [](BBQTouchTest& t) {
       engine::GameObject* tray = t.PieTray(4, 3);
       t.Frame();  // the tray fills its pieces
       // Priced after the frame that fills the tray, and on all four pieces, so the charge is 9
       // whichever piece the press takes.
       for (int i = 0; i < 4; ++i)
         tray->transform()->GetChild(i)->gameObject()->GetComponent<ProductDetails>()->price = 9;
       return tray;
     },
     "-9", [](BBQTouchTest&) { EXPECT_EQ(Global::BBQKeyLimePieCount(), 2); }},
};

KITCHEN_TEST_P(ThrowTest, AThrownItemIsChargedAndItsStationPutBack) {
  const ThrowCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  // Has to come after Open, since the row works on the stations of the opened kitchen.
  engine::GameObject* from = c.take(*this);
  Step();
  // Cleared after the setup, so the dump sound can come from the throw alone.
  sound.Clear();
  DragDrop(At(from), At(kitchen->dustbin.get()));
  EXPECT_EQ(kitchen->scoreDeduction->text(), c.deduction);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(kitchen->selectedObject) << "the hand is empty at once: nothing flies home";
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  // Calling an empty std::function would throw, so rows without a check are skipped here.
  if (c.check) c.check(*this);
}
KITCHEN_CASES(Items, ThrowTest, kitchenkit::CasesIn(kThrowCases));

// The level is raised before the kitchen opens. One level up, the chop costs 10 instead of the 9
// in the table, and super chef mode does not change that.
TEST_F(BBQDustBinTest, AChopCostsItsPriceAtTheLevelBoughtAlsoInSuperChefMode) {
  IngredientRow(0).upgradeLevel = 1;
  Open();
  Global::isSuperChefGameMode = true;
  ThrowFrom(CookedOn(0));
  EXPECT_EQ(Deduction(), "-10");
  EXPECT_TRUE(Grill(0)->isEmpty);
}

TEST_F(BBQDustBinTest, AThrowWithNoCoinYetMarksTheZeroCoinDiscard) {
  Open();
  // The throw with one coin comes first, while the flag is still down. The second throw, with the
  // coins back at 0, raises it. The discard counter goes up both times, so it ends at 2.
  LevelEarnings::OfThisRun().SetOutright(1);
  ThrowFrom(Named("Bread_0"));
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "one coin collected";
  LevelEarnings::OfThisRun().SetOutright(0);
  ThrowFrom(Named("Bread_0"));
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
}

TEST_F(BBQDustBinTest, APressOnTheBinWithNothingHeldOnlyChecksTheAchievements) {
  Open();
  sound.Clear();
  // The achievement call must be recorded by this press and not by the opening of the kitchen.
  calls.Clear();
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
}

// The same press as in the previous test, but with a lesson playing: the achievement check that it
// otherwise triggers must be absent.
TEST_F(BBQDustBinTest, DuringALessonAPressOnTheBinIsNoThrow) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnMashPotato;
  calls.Clear();
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_FALSE(calls.Has("Achievements.CheckAchievements:29"));
}

}  // namespace
