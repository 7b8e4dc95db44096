// The tex-mex kitchen's dust bin: what each thrown item costs, what its
// station does afterwards, the discard counters, and a press on the bin with
// nothing held.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenFixture.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace {

using maxicontest::MaxiconKitchenTest;

// Runs each kind of throw as one table row through a single parameterised test, followed by a
// separate test for the bare press. A row's `source` sets up a station in the opened kitchen and
// returns the object to press, the shared body drags that object to the bin and checks cost,
// counters and achievements, and `station` then inspects the same object. Both are functions
// because the table is built before any kitchen exists. They can reach the stations through the
// fixture reference because the fixture's helpers are public.
struct ThrowCase {
  const char* what;
  std::function<engine::GameObject*(MaxiconKitchenTest&)> source;  // the object pressed
  // Coins the throw must cost: 6 means the label reads "-6" and coinsLost goes from 0 to 6.
  int price;
  std::function<void(MaxiconKitchenTest&, engine::GameObject*)> station;  // the station afterwards
  bool superChef = false;
};
class ThrowTest : public MaxiconKitchenTest, public kitchenkit::WithCase<ThrowCase> {};

// The quesadilla rows expect 6 although CookedOn leaves 5 on the food's record: the test raises
// ingredient row 0 to level 1, and entry 1 of {5, 6, 7, 8} is 6. The other ingredients stay at
// level 0.
const ThrowCase kThrows[] = {
    {"a cooked quesadilla costs its price at the level bought", [](MaxiconKitchenTest& t) { return t.CookedOn(2, 14); },
     6,
     [](MaxiconKitchenTest& t, engine::GameObject* food) {
       EXPECT_TRUE(t.Pan(2)->isEmpty) << "the pan is free";
       // The drag took the food to the bin at x 7.5, so it must be back at pan 2, x -7 + 1.3 * 2 =
       // -4.4.
       EXPECT_FLOAT_EQ(t.At(food).x, t.At(t.PanObject(2)).x);
     }},
    {"in super-chef mode too", [](MaxiconKitchenTest& t) { return t.CookedOn(2, 14); }, 6,
     [](MaxiconKitchenTest& t, engine::GameObject*) { EXPECT_TRUE(t.Pan(2)->isEmpty); }, true},
    {"a burnt chicken steak its chicken steak's price", [](MaxiconKitchenTest& t) { return t.CookedOn(4, 15, true); },
     5, [](MaxiconKitchenTest& t, engine::GameObject*) { EXPECT_TRUE(t.Pan(4)->isEmpty); }},
    {"a kept chimichanga frees its warmer slot", [](MaxiconKitchenTest& t) { return t.KeptIn(0, 16); }, 5,
     [](MaxiconKitchenTest& t, engine::GameObject* kept) {
       EXPECT_FALSE(kept->activeSelf());
       EXPECT_EQ(kept->name(), "Cooked Ingredients");
       // KeptIn switched this collider off while the slot was full; it has to be on again for a
       // touch to find the slot.
       EXPECT_TRUE(t.Slot(0)->GetComponent<engine::BoxCollider>()->enabled());
     }},
    {"a topping its ingredient price", [](MaxiconKitchenTest& t) { return t.Bowl(1); }, 2,
     [](MaxiconKitchenTest& t, engine::GameObject* bowl) { EXPECT_TRUE(bowl->activeSelf()) << "the bowl stays"; }},
    {"a smoothie its product price", [](MaxiconKitchenTest& t) { return t.glass; }, 7,
     [](MaxiconKitchenTest&, engine::GameObject* glass) {
       EXPECT_TRUE(glass->activeSelf());
       EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a corn portion", [](MaxiconKitchenTest& t) { return t.corn; }, 6,
     [](MaxiconKitchenTest&, engine::GameObject* portion) { EXPECT_FALSE(portion->activeSelf()) << "used up"; }},
    {"a churros piece uses one up", [](MaxiconKitchenTest& t) { return t.ChurrosTray(8, 8); }, 9,
     [](MaxiconKitchenTest&, engine::GameObject*) { EXPECT_EQ(Global::ChurrosCount(), 7); }},
    {"a plate's dish empties the plate",
     [](MaxiconKitchenTest& t) {
       t.DishOn(0, {14, 19}, 100, 12);
       return t.PlateObject(0);
     },
     12,
     [](MaxiconKitchenTest& t, engine::GameObject* plate) {
       EXPECT_TRUE(t.Plate(0)->isEmpty);
       EXPECT_TRUE(t.Dish(0)->ingredientIDs.empty());
       // Only the pieces are hidden; the holder itself stays active for the next dish.
       EXPECT_TRUE(t.Holder(0)->activeSelf());
       EXPECT_FALSE(t.Piece(0, "Q")->activeSelf());
       EXPECT_FALSE(t.Piece(0, "R")->activeSelf());
       EXPECT_TRUE(plate->GetComponent<engine::SpriteRenderer>()->enabled()) << "the plate shows again";
     }},
};

KITCHEN_TEST_P(ThrowTest, AThrowCostsTheItemsPriceCountsADiscardAndFreesItsStation) {
  const ThrowCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    IngredientRow(0).upgradeLevel = 1;
    // Stays engaged until the block ends, so opening, throw and station check all run under it.
    std::optional<kitchenkit::SuperChefLevel> superChef;
    if (c.superChef) superChef.emplace();
    Open();
    engine::GameObject* source = c.source(*this);
    Step();
    // The tray prices its pieces from the product catalogue it reads itself.
    if (tray != nullptr)
      for (int i = 0; i < tray->transform()->childCount(); ++i)
        tray->transform()->GetChild(i)->GetComponent<ProductDetails>()->price = 9;
    // Zero earnings are what the earning-zero flag and the check of achievement 7 below depend on.
    LevelEarnings::OfThisRun().SetOutright(0);
    GameManager::coinsLost = 0;
    const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
    // Drops what opening the kitchen recorded, so the checks below see only the throw.
    calls.Clear();
    sound.Clear();
    DragDrop(At(source), At(kitchen->dustbin.get()));
    // Checked without RunUntilHandEmpty, since an item flying home would still be held here.
    EXPECT_FALSE(kitchen->selectedObject) << "thrown away, not flown home";
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
    EXPECT_EQ(GameManager::coinsLost, c.price);
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore + 1);
    EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
    EXPECT_TRUE(calls.Has("Achievements.CheckGPAchievement:7")) << "thrown while earning nothing";
    EXPECT_TRUE(calls.Has("Achievements.CheckGPAchievement:29"));
    EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
    EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    c.station(*this, source);
  }
}
KITCHEN_CASES(Throws, ThrowTest, kitchenkit::CasesIn(kThrows));

TEST_F(MaxiconKitchenTest, APressOnTheBinWithNothingHeldOnlyChecksItsAchievements) {
  Open();
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  LevelEarnings::OfThisRun().SetOutright(3);
  calls.Clear();
  // Presses and releases on one spot with no drag, so nothing is ever picked up.
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "");
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
}

}  // namespace
