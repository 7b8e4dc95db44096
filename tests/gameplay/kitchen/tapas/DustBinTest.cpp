// The tapas kitchen's dust bin, reached by dragging the held item onto it:
// what each thrown item costs (ingredients at their bought level, products
// at their own price) and what its station does afterwards, and the bin
// with nothing held or with something it does not take. The charge itself
// (the super-chef like, the zero-earnings flag) is the shared dust-bin
// charge's and tested there.

#include <gtest/gtest.h>

#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tapas/TapasTouchFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;

// Drops held items on the tapas kitchen's dust bin and checks the coins charged and the state each
// source is left in. The fixture opens the kitchen and starts every test from 50 earned coins and
// no losses. The table-driven test readies an item, drags it from its source to the bin, then
// compares the charge, the cleared hand flags and the station. Two further tests cover the price
// in super-chef levels and the cases where the bin charges nothing.
class TapasDustBinTest : public TapasTouchTest {
 protected:
  // The coin values are set after the kitchen is open, and `coinsLost` is static, so a loss from
  // an earlier test would otherwise add to this one's.
  void SetUp() override {
    TapasTouchTest::SetUp();
    Open();
    LevelEarnings::OfThisRun().SetOutright(50);
    GameManager::coinsLost = 0;
  }
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
};

// One value for each kind of source; it picks both the setup in Source and the station checks
// after the throw.
enum class Thrown {
  FriedCalamari,
  BurntChorizo,
  WarmPadronPepper,
  LemonSlice,
  MarinatedOlive,
  ChilliAioli,
  Bechamel,
  Fresca,
  Croquette,
  Cake,
  Dish
};

struct ThrowCase {
  const char* what;
  Thrown thrown;
  int price;  // ingredients: 1 + their entry at level 0
};

// Joins the open kitchen with the table's row, so every thrown kind runs as a test of its own.
class ThrowTest : public TapasDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 protected:
  // What the finger presses for the case.
  engine::GameObject* Source(Thrown t) {
    // Has no default, so every kind needs its own case here; the null after the switch only
    // satisfies the return type.
    switch (t) {
      case Thrown::FriedCalamari:
        return FriedInPan(1, "Calamari", K::kCalamariId);
      case Thrown::BurntChorizo:
        // The burnt item carries ID -1, yet the table expects the chorizo's own price for it, so
        // the charge cannot rest on that ID.
        return FriedInPan(6, "Chorizo_Burnt", -1);
      case Thrown::WarmPadronPepper:
        return FriedOnWarmer(1, "PadronPepper", K::kPadronPepperId);
      case Thrown::LemonSlice:
        return Bowl("LemonSlice_");
      case Thrown::MarinatedOlive:
        return Bowl("MarinatedOlive_");
      case Thrown::ChilliAioli:
        return Bowl("ChilliAioli_");
      case Thrown::Bechamel:
        return Bowl("BechamelSauce_");
      case Thrown::Fresca:
        return FilledFresca(2);
      case Thrown::Croquette:
        return ReadyCroquette(1);
      case Thrown::Cake:
        CakeTray(3);
        // All pieces get the same price, so the expected 9 does not depend on which piece the tray
        // gives.
        for (int i = 0; i < kCakePieces; ++i) CakePiece(i)->GetComponent<ProductDetails>()->price = 9;
        return CakePiece(0);
      case Thrown::Dish:
        // The last argument, 17, is the dish's own price and the charge expected. It is not the
        // sum of its two ingredients' prices.
        DishOn(2, 600, {K::kCalamariId, K::kPatatasBravasId}, 17);
        return Place(2);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsValueAndItsStationIsReadyForTheNext) {
  const ThrowCase& c = GetParam();
  engine::GameObject* source = Source(c.thrown);
  // Noted before the throw, because the pan cases check that the thrown object is back at this
  // spot, ready for reuse.
  const engine::Vector3 home = At(source);
  // The cake tray is pressed beside its pieces.
  const engine::Vector3 press = c.thrown == Thrown::Cake ? At(tray->gameObject()) + engine::Vector3{0.45f, 0, 0} : home;
  // Making the item ready may sound too; only the drag and the throw should be heard below.
  sound.Clear();
  DragDrop(press, Bin());

  EXPECT_FALSE(Held()) << "thrown away";
  EXPECT_EQ(GameManager::coinsLost, c.price);
  // The shown text carries the minus sign while `coinsLost` is positive: a dish gives 17 there and
  // "-17" here.
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // A throw ends the hold completely. If one of these flags stayed set, the kitchen would still
  // act as if an item were held.
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  // What "ready again" means differs by station: pans are emptied, bowls stay, the cake count
  // drops and a slab gets a bare plate.
  switch (c.thrown) {
    case Thrown::FriedCalamari:
      EXPECT_TRUE(PanDetails(1)->isEmpty) << "the pan takes the next one";
      EXPECT_EQ(At(source), home);
      break;
    case Thrown::BurntChorizo:
      EXPECT_TRUE(PanDetails(6)->isEmpty);
      EXPECT_EQ(At(source), home);
      break;
    case Thrown::WarmPadronPepper:
      EXPECT_FALSE(Shown(source));
      // The warmer's object is reused, so its name and picture are reset along with its
      // visibility, or the next item would inherit them.
      EXPECT_EQ(source->name(), "Cooked Ingredients");
      EXPECT_EQ(SpriteNameOf(source), "");
      // An enabled collider marks a free slot; while food lies there it is off.
      EXPECT_TRUE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled()) << "the slot takes the next one";
      break;
    case Thrown::LemonSlice:
    case Thrown::MarinatedOlive:
    case Thrown::ChilliAioli:
    case Thrown::Bechamel:
      EXPECT_TRUE(Shown(source)) << "the bowl stays";
      break;
    case Thrown::Fresca:
      EXPECT_TRUE(Shown(source));
      EXPECT_TRUE(SpriteOn(source));
      // The cup stays in view, so its cleared ID is the sign that the drink was used up.
      EXPECT_EQ(source->GetComponent<ProductDetails>()->ID, -1) << "the dispenser fills its next cup, as after a serve";
      break;
    case Thrown::Croquette:
      EXPECT_FALSE(Shown(source)) << "the croquette plate is empty";
      EXPECT_TRUE(SpriteOn(CroquettePlate(1)));
      break;
    case Thrown::Cake:
      EXPECT_EQ(Global::TapasTresLechesCakeCount(), 2) << "one piece fewer";
      break;
    case Thrown::Dish:
      EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "the slab takes a new plate at once";
      // Both the dish ID and the ingredient list must be cleared, or food put on the new plate
      // would be added to the thrown dish.
      EXPECT_EQ(PlateRecord(2)->productID, -1);
      EXPECT_TRUE(PlateRecord(2)->ingredientIDs.empty());
      EXPECT_TRUE(Shown(PlateItem(2)));
      EXPECT_FALSE(Shown(Layer(2, "Calamari")));
      break;
  }
}

// Ingredients are expected at 1 + their entry, so different entries give different charges and a
// mixed-up row shows. The fresca, croquette, cake and dish have fixed prices instead.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"FriedCalamari", Thrown::FriedCalamari, 1 + K::kCalamariEntry},
                                ThrowCase{"BurntChorizo", Thrown::BurntChorizo, 1 + K::kChorizoEntry},
                                ThrowCase{"WarmPadronPepper", Thrown::WarmPadronPepper, 1 + K::kPadronPepperEntry},
                                ThrowCase{"LemonSlice", Thrown::LemonSlice, 1 + K::kLemonSliceEntry},
                                ThrowCase{"MarinatedOlive", Thrown::MarinatedOlive, 1 + K::kMarinatedOliveEntry},
                                ThrowCase{"ChilliAioli", Thrown::ChilliAioli, 1 + K::kChilliAioliEntry},
                                ThrowCase{"Bechamel", Thrown::Bechamel, 1 + K::kBechamelSauceEntry},
                                ThrowCase{"Fresca", Thrown::Fresca, 3}, ThrowCase{"Croquette", Thrown::Croquette, 6},
                                ThrowCase{"Cake", Thrown::Cake, 9}, ThrowCase{"Dish", Thrown::Dish, 17}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasDustBinTest, IngredientsCostTheirBoughtLevelAlsoInSuperChefLevels) {
  IngredientRow(K::kChorizoEntry).upgradeLevel = 1;  // bought level 1: 10
  Global::isSuperChefGameMode = true;                // names read level 3
  engine::GameObject* chorizo = FriedInPan(7, "Chorizo", K::kChorizoId);
  // The two levels disagree on purpose: a charge read from the super-chef level instead of the
  // bought one would not be the expected 10.
  DropOn(chorizo, Bin());
  EXPECT_EQ(GameManager::coinsLost, 10);
}

TEST_F(TapasDustBinTest, TheBinWithNothingHeldOrWithSomethingItDoesNotTakeChargesNothing) {
  // With an empty hand the tap must neither charge, sound, nor count as a discarded dish.
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);

  // A held object of no known kind stays in the hand.
  engine::GameObject* stray = scene.Object("Spoon", Bin());
  // Put into the hand directly and handled by a direct call, since no press in the kitchen would
  // take a spoon.
  kitchen->selectedObject = stray;
  kitchen->HandleDustBin();
  EXPECT_EQ(Held(), stray);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

}  // namespace
}  // namespace tapastest
