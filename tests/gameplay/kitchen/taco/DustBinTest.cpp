// The taco kitchen's dust bin through the router: what each thrown item
// costs (at the level bought, also in a super-chef level) and how its
// station is put back, the throw with no coins earned yet, the super-chef
// like, and a burnt taco whose maker is gone, which is neither thrown nor
// paid for.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSuperChef.h"
#include "gameplay/kitchen/taco/TacoTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace tacotest {
namespace {

using K = TacoKitchenManager;

// Drags items of the taco kitchen into the bin and checks the coins lost, the deduction shown, the
// discard count and the station afterwards. In the table test each row brings a source to press
// and a check for its station; the three tests after it each change one condition: the earnings,
// the game mode or the taco's maker. The accessors are public because the table's lambdas are not
// members of the fixture and reach it from outside. The kitchen must be open before a source is
// built.
class TacoDustBinTest : public TacoTouchTest {
 public:
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
  engine::GameObject* ChipsPlateAt(int i) const { return ChipsPlate(i); }
  // The qualified call reaches the base fixture's method of the same name; unqualified, this one
  // would call itself without end.
  engine::GameObject* FlanPiece(int i) const { return TacoTouchTest::FlanPiece(i); }
  SpecialItem2* Tray() const { return flan; }
};

struct ThrowCase {
  const char* what;
  std::function<engine::GameObject*(TacoDustBinTest&)> source;  // the piece pressed
  int price;
  // The station as the throw leaves it.
  std::function<void(TacoDustBinTest&, engine::GameObject* source)> expectPutBack;
};

class ThrowTest : public TacoDustBinTest, public kitchenkit::WithCase<ThrowCase> {};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsPriceAndItsStationIsPutBack) {
  const ThrowCase& c = GetParam();
  Open();
  // The same value for each level, so the bought level does not matter. The PlateDish row expects
  // this 3 as productPrice once its dish of 12 is gone.
  ApplianceRow(K::kPlatesEntry).preprationTime = {3, 3, 3, 3};
  engine::GameObject* source = c.source(*this);
  // Noted before the drag, which may move, hide or destroy the source.
  const engine::Vector3 from = At(source);
  DragDrop(from, Bin());

  EXPECT_EQ(GameManager::coinsLost, c.price) << c.what;
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  c.expectPutBack(*this, source);
}

// The row's label becomes the test's name, where GoogleTest accepts letters, digits and
// underscores, so labels are written without spaces and must differ from each other.
KITCHEN_CASES(
    Items, ThrowTest,
    kitchenkit::Cases(
        ThrowCase{"HardTaco", [](TacoDustBinTest& f) { return f.CookedTaco(TacoTouchTest::kHardShell); }, 10,
                  [](TacoDustBinTest& f, engine::GameObject*) {
                    EXPECT_EQ(f.MakerOf(TacoTouchTest::kHardShell)->cookerState, TacoCooking::e_cookerState::empty);
                    EXPECT_EQ(f.Kitchen().itemSelected.get(), nullptr);
                  }},
        ThrowCase{"BurntBowlTaco",
                  [](TacoDustBinTest& f) {
                    // Gives the burnt bowl taco a recognisable picture before it is made, so the
                    // check after the throw can tell that the piece put back still shows it.
                    f.Kitchen().ingredient_TacoBurnedInBowlTaco_SpriteDetails.sprite = TacoTouchTest::Sprite("burnt");
                    return f.BurntTaco(TacoTouchTest::kBowl);
                  },
                  10,
                  [](TacoDustBinTest& f, engine::GameObject* taco) {
                    ASSERT_TRUE(engine::IsAlive(taco)) << "the maker's own piece is kept";
                    EXPECT_EQ(f.MakerOf(TacoTouchTest::kBowl)->cookerState, TacoCooking::e_cookerState::empty);
                    EXPECT_FLOAT_EQ(TacoTouchTest::At(taco).x,
                                    TacoTouchTest::At(f.MakerOf(TacoTouchTest::kBowl)->gameObject()).x);
                    EXPECT_EQ(TacoTouchTest::SpriteNameOf(taco), "burnt");
                  }},
        ThrowCase{"Guacamole", [](TacoDustBinTest& f) { return f.Kitchen().ingredient_Guacamole_Picker.get(); }, 11,
                  [](TacoDustBinTest&, engine::GameObject* picker) { EXPECT_TRUE(picker->activeSelf()); }},
        ThrowCase{"Cheese",
                  [](TacoDustBinTest& f) {
                    return f.Kitchen().ingredient_Cheese_Chunk.at(0)->transform()->GetChild(0)->gameObject();
                  },
                  12, [](TacoDustBinTest&, engine::GameObject*) {}},
        ThrowCase{"Salsa", [](TacoDustBinTest& f) { return f.Kitchen().ingredient_Salsa_Picker.get(); }, 13,
                  [](TacoDustBinTest&, engine::GameObject*) {}},
        ThrowCase{"RefriedBeans", [](TacoDustBinTest& f) { return f.Kitchen().ingredient_Refriedbeans_Picker.get(); },
                  16, [](TacoDustBinTest&, engine::GameObject*) {}},
        ThrowCase{"Rice", [](TacoDustBinTest& f) { return f.RicePicker(); }, 14,
                  [](TacoDustBinTest& f, engine::GameObject*) {
                    EXPECT_EQ(f.Kitchen().itemSelected.get(), nullptr) << "the thrown portion is not served later";
                    EXPECT_FALSE(f.Kitchen().canMatchWithCustomers);
                  }},
        ThrowCase{"Chips", [](TacoDustBinTest& f) { return f.ChipsOn(0, K::kSalsaId, K::kChipsSalsaId); }, 7,
                  [](TacoDustBinTest&, engine::GameObject* chips) {
                    // Thrown chips are used up: their object is hidden and its ingredients are
                    // forgotten, while the guacamole picker stays in view.
                    EXPECT_FALSE(chips->activeSelf());
                    EXPECT_TRUE(chips->GetComponent<ProductManager>()->ingredientIDs.empty());
                  }},
        ThrowCase{"Flan",
                  [](TacoDustBinTest& f) {
                    // Three pieces are in stock. The price is put on each piece, so it does not
                    // matter which one the tray hands out; the press goes to the tray itself.
                    f.FlanTray(3);
                    for (int i = 0; i < TacoTouchTest::kFlanPieces; ++i)
                      f.FlanPiece(i)->GetComponent<ProductDetails>()->price = 9;
                    return f.Tray()->gameObject();
                  },
                  9,
                  [](TacoDustBinTest&, engine::GameObject*) {
                    EXPECT_EQ(Global::TacoFlanCount(), 2) << "one piece fewer in stock";
                  }},
        ThrowCase{"PlateDish",
                  [](TacoDustBinTest& f) {
                    f.DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId}, 12);
                    return f.Place(0);
                  },
                  12,
                  [](TacoDustBinTest& f, engine::GameObject*) {
                    // The plate outlives its dish: the place counts as empty, the plate stays
                    // visible without ingredients, and its price falls from 12 to 3.
                    EXPECT_TRUE(f.Place(0)->GetComponent<PlateDetails>()->isEmpty);
                    EXPECT_TRUE(f.PlateItem(0)->activeSelf());
                    EXPECT_TRUE(f.PlateRecord(0)->ingredientIDs.empty());
                    EXPECT_EQ(f.PlateRecord(0)->productPrice, 3);
                    EXPECT_TRUE(TacoTouchTest::SpriteOn(f.Place(0)));
                  }}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TacoDustBinTest, AThrowWithNoCoinsEarnedYetIsNotedAndStillShowsItsCost) {
  Open();
  // With nothing earned, the throw raises a global flag, and the 10 for the hard taco is shown all
  // the same.
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(CookedTaco(kHardShell)), Bin());
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-10");
}

TEST_F(TacoDustBinTest, ASuperChefThrowCostsALikeAndTheBoughtLevelsPrice) {
  Open();
  // Installed before the throw, the recorder counts the like taken away and the animation played.
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<kitchenkit::RecordingSuperChef>());
  chef->mode = 1;
  Global::isSuperChefGameMode = true;
  DragDrop(At(kitchen->ingredient_Salsa_Picker.get()), Bin());
  EXPECT_EQ(chef->likesLost, 1);
  EXPECT_EQ(chef->animations, 1);
  // 13 is also what the Salsa row costs outside the mode, so the mode does not change the price.
  EXPECT_EQ(GameManager::coinsLost, 13) << "the salsa bought at level 0, not the level 3 the mode plays";
}

TEST_F(TacoDustBinTest, ABurntTacoWhoseMakerIsGoneIsNeitherThrownNorPaidFor) {
  Open();
  engine::GameObject* taco = BurntTaco(kHardShell);
  touch.DownWorld(At(taco));
  // The burnt taco is carried itself, not as a copy, so detaching it below takes the held object
  // out of its maker.
  ASSERT_EQ(Held(), taco);
  // The taco no longer lies in a maker.
  taco->transform()->set_parent(nullptr);
  touch.DragToWorld(Bin() + engine::Vector3{-1, 0, 0});
  touch.DragToWorld(Bin());
  touch.Up();
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_TRUE(engine::IsAlive(taco));
}

}  // namespace
}  // namespace tacotest
