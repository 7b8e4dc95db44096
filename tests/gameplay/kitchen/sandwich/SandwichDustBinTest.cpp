// The sandwich kitchen's dust bin: what each thrown item costs and what
// becomes of its station, the counters and achievements every throw feeds, a
// topping's price at the level bought also in super-chef mode, a touch on
// the bin with nothing held, and a throw while nothing was earned.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/sandwich/SandwichTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace sandwichtest {
namespace {

// Throws items into the sandwich kitchen's bin with real drags and checks the price lost, the
// counters and the station left behind. The table test runs its throws in one opened kitchen, so
// it resets the global counters and logs before each one. The other tests cover the price in
// super-chef mode, a throw at zero earnings, an empty-handed touch, and a copy whose source is
// already back. That last one calls HandleDustBin directly instead of dropping on the bin.
class SandwichDustBinTest : public SandwichTouchTest {
 public:
  // Public because the table's lambdas reach it through a SandwichDustBinTest reference from
  // inside a TEST_F body, which is a derived class; C++ refuses protected access that way.
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
  // The checks of the discard achievement (10 dishes in one level).
  int DiscardChecks() const {
    // The call log stores text, with the id as a number after the colon, so the enum is converted
    // before it is matched.
    const int id = static_cast<int>(contracts::GPAchievementID::discard10DishesIntoTheRecycleBinInOneLevel);
    return calls.Count("Achievements.CheckGPAchievement:" + std::to_string(id));
  }
};

TEST_F(SandwichDustBinTest, EachThrownItemCostsItsPriceAndEmptiesOrRefillsItsStation) {
  struct Case {
    const char* what;
    // Prepares the station and makes the whole drag to the bin, after the loop has reset the
    // counters.
    std::function<void(SandwichDustBinTest&)> pick;
    int lost;
    // Runs after the checks common to all rows, and also tidies up where a later row could be
    // disturbed.
    std::function<void(SandwichDustBinTest&)> check;
  };
  const Case cases[] = {
      {"a cheese copy at the cheese level bought",
       [](SandwichDustBinTest& t) {
         t.upgrades->Ingredient(K::kStreet, K::kCheese, 1, 0, ToppingPrices(K::kCheese));
         // The tray must show the piece of the level bought, so level 0 goes off and level 1 comes
         // on before the drag.
         t.Tray(K::kCheese, 0)->SetActive(false);
         t.Tray(K::kCheese, 1)->SetActive(true);
         t.DragDrop(t.At(t.Tray(K::kCheese, 1)), t.Bin());
       },
       11, [](SandwichDustBinTest&) {}},
      {"an onion copy", [](SandwichDustBinTest& t) { t.DragDrop(t.At(t.Tray(K::kOnion)), t.Bin()); }, 60,
       [](SandwichDustBinTest&) {}},
      {"a cola", [](SandwichDustBinTest& t) { t.DragDrop(t.At(t.cup), t.Bin()); }, 7,
       [](SandwichDustBinTest& t) {
         // The cola is back at once: the cup stays active and its picture shows again.
         EXPECT_TRUE(t.cup->activeSelf());
         EXPECT_TRUE(SpriteOn(t.cup));
         EXPECT_FALSE(t.kitchen->canMatchWithCustomers);
       }},
      {"a soup", [](SandwichDustBinTest& t) { t.DragDrop(t.At(t.bowl), t.Bin()); }, 6,
       [](SandwichDustBinTest& t) {
         // Unlike the cola, a soup is used up: the bowl goes inactive while its parent's picture
         // shows.
         EXPECT_FALSE(t.bowl->activeSelf());
         EXPECT_TRUE(SpriteOn(t.bowl->transform()->parent()->gameObject()));
       }},
      {"a cookie",
       [](SandwichDustBinTest& t) {
         // The tray prices its pieces when it fills; this one costs 9.
         t.cookieTray->transform()->GetChild(0)->gameObject()->GetComponent<ProductDetails>()->price = 9;
         t.DragDrop(t.At(t.cookieTray), t.Bin());
       },
       9,
       [](SandwichDustBinTest& t) {
         EXPECT_EQ(Global::CookiesCount(), 7);
         // The thrown cookie is not given back, so its piece stays hidden.
         EXPECT_FALSE(t.cookieTray->transform()->GetChild(0)->gameObject()->activeSelf());
       }},
      {"a plate's sandwich",
       [](SandwichDustBinTest& t) {
         t.StackOnPlate({K::kHam});
         // Set by hand, so the loss of 13 can only come from the plate's own record.
         t.PlateRecord(0)->productPrice = 13;
         t.DragDrop(t.At(t.Plate(0)), t.Bin());
       },
       13,
       [](SandwichDustBinTest& t) {
         EXPECT_TRUE(t.Details(0)->isEmpty);
         EXPECT_TRUE(t.PlateRecord(0)->ingredientIDs.empty());
         EXPECT_EQ(t.PlateRecord(0)->productID, -1);
         EXPECT_FALSE(Child(t.PlateItem(0), "Ham")->activeSelf());
         EXPECT_FALSE(Child(t.PlateItem(0), "Bread")->activeSelf());
         EXPECT_TRUE(SpriteOn(t.Plate(0)));
         // The next bread goes on that plate again.
         t.TapAt(t.At(t.Tray(K::kBread)));
         // Only 28, the bread, is recorded; a leftover 33 from the ham would show that the old
         // sandwich had not been cleared.
         EXPECT_EQ(t.PlateRecord(0)->ingredientIDs, (std::vector<int>{28}));
         // Takes the test bread off again so that the plate is free for the rows that follow.
         t.PlateRecord(0)->Reset();
         t.Details(0)->isEmpty = true;
       }},
      {"a burnt sandwich off the grill",
       [](SandwichDustBinTest& t) {
         t.GrilledOnSlot(1, 138, {28, 29, 33}, /*burnt=*/true);
         t.DragDrop(t.At(t.GrillItem(1)), t.Bin());
       },
       14,
       [](SandwichDustBinTest& t) {
         EXPECT_TRUE(t.Grill(1)->isEmpty);
         // The grill slot is released along with its contents, so it no longer counts its item as
         // held.
         EXPECT_FALSE(t.Grill(1)->isIngredientInHand);
         EXPECT_EQ(t.GrillRecord(1)->productID, -1);
       }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::coinsLost = 0;
    // Any earnings above 0 will do; at 0 the throw would raise the flag that is expected false
    // below.
    LevelEarnings::OfThisRun().SetOutright(5);
    Global::discardDishesIntoDustbinInALevel = 0;
    calls.Clear();
    sound.Clear();
    c.pick(*this);
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    // The throw ends as a completed drop, so the wrongDelivery raised at the touch down is cleared
    // too.
    EXPECT_FALSE(kitchen->wrongDelivery);
    EXPECT_EQ(GameManager::coinsLost, c.lost);
    // The label shows the loss with a minus sign, for example -11 for the cheese.
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.lost));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    EXPECT_EQ(DiscardChecks(), 1);
    c.check(*this);
  }
}

TEST_F(SandwichDustBinTest, AToppingThrownInSuperChefModeCostsItsPriceAtTheLevelBought) {
  Open();
  upgrades->Ingredient(K::kStreet, K::kTomato, 2, 0, ToppingPrices(K::kTomato));
  // A named local, so that the mode lasts until the end of the test; an unnamed temporary would be
  // gone after this line.
  kitchenkit::SuperChefLevel superChef;
  Tray(K::kTomato, 0)->SetActive(false);
  // Super-chef mode plays the level 3 piece although level 2 was bought, so the piece dragged and
  // the price charged belong to different levels.
  Tray(K::kTomato, 3)->SetActive(true);
  GameManager::coinsLost = 0;
  DragDrop(At(Tray(K::kTomato, 3)), Bin());
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(GameManager::coinsLost, 32);
}

TEST_F(SandwichDustBinTest, AThrowWhileTheLevelHasEarnedNothingIsAnAchievement) {
  Open();
  // The opposite of the 5 in the table test: with nothing earned, the same kind of throw must
  // raise the flag.
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(Tray(K::kHam)), Bin());
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
}

TEST_F(SandwichDustBinTest, TouchingTheBinWithNothingHeldOnlyChecksTheAchievements) {
  Open();
  GameManager::coinsLost = 0;
  calls.Clear();
  sound.Clear();
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // The checks run on every touch of the bin, even though nothing was thrown and the counter stays
  // at 0.
  EXPECT_EQ(DiscardChecks(), 1);
  EXPECT_EQ(calls.Count("Achievements.CheckAchievements:" +
                        std::to_string(static_cast<int>(
                            contracts::CustomAchievementsIDs::discard10DishesIntoTheRecycleBinInOneLevel))),
            1);
}

TEST_F(SandwichDustBinTest, ASandwichCopyWhoseSourceWasGivenBackStaysInTheHand) {
  Open();
  StackOnPlate({K::kHam});
  // The finger stays down so that the copy is in the hand while its source is changed behind it.
  touch.DownWorld(At(Plate(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  // The source already given back: nothing left to throw.
  kitchen->EnableItem();
  GameManager::coinsLost = 0;
  kitchen->HandleDustBin();
  EXPECT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(GameManager::coinsLost, 0);
  // Bread 28 and ham 33 are still recorded, so the plate keeps its sandwich and nothing is
  // charged.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 33}));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

}  // namespace
}  // namespace sandwichtest
