// The Brazil kitchen's dust bin, reached by dragging the held item onto it:
// what each thrown item costs (the street's own charges: a pot the cooked
// feijoada's price, an acaraje the pork's, orange slices nothing) and what
// its station does afterwards, and the bin with nothing held or with
// something it does not take. The charge itself (the super-chef like, the
// zero-earnings flag) is the shared dust-bin charge's and tested there.

#include <gtest/gtest.h>

#include <string>

#include "gameplay/kitchen/brazil/BrazilTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace braziltest {
namespace {

using K = BrazilKitchenManager;

// Carries held items onto the dust bin by touch and checks both the charge and the state the
// item's station is left in. ThrowTest runs one body over a table: Source() puts the item out,
// DragDrop() takes it from its press point to Bin(), checks common to every item follow, and a
// switch on the case ends with what is particular to its station. The single tests cover the level
// a charge is read at, a throw with nothing earned, and a bin that takes nothing. Charges are read
// from the static GameManager::coinsLost, so it has to be zero before a throw.
class BrazilDustBinTest : public BrazilTouchTest {
 protected:
  void SetUp() override {
    // The base goes first and Open() second, since Open() fills the kitchen the base has set up.
    BrazilTouchTest::SetUp();
    Open();
    // With 50 coins earned the zero-earnings case arises only in the test that sets the earnings
    // to 0 itself.
    LevelEarnings::OfThisRun().SetOutright(50);
    // A static outlives the fixture, so without this a charge from the test before would be added
    // to this one's.
    GameManager::coinsLost = 0;
  }
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
};

enum class Thrown { CookedPot, BurntPot, KeptFeijoada, Salsa, Chard, Oranges, Acaraje, Lemonade, Shrimp, Papaya, Dish };

// `what` becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct ThrowCase {
  const char* what;
  Thrown thrown;
  // For example, the feijoada's entry is 8, so a thrown pot costs 10 + 8 = 18.
  int price;  // ingredients: 10 + their entry at level 0
};

class ThrowTest : public BrazilDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 protected:
  // What the finger presses for the case.
  engine::GameObject* Source(Thrown t) {
    // Returns the station's own object, which for the sides is not the copy the hand will hold.
    // The indices used here are repeated in the checks at the end of the test (pot 1 with
    // PanDetails(1), dish 1 with Place(1)), so change both together.
    switch (t) {
      case Thrown::CookedPot:
        return CookedPot(1);
      case Thrown::BurntPot:
        return PotOnStove(0, "BurntFejioada");
      case Thrown::KeptFeijoada:
        return KeptFeijoada(1);
      case Thrown::Salsa:
        return kitchen->salsaChunk.get();
      case Thrown::Chard:
        return kitchen->chardChunk.get();
      case Thrown::Oranges:
        return kitchen->orangesChunk.get();
      case Thrown::Acaraje:
        return FriedAcaraje(1);
      case Thrown::Lemonade:
        return FilledLemonade(0);
      case Thrown::Shrimp:
        return ReadyShrimp(1);
      case Thrown::Papaya:
        // All pieces get the price, whichever of them the tray hands over. With all three in stock
        // it is piece 0, with two it is piece 1.
        for (int i = 0; i < kPapayaPieces; ++i) PapayaPiece(i)->GetComponent<ProductDetails>()->price = 7;
        return PapayaPiece(0);
      case Thrown::Dish:
        // The 17 goes onto the plate's record as the dish's price, and that is the charge,
        // whatever its two ingredients cost.
        PlateWith(1, {K::kFejioadaId, K::kOrangeSliceId}, K::kOrangePlateId, 17);
        return PlateItem(1);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsStreetsChargeAndItsStationIsReadyForTheNext) {
  const ThrowCase& c = GetParam();
  engine::GameObject* source = Source(c.thrown);
  // Read after Source(), which may have moved the piece in front of its slot, so `home` is where
  // the press finds it.
  const engine::Vector3 home = At(source);
  // A papaya cream is taken by pressing the tray beside the pieces and a dish by pressing its
  // plate place; everything else is pressed directly.
  const engine::Vector3 press = c.thrown == Thrown::Papaya ? TrayPoint()
                                : c.thrown == Thrown::Dish ? At(Place(1))
                                                           : home;
  sound.Clear();
  DragDrop(press, Bin());

  EXPECT_FALSE(Held()) << "thrown away";
  EXPECT_EQ(GameManager::coinsLost, c.price);
  // The minus sign is there for a free item too: the oranges show "-0".
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  // The throw is counted even when it costs nothing, as with the oranges.
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // While this is down an arriving flight makes no landing sound of its own.
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  switch (c.thrown) {
    case Thrown::CookedPot:
      EXPECT_TRUE(PanDetails(1)->isEmpty) << "the stove slot takes the next pot";
      EXPECT_FALSE(source->pendingDestroy()) << "the pot itself stays with its slot";
      // The bin leaves the name without a final "s"; a plate or a warmer slot that takes the pot
      // leaves "Raw_Ingredients".
      EXPECT_EQ(source->name(), "Raw_Ingredient");
      EXPECT_EQ(At(source), home);
      EXPECT_FALSE(SpriteOn(Pan(1)));
      break;
    case Thrown::BurntPot:
      EXPECT_TRUE(PanDetails(0)->isEmpty);
      EXPECT_FALSE(source->pendingDestroy());
      EXPECT_EQ(source->name(), "Raw_Ingredient");
      break;
    case Thrown::KeptFeijoada:
      EXPECT_FALSE(Shown(source));
      EXPECT_EQ(source->name(), "Cooked Ingredient");
      // An ID of -1 marks the piece as holding no ingredient.
      EXPECT_EQ(source->GetComponent<IngredientDetails>()->ID, -1);
      EXPECT_EQ(SpriteNameOf(source), "");
      EXPECT_TRUE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled()) << "the slot takes the next one";
      break;
    case Thrown::Salsa:
    case Thrown::Chard:
    case Thrown::Oranges:
      EXPECT_TRUE(Shown(source)) << "the bin stays";
      break;
    case Thrown::Acaraje:
      EXPECT_FALSE(Shown(source)) << "the fryer plate is free for the next";
      // The acaraje is shown by two objects, and both must go or the fryer plate would still look
      // taken.
      EXPECT_FALSE(Shown(kitchen->cookedAcarajeObject.at(1)));
      break;
    case Thrown::Lemonade:
      EXPECT_TRUE(Shown(source));
      EXPECT_TRUE(SpriteOn(source));
      EXPECT_EQ(source->GetComponent<ProductDetails>()->ID, -1)
          << "the dispenser fills its next glass, as after a serve";
      break;
    case Thrown::Shrimp:
      EXPECT_FALSE(Shown(source)) << "the bowl is used up";
      break;
    case Thrown::Papaya:
      EXPECT_EQ(Global::BrazilPapayaCreamCount(), kPapayaPieces - 1) << "one piece fewer";
      EXPECT_FALSE(Shown(source));
      break;
    case Thrown::Dish:
      EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
      EXPECT_EQ(PlateRecord(1)->productID, -1);
      EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
      EXPECT_TRUE(Shown(PlateItem(1)));
      EXPECT_EQ(SpriteNameOf(PlateItem(1)), "plate_0") << "the emptied plate keeps its picture";
      EXPECT_TRUE(SpriteOn(Place(1)));
      EXPECT_FALSE(Shown(Layer(1, "Feijoada")));
      EXPECT_TRUE(PlateRecord(1)->canPutIngredients) << "and takes the next dish";
      break;
  }
}

// Both pots and the kept feijoada cost the same 18, burnt or not. The 7 and the 17 are the prices
// Source() sets.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"CookedPot", Thrown::CookedPot, 10 + K::kFejioadaEntry},
                                ThrowCase{"BurntPot", Thrown::BurntPot, 10 + K::kFejioadaEntry},
                                ThrowCase{"KeptFeijoada", Thrown::KeptFeijoada, 10 + K::kFejioadaEntry},
                                ThrowCase{"Salsa", Thrown::Salsa, 10 + K::kSalsaEntry},
                                ThrowCase{"Chard", Thrown::Chard, 10 + K::kChardEntry},
                                ThrowCase{"OrangesCostNothing", Thrown::Oranges, 0},
                                ThrowCase{"AcarajeCostsThePorks", Thrown::Acaraje, 10 + K::kPorkEntry},
                                ThrowCase{"Lemonade", Thrown::Lemonade, 3}, ThrowCase{"Shrimp", Thrown::Shrimp, 4},
                                ThrowCase{"PapayaCream", Thrown::Papaya, 7}, ThrowCase{"Dish", Thrown::Dish, 17}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilDustBinTest, ChargesReadTheBoughtLevelAlsoInSuperChefLevels) {
  // Changed after the kitchen has started, so the charge has to be looked up at the throw. The
  // pot's own record still says 18, which shows that the 28 does not come from there.
  IngredientRow(K::kFejioadaEntry).upgradeLevel = 1;  // bought level 1: 28
  Global::isSuperChefGameMode = true;                 // the stations read level 3
  DragDrop(At(CookedPot(0)), Bin());
  EXPECT_EQ(GameManager::coinsLost, 20 + K::kFejioadaEntry);
}

TEST_F(BrazilDustBinTest, AThrowWithNoCoinsEarnedStillChargesAndIsNoted) {
  // Replaces the 50 coins of SetUp().
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(kitchen->salsaChunk.get()), Bin());
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(10 + K::kSalsaEntry));
}

TEST_F(BrazilDustBinTest, TheBinWithNothingHeldOrWithSomethingItDoesNotTakeChargesNothing) {
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);

  // A dish's copy whose dish is gone, and a held object of no known kind,
  // stay in the hand.
  for (const char* name : {"Item(Clone)", "Spoon"}) {
    engine::GameObject* stray = scene.Object(name, Bin());
    // The hand is filled directly and the handler called without a touch, because no press could
    // pick up such an object. A null itemSelected stands for a source that is gone.
    kitchen->selectedObject = stray;
    kitchen->itemSelected = nullptr;
    kitchen->HandleDustBin();
    EXPECT_EQ(Held(), stray) << name;
    EXPECT_EQ(GameManager::coinsLost, 0);
  }
  EXPECT_FALSE(kitchen->wrongDelivery);
}

}  // namespace
}  // namespace braziltest
