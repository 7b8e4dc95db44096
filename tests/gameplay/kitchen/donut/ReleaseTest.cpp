// The donut kitchen's drag and release through the router: the lids over
// the bin and the fridge, the plate a donut, a scoop or a mug would still go
// on, the customer and callout under an item it would serve, and what each
// release does with the held item: onto a plate place, into the fridge, to
// a customer, or home; and the cheesecake refill button.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/donut/DonutTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;
using kitchenkit::Guest;

// Every test here follows one pattern: helpers put plates, guests and items in place, DragTo picks
// an item up and leaves it held so the state under it can be read, and DragDrop also lets it go.
// SetUp opens the kitchen once the base fixture is ready, so each test starts with a kitchen
// already open.
class DonutReleaseTest : public DonutTouchTest {
 protected:
  void SetUp() override {
    DonutTouchTest::SetUp();
    Open();
  }
  // Every plate place at an odd size, so a place put back at rest shows.
  void OddPlateSizes() {
    // The size 2 matches none of the sizes the drag gives a place (0.6 at rest, 0.65 grown). A
    // place still at 2 was therefore not touched, and a place at rest must have been written by
    // the code under test.
    for (int i = 0; i < kPlaces; ++i) Place(i)->transform()->set_localScale({2.0f, 2.0f, 1});
  }
  // The bin's two lids are children found by name, "open" and "close". The result of Find is used
  // without a check, so the name must be one the bin has.
  engine::GameObject* BinLid(const char* which) const {
    return kitchen->dustbin->transform()->Find(which)->gameObject();
  }
};

// --- The drag ---------------------------------------------------------------------------------

TEST_F(DonutReleaseTest, TheFridgeOpensOnlyUnderACookedDonutAndTheReleaseClosesItAndTheBin) {
  const DonutFridge& fridge = kitchen->donutFridgeObjs[0];
  // The item stays held from here until Up, so the moves below belong to one drag and each check
  // sees what the last move left behind.
  DragTo(At(CookedDonut(0)), At(Storage(1)));
  EXPECT_TRUE(Shown(fridge.openLid));
  EXPECT_FALSE(Shown(fridge.closeLid));
  touch.DragToWorld(kNowhere);
  EXPECT_TRUE(Shown(fridge.openLid)) << "over nothing the lid stays";
  // Reaching the bin is what shuts the fridge during a drag; empty space in between did not. The
  // two lids of each are separate objects, so both are checked: one shown, the other hidden.
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_FALSE(Shown(fridge.openLid));
  EXPECT_TRUE(Shown(fridge.closeLid));
  EXPECT_TRUE(Shown(BinLid("open")));
  EXPECT_FALSE(Shown(BinLid("close")));
  // Going back over the fridge means the release happens there and not over the bin, and the
  // checks after it cover the lids of both.
  touch.DragToWorld(At(Storage(1)));
  kitchen->inputType = InputType::None;  // the release then decides nothing, but closes the lids
  touch.Up();
  EXPECT_FALSE(Shown(fridge.openLid));
  EXPECT_TRUE(Shown(fridge.closeLid));
  EXPECT_FALSE(Shown(BinLid("open")));
  // The release under None put nothing away, so the test restores the input type and empties the
  // hand itself. Otherwise the next drag would begin with the donut still selected.
  kitchen->inputType = InputType::SelectAndPut;
  kitchen->selectedObject = nullptr;

  // A scoop over the fridge leaves it closed.
  DragTo(At(Bowl(kitchen->sprinklesChunk)), At(Storage(1)));
  EXPECT_FALSE(Shown(fridge.openLid));
  touch.Up();
}

struct HighlightCase {
  const char* what;
  // A function and not an object, because the case table is built before any fixture exists; the
  // item can be made only once the test is running.
  std::function<engine::GameObject*(DonutTouchTest&)> held;
  std::vector<int> onPlate;  // what plate place 1 holds
  float scale;               // plate place 1's size under the item (from 2)
};

class PlateHighlightTest : public DonutReleaseTest, public kitchenkit::WithCase<HighlightCase> {};

KITCHEN_TEST_P(PlateHighlightTest, APlateGrowsUnderAnItemItWouldTake) {
  const HighlightCase& c = GetParam();
  PlateWith(1, c.onPlate);
  engine::GameObject* source = c.held(*this);
  // Set last, after the plate and the item are ready, so that a size other than 2 can come only
  // from the drag.
  OddPlateSizes();
  DragTo(At(source), At(Place(1)));
  EXPECT_NEAR(ScaleX(Place(1)), c.scale, 1e-5f);
  // This holds for the refused items too: the place under the item is remembered even when its
  // size stays at 2.
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(1)->transform());
  touch.DragToWorld(At(kitchen->dustbin.get()));
  // Leaving the plates puts back all the places, not just the remembered one. In the sprinkles
  // case over a plate without a donut, place 1 goes from 2 to its rest size only at this point.
  for (int i = 0; i < kPlaces; ++i) EXPECT_TRUE(Rests(i)) << "off the plates every plate rests: " << i;
  touch.Up();
}

using T = DonutTouchTest;
// A free function taking the fixture, so that its address fits the `held` field in the same way as
// &Cooked or &Mug0.
engine::GameObject* Macaron(T& t) { return T::Bowl(t.kitchen->macaronChunk); }

// Under a donut the places of the first half rest (place 1 among them: it
// rests unless it grows); under a scoop or a mug only places from 3 on.
KITCHEN_CASES(
    Items, PlateHighlightTest,
    kitchenkit::Cases(HighlightCase{"DonutOverAnEmptyPlate", &Cooked, {}, 0.65f},
                      HighlightCase{"DonutOverAPlateWithADonut", &Cooked, {K::kDonutBatterId}, 0.6f},
                      HighlightCase{"SprinklesOverAPlateWithoutDonut", &Sprinkles, {}, 2.0f},
                      HighlightCase{"SprinklesOverADonut", &Sprinkles, {K::kDonutBatterId}, 0.65f},
                      HighlightCase{
                          "SprinklesOverADonutWithSprinkles", &Sprinkles, {K::kDonutBatterId, K::kSprinklesId}, 2.0f},
                      HighlightCase{"MacaronOverAnEmptyPlate", &Macaron, {}, 0.65f},
                      HighlightCase{"MugOverAnEmptyPlate", &Mug0, {}, 0.65f}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(DonutReleaseTest, TheCustomerWhoseCalloutGrowsGrowsWithItUnlessItsPlaceHasNoFigure) {
  Guest g = Order(1, {K::kSmoothieId});
  DragTo(At(FilledSmoothie(0)), At(g.figure));
  EXPECT_NEAR(ScaleX(g.figure), 1.035f, 1e-5f);
  EXPECT_GT(ScaleX(CalloutFor(g, K::kSmoothieId)), RestOf(K::kSmoothieId));
  // Moving off the customer has to undo three things together: the figure's size, the callout's
  // size and the remembered customer. A reference left behind would point at a customer no longer
  // under the item.
  touch.DragToWorld(At(Place(3)));
  EXPECT_NEAR(ScaleX(g.figure), 1.0f, 1e-5f);
  EXPECT_NEAR(ScaleX(CalloutFor(g, K::kSmoothieId)), RestOf(K::kSmoothieId), 1e-5f);
  EXPECT_FALSE(kitchen->customerScaledObj);
  touch.Up();
  // No plate takes a smoothie, so it flies home after the release. The hand must be empty before
  // the second drag can pick up a glass.
  ASSERT_TRUE(RunUntilHandEmpty());

  Guest far = Order(2, {K::kSmoothieId});
  // Renaming the figure is enough to give it a place without a figure. The order and the glass are
  // the same as before, yet it stays at 1.0 where the first customer grew to 1.035.
  far.figure->set_name("Customer10");
  DragTo(At(FilledSmoothie(0)), At(far.figure));
  EXPECT_NEAR(ScaleX(far.figure), 1.0f, 1e-5f);
  touch.Up();
}

// --- The release over a plate place -----------------------------------------------------------

struct PutCase {
  const char* what;
  std::function<engine::GameObject*(DonutTouchTest&)> held;
  std::vector<int> onPlate;  // what plate place 1 holds (a plate stands there)
  // When false, PlateWith is not called at all and onPlate is ignored, so the place has no plate,
  // which differs from an empty plate.
  bool plateStands;
  int adds;  // the ingredient the plate gains, -1 for none (the item flies home)
};

class PutOnPlateTest : public DonutReleaseTest, public kitchenkit::WithCase<PutCase> {};

KITCHEN_TEST_P(PutOnPlateTest, AnIngredientGoesOnAPlateThatTakesItAndAnythingElseFliesHome) {
  const PutCase& c = GetParam();
  if (c.plateStands) PlateWith(1, c.onPlate);
  // A copy, not a reference: the live record could change during the release, and comparing it
  // with itself would prove nothing.
  const std::vector<int> before = PlateRecord(1)->ingredientIDs;
  engine::GameObject* source = c.held(*this);
  DragDrop(At(source), At(Place(1)));
  if (c.adds < 0) {
    EXPECT_NE(Held(), nullptr) << "on its way home";
    // The flight home takes time, so the item is still in hand just after the release. The record
    // is compared only after landing, which also catches an ingredient added late.
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_EQ(PlateRecord(1)->ingredientIDs, before);
    EXPECT_FALSE(sound.Heard(SoundState::SFX_TOPPING_ON_PLATE));
    return;
  }
  EXPECT_FALSE(Held()) << "used up on the plate";
  EXPECT_TRUE(PlateHolds(1, c.adds));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_TOPPING_ON_PLATE));
}

// The rows set each acceptance against its refusals. Sprinkles land on {donut}, but not on {},
// where no donut lies under them, nor on {donut, sprinkles}, where they already are. The macaron
// and the mug are tried on an empty plate to show that they need no donut.
KITCHEN_CASES(Items, PutOnPlateTest,
              kitchenkit::Cases(PutCase{"DonutOnAnEmptyPlate", &Cooked, {}, true, K::kDonutBatterId},
                                PutCase{"DonutOnAPlateWithADonut", &Cooked, {K::kDonutBatterId}, true, -1},
                                PutCase{"DonutWhereNoPlateStands", &Cooked, {}, false, -1},
                                PutCase{"BurntDonut", &Burnt, {}, true, -1},
                                PutCase{"SprinklesOnADonut", &Sprinkles, {K::kDonutBatterId}, true, K::kSprinklesId},
                                PutCase{"SprinklesWithoutDonut", &Sprinkles, {}, true, -1},
                                PutCase{"SprinklesTwice", &Sprinkles, {K::kDonutBatterId, K::kSprinklesId}, true, -1},
                                PutCase{
                                    "MarshmallowOnADonut", &Marshmallow, {K::kDonutBatterId}, true, K::kMarshmallowId},
                                PutCase{"MacaronOnAnyPlate", &Macaron, {}, true, K::kMacaronId},
                                PutCase{"MugOnAnyPlate", &Mug0, {}, true, K::kHotChocolateId},
                                PutCase{"Smoothie", &Smoothie, {K::kDonutBatterId}, true, -1}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(DonutReleaseTest, ADonutOnAPlateFreesItsPanOrItsFridgePlace) {
  PlateWith(0, {});
  PlateWith(1, {});
  engine::GameObject* donut = CookedDonut(0);
  // Read before the drag, because the dragged object is the pan's own piece. It is not destroyed
  // on the plate but returned to this spot for the next donut.
  const engine::Vector3 home = At(donut);
  DragDrop(home, At(Place(0)));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(PanDetails(0)->isIngredientInHand);
  EXPECT_EQ(At(donut), home) << "the pan's piece is back in place";
  EXPECT_EQ(SpriteNameOf(donut), "");

  // The same drop from the other source: here the fridge place has to become free and its piece is
  // hidden, while no pan is involved.
  engine::GameObject* kept = KeptDonut(1);
  DragDrop(At(kept), At(Place(1)));
  EXPECT_TRUE(PlateHolds(1, K::kDonutBatterId));
  EXPECT_TRUE(FridgePlaceFree(1));
  EXPECT_FALSE(Shown(kept));
}

TEST_F(DonutReleaseTest, AMugOrAMarshmallowScoopIsUsedUpOnThePlate) {
  PlateWith(0, {K::kDonutBatterId});
  engine::GameObject* cup = ReadyMug(1);
  DragDrop(At(cup), At(Place(0)));
  EXPECT_TRUE(PlateHolds(0, K::kHotChocolateId));
  // The mug and the hot chocolate at index 1 belong to the same dispenser and must disappear
  // together.
  EXPECT_FALSE(Shown(Mug(1))) << "the dispenser's mug is used up";
  EXPECT_FALSE(Shown(kitchen->hotChocolate[1]));

  engine::GameObject* bowl = Bowl(kitchen->marshmallowChunk);
  // Switched off by hand first, so that the check below passes only if the release turns the
  // drawing back on.
  bowl->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  DragDrop(At(bowl), At(Place(0)));
  EXPECT_TRUE(PlateHolds(0, K::kMarshmallowId));
  EXPECT_TRUE(SpriteOn(bowl)) << "the bowl is drawn again";
}

struct PlateLessonCase {
  const char* what;
  int level;
  InGameBoardingIDs step;
  std::function<engine::GameObject*(DonutTouchTest&)> held;
  std::vector<int> onPlate;
  // The steps expected to be hidden, in order; empty when the lesson must stay where it is.
  std::vector<InGameBoardingIDs> hidden;
};

class PlateLessonTest : public DonutReleaseTest, public kitchenkit::WithCase<PlateLessonCase> {};

// The first level's plate lesson moves on when the plate accepts the donut;
// the sprinkles lesson when the sprinkles land.
KITCHEN_TEST_P(PlateLessonTest, ThePlateLessonsMoveOnWhenThePlateTakesTheItem) {
  const PlateLessonCase& c = GetParam();
  Global::levelNumber = c.level;
  PlateWith(0, c.onPlate);
  engine::GameObject* source = c.held(*this);
  // Started once the plate and the item are ready, so that preparing them cannot move the lesson
  // on.
  Lesson(c.step);
  DragDrop(At(source), At(Place(0)));
  // Comparing the whole list also fails if a further step is hidden or the same one is hidden
  // twice.
  EXPECT_EQ(onBoarding->hidden, c.hidden);
}

constexpr auto kDragDonut = InGameBoardingIDs::donutDragDonutToPlate;
constexpr auto kDragSprinkles = InGameBoardingIDs::donutDragSprinkles;

// The level 2 row differs from the first in its level alone, which shows that the level is
// checked. The refused row starts with a donut on the plate, so the second one is turned away and
// the step stays.
KITCHEN_CASES(
    Steps, PlateLessonTest,
    kitchenkit::Cases(PlateLessonCase{"DonutAtLevel1", 1, kDragDonut, &Cooked, {}, {kDragDonut}},
                      PlateLessonCase{"DonutAtLevel2", 2, kDragDonut, &Cooked, {}, {}},
                      PlateLessonCase{"RefusedDonut", 1, kDragDonut, &Cooked, {K::kDonutBatterId}, {}},
                      PlateLessonCase{
                          "SprinklesLand", 1, kDragSprinkles, &Sprinkles, {K::kDonutBatterId}, {kDragSprinkles}}),
    [](const auto& param) { return std::string(param.param.what); });

// --- The fridge -------------------------------------------------------------------------------

TEST_F(DonutReleaseTest, ADonutKeptInTheFridgeFreesItsPanOrTheFridgePlaceItCameFrom) {
  engine::GameObject* donut = CookedDonut(0);
  DragDrop(At(donut), At(Storage(0)));
  EXPECT_FALSE(Held());
  // The fridge shows a piece of its own and not the pan's object. The donut's name, ID, price, XP
  // and look must all be carried over, or the kept donut could not later be used like a fresh one.
  engine::GameObject* kept = KeptPiece(0);
  EXPECT_TRUE(Shown(kept));
  EXPECT_EQ(kept->name(), "DonutBatter");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kDonutBatterId);
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->price, kBatterPrice);
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->XP, 18);
  EXPECT_EQ(SpriteNameOf(kept), "DonutBatterLook");
  // A taken place is marked by its storage component being switched off; the move below switches
  // off the second one in the same way.
  EXPECT_FALSE(kitchen->storage[0]->enabled());
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(Shown(donut));
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);

  // From one fridge place to the other: the first is free again.
  InFront(kept);
  // Cleared so that the counts of one below belong to the second drop alone.
  sound.Clear();
  DragDrop(At(kept), At(Storage(1)));
  EXPECT_TRUE(FridgePlaceFree(0));
  EXPECT_FALSE(Shown(KeptPiece(0)));
  EXPECT_EQ(KeptPiece(1)->GetComponent<IngredientDetails>()->ID, K::kDonutBatterId);
  EXPECT_FALSE(kitchen->storage[1]->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_CLOSE), 1);
}

TEST_F(DonutReleaseTest, TheFridgeTakesOnlyACookedDonutAndOnlyOnAFreePlace) {
  // A burnt donut, a scoop, and a donut over a taken place fly home.
  KeptDonut(1);
  // The list is built once before the loop, so both pans are filled from the start: the burnt
  // donut in pan 0, the cooked one in pan 1. Each item must be home before the next drag begins.
  for (auto source : {BurntDonut(0), Bowl(kitchen->sprinklesChunk), CookedDonut(1)}) {
    SCOPED_TRACE(source->name());
    DragDrop(At(source), At(Storage(1)) + engine::Vector3{0.35f, 0, 0});
    EXPECT_NE(Held(), nullptr) << "on its way home";
    ASSERT_TRUE(RunUntilHandEmpty());
  }
  // A refused donut still belongs to its pan, so neither pan may be marked as empty after the
  // flights home.
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(PanDetails(1)->isEmpty);
}

// --- Customers, nothing, the time -------------------------------------------------------------

TEST_F(DonutReleaseTest, ADishReleasedOnTheCustomerWhoOrderedItIsServedAndItsPlateIsFreeAgain) {
  // The last argument is the product the plate counts as. The guest orders the same ID, and that
  // is what makes the dish match.
  PlateWith(0, {K::kDonutBatterId, K::kSprinklesId}, K::kSprinklesPlateId);
  Guest g = Order(1, {K::kSprinklesPlateId});
  DragDrop(At(Place(0)), At(g.figure));
  EXPECT_FALSE(Held()) << "the copy is used up";
  EXPECT_EQ(CalloutFor(g, K::kSprinklesPlateId), nullptr) << "served";
  EXPECT_TRUE(Shown(PlateItem(0))) << "the plate shows again";
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_FALSE(kitchen->isItemSelected);
  // A successful serve sets `matched`, so the release has to clear it again before the next item
  // is dragged.
  EXPECT_FALSE(kitchen->matched);
  // The shake is seen through the log, where it leaves the word WIGGLING.
  EXPECT_FALSE(log->Contains("WIGGLING"));

  // A dish nobody ordered: the customer shakes and the dish goes home whole.
  Guest thirsty = Order(2, {K::kSmoothieId});
  PlateWith(1, {K::kDonutBatterId}, K::kFirstPlateId);
  DragDrop(At(Place(1)), At(thirsty.figure));
  EXPECT_NE(Held(), nullptr) << "on its way home";
  EXPECT_TRUE(log->Contains("WIGGLING"));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(PlateItem(1)));
  EXPECT_TRUE(PlateHolds(1, K::kDonutBatterId));
}

TEST_F(DonutReleaseTest, AScoopReleasedOnACustomerIsNoServeAndGoesHome) {
  // The order is for the plate with sprinkles, so the scoop is an ingredient of the dish and not
  // the dish itself.
  Guest g = Order(0, {K::kSprinklesPlateId});
  DragDrop(At(Bowl(kitchen->sprinklesChunk)), At(g.figure));
  EXPECT_NE(Held(), nullptr);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_NE(CalloutFor(g, K::kSprinklesPlateId), nullptr);
}

TEST_F(DonutReleaseTest, ACustomerStillWalkingInIsNotServedShakesAndTheItemGoesHome) {
  Guest g = Order(0, {K::kSmoothieId});
  // The order and the glass match, so this flag is the one thing that stands in the way of a
  // serve.
  g.move->isComing = true;
  engine::GameObject* glass = FilledSmoothie(0);
  DragDrop(At(glass), At(g.figure));
  EXPECT_NE(Held(), nullptr) << "on its way home";
  EXPECT_TRUE(log->Contains("WIGGLING")) << "the customer shakes";
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(glass)) << "the glass shows again";
  EXPECT_NE(CalloutFor(g, K::kSmoothieId), nullptr) << "nothing was served";
}

TEST_F(DonutReleaseTest, OverNothingOrOnceTheTimeIsUpTheItemGoesHome) {
  engine::GameObject* donut = CookedDonut(0);
  const engine::Vector3 home = At(donut);
  DragDrop(home, kNowhere);
  // The hand holds the pan's donut itself and not a copy, so its position can be followed all the
  // way home.
  EXPECT_EQ(Held(), donut);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(At(donut), home);
  EXPECT_FALSE(PanDetails(0)->isIngredientInHand);

  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // An empty plate would take the cooked donut, so the refusal below can come only from the time.
  PlateWith(0, {});
  DragTo(home, At(Place(0)));
  // The time runs out during the drag, after the pick-up was allowed, so it has to be checked
  // again at the release.
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_NE(Held(), nullptr) << "on its way home";
  RunGameSeconds(1.0f);
  EXPECT_NEAR(At(donut).x, home.x, 0.05f) << "home at its pan";
  EXPECT_NEAR(At(donut).y, home.y, 0.05f);
  EXPECT_FALSE(PlateHolds(0, K::kDonutBatterId)) << "the time was up";
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

// --- The cheesecake refill --------------------------------------------------------------------

TEST_F(DonutReleaseTest, WithNoBarLeftEveryReleaseShowsTheRefillButtonWhichOpensThePopup) {
  auto* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
  screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
  Global::set_DonutStCheesecakeBarsCount(0);
  // Shown beforehand, so that finding it hidden after the release proves that the button took its
  // place.
  cheesecake->shadowObj[0]->SetActive(true);
  // Any release: here a touch on a fridge place, which takes nothing.
  TapAt(At(Storage(0)));
  engine::GameObject* button = kitchen->refillSpecialItem.get();
  EXPECT_TRUE(Shown(button));
  EXPECT_FALSE(Shown(cheesecake->shadowObj[0]));

  // A release over the button after a press on it opens the popup.
  TapAt(At(button));
  EXPECT_TRUE(Shown(screen->refillPopup.get()));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_BUTTON_TAP));

  // The bars not sold on this street: no button.
  Global::set_DonutStCheesecakeBarsUnlock(0);
  // Hidden by hand because the earlier release left it showing. The count is still 0, so only the
  // missing unlock can keep the button away.
  button->SetActive(false);
  TapAt(At(Storage(0)));
  EXPECT_FALSE(Shown(button));
}

}  // namespace
}  // namespace donuttest
