// The ramen kitchen's dust bin: what each thrown thing costs (noodles and
// pieces at their ingredient's bought price, a glass, mochi, merchandise or
// plate copy at its own, a bowl's or tray's contents at the dish's price),
// how its station is freed, the auto oven's next batch after a gyoza plate,
// the count of discards and the zero-coins flag, super-chef likes, and the
// held things the bin does not take.

#include <gtest/gtest.h>

#include <string>

#include "contracts/Achievements.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/ramen/RamenKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace ramentest {
namespace {

using K = RamenStreetKitchenManager;

class RamenDustBinTest : public RamenKitchenTest {
 protected:
  void SetUp() override {
    RamenKitchenTest::SetUp();
    UnlockEverything();
    LevelEarnings::OfThisRun().SetOutright(50);
  }

  // The copy "<name>" of `source` (or the item itself without a source) in
  // the hand, at 1.5 with a resting scale of 1.
  engine::GameObject* Hold(const std::string& name, engine::GameObject* source = nullptr) {
    engine::GameObject* held = scene.Object(name, {1, 1, 0});
    held->transform()->set_localScale({1.5f, 1.5f, 1});
    kitchen->selectedObject = held;
    kitchen->itemSelected = source;
    kitchen->isItemSelected = source != nullptr;
    kitchen->canMatchWithCustomers = true;
    kitchen->scaleX = 1.0f;
    kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    if (source) source->SetActive(false);
    return held;
  }
  // A plate's dish as a copy carries it: its ProductManager at `price`.
  engine::GameObject* HoldPlateCopy(engine::GameObject* plate, int price) {
    auto* dish = plate->GetComponent<ProductManager>();
    dish->productID = K::kGyozaId;
    dish->productPrice = price;
    engine::GameObject* held = Hold(plate->name() + "(Clone)", plate);
    auto* copied = held->AddComponent<ProductManager>();
    copied->productPrice = price;
    return held;
  }
  engine::GameObject* HoldProductCopy(const std::string& name, engine::GameObject* source, int price) {
    engine::GameObject* held = Hold(name, source);
    held->AddComponent<ProductDetails>()->price = price;
    return held;
  }

  void ExpectCharged(int coins) {
    EXPECT_EQ(GameManager::coinsLost, coins);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(coins));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_TRUE(kitchen->doScale);
    EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
    EXPECT_FALSE(kitchen->wrongDelivery);
  }
};

// --- What each thing costs and how its station is freed ---------------------------------------

// Noodles go back into their pan, which empties; they cost the noodles'
// price at the level bought, and the noodles object stays.
TEST_F(RamenDustBinTest, ThrownNoodlesEmptyTheirPanAtTheNoodlesPrice) {
  IngredientRow(K::kNoodlesEntry).upgradeLevel = 1;
  Start();
  engine::GameObject* noodles = Pan(0)->transform()->GetChild(0)->gameObject();
  noodles->set_name("Noodles_Burnt");
  noodles->SetActive(true);
  PanDetails(0)->isEmpty = false;
  kitchen->itemPos = Pan(0)->transform()->position();
  noodles->transform()->set_position({5, 5, 0});
  noodles->transform()->set_localScale({1.5f, 1.5f, 1});
  kitchen->selectedObject = noodles;
  kitchen->scaleX = kitchen->scaleY = 1.0f;
  kitchen->HandleDustBin();
  ExpectCharged(20 + K::kNoodlesEntry);
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(Shown(noodles));
  EXPECT_FALSE(noodles->pendingDestroy()) << "the pan keeps its noodles object";
  EXPECT_FLOAT_EQ(noodles->transform()->position().x, Pan(0)->transform()->position().x);
  EXPECT_FLOAT_EQ(noodles->transform()->localScale().x, 1.0f);
}

// A topping or side piece copy costs its ingredient's price at the level
// bought, also in super-chef levels whose names carry level 3.
struct PieceCase {
  const char* stem;
  int entry;
};
const PieceCase kPieceCases[] = {{"EggRolls_", K::kEggRollsEntry},   {"SoySauce_", K::kSoySauceEntry},
                                 {"BoiledEgg_", K::kBoiledEggEntry}, {"Nori_", K::kNoriEntry},
                                 {"Onigiri_", K::kOnigiriEntry},     {"Katsu_", K::kKatsuEntry}};

class RamenPieceThrowTest : public RamenDustBinTest, public kitchenkit::WithCase<PieceCase> {};

KITCHEN_TEST_P(RamenPieceThrowTest, APieceCostsItsIngredientsBoughtPrice) {
  const PieceCase& c = GetParam();
  for (bool superChef : {false, true}) {
    SCOPED_TRACE(superChef);
    Global::isSuperChefGameMode = superChef;
    Global::referenceLevelForSuperChef = 99;
    GameManager::coinsLost = 0;
    Global::discardDishesIntoDustbinInALevel = 0;
    sound.Clear();
    IngredientRow(c.entry).upgradeLevel = 2;
    if (!kitchen) Start();
    engine::Ref<engine::GameObject> held = Hold(c.stem + std::string(superChef ? "3" : "2") + "(Clone)");
    kitchen->HandleDustBin();
    ExpectCharged(30 + c.entry);
    EXPECT_TRUE(held->pendingDestroy());
  }
}

KITCHEN_TEST_P(RamenPieceThrowTest, APieceOfAnotherLevelIsNotTaken) {
  Start();
  engine::Ref<engine::GameObject> held = Hold(GetParam().stem + std::string("1(Clone)"));
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(kitchen->selectedObject.get(), held.get()) << "nothing is thrown away";
}

KITCHEN_CASES(Piece, RamenPieceThrowTest, kitchenkit::CasesIn(kPieceCases),
              [](const testing::TestParamInfo<PieceCase>& p) {
                std::string n = p.param.stem;
                n.pop_back();
                return n;
              });

// A tea glass costs its own price and its dispenser pours a new tea.
TEST_F(RamenDustBinTest, AThrownGlassCostsItsPriceAndShowsTheGlassAgain) {
  Start();
  HoldProductCopy("Main Beverage", Cup(1), 3);
  kitchen->HandleDustBin();
  ExpectCharged(3);
  EXPECT_TRUE(Shown(Cup(1)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
}

// A mochi costs its price and leaves the tray.
TEST_F(RamenDustBinTest, AThrownMochiCostsItsPriceAndLeavesTheTray) {
  Global::set_RamenMochiCount(3);
  Start();
  HoldProductCopy("SpecialItem2(Clone)", MochiPiece(0), 7);
  kitchen->HandleDustBin();
  ExpectCharged(7);
  EXPECT_EQ(Global::RamenMochiCount(), 2);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

// Merchandise costs its price; the picker stays.
TEST_F(RamenDustBinTest, ThrownMerchandiseCostsItsPrice) {
  Start();
  engine::GameObject* picker = kitchen->kitsuneMaskPicker[0].get();
  HoldProductCopy("KitsuneMask_0_Picker(Clone)", picker, 11);
  picker->SetActive(true);
  kitchen->HandleDustBin();
  ExpectCharged(11);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->itemSelected);
}

// A gyoza or takoyaki plate costs the dish's price; the plate goes, and a
// gyoza plate starts the auto oven's next batch unless super-chef or
// without the auto oven.
struct PlateThrowCase {
  const char* what;
  bool gyozaPlate;
  bool autoOven;
  bool superChef;
  bool restarts;
};
const PlateThrowCase kPlateThrows[] = {{"GyozaWithAutoOven", true, true, false, true},
                                       {"GyozaInSuperChef", true, true, true, false},
                                       {"GyozaWithoutAutoOven", true, false, false, false},
                                       {"Takoyaki", false, true, false, false}};

class RamenPlateThrowTest : public RamenDustBinTest, public kitchenkit::WithCase<PlateThrowCase> {};

KITCHEN_TEST_P(RamenPlateThrowTest, APlateCostsItsDishAndGoes) {
  const PlateThrowCase& c = GetParam();
  Global::set_isAutoOvenEnabledForRamen(c.autoOven);
  Global::isSuperChefGameMode = c.superChef;
  Global::referenceLevelForSuperChef = 99;
  Start();
  engine::GameObject* plate = c.gyozaPlate ? GyozaPlate(1) : TakoyakiPlate(1);
  HoldPlateCopy(plate, 8);
  kitchen->HandleDustBin();
  ExpectCharged(8);
  EXPECT_FALSE(Shown(plate));
  EXPECT_EQ(plate->GetComponent<ProductManager>()->productID, -1);
  EXPECT_EQ(gyoza->isPreparingAuto, c.restarts);
  EXPECT_EQ(Shown(kitchen->GyozaAutoCookerFryParticle), c.restarts);
  EXPECT_FALSE(kitchen->itemSelected);
}

KITCHEN_CASES(Plate, RamenPlateThrowTest, kitchenkit::CasesIn(kPlateThrows),
              [](const testing::TestParamInfo<PlateThrowCase>& p) { return std::string(p.param.what); });

// A bowl's contents cost the dish's price and leave the bowl empty with its
// contents put away; a tray's leave the tray empty but on show, at its base
// price.
TEST_F(RamenDustBinTest, ThrownContentsEmptyTheirBowlOrTray) {
  Start();
  for (bool tray : {false, true}) {
    SCOPED_TRACE(tray ? "tray" : "bowl");
    GameManager::coinsLost = 0;
    Global::discardDishesIntoDustbinInALevel = 0;
    sound.Clear();
    engine::GameObject* contents = tray ? TrayItem(1) : PlateItem(1);
    ProductManager* dish = contents->GetComponent<ProductManager>();
    dish->productID = tray ? 686 : 681;
    dish->productPrice = 15;
    dish->ingredientIDs = {K::kNoodlesId, K::kBoiledEggId};
    contents->transform()->parent()->GetComponent<PlateDetails>()->isEmpty = false;
    Piece(contents, tray ? "Katsu" : "BoiledEgg")->SetActive(true);
    Hold("Item(Clone)", contents);
    kitchen->HandleDustBin();
    ExpectCharged(15);
    EXPECT_EQ(Shown(contents), tray);
    EXPECT_FALSE(Shown(Piece(contents, tray ? "Katsu" : "BoiledEgg")));
    EXPECT_EQ(dish->productID, -1);
    EXPECT_TRUE(dish->ingredientIDs.empty());
    EXPECT_TRUE(contents->transform()->parent()->GetComponent<PlateDetails>()->isEmpty);
    EXPECT_EQ(dish->productPrice, tray ? 6 : 0);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_TRUE(kitchen->canMatchWithCustomers) << "left as it was";
  }
}

// --- The discard's counters -------------------------------------------------------------------

// With no coins earned yet the throw still charges, and the zero-coins
// achievement is told.
TEST_F(RamenDustBinTest, AThrowWithNoCoinsEarnedSetsTheZeroCoinsFlag) {
  LevelEarnings::OfThisRun().SetOutright(0);
  Start();
  Hold("Onigiri_0(Clone)");
  kitchen->HandleDustBin();
  ExpectCharged(10 + K::kOnigiriEntry);
  ExpectZeroCoinsThrowFlagged();
}

// With nothing held only the two achievement checks run; a held thing the
// bin does not know is kept, though the bin's sound plays.
TEST_F(RamenDustBinTest, NothingOrAnUnknownThingIsNotCharged) {
  Start();
  ExpectNothingOrUnknownThingsKept([this](const std::string& name) { return Hold(name); }, {"Broth Pot"});
}

// In super-chef levels a throw costs a like in the 1x, 2x and 3x modes and
// none in any other, and the likes-lost animation plays either way.
TEST_F(RamenDustBinTest, SuperChefThrowsCostALikeInTheCountedModes) {
  Global::isSuperChefGameMode = true;
  Start();
  ExpectSuperChefThrowsCostALike([this] { Hold("Katsu_3(Clone)"); });
}

// Two throws before the level takes the charge are both paid.
TEST_F(RamenDustBinTest, TwoThrowsBeforeTheChargeIsTakenAreBothPaid) {
  Start();
  ExpectTwoThrowsBothPaid([this] { Hold("Nori_0(Clone)"); }, [this] { Hold("Katsu_0(Clone)"); },
                          10 + K::kNoriEntry + 10 + K::kKatsuEntry);
}

}  // namespace
}  // namespace ramentest
