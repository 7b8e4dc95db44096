// The tandoor kitchen's dust bin: what each thrown thing costs (a raw dough,
// skewer or side-dish scoop copy, a cut naan and a baked or burnt oven item
// at their ingredient's bought price, a lassi glass or halwa at its own, a
// plate at its dish's price), how its station is put back, the trashed-items
// count (only a plate that held food), the discard count and the zero-coins
// flag, super-chef likes, and the held things the bin does not take.

#include <gtest/gtest.h>

#include <string>

#include "contracts/Achievements.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace tandoortest {
namespace {

using K = TandoorKitchenManager;
using State = contracts::NanSlicerState;

class TandoorDustBinTest : public TandoorKitchenTest {
 protected:
  void SetUp() override {
    TandoorKitchenTest::SetUp();
    UnlockEverything();
    Global::levelNumber = 40;
    LevelEarnings::OfThisRun().SetOutright(50);
  }

  // The copy "<name>" of `source` in the hand, at 1.5 with a resting scale
  // of 1, drawing `picture` when one is given; the source hidden.
  engine::GameObject* Hold(const std::string& name, engine::GameObject* source = nullptr,
                           const std::string& picture = "") {
    engine::GameObject* held = scene.Object(name, {1, 1, 0});
    held->transform()->set_localScale({1.5f, 1.5f, 1});
    if (!picture.empty()) Drawn(held, picture);
    kitchen->selectedObject = held;
    kitchen->itemSelected = source;
    kitchen->isItemSelected = source != nullptr;
    kitchen->canMatchWithCustomers = true;
    kitchen->scaleX = 1.0f;
    kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    kitchen->wrongDelivery = true;
    if (source) source->SetActive(false);
    return held;
  }
  engine::GameObject* HoldProductCopy(const std::string& name, engine::GameObject* source, int price) {
    engine::GameObject* held = Hold(name, source);
    held->AddComponent<ProductDetails>()->price = price;
    return held;
  }
  void Restart() {
    GameManager::coinsLost = 0;
    Global::discardDishesIntoDustbinInALevel = 0;
    sound.Clear();
  }

  void ExpectCharged(int coins) {
    EXPECT_EQ(GameManager::coinsLost, coins);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(coins));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_TRUE(kitchen->doScale);
    EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
    EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
    EXPECT_FALSE(kitchen->wrongDelivery) << "the end of the move plays no return sound";
  }
};

// --- What each thing costs --------------------------------------------------------------------

// A copy of a supply or a scoop costs its ingredient's price at the level
// bought; in super-chef levels its name carries level 3 and the price still
// comes from the level bought.
struct SupplyCase {
  const char* stem;
  int entry;
};
const SupplyCase kSupplies[] = {{"ButterChickenPicker_", K::kButterChickenEntry},
                                {"BiryaniPicker_", K::kBiriyaniEntry},
                                {"RaitaPicker_", K::kRaitaEntry},
                                {"RawNaan_", K::kNaanEntry},
                                {"RawTandoorSkewer_", K::kChickenEntry}};

class SupplyThrowTest : public TandoorDustBinTest, public kitchenkit::WithCase<SupplyCase> {};

KITCHEN_TEST_P(SupplyThrowTest, ASupplyCopyCostsItsIngredientsBoughtPrice) {
  const SupplyCase& c = GetParam();
  IngredientRow(c.entry).upgradeLevel = 2;
  Start();
  for (bool superChef : {false, true}) {
    SCOPED_TRACE(superChef);
    Global::isSuperChefGameMode = superChef;
    Restart();
    Hold(c.stem + std::to_string(superChef ? 3 : 2) + "(Clone)");
    kitchen->HandleDustBin();
    ExpectCharged(30 + c.entry);
  }
}

KITCHEN_CASES(Supplies, SupplyThrowTest, kitchenkit::CasesIn(kSupplies),
              [](const testing::TestParamInfo<SupplyCase>& p) {
                std::string name = p.param.stem;
                name.pop_back();
                return name;
              });

// A baked or burnt naan or skewer costs the naan's or the chicken's bought
// price, by the words of its picture; its oven slot empties for the next one
// and it counts as a trashed item.
TEST_F(TandoorDustBinTest, ABakedOrBurntOvenItemEmptiesItsSlotAtItsIngredientsPrice) {
  struct Case {
    const char* picture;
    int entry;
  } cases[] = {{"CookedNaan_1", K::kNaanEntry},
               {"CookedtandooriChicken_2", K::kChickenEntry},
               {"OvenBurnt_0", K::kNaanEntry},
               {"BurntTandooriChicken_3", K::kChickenEntry}};
  IngredientRow(K::kNaanEntry).upgradeLevel = 1;
  IngredientRow(K::kChickenEntry).upgradeLevel = 3;
  ApplianceRow(K::kClayOvenEntry).upgradeLevel = 3;
  Start();
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Restart();
    Oven(slot)->isEmpty = false;
    Oven(slot)->isInHand = true;
    Hold("SlotItem(Clone)", SlotItem(slot), c.picture);
    kitchen->HandleDustBin();
    ExpectCharged(c.entry == K::kNaanEntry ? 20 + K::kNaanEntry : 40 + K::kChickenEntry);
    EXPECT_TRUE(Oven(slot)->isEmpty);
    EXPECT_FALSE(Oven(slot)->isInHand);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_EQ(Global::NoTranshedItem(), slot + 1);
    ++slot;
  }
}

// A cut naan costs the naan's bought price and leaves its slicer plate;
// once both of a slicer's cut naan are gone the slicer is free again.
TEST_F(TandoorDustBinTest, ACutNaanLeavesItsPlateAndItsSlicerFreesOnceBothAreGone) {
  IngredientRow(K::kNaanEntry).upgradeLevel = 2;
  Start();
  K::nanSlicer1State = State::NotStartable;
  CutNaan(0)->SetActive(true);
  CutNaan(1)->SetActive(true);
  Hold("Appetizer", CutNaan(0));
  streetkitchen::SetSpriteOn(CutNaan(0), false);
  kitchen->HandleDustBin();
  ExpectCharged(30 + K::kNaanEntry);
  EXPECT_FALSE(Shown(CutNaan(0)));
  EXPECT_TRUE(CutNaan(0)->GetComponent<engine::SpriteRenderer>()->enabled()) << "its picture is on for the next cut";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Global::NoTranshedItem(), 1);
  Step();
  EXPECT_EQ(K::nanSlicer1State, State::NotStartable) << "the other cut naan still lies there";

  Restart();
  Hold("Appetizer", CutNaan(1));
  kitchen->HandleDustBin();
  Step();
  EXPECT_EQ(K::nanSlicer1State, State::Empty);
}

// A lassi glass costs its own price and its dispenser fills again as after
// a serve; a halwa costs its own price and leaves the tray.
TEST_F(TandoorDustBinTest, ALassiRefillsItsDispenserAndAHalwaLeavesTheTray) {
  ApplianceRow(K::kLassiMakerEntry).upgradeLevel = 1;
  Start();
  HoldProductCopy("Main Beverage", Cup(1), 5);
  kitchen->HandleDustBin();
  ExpectCharged(5);
  EXPECT_TRUE(Shown(Cup(1))) << "the glass is back for the next fill";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(Global::NoTranshedItem(), 0);

  Restart();
  Global::set_TandoorHalwaCount(3);
  HoldProductCopy("SpecialItem2", HalwaPiece(0), 7);
  kitchen->HandleDustBin();
  ExpectCharged(7);
  EXPECT_EQ(Global::TandoorHalwaCount(), 2) << "one halwa fewer";
  EXPECT_FALSE(Shown(HalwaPiece(0)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

// A plate costs its dish's price and is emptied: its food hidden, drawn as
// an empty serving plate of the level bought (also in super-chef levels),
// its place free and its record reset. Only a plate that held food counts
// as a trashed item.
TEST_F(TandoorDustBinTest, APlateIsEmptiedAtItsDishsPriceAndCountsOnlyWithFood) {
  ApplianceRow(K::kPlateEntry).upgradeLevel = 1;
  Start();
  Global::isSuperChefGameMode = true;
  for (const bool food : {true, false}) {
    SCOPED_TRACE(food);
    Restart();
    const int trashed = Global::NoTranshedItem();
    engine::GameObject* plate = PlateItem(1);
    ProductManager* dish = PlateRecord(1);
    dish->productID = food ? 736 : -1;
    dish->productPrice = food ? 9 : 4;
    dish->isItemPrepared = food;
    Place(1)->GetComponent<PlateDetails>()->isEmpty = false;
    Piece(1, "Naan")->SetActive(food);
    Piece(1, "Biryani")->SetActive(food);
    Hold("PlateItem(Clone)", plate)->AddComponent<ProductManager>()->productPrice = dish->productPrice;
    kitchen->HandleDustBin();
    ExpectCharged(food ? 9 : 4);
    EXPECT_EQ(Global::NoTranshedItem(), trashed + (food ? 1 : 0));
    EXPECT_FALSE(Shown(plate));
    EXPECT_FALSE(Shown(Piece(1, "Naan")));
    EXPECT_FALSE(Shown(Piece(1, "Biryani")));
    EXPECT_EQ(SpriteNameOf(plate), "servingPlate_1");
    EXPECT_TRUE(plate->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
    EXPECT_EQ(dish->productID, -1);
    EXPECT_EQ(dish->productPrice, 0);
    EXPECT_FALSE(dish->isItemPrepared);
  }
}

// --- The discard's counters -------------------------------------------------------------------

// With no coins earned yet the throw still charges, and the zero-coins
// achievement is told.
TEST_F(TandoorDustBinTest, AThrowWithNoCoinsEarnedSetsTheZeroCoinsFlag) {
  LevelEarnings::OfThisRun().SetOutright(0);
  Start();
  Hold("RaitaPicker_0(Clone)");
  kitchen->HandleDustBin();
  ExpectCharged(10 + K::kRaitaEntry);
  ExpectZeroCoinsThrowFlagged();
}

// With nothing held only the two achievement checks run; a held thing the
// bin does not know (a supply of another level, a plate's copy without its
// plate) is kept, though the bin's sound plays.
TEST_F(TandoorDustBinTest, NothingOrAnUnknownThingIsNotCharged) {
  Start();
  ExpectNothingOrUnknownThingsKept([this](const std::string& name) { return Hold(name); },
                                   {"RawNaan_2(Clone)", "PlateItem(Clone)", "Shadow"});
}

// In super-chef levels a throw costs a like in the 1x, 2x and 3x modes and
// none in any other, and the likes-lost animation plays either way.
TEST_F(TandoorDustBinTest, SuperChefThrowsCostALikeInTheCountedModes) {
  Global::isSuperChefGameMode = true;
  Start();
  ExpectSuperChefThrowsCostALike([this] { Hold("BiryaniPicker_3(Clone)"); });
}

// Two throws before the level takes the charge are both paid.
TEST_F(TandoorDustBinTest, TwoThrowsBeforeTheChargeIsTakenAreBothPaid) {
  Start();
  ExpectTwoThrowsBothPaid([this] { Hold("RawNaan_0(Clone)"); }, [this] { Hold("RawTandoorSkewer_0(Clone)"); },
                          10 + K::kNaanEntry + 10 + K::kChickenEntry);
}

}  // namespace
}  // namespace tandoortest
