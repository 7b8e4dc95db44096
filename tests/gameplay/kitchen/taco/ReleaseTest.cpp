// The taco kitchen's release through the router: where each held item ends
// by what lies under it (a taco maker, a plate, a chips plate, a customer,
// nothing, a plate-like object that takes nothing), the plated taco's maker
// emptied, the other shell refused, a serve and a refused serve, the
// release once the time is up, and the lesson step a missed drop brings
// back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/taco/TacoTouchFixture.h"
#include "gameplay/level/ingame/InGameState.h"

namespace tacotest {
namespace {

using Step = InGameBoardingIDs;
using K = TacoKitchenManager;

// The helpers are public because the lambdas in the case table below are not members and reach
// them through a TacoReleaseTest&.
class TacoReleaseTest : public TacoTouchTest {
 public:
  engine::GameObject* Guacamole() { return kitchen->ingredient_Guacamole_Picker.get(); }
  engine::GameObject* Tortilla() { return kitchen->ingredient_PlainTortilla_Chunk.get(); }
  engine::GameObject* Maker(Shell shell) { return MakerOf(shell)->gameObject(); }
  engine::GameObject* ChipsPlateAt(int i) { return ChipsPlate(i); }
  // Preparing the plate and finding the drop point are one step, so a table row that calls this as
  // its target also sets the scene. PlateWith(0, {K::kHardShellTacoId}) puts a hard shell on plate
  // 0 and returns that place's position; an empty list is how the rows ask for a clean plate.
  engine::Vector3 PlateWith(int i, const std::vector<int>& ids) {
    SetOut(i, ids);
    return At(Place(i));
  }
};

// --- Where a held item ends -------------------------------------------------------------------

enum class End { Used, Home, Stays };

// One row of the drop table. Both functions take the fixture because the table is built before any
// fixture exists, and they run inside the test after Open(), so a row may change the kitchen as
// well as look things up in it.
struct DropCase {
  const char* what;
  std::function<engine::GameObject*(TacoReleaseTest&)> source;  // the piece pressed
  std::function<engine::Vector3(TacoReleaseTest&)> target;      // where it is let go
  End end;
};

class DropTest : public TacoReleaseTest, public kitchenkit::WithCase<DropCase> {};

KITCHEN_TEST_P(DropTest, AHeldItemIsUsedUpFliesHomeOrStaysByWhatLiesUnderIt) {
  const DropCase& c = GetParam();
  Open();
  engine::GameObject* source = c.source(*this);
  // The start is stored as a value before the target function runs, since that function may itself
  // put food on plates. The order is fixed: source, its position, then target.
  const engine::Vector3 from = At(source);
  const engine::Vector3 to = c.target(*this);
  DragDrop(from, to);

  switch (c.end) {
    // A used item must be gone from the hand straight after the drop, with no time run in between.
    case End::Used:
      EXPECT_EQ(Held(), nullptr) << c.what;
      break;
    // Two checks set this end apart from the others: still being held right after the drop rules
    // out Used, and the hand emptying by itself afterwards rules out Stays.
    case End::Home:
      ASSERT_NE(Held(), nullptr) << c.what;
      ASSERT_TRUE(RunUntilHandEmpty());
      break;
    case End::Stays: {
      ASSERT_NE(Held(), nullptr) << c.what;
      // The position is taken before time runs, so the comparison below shows that the item did
      // not start a flight home.
      const engine::Vector3 at = At(Held());
      Step(30);
      ASSERT_NE(Held(), nullptr) << "it waits where it was let go";
      EXPECT_FLOAT_EQ(At(Held()).x, at.x);
      break;
    }
  }
}

// The last argument names each test by its `what`, so these strings must be unique and made of
// letters and digits, with no spaces, as GoogleTest requires of parameter names.
KITCHEN_CASES(
    Targets, DropTest,
    kitchenkit::Cases(
        DropCase{"TortillaIntoEmptyMaker", [](TacoReleaseTest& f) { return f.Tortilla(); },
                 [](TacoReleaseTest& f) { return f.At(f.Maker(TacoTouchTest::kHardShell)); }, End::Used},
        DropCase{"TortillaIntoCookingMaker",
                 [](TacoReleaseTest& f) {
                   // Setting the state by hand makes the maker busy without waiting for a real
                   // cook. It is the only difference from the row above, so the tortilla's flight
                   // home comes from the maker's state.
                   f.MakerOf(TacoTouchTest::kHardShell)->cookerState = TacoCooking::e_cookerState::cooking;
                   return f.Tortilla();
                 },
                 [](TacoReleaseTest& f) { return f.At(f.Maker(TacoTouchTest::kHardShell)); }, End::Home},
        DropCase{"TacoOntoCleanPlate", [](TacoReleaseTest& f) { return f.CookedTaco(TacoTouchTest::kHardShell); },
                 [](TacoReleaseTest& f) { return f.PlateWith(0, {}); }, End::Used},
        DropCase{"BowlTacoOntoHardShell", [](TacoReleaseTest& f) { return f.CookedTaco(TacoTouchTest::kBowl); },
                 [](TacoReleaseTest& f) { return f.PlateWith(0, {K::kHardShellTacoId}); }, End::Home},
        DropCase{"HardShellOntoBowlTaco", [](TacoReleaseTest& f) { return f.CookedTaco(TacoTouchTest::kHardShell); },
                 [](TacoReleaseTest& f) { return f.PlateWith(0, {K::kBowlTacoId}); }, End::Home},
        DropCase{"GuacamoleOntoTaco", [](TacoReleaseTest& f) { return f.Guacamole(); },
                 [](TacoReleaseTest& f) { return f.PlateWith(0, {K::kHardShellTacoId}); }, End::Used},
        DropCase{"GuacamoleOntoNoPlate", [](TacoReleaseTest& f) { return f.Guacamole(); },
                 [](TacoReleaseTest& f) { return f.At(f.Place(1)); }, End::Home},
        DropCase{"GuacamoleOntoChips", [](TacoReleaseTest& f) { return f.Guacamole(); },
                 [](TacoReleaseTest& f) { return f.At(f.ChipsOn(0)); }, End::Used},
        DropCase{"GuacamoleOverNothing", [](TacoReleaseTest& f) { return f.Guacamole(); },
                 [](TacoReleaseTest&) { return TacoTouchTest::kNowhere; }, End::Home},
        DropCase{"GuacamoleOverAChipsPlatesRim", [](TacoReleaseTest& f) { return f.Guacamole(); },
                 [](TacoReleaseTest& f) {
                   // Called for its effect alone: chips have to be out on plate 0 before the point
                   // beside them is worked out.
                   f.ChipsOn(0);
                   // The point lies 0.6 to the right of the plate's centre, so a plate at x = 2
                   // gives a drop at x = 2.6.
                   return f.At(f.ChipsPlateAt(0)) + engine::Vector3{0.6f, 0, 0};
                 },
                 End::Stays},
        DropCase{"TacoOverAChipsPlatesRim", [](TacoReleaseTest& f) { return f.CookedTaco(TacoTouchTest::kHardShell); },
                 [](TacoReleaseTest& f) {
                   f.ChipsOn(0);
                   // This is the same point as in the guacamole row above, so what is held decides
                   // between staying and flying home.
                   return f.At(f.ChipsPlateAt(0)) + engine::Vector3{0.6f, 0, 0};
                 },
                 End::Home},
        DropCase{"BurntTacoOntoPlate", [](TacoReleaseTest& f) { return f.BurntTaco(TacoTouchTest::kHardShell); },
                 [](TacoReleaseTest& f) { return f.PlateWith(0, {}); }, End::Home}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TacoReleaseTest, ATortillaFillsAnEmptyMakerAndABowlMakerClosesOverIt) {
  Open();
  for (Shell shell : {kHardShell, kBowl}) {
    TacoCooking* maker = MakerOf(shell);
    DragDrop(At(kitchen->ingredient_PlainTortilla_Chunk.get()), At(maker->gameObject()));
    EXPECT_EQ(maker->cookerState, TacoCooking::e_cookerState::raw_ready);
    EXPECT_TRUE(maker->rawObjectRef->activeSelf());
    // Only the bowl maker is expected to hide its default object; nothing is asserted about it for
    // the hard shell.
    if (shell == kBowl) {
      EXPECT_FALSE(maker->defaultObjRef->activeSelf());
    }
  }
  // Counted after the loop, over both makers: one drop sound for each of the two shells. A silent
  // or doubled drop would change the sum.
  EXPECT_EQ(sound.Count(SoundState::SFX_PLAINTORILLA_TACO_DROP), 2);
}

TEST_F(TacoReleaseTest, APlatedTacoEmptiesItsMakerAndIsNoLongerTheHandsSource) {
  Open();
  SetOut(0);
  engine::GameObject* taco = CookedTaco(kHardShell);
  DragDrop(At(taco), At(Place(0)));

  EXPECT_TRUE(PlateRecord(0)->Contains(K::kHardShellTacoId));
  EXPECT_EQ(MakerOf(kHardShell)->cookerState, TacoCooking::e_cookerState::empty);
  EXPECT_FALSE(MakerOf(kHardShell)->isInHand);
  // The reference and the flag are separate fields, so both are checked.
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A later press on a customer has no stale taco to show or serve.
  kitchenkit::Guest g = Seat(0, {704});
  TapAt(At(g.figure));
  EXPECT_FALSE(MakerOf(kHardShell)->cookedObjectRef->activeSelf());
}

TEST_F(TacoReleaseTest, ARefusedShellFliesHomeAndShowsInItsMakerAgain) {
  Open();
  SetOut(0, {K::kHardShellTacoId});
  engine::GameObject* bowl = CookedTaco(kBowl);
  DragDrop(At(bowl), At(Place(0)));
  // The flight has to end first: the checks below describe the maker after the taco is back, not
  // while its copy is in the air.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kBowlTacoId));
  EXPECT_EQ(MakerOf(kBowl)->cookerState, TacoCooking::e_cookerState::cooked);
  EXPECT_FALSE(MakerOf(kBowl)->isInHand);
  // `bowl` is the source piece in the maker, not the copy that flew.
  EXPECT_TRUE(SpriteOn(bowl));
}

// --- Customers --------------------------------------------------------------------------------

TEST_F(TacoReleaseTest, AFinishedDishIsServedAndAWrongOneShakesTheCustomerAndFliesHome) {
  Open();
  // Dish 705 is a hard shell with guacamole, while the first guest wants 714, a plain bowl, so the
  // refusal is a mismatch of orders.
  DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId});
  kitchenkit::Guest wrong = Seat(0, {714});
  DragDrop(At(Place(0)), At(wrong.figure));
  ASSERT_NE(Held(), nullptr) << "a refused dish flies home";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(wrong.live->billAmount, 0);
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the dish is back on its plate";
  EXPECT_EQ(PlateRecord(0)->productID, 705);

  kitchenkit::Guest right = Seat(1, {705});
  // The second drag starts from the same plate and uses the very dish that was refused, so it can
  // succeed only if the refusal left the dish whole.
  DragDrop(At(Place(0)), At(right.figure));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_GT(right.live->billAmount, 0);
}

TEST_F(TacoReleaseTest, ACookedTacoIsNeverServedStraightFromTheMaker) {
  Open();
  // The guest orders 704, the plain hard shell, which is what this taco would be once plated. The
  // refusal therefore comes from where the taco was taken, not from a wrong order.
  kitchenkit::Guest g = Seat(0, {704});
  DragDrop(At(CookedTaco(kHardShell)), At(g.figure));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(MakerOf(kHardShell)->cookerState, TacoCooking::e_cookerState::cooked);
}

// --- The flan refill button -------------------------------------------------------------------

TEST_F(TacoReleaseTest, ATapOnTheRefillButtonOpensThePopupAndTheBinTakesNoThrowMeanwhile) {
  Open();
  auto* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
  screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
  engine::GameObject* icon = kitchen->refillSpecialItem.get();
  icon->SetActive(true);

  TapAt(At(icon));
  EXPECT_TRUE(engine::ShownSelf(screen->refillPopup.get()));
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_BUTTON_TAP), 1);

  // The press on the button belongs to its own touch: a later drag from a
  // topping let go over the button opens nothing.
  screen->refillPopup->SetActive(false);
  // The first tap left the popup open and the icon hidden. Both are put back so that the last
  // check can only see a popup opened by the drag.
  icon->SetActive(true);
  DragDrop(At(kitchen->ingredient_Salsa_Picker.get()), At(icon));
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
}

// --- Time, taps and lessons -------------------------------------------------------------------

TEST_F(TacoReleaseTest, OnceTheTimeIsUpAHeldItemFliesHomeWhereverItIsLetGo) {
  Open();
  // A plate with a hard shell takes guacamole in the drop table, so here only the spent time
  // explains why it is refused.
  SetOut(0, {K::kHardShellTacoId});
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->timeRemaining = 0;
  engine::GameObject* guacamole = kitchen->ingredient_Guacamole_Picker.get();
  DragDrop(At(guacamole), At(Place(0)));
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kGuacamoleId));
  // The copy is kept in a reference of the test's own, because its position is read after the
  // steps below.
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  ASSERT_TRUE(held);
  Step(60);
  EXPECT_NEAR(At(held.get()).x, At(guacamole).x, 0.5f) << "flown home";
  EXPECT_NEAR(At(held.get()).y, At(guacamole).y, 0.5f);
}

TEST_F(TacoReleaseTest, ATapFliesTheCopyHomeAndShowsItsSourceAgain) {
  Open();
  engine::GameObject* chips = ChipsOn(0, K::kSalsaId, K::kChipsSalsaId);
  TapAt(At(chips));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(chips->activeSelf());
  EXPECT_TRUE(SpriteOn(chips));
  // The topping is a piece with its own sprite, so the plate showing again does not prove that the
  // salsa does.
  EXPECT_TRUE(SpriteOn(Piece(chips, "Salsa")));
  EXPECT_FALSE(kitchen->isItemSelected);
}

// `release` is the step showing when the item is dropped, and `drag` is the one that must come
// back in its place.
struct MissedStepCase {
  Step release;
  Step drag;
};

class MissedStepTest : public TacoReleaseTest, public kitchenkit::WithCase<MissedStepCase> {};

KITCHEN_TEST_P(MissedStepTest, AMissedDropShowsTheStepsDragAgain) {
  const MissedStepCase& c = GetParam();
  Open();
  // The press that started the drag had advanced the lesson already.
  touch.DownWorld(At(kitchen->ingredient_Salsa_Picker.get()));
  // The step is set between the press and the release, which is why this test drives the touch by
  // hand instead of calling DragDrop. The dragged piece is salsa in every case, so the step alone
  // picks what is shown again.
  Lesson(c.release);
  // Any value other than defaultID would do: it makes the last check prove that the drop reset the
  // field.
  onBoarding->previous = Step::TapOnPlates;
  touch.DragToWorld(kNowhere);
  touch.Up();
  EXPECT_TRUE(onBoarding->WasHidden(c.release));
  EXPECT_TRUE(onBoarding->WasDisplayed(c.drag));
  EXPECT_EQ(onBoarding->previous, Step::defaultID);
}

// Tests are named by their release step, so no two rows may share one. The step brought back is
// not always a drag: DragGuacamoleOnPlate returns to TapOnGuacamole.
KITCHEN_CASES(Steps, MissedStepTest,
              kitchenkit::Cases(MissedStepCase{Step::ReleasePlainTortilla, Step::DragPlainTortilla},
                                MissedStepCase{Step::DragTacoOnPlate2, Step::DragTacoOnPlate},
                                MissedStepCase{Step::DragGuacamoleOnPlate, Step::TapOnGuacamole},
                                MissedStepCase{Step::ReleaseGuacamoleOnChips, Step::DragGuacamoleOnChips},
                                MissedStepCase{Step::DragMexicanRiceOnPlate2, Step::DragMexicanRiceOnPlate},
                                MissedStepCase{Step::dragPlainTortillaOnBowlTacoMakerAgain,
                                               Step::dragPlainTortillaOnBowlTacoMaker}),
              [](const auto& param) { return InGameBoarding::ToString(param.param.release); });

}  // namespace
}  // namespace tacotest
