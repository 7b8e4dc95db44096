// The donut kitchen's dust bin: what each thrown item costs and how its
// station is put back, the discard counters, a bin touched with nothing it
// takes, and the bin's touch area back once the refill popup closes
// unbought.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/donut/DonutTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;

// Drags one item after another from its station onto the bin and checks the money charged, the
// discard counters and the state the station is left in. SetUp opens the whole kitchen and gives
// the run 50 coins, so a throw counts as made with coins earned unless a test sets them to 0.
// ThrowTest runs one body over a table: each case sets out its item, the body throws it and checks
// what is common to all, then the case checks its own station. The single tests after it cover
// adding up, super chef pricing, refusals and the popup.
class DonutDustBinTest : public DonutTouchTest {
 protected:
  void SetUp() override {
    DonutTouchTest::SetUp();
    Open();
    LevelEarnings::OfThisRun().SetOutright(50);
  }
  std::string Deduction() const { return kitchen->scoreDeduction->text(); }
};

// The table is built before a fixture exists, so a case holds functions that are given the running
// test. `source` both sets the item out and returns what to press; `putBack` gets the same pointer
// after the throw. That pointer can be the station instead of the piece thrown: the tray for a
// cheesecake bar, the plate place for a dish.
struct ThrowCase {
  const char* what;
  std::function<engine::GameObject*(DonutTouchTest&)> source;
  int charge;
  std::function<void(DonutTouchTest&, engine::GameObject* source)> putBack;
  engine::Vector3 offset{};  // where the press lands off the source's centre
};

class ThrowTest : public DonutDustBinTest, public kitchenkit::WithCase<ThrowCase> {};

KITCHEN_TEST_P(ThrowTest, AThrownItemCostsItsPriceAndItsStationIsPutBack) {
  const ThrowCase& c = GetParam();
  // Called once only, as it changes the kitchen (a pan turns busy, a plate is filled).
  engine::GameObject* source = c.source(*this);
  DragDrop(At(source) + c.offset, At(kitchen->dustbin.get()));
  EXPECT_FALSE(Held()) << "thrown away";
  EXPECT_EQ(Deduction(), "-" + std::to_string(c.charge));
  EXPECT_EQ(GameManager::coinsLost, c.charge);
  // Counted per throw, not per ingredient: the plated dish holds two and still adds 1.
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "coins were earned";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  // Comes last, since it looks at the station as the finished throw leaves it.
  c.putBack(*this, source);
}

using T = DonutTouchTest;

// Ingredient prices at level 0: sprinkles 10, batter 11, hot chocolate 12,
// marshmallow 13, macaron 14.
KITCHEN_CASES(Items, ThrowTest,
              kitchenkit::Cases(ThrowCase{"CookedDonut", [](T& f) { return f.CookedDonut(0); }, 11,
                                          [](T& f, engine::GameObject* donut) {
                                            // CookedDonut set this to false, so true can only come
                                            // from the throw.
                                            EXPECT_TRUE(f.PanDetails(0)->isEmpty) << "the pan is free for the next";
                                            EXPECT_FALSE(donut->pendingDestroy()) << "the pan's piece stays";
                                          }},
                                ThrowCase{"BurntDonut", [](T& f) { return f.BurntDonut(1); }, 11,
                                          [](T& f, engine::GameObject*) { EXPECT_TRUE(f.PanDetails(1)->isEmpty); }},
                                ThrowCase{"KeptDonut", [](T& f) { return f.KeptDonut(1); }, 11,
                                          [](T& f, engine::GameObject* donut) {
                                            // KeptDonut switched the place off and changed its
                                            // piece's ID and name; FridgePlaceFree wants all three
                                            // back.
                                            EXPECT_TRUE(f.FridgePlaceFree(1));
                                            EXPECT_FALSE(T::Shown(donut));
                                          }},
                                ThrowCase{"Sprinkles", [](T& f) { return T::Bowl(f.kitchen->sprinklesChunk); }, 10,
                                          [](T&, engine::GameObject*) {}},
                                ThrowCase{"Marshmallow", [](T& f) { return T::Bowl(f.kitchen->marshmallowChunk); }, 13,
                                          [](T&, engine::GameObject*) {}},
                                ThrowCase{"Macaron", [](T& f) { return T::Bowl(f.kitchen->macaronChunk); }, 14,
                                          [](T&, engine::GameObject*) {}},
                                ThrowCase{"Mug", [](T& f) { return f.ReadyMug(2); }, 12,
                                          [](T& f, engine::GameObject*) {
                                            // ReadyMug shows two objects for one mug, and a throw
                                            // has to hide both.
                                            EXPECT_FALSE(T::Shown(f.Mug(2)));
                                            EXPECT_FALSE(T::Shown(f.kitchen->hotChocolate[2]));
                                          }},
                                ThrowCase{"Smoothie", [](T& f) { return f.FilledSmoothie(1); }, 3,
                                          [](T&, engine::GameObject* glass) { EXPECT_TRUE(T::SpriteOn(glass)); }},
                                ThrowCase{
                                    "DonutHoles",
                                    [](T& f) {
                                      // The charge of 6 is read from the bowl's own record, so it
                                      // is set before the drag.
                                      f.ReadyHoles(0)->GetComponent<ProductDetails>()->price = 6;
                                      return f.HoleBowl(0);
                                    },
                                    6, [](T&, engine::GameObject* bowl) { EXPECT_FALSE(T::Shown(bowl)) << "used up"; }},
                                // The tray is pressed beside its pieces.
                                ThrowCase{"CheesecakeBar",
                                          [](T& f) {
                                            // The press goes to the tray but the price sits on the
                                            // piece it hands out. With three pieces and three in
                                            // stock that is piece 3 - 3 = 0.
                                            f.CheesecakePiece(0)->GetComponent<ProductDetails>()->price = 7;
                                            return f.cheesecake->gameObject();
                                          },
                                          7,
                                          [](T& f, engine::GameObject*) {
                                            EXPECT_EQ(Global::DonutStCheesecakeBarsCount(), T::kCheesecakePieces - 1);
                                            EXPECT_FALSE(T::Shown(f.CheesecakePiece(0)));
                                          },
                                          {0.45f, 0, 0}},
                                ThrowCase{"PlatedDish",
                                          [](T& f) {
                                            // The dish is charged at its own price of 40, not at
                                            // the sum of its ingredients, which would be 11 + 10 =
                                            // 21.
                                            f.PlateWith(0, {K::kDonutBatterId, K::kSprinklesId}, 974, 40);
                                            f.PlateRecord(0)->XP = 12;
                                            return f.Place(0);
                                          },
                                          40,
                                          [](T& f, engine::GameObject*) {
                                            EXPECT_TRUE(f.PlateRecord(0)->ingredientIDs.empty())
                                                << "the plate is emptied";
                                            EXPECT_TRUE(f.Place(0)->GetComponent<PlateDetails>()->isEmpty);
                                            // The plate itself stays out while its topping layer
                                            // goes; a layer left on would show sprinkles on a
                                            // plate whose record is empty.
                                            EXPECT_TRUE(T::Shown(f.PlateItem(0)));
                                            EXPECT_FALSE(T::Shown(f.Layer(0, "Sprinkles")));
                                          }}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(DonutDustBinTest, AThrowWithNoCoinsEarnedIsNotedAndTwoThrowsAreBothPaid) {
  // Replaces the 50 coins of SetUp, and must do so before the first throw for the flag to be
  // raised.
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(Bowl(kitchen->sprinklesChunk)), At(kitchen->dustbin.get()));
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  DragDrop(At(CookedDonut(0)), At(kitchen->dustbin.get()));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
  // The two prices differ on purpose of the check: added up they give 10 + 11 = 21, while a total
  // that was overwritten would read 11.
  EXPECT_EQ(GameManager::coinsLost, 10 + kBatterPrice) << "the second throw does not replace the first";
}

TEST_F(DonutDustBinTest, InSuperChefModeAScoopOfLevel3CostsItsBoughtPrice) {
  Global::isSuperChefGameMode = true;
  // StationsInUse brings out only the bowls of level 0, so this one is shown by hand and given a
  // spot of its own before the press is aimed at it.
  engine::GameObject* bowl = kitchen->marshmallowChunk[3].obj[0].get();
  bowl->SetActive(true);
  bowl->transform()->set_position({-7, 3, 0});
  DragDrop(At(bowl), At(kitchen->dustbin.get()));
  EXPECT_FALSE(Held());
  // The same 13 as the level 0 marshmallow in the table above, though the bowl pressed is that of
  // level 3.
  EXPECT_EQ(GameManager::coinsLost, 13) << "level bought 0, not the level played";
}

TEST_F(DonutDustBinTest, TheBinTakesNothingElseAndWithAnEmptyHandOnlyChecksItsAchievements) {
  // A plate copy whose dish is gone is not thrown away; it stays in the hand.
  engine::GameObject* stray = scene.Object("Item(Clone)");
  // Put straight into the hand and handed to the bin, because no station gives out an object
  // without any record.
  kitchen->selectedObject = stray;
  kitchen->HandleDustBin();
  EXPECT_EQ(Held(), stray);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  // The sound goes with a full hand, not with a charge: it plays here although nothing is taken,
  // and the tap with an empty hand below is silent.
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  // The bin left the stray in the hand, so it is taken out here; otherwise the tap below would not
  // be one with an empty hand.
  kitchen->selectedObject = nullptr;

  sound.Clear();
  calls.Clear();
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
  EXPECT_EQ(GameManager::coinsLost, 0);
  // Also proves that the tap reached the bin; the two checks before it would hold for a tap that
  // missed.
  EXPECT_TRUE(calls.Has("Achievements.CheckGPAchievement:29")) << "the discard achievements are checked";

  // During a lesson the bin is not pressed.
  Lesson(InGameBoardingIDs::donutServeToCustomer);
  // Without this the entry logged by the tap before the lesson would still be found.
  calls.Clear();
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_FALSE(calls.Has("Achievements.CheckGPAchievement:29"));
}

TEST_F(DonutDustBinTest, TheBinTakesTouchesAgainWhenTheRefillPopupClosesUnbought) {
  auto* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  screen->refillPopup = scene.Object("Refill_Popup");
  auto* bin = kitchen->dustbin->GetComponent<engine::BoxCollider>();
  // Must be off beforehand, or the last check would pass without the popup doing anything.
  bin->set_enabled(false);  // the popup switched it off when it opened
  TapAt(At(CookedDonut(0)) + engine::Vector3{0.01f, 0, 0});
  EXPECT_FALSE(Shown(screen->refillPopup.get())) << "a touch elsewhere closes it";
  // Hiding the popup is not enough: with its collider still off, the bin could not be touched for
  // the rest of the level.
  EXPECT_TRUE(bin->enabled());
}

}  // namespace
}  // namespace donuttest
