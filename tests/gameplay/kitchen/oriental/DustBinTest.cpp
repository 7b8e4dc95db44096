// The oriental kitchen's dust bin: what each thrown item costs, what its
// station does afterwards, the discard counters, and a press on the bin with
// nothing held.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/oriental/OrientalTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace {

using orientaltouchtest::OrientalTouchTest;
namespace ot = orientaltouchtest;

// One row of the throw table. ThrowTest calls source once the kitchen is open, so it can lay food
// out before returning the object to press, and hands that same pointer to station after the
// throw. The price is checked twice, as the label text and as the coins lost: 6 must give "-6" and
// 6.
struct ThrowCase {
  const char* what;
  std::function<engine::GameObject*(OrientalTouchTest&)> source;  // the object pressed
  int price;
  std::function<void(OrientalTouchTest&, engine::GameObject*)> station;  // the station afterwards
  // Defaults to false, so only the row that needs the mode names it.
  bool superChef = false;
};
class ThrowTest : public OrientalTouchTest, public kitchenkit::WithCase<ThrowCase> {};

const ThrowCase kThrows[] = {
    {"a cooked fish costs the fish's price at the level bought",
     [](OrientalTouchTest& t) { return t.CookedOn(5, ot::kFish); }, 6,
     [](OrientalTouchTest& t, engine::GameObject* fish) {
       EXPECT_TRUE(t.Pan(5)->isEmpty) << "the pan is free";
       // The thrown fish is not left at the bin: its object is back at the pan's x.
       EXPECT_FLOAT_EQ(t.At(fish).x, t.At(t.PanObject(5)).x);
     }},
    {"in super-chef mode too", [](OrientalTouchTest& t) { return t.CookedOn(5, ot::kFish); }, 6,
     [](OrientalTouchTest& t, engine::GameObject*) { EXPECT_TRUE(t.Pan(5)->isEmpty); }, true},
    {"a burnt steak its steak's price", [](OrientalTouchTest& t) { return t.CookedOn(8, ot::kSteak, true); }, 5,
     [](OrientalTouchTest& t, engine::GameObject*) { EXPECT_TRUE(t.Pan(8)->isEmpty); }},
    {"a kept tofu frees its warmer place", [](OrientalTouchTest& t) { return t.KeptIn(0, ot::kTofu); }, 5,
     [](OrientalTouchTest& t, engine::GameObject* kept) {
       // The kept food's object is hidden and reset, not destroyed: it takes back its plain name
       // and the id -1, and the warmer's collider is on again.
       EXPECT_FALSE(kept->activeSelf());
       EXPECT_EQ(kept->name(), "Cooked Ingredients");
       EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, -1);
       EXPECT_TRUE(t.Warmer(0)->GetComponent<engine::BoxCollider>()->enabled());
     }},
    {"soy gravy its side's price", [](OrientalTouchTest& t) { return t.Side(1); }, 2,
     [](OrientalTouchTest&, engine::GameObject* stock) { EXPECT_TRUE(stock->activeSelf()) << "the stock stays"; }},
    {"a green-tea glass its product price", [](OrientalTouchTest& t) { return t.glass; }, 7,
     [](OrientalTouchTest&, engine::GameObject* glass) {
       EXPECT_TRUE(glass->activeSelf());
       EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
     }},
    {"a dumpling portion", [](OrientalTouchTest& t) { return t.dumplings; }, 6,
     [](OrientalTouchTest&, engine::GameObject* portion) { EXPECT_FALSE(portion->activeSelf()) << "used up"; }},
    {"a pudding piece uses one up", [](OrientalTouchTest& t) { return t.PuddingTray(4, 4); }, 9,
     [](OrientalTouchTest&, engine::GameObject*) { EXPECT_EQ(Global::AsianPuddingCount(), 3); }},
    {"a plate's dish empties the plate",
     [](OrientalTouchTest& t) {
       // The dish is built with 12 as its last argument, the same 12 the row expects the throw to
       // cost.
       t.DishOn(0, {ot::kTofu, ot::kNoodles}, 192, 12);
       return t.PlateObject(0);
     },
     12,
     [](OrientalTouchTest& t, engine::GameObject* place) {
       // Emptying clears the place's record, the ingredient list and the shown food layers, while
       // the plate object itself stays active.
       EXPECT_TRUE(t.Place(0)->isEmpty);
       EXPECT_TRUE(t.Dish(0)->ingredientIDs.empty());
       EXPECT_TRUE(t.Plate(0)->activeSelf());
       EXPECT_FALSE(t.Layer(0, "T")->activeSelf());
       EXPECT_FALSE(t.Layer(0, "N")->activeSelf());
       EXPECT_TRUE(place->GetComponent<engine::SpriteRenderer>()->enabled()) << "the place shows again";
     }},
};

KITCHEN_TEST_P(ThrowTest, AThrowCostsTheItemsPriceCountsADiscardAndFreesItsStation) {
  const ThrowCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // The upgrade level and the super-chef switch are both set before Open(), so the kitchen opens
    // with them in place. The optional lives until the block ends, which keeps the switch object
    // alive through the throw and the station check.
    IngredientRow(1).upgradeLevel = 1;
    std::optional<kitchenkit::SuperChefLevel> superChef;
    if (c.superChef) superChef.emplace();
    Open();
    engine::GameObject* source = c.source(*this);
    Step();
    // The tray prices its pieces from the product catalogue it reads itself.
    if (tray != nullptr)
      for (int i = 0; i < tray->transform()->childCount(); ++i)
        tray->transform()->GetChild(i)->GetComponent<ProductDetails>()->price = 9;
    // With nothing earned, the throw must raise the earning-zero flag checked below. Zeroing
    // coinsLost lets it be compared with the price itself, while the discard counter is compared
    // with its value before the throw.
    LevelEarnings::OfThisRun().SetOutright(0);
    GameManager::coinsLost = 0;
    const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
    // Cleared after all the set-up, so the calls and sounds checked below come from the drag
    // alone.
    calls.Clear();
    sound.Clear();
    DragDrop(At(source), At(kitchen->dustbin.get()));
    // Checked straight after the release with no frame stepped, so an item still flying home would
    // fail here.
    EXPECT_FALSE(kitchen->selectedObject) << "thrown away, not flown home";
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->wrongDelivery);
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

// The label is replaced, not summed: after the side and then the tofu it reads "-5", the tofu's
// price alone, while the discard counter rises by both.
TEST_F(OrientalTouchTest, TwoThrowsCountTwoDiscardsAndTheLabelShowsTheSecond) {
  Open();
  // Any earnings above zero would do; 5 makes the earning-zero flag come out false, the opposite
  // of ThrowTest.
  LevelEarnings::OfThisRun().SetOutright(5);
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  DragDrop(At(Side(0)), At(kitchen->dustbin.get()));
  DragDrop(At(CookedOn(0, ot::kTofu)), At(kitchen->dustbin.get()));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore + 2);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-5");
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "the level had earned coins";
}

// The achievement check runs on the press itself, while the cost, the count and the dump sound
// need a held item. The coinsLost check relies on the fixture starting it at 0, since this test
// does not reset it.
TEST_F(OrientalTouchTest, APressOnTheBinWithNothingHeldOnlyChecksItsAchievements) {
  Open();
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  calls.Clear();
  sound.Clear();
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "");
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_TRUE(calls.Has("Achievements.CheckAchievements:29"));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

}  // namespace
