// The fish-and-chips kitchen's dust bin, reached by dragging the held item
// onto it: what each thrown item costs, what its station does afterwards,
// and the bin with nothing held or with something it does not take. The
// charge itself (the super-chef like, the zero-earnings flag) is the shared
// dust-bin charge's and tested there.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace fishandchipstest {
namespace {

using K = FishAndChipsKitchenManager;

class FishAndChipsDustBinTest : public FishAndChipsTouchTest {
 protected:
  void SetUp() override {
    FishAndChipsTouchTest::SetUp();
    // Changed before Open, which builds and starts the kitchen. Four different prices make a
    // charge at the wrong level visible: only level 0 gives 7.
    IngredientRow(K::kCodEntry).price = {7, 10, 20, 30};
    Open();
    // Set after Open, so nothing from the start counts as lost and coinsLost equals the one
    // throw's charge. The earnings do not limit it: the dish still records 12 lost with only 5
    // earned.
    LevelEarnings::OfThisRun().SetOutright(5);
    GameManager::coinsLost = 0;
  }
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
};

enum class Thrown { FriedCod, BurntCod, WarmCod, Ketchup, Mustard, MushyBeans, Chips, Cider, Crumpet, Tart, Dish };

struct ThrowCase {
  const char* what;
  Thrown thrown;
  int price;
};

class ThrowTest : public FishAndChipsDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 protected:
  // What the finger presses for the case.
  engine::GameObject* Source(Thrown t) {
    switch (t) {
      case Thrown::FriedCod:
        return CodInFryer(0);
      case Thrown::BurntCod:
        // The fryer's piece is told apart by its name alone. Burnt or fried, it is thrown at the
        // same price.
        return CodInFryer(0, "Cod_Burnt");
      case Thrown::WarmCod:
        return CodOnWarmer(1);
      case Thrown::Ketchup:
        // Piece 1 of a sauce's stock carries the ingredient and is the one to press. Piece 0 is
        // the bottle, whose picture has to be back on after the throw.
        return kitchen->ketchupChunk[0].obj[1].get();
      case Thrown::Mustard:
        return kitchen->mustardChunk[0].obj[1].get();
      case Thrown::MushyBeans:
        return kitchen->mushyBeansChunk[0].obj[1].get();
      case Thrown::Chips:
        return ChipsPortion(2);
      case Thrown::Cider:
        return Cider(0);
      case Thrown::Crumpet:
        return ReadyCrumpet(0);
      case Thrown::Tart:
        // The tray's pieces carry the tart's price of the level bought.
        for (int i = 0; i < kTarts; ++i) Tart(i)->GetComponent<ProductDetails>()->price = 9;
        // No single tart is pressed. The null tells the test to start the drag at the tray's edge,
        // 0.45 to the side of its centre.
        return nullptr;
      case Thrown::Dish:
        SetOut(0, {K::kCodId});
        // SetOut fills in only the ingredients, so the price is given by hand, and the cod's layer
        // is shown so that the test can see it disappear.
        PlateRecord(0)->productPrice = 12;
        Layer(0, "Cod")->SetActive(true);
        return Place(0);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsPriceAndItsStationIsPutBack) {
  const ThrowCase& c = GetParam();
  engine::GameObject* source = Source(c.thrown);
  // Taken before the drag, because the held piece moves with the finger.
  const engine::Vector3 from = source != nullptr ? At(source) : TrayEdge();
  sound.Clear();
  DragDrop(from, Bin());

  EXPECT_FALSE(kitchen->selectedObject) << "nothing left in the hand";
  EXPECT_EQ(GameManager::coinsLost, c.price);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  switch (c.thrown) {
    case Thrown::FriedCod:
    case Thrown::BurntCod:
      EXPECT_TRUE(PanDetails(0)->isEmpty) << "the fryer takes the next cod";
      EXPECT_EQ(At(source), At(Pan(0))) << "the fryer's piece is back in place";
      // The piece must be reused and not replaced: if it were marked for destruction it would
      // still be in place now and gone a moment later, leaving the fryer without its cod.
      EXPECT_FALSE(source->pendingDestroy());
      break;
    case Thrown::WarmCod:
      // CodOnWarmer switched this collider off, as a filled place does not take another cod. Back
      // on means the place is free, and the piece's name, ID and price are blanked with it so that
      // nothing of the old cod remains.
      EXPECT_TRUE(ColliderOn(Storage(1)));
      EXPECT_EQ(source->name(), "Cooked Ingredients");
      EXPECT_EQ(source->GetComponent<IngredientDetails>()->ID, -1);
      EXPECT_EQ(source->GetComponent<IngredientDetails>()->price, 0);
      EXPECT_FALSE(Shown(source));
      break;
    case Thrown::Ketchup:
      EXPECT_TRUE(Shown(kitchen->kechupChunkShadow->transform()->GetChild(0)->gameObject()));
      EXPECT_TRUE(RendererOn(kitchen->ketchupChunk[0].obj[0].get()));
      break;
    case Thrown::Mustard:
      EXPECT_TRUE(Shown(kitchen->mustardChunkShadow->transform()->GetChild(0)->gameObject()));
      break;
    case Thrown::MushyBeans:
      EXPECT_TRUE(Shown(kitchen->mushybeansOnBowlSpoon));
      break;
    case Thrown::Chips:
      EXPECT_FALSE(Shown(kitchen->handCutChipsTissue[2]));
      // The paper belongs to the kitchen and the portion to the fryer, so clearing one does not
      // clear the other.
      EXPECT_FALSE(Shown(chipsFryer->handCutChips[2])) << "the fryer's portion is gone";
      break;
    case Thrown::Cider:
      EXPECT_TRUE(RendererOn(source)) << "the dispenser fills again";
      break;
    case Thrown::Crumpet:
      EXPECT_FALSE(Shown(source)) << "gone from the pan";
      break;
    case Thrown::Tart:
      EXPECT_EQ(Global::FishAndChipsCherryTratCount(), 2) << "one tart fewer in stock";
      EXPECT_FALSE(Shown(Tart(0)));
      break;
    case Thrown::Dish:
      EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty) << "the plate is emptied";
      EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
      EXPECT_FALSE(Shown(Layer(0, "Cod")));
      // Only the food goes. The plate itself stays out on its place for the next dish.
      EXPECT_TRUE(Shown(PlateItem(0)));
      break;
  }
}

// Ingredient prices follow the fixture's 1 + entry at level 0, except the cod's 7 from SetUp.
// Cider and crumpet carry theirs, 3 and 5, in their product details, and the tart's 9 and the
// dish's 12 are set in Source.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"FriedCod", Thrown::FriedCod, 7}, ThrowCase{"BurntCod", Thrown::BurntCod, 7},
                                ThrowCase{"CodFromTheWarmer", Thrown::WarmCod, 7},
                                ThrowCase{"Ketchup", Thrown::Ketchup, 1}, ThrowCase{"Mustard", Thrown::Mustard, 4},
                                ThrowCase{"MushyBeans", Thrown::MushyBeans, 5}, ThrowCase{"Chips", Thrown::Chips, 3},
                                ThrowCase{"Cider", Thrown::Cider, 3}, ThrowCase{"Crumpet", Thrown::Crumpet, 5},
                                ThrowCase{"Tart", Thrown::Tart, 9}, ThrowCase{"Dish", Thrown::Dish, 12}),
              [](const testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsDustBinTest, ASauceOfAnotherLevelIsNotThrownAwayAndStaysInTheHand) {
  // The stations are at level 0, so a copy named for level 3 matches none of the sauces the bin
  // looks for.
  engine::GameObject* copy = scene.Object("Ketchup_3(Clone)");
  kitchen->selectedObject = copy;
  sound.Clear();
  kitchen->HandleDustBin();
  EXPECT_EQ(kitchen->selectedObject.get(), copy);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP)) << "the bin still sounds";
  EXPECT_FALSE(kitchen->wrongDelivery);
  // The achievements are checked once even though nothing was thrown, as in the empty-handed touch
  // below.
  EXPECT_EQ(calls.WithPrefix("Achievements.CheckAchievements:").size(), 1u);
}

TEST_F(FishAndChipsDustBinTest, ATouchOnTheBinWithNothingHeldOnlyChecksTheAchievements) {
  sound.Clear();
  // A real touch and not a direct call, so this also shows that one tap leads to one check and not
  // to one for each stage of the touch.
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(calls.WithPrefix("Achievements.CheckAchievements:").size(), 1u);
}

}  // namespace
}  // namespace fishandchipstest
