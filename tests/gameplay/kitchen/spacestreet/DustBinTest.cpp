// The space-street kitchen's dust bin, reached by dragging the held item
// onto it: what each thrown item costs (a grilled dish and a topping at the
// level bought, in super-chef levels too), what its station does
// afterwards, and the bin with nothing held or with something it does not
// take. The charge itself (the super-chef like, the zero-earnings flag) is
// the shared dust-bin charge's; the zero-earnings flag is checked here once
// through this street's bin.

#include <gtest/gtest.h>

#include <string>

#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouchFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace spacestreettest {
namespace {

using spacestreettouchtest::kBurrito;
using spacestreettouchtest::kCrab;
using spacestreettouchtest::kSteak;

// Gives every test known prices and a known earnings state, plus helpers for the usual course:
// open the kitchen, drop one item on the bin, check the charge. The prices the tests expect are
// literals that follow from the rows SetUp writes, so a change to that formula has to be carried
// into the case tables.
class SpaceStreetDustBinTest : public spacestreettouchtest::SpaceStreetTouchTest {
 protected:
  void SetUp() override {
    SpaceStreetTouchTest::SetUp();
    // The prices of the level bought (level 1 here), told apart from level 3's.
    for (int entry = K::kStarSteakEntry; entry <= K::kWhiteRiceEntry; ++entry) {
      // At level 1 the second column is charged, so a row costs 11 plus its entry: 11, 12 and 13
      // for steak, crab and burrito, then 14, 15 and 16 for the toppings. The columns lie ten
      // apart, so a charge read from another level's column cannot match by accident.
      IngredientRow(entry).price = {1 + entry, 11 + entry, 21 + entry, 31 + entry};
      IngredientRow(entry).upgradeLevel = 1;
    }
    // Earnings above zero keep the zero-earnings case out of the ordinary throws; the test of that
    // mark sets them to 0 itself.
    LevelEarnings::OfThisRun().SetOutright(5);
    // The loss is static and outlives a test, while the checks compare it with the price of a
    // single throw, so it has to start at 0.
    GameManager::coinsLost = 0;
  }
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
  // A topping's source at the level bought (1): 0 rance sauce, 1 space salad, 2 white rice.
  engine::GameObject* ToppingAtLevel(int topping, int level) const {
    // Pointers spare a copy of the lists. Neither index is checked: the topping must be 0 to 2,
    // and levels count from 0, so level 1 is the second entry.
    const std::vector<engine::Ref<engine::GameObject>>* sources[] = {&kitchen->ranceSauce, &kitchen->spaceSalad,
                                                                     &kitchen->whiteRiceWithChopstick};
    return (*sources[topping])[static_cast<size_t>(level)].get();
  }
  // Fits a test that makes exactly one throw: the loss, the discard count and the number of
  // achievement checks are compared as totals, so a second throw before this call would fail it. A
  // price of 11 must also read "-11" on the deduction label.
  void ExpectCharged(int price) {
    EXPECT_FALSE(kitchen->selectedObject) << "nothing left in the hand";
    EXPECT_EQ(GameManager::coinsLost, price);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(price));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    EXPECT_TRUE(kitchen->doScale);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_EQ(calls.WithPrefix("Achievements.CheckAchievements:").size(), 1u);
  }
};

struct GrilledCase {
  // Doubles as the suffix of the test's name, so it must be unique in its table and hold just
  // letters, digits or underscores.
  const char* what;
  // Used twice: as the ingredient row priced in SetUp and as the index into kFirstPan.
  int entry;
  bool burnt;
  int price;  // the ingredient's price at the level bought
};

class ThrowGrilledTest : public SpaceStreetDustBinTest, public kitchenkit::WithCase<GrilledCase> {};

KITCHEN_TEST_P(ThrowGrilledTest, AGrilledDishFromItsPanCostsItsIngredientAndFreesThePan) {
  const GrilledCase& c = GetParam();
  Open();
  // Takes the pan after the dish's first one, so a bin that freed the first pan of the group
  // whatever was thrown would fail here.
  const int pan = spacestreettouchtest::kFirstPan[c.entry] + 1;
  engine::GameObject* dish = CookedOn(pan, c.entry, c.burnt);
  // Read before the drag, because the dish has to be back at this spot once the bin has taken the
  // charge.
  const engine::Vector3 home = At(dish);
  sound.Clear();
  DragDrop(home, Bin());
  ExpectCharged(c.price);
  EXPECT_TRUE(PanDetails(pan)->isEmpty) << "the pan takes the next piece";
  EXPECT_FALSE(dish->pendingDestroy()) << "the pan's piece is never destroyed";
  EXPECT_FLOAT_EQ(At(dish).x, home.x) << "back in its pan";
  EXPECT_FLOAT_EQ(At(dish).y, home.y);
}

// The steak appears both cooked and burnt at 11: burning does not change what a throw costs.
KITCHEN_CASES(Dishes, ThrowGrilledTest,
              kitchenkit::Cases(GrilledCase{"StarSteak", kSteak, false, 11},
                                GrilledCase{"BurntStarSteak", kSteak, true, 11},
                                GrilledCase{"GrilledSpaceCrab", kCrab, false, 12},
                                GrilledCase{"BurntAstroBurrito", kBurrito, true, 13}),
              [](const testing::TestParamInfo<GrilledCase>& p) { return std::string(p.param.what); });

// The crab costs the same 12 as one thrown from a pan. The place's piece is reused, so it goes
// back to its empty state (placeholder name, ID -1, price 0, hidden), and the collider switched on
// again is what marks the place as free.
TEST_F(SpaceStreetDustBinTest, ADishKeptInTheWarmerEmptiesItsPlace) {
  Open();
  engine::GameObject* kept = KeptOn(1, kCrab);
  DragDrop(At(kept), Bin());
  ExpectCharged(12);
  EXPECT_EQ(kept->name(), "Cooked Ingredients");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->price, 0);
  EXPECT_FALSE(Shown(kept));
  EXPECT_TRUE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled()) << "the place takes another dish";
}

// Builds the cooker's pan, dish and two targets by hand and calls the bin's handler directly,
// without a drag. The burrito's 13 is charged as usual, but the dish object survives and is
// renamed, which is how the restart shows.
TEST_F(SpaceStreetDustBinTest, WithTheAutoCookerOnAThrownDishStartsItsPanAgain) {
  Global::set_isAutoCookerEnabledForSpaceStreet(true);
  Open();
  auto* cooker = scene.Object("AutoCookerManager")->AddComponent<AutoCookerManager>();
  engine::GameObject* pan = scene.Object("AstroBurritoPan", {}, cooker->gameObject());
  engine::GameObject* dish = scene.Object("AstroBurrito", {}, pan);
  Drawn(dish, "burritoOnCooker");
  cooker->autoCookerPanSpaceStreet.astroBurritoPan = pan;
  for (int i = 0; i < 2; ++i)
    cooker->autoCookerPanSpaceStreet.astroBurritoPanTarget.emplace_back(
        scene.Object("BurritoTarget" + std::to_string(i)));
  kitchen->selectedObject = dish;
  kitchen->itemPos = {1, 2, 0};
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 13);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(dish->pendingDestroy());
  EXPECT_EQ(dish->name(), "Cooking Ingredient") << "the burrito's pan cooks again";
}

struct ToppingCase {
  const char* what;
  // Index for ToppingAtLevel, not an ingredient entry: topping 0 is priced by the row whose level
  // 1 price is 14.
  int topping;
  int price;
};

class ThrowToppingTest : public SpaceStreetDustBinTest, public kitchenkit::WithCase<ToppingCase> {};

// The source must still show after the throw, since the stand has to go on supplying the topping.
KITCHEN_TEST_P(ThrowToppingTest, AToppingCostsItsPriceAtTheLevelBought) {
  Open();
  DragDrop(At(ToppingAtLevel(GetParam().topping, 1)), Bin());
  ExpectCharged(GetParam().price);
  EXPECT_TRUE(Shown(ToppingAtLevel(GetParam().topping, 1))) << "the source stays on its stand";
}

KITCHEN_CASES(Toppings, ThrowToppingTest,
              kitchenkit::Cases(ToppingCase{"RanceSauce", 0, 14}, ToppingCase{"SpaceSalad", 1, 15},
                                ToppingCase{"WhiteRice", 2, 16}),
              [](const testing::TestParamInfo<ToppingCase>& p) { return std::string(p.param.what); });

// The salad's row reads 5, 15, 25, 35. The copy's name says level three, yet 15 is charged because
// the bought level picks the column. Unlike a pan's piece, the copy is destroyed.
TEST_F(SpaceStreetDustBinTest, InSuperChefLevelsAToppingOfLevelThreeCostsThePriceOfTheLevelBought) {
  Global::isSuperChefGameMode = true;
  Open();
  engine::GameObject* copy = scene.Object("SpaceSalad_3(Clone)");
  kitchen->selectedObject = copy;
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 15);
  EXPECT_TRUE(copy->pendingDestroy());
}

// Outside super-chef levels, a level three copy does not match the bought level 1. The sound
// therefore proves nothing about a charge; the hand, the loss and the discard count do.
TEST_F(SpaceStreetDustBinTest, AToppingOfAnotherLevelIsNotThrownAndStaysInTheHand) {
  Open();
  engine::GameObject* copy = scene.Object("RanceSauce_3(Clone)");
  kitchen->selectedObject = copy;
  sound.Clear();
  kitchen->HandleDustBin();
  EXPECT_EQ(kitchen->selectedObject.get(), copy);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP)) << "the bin still sounds";
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(SpaceStreetDustBinTest, ANeutronZingCostsItsPriceAndItsDispenserFillsAgain) {
  Open();
  engine::GameObject* glass = Cup(1);
  DragDrop(At(glass), Bin());
  // Not one of the rows SetUp prices, whose level 1 prices run from 11 to 16.
  ExpectCharged(3);
  EXPECT_TRUE(Shown(glass));
  EXPECT_TRUE(RendererOn(glass));
  EXPECT_FALSE(kitchen->itemSelected);
}

TEST_F(SpaceStreetDustBinTest, AKababCostsItsPriceAndLeavesItsPlate) {
  Open();
  engine::GameObject* portion = KababPortion(0);
  portion->SetActive(true);
  DragDrop(At(portion), Bin());
  ExpectCharged(4);
  EXPECT_FALSE(Shown(portion));
  EXPECT_TRUE(RendererOn(KababPlate(0)));
}

TEST_F(SpaceStreetDustBinTest, AChurrosPieceCostsItsPriceAndLeavesTheStock) {
  Open();
  // The tray prices its pieces when it starts; here they carry 6.
  for (int i = 0; i < kChurros; ++i) ChurrosPiece(i)->GetComponent<ProductDetails>()->price = 6;
  DragDrop(At(ChurrosPiece(0)), Bin());
  ExpectCharged(6);
  // The stock stood at eight before the throw.
  EXPECT_EQ(Global::TessaractChurrosCount(), 7) << "one piece fewer in stock";
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
}

TEST_F(SpaceStreetDustBinTest, APlatesDishCostsWhatItIsWorthAndThePlateIsEmptied) {
  Open();
  LaidWith(2, {K::kStarSteakId, K::kRanceSauceId, K::kSpaceSaladId}, 653);
  // Set apart from the sum of the parts, which would be 11 + 14 + 15 = 40, so a charge of 17 can
  // come just from the plate's own record.
  PlateRecord(2)->productPrice = 17;
  DragDrop(At(Place(2)), Bin());
  ExpectCharged(17);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(PlateRecord(2)->productID, -1);
  EXPECT_TRUE(PlateRecord(2)->ingredientIDs.empty());
  EXPECT_FALSE(Shown(Layer(2, "Ss")));
  EXPECT_TRUE(Shown(PlateItem(2))) << "the plate stays for the next dish";
}

TEST_F(SpaceStreetDustBinTest, AThrowWithNoCoinsEarnedYetIsMarked) {
  Open();
  // Has to follow SetUp, which put the earnings at 5. The glass still costs its 3: the mark is set
  // in addition to the charge.
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(Cup(0)), Bin());
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(GameManager::coinsLost, 3);
}

// An empty hand costs nothing and makes no sound, but the achievement check still runs once.
TEST_F(SpaceStreetDustBinTest, ATouchOnTheBinWithNothingHeldOnlyChecksTheAchievements) {
  Open();
  sound.Clear();
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_EQ(calls.WithPrefix("Achievements.CheckAchievements:").size(), 1u);
}

}  // namespace
}  // namespace spacestreettest
