// The barbecue kitchen's drag, release and fly-back through the router: the
// plate, tray or mac-and-cheese plate a dragged item would go on grows; a
// release puts a chop or a side on a plate slot or tray, grilled zucchini on
// a corn-dog plate and the root beer on a mac and cheese; what finds no
// place flies home and lands where it was taken, a pork chop back on its
// grill and a pie piece back in its tray's slot; the refill button's press
// belongs to its own touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "gameplay/kitchen/bbq/BBQTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/ingame/InGameState.h"

namespace {

using bbqtouchtest::BBQTouchTest;
namespace bt = bbqtouchtest;

// Reads the local scale, so a scaled parent does not change the number; the tests compare growth
// on x alone.
float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }

class BBQPlacingTest : public BBQTouchTest {
 protected:
  // Asks the food record's ingredient list, not the picture; a test that cares about the drawn
  // layer checks that separately.
  bool Contains(const ProductManager* food, int id) const {
    return std::find(food->ingredientIDs.begin(), food->ingredientIDs.end(), id) != food->ingredientIDs.end();
  }
};

// --- Drag: the target highlight ------------------------------------------------------------

struct HighlightCase {
  const char* what;
  const char* supply;    // taken from this supply; "" a cooked chop from grill 0
  int slotFoods;         // the laid plate on slot 0: 0 bread only, 1 with a chop, 2 with zucchini
  const char* over;      // "slot", "tray", "mac"
  float expectedGrowth;  // over the rest scale 1; 0 none
};
class HighlightTest : public BBQTouchTest, public kitchenkit::WithCase<HighlightCase> {};

// Most rows come as a pair, one plate that takes the item and one that refuses it, so a rule that
// is too loose or too strict fails. The growth depends on the target: 0.125 for a slot or tray,
// 0.15 for a mac-and-cheese plate.
const HighlightCase kHighlightCases[] = {
    {"a cooked chop over a plate without one", "", 0, "slot", 0.125f},
    {"a cooked chop over a plate that has one", "", 1, "slot", 0},
    {"grilled corn over a plate with zucchini", "GrilledCorn_0", 2, "slot", 0},
    {"grilled corn over a plate without greens", "GrilledCorn_0", 0, "slot", 0.125f},
    {"bread over a tray without bread", "Bread_0", 0, "tray", 0.125f},
    {"bread over a plate that has bread", "Bread_0", 0, "slot", 0},
    {"hush puppies over a tray", "HushPuppies_0", 0, "tray", 0.125f},
    {"hush puppies over a plate slot", "HushPuppies_0", 0, "slot", 0},
    {"the root beer over a mac and cheese", "Main Beverage", 0, "mac", 0.15f},
    {"a mug looks for no plate", "Mug_0", 0, "slot", 0},
};

// Each case lays a plate, drags one item onto the target and reads the scale twice: while the
// finger is still down, and after the release. For a cooked chop over a plate with bread only,
// that is 1 + 0.125 = 1.125, then 1 again. A row with growth 0 must read 1 both times.
KITCHEN_TEST_P(HighlightTest, ThePlateADraggedItemWouldGoOnGrows) {
  const HighlightCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  // Bread is on the plate in every case, which is why the row with bread over the slot expects no
  // growth even though slotFoods is 0.
  std::vector<int> foods{bt::kBread};
  if (c.slotFoods == 1) foods.push_back(bt::kPorkChop);
  if (c.slotFoods == 2) foods.push_back(bt::kGrilledZucchini);
  PlateOn(0, foods);
  // For "mac" this is the plate's parent, used only to find the midpoint of the drag. The last
  // move and the scale checks use macPlate itself, since that is the object that grows.
  engine::GameObject* target = std::string(c.over) == "slot"   ? Slot(0)
                               : std::string(c.over) == "tray" ? Tray(4)
                                                               : macPlate->transform()->parent()->gameObject();
  engine::GameObject* from = std::string(c.supply).empty() ? CookedOn(0) : Named(c.supply);
  touch.DownWorld(At(from));
  // The item travels by way of the midpoint, so it is already being dragged when it arrives over
  // the target.
  touch.DragToWorld((At(from) + At(target)) * 0.5f);
  touch.DragToWorld(std::string(c.over) == "mac" ? At(macPlate) : At(target));
  engine::GameObject* grows = std::string(c.over) == "mac" ? macPlate : target;
  EXPECT_FLOAT_EQ(ScaleX(grows), 1.0f + c.expectedGrowth);
  touch.Up();
  // This holds whether the target took the item or refused it: a highlight must not outlive the
  // drag.
  EXPECT_FLOAT_EQ(ScaleX(grows), 1.0f) << "the release puts every plate back at rest";
}
KITCHEN_CASES(Targets, HighlightTest, kitchenkit::CasesIn(kHighlightCases));

// Highlighting and placing are judged separately here. The level-2 copy leaves the tray at scale 1
// during the drag, yet the release still puts the mashed potato on it.
TEST_F(BBQPlacingTest, ACopyOfAnotherLevelIsCarriedWithoutAHighlightButPlacedAsUsual) {
  // Row 1 is the mashed potato; its level is raised before Open() and matches index 2 of the
  // supply copies used below.
  IngredientRow(1).upgradeLevel = 2;
  Open();
  engine::GameObject* supply = kitchen->mashedPotato[2].get();
  supply->SetActive(true);
  // The level-0 copy is switched off by hand, leaving the level-2 copy as the one to be picked up.
  kitchen->mashedPotato[0]->SetActive(false);
  touch.DownWorld(At(supply));
  touch.DragToWorld((At(supply) + At(Tray(4))) * 0.5f);
  touch.DragToWorld(At(Tray(4)));
  EXPECT_FLOAT_EQ(ScaleX(Tray(4)), 1.0f);
  touch.Up();
  EXPECT_TRUE(Layer(Tray(4), "MashedPotato")->activeSelf());
  EXPECT_FALSE(kitchen->selectedObject) << "the tray took the side: the copy is used up";
}

// The highlight sets a scale instead of multiplying the present one. Slot 2 goes from 2 to 1.125,
// not to 2.25, slots 0 and 1 are put back to 1, and slot 3 is left at 2.
TEST_F(BBQPlacingTest, WithFourSlotsOnlyTheFirstTwoRestBeforeTheTargetGrows) {
  Open();
  for (int i = 0; i < 4; ++i) PlateOn(i, {bt::kBread});
  // A scale of 2 is neither the rest scale nor the grown one, so it marks the slots the drag has
  // not touched.
  for (int i = 0; i < 4; ++i) Slot(i)->transform()->set_localScale({2, 2, 1});
  engine::GameObject* chop = CookedOn(0);
  touch.DownWorld(At(chop));
  touch.DragToWorld((At(chop) + At(Slot(2))) * 0.5f);
  touch.DragToWorld(At(Slot(2)));
  EXPECT_FLOAT_EQ(ScaleX(Slot(0)), 1.0f);
  EXPECT_FLOAT_EQ(ScaleX(Slot(1)), 1.0f);
  EXPECT_FLOAT_EQ(ScaleX(Slot(2)), 1.125f);
  EXPECT_FLOAT_EQ(ScaleX(Slot(3)), 2.0f);
}

// The lid is the bin's child "open". It has to follow the drag both ways within one touch: shown
// over the bin, hidden again once the item moves on to a tray.
TEST_F(BBQPlacingTest, TheDustBinsLidOpensOnlyOverTheBin) {
  Open();
  engine::GameObject* open = kitchen->dustbin->transform()->Find("open")->gameObject();
  touch.DownWorld(At(Named("Bread_0")));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(open->activeSelf());
  touch.DragToWorld(At(Tray(4)));
  EXPECT_FALSE(open->activeSelf());
}

// --- Release: placing ------------------------------------------------------------------------

TEST_F(BBQPlacingTest, ACookedChopTheEmptyPlateTakesFreesItsGrill) {
  Open();
  // A laid plate with no food on it, which is not the same as a slot without a plate.
  PlateOn(0, {});
  engine::GameObject* chop = CookedOn(1);
  // Taken before the drag, because the chop itself is carried and its position changes with it.
  const engine::Vector3 home = At(chop);
  DragDrop(home, At(Slot(0)));
  EXPECT_TRUE(Contains(FoodOn(Slot(0)), bt::kPorkChop));
  EXPECT_TRUE(Layer(Slot(0), "PorkChops")->activeSelf());
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Grill(1)->isEmpty) << "the grill is free for the next chop";
  EXPECT_NEAR(At(chop).x, home.x, 1e-3f) << "the grill's chop is back in its place, without a picture";
  EXPECT_EQ(SpriteNameOf(chop), "");
}

// A chop dropped on slot 0 that does not take it flies back onto grill 2,
// which goes on with it.
void ExpectChopBackOnItsGrill(BBQTouchTest& t, bool burnt) {
  t.Open();
  // Each variant leaves one reason for the refusal. A burnt chop meets an empty plate, so only its
  // state can turn it away; a cooked one meets a plate that already has a chop. The plate must end
  // as it began, with 0 or 1 ingredients.
  t.PlateOn(0, burnt ? std::vector<int>{} : std::vector<int>{bt::kPorkChop});
  engine::GameObject* chop = t.CookedOn(2, burnt);
  const engine::Vector3 home = BBQTouchTest::At(chop);
  t.DragDrop(home, BBQTouchTest::At(t.Slot(0)));
  // The flight takes time, so the checks below hold only after it has landed. A failed ASSERT here
  // leaves this helper, not the calling test.
  ASSERT_TRUE(t.RunUntilHandEmpty());
  // Position alone would not prove the return: the chop must also be a child of its grill again.
  EXPECT_EQ(chop->transform()->parent(), t.GrillObject(2)->transform());
  EXPECT_NEAR(BBQTouchTest::At(chop).x, home.x, 1e-3f) << "back where it was taken";
  EXPECT_FALSE(t.Grill(2)->isEmpty) << "the grill goes on with it";
  EXPECT_FALSE(t.Grill(2)->isIngredientInHand);
  EXPECT_EQ(BBQTouchTest::FoodOn(t.Slot(0))->ingredientIDs.size(), burnt ? 0u : 1u);
}

TEST_F(BBQPlacingTest, AChopOnAPlateThatHasOneFliesBackToItsGrill) { ExpectChopBackOnItsGrill(*this, false); }

TEST_F(BBQPlacingTest, ABurntChopOnAPlateFliesBackToItsGrill) { ExpectChopBackOnItsGrill(*this, true); }

TEST_F(BBQPlacingTest, GrilledZucchiniDroppedOnACornDogGoesOnItsPlate) {
  Open();
  // The plate gets an ingredient first, so the zucchini is added to a dish already there and not
  // to an empty plate.
  FoodOn(cornDogPlate->transform()->parent()->gameObject())->ingredientIDs = {50};
  DragDrop(At(Named("GrilledZucchini_0")), At(cornDogPlate));
  EXPECT_TRUE(Contains(cornDogPlate->GetComponent<ProductManager>(), bt::kGrilledZucchini));
}

TEST_F(BBQPlacingTest, TheRootBeerOnAMacAndCheeseRefillsItsDispenserAndLeavesNothingToServe) {
  Open();
  macPlate->GetComponent<ProductManager>()->ingredientIDs = {47};
  DragDrop(At(glass), At(macPlate));
  EXPECT_TRUE(Contains(macPlate->GetComponent<ProductManager>(), bt::kRootBeer));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(glass->activeSelf());
  EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
  // The drink is on the plate now: a later tap on a customer serves nothing
  // of it (the hand holds no source any more).
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->itemSelected);
  // The guest sits down only after the drop, so the drop itself cannot have served anyone and the
  // tap is the first chance to do so.
  const kitchenkit::Guest guest = Seat(0, {232});
  TapAt(At(guest.figure));
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(BBQPlacingTest, AFinishedItemDroppedOnAPlateFliesHome) {
  Open();
  // The plate is empty, so it is the kind of item that is refused and not a lack of room.
  PlateOn(0, {});
  DragDrop(At(Named("Mug_0")), At(Slot(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(FoodOn(Slot(0))->ingredientIDs.empty());
  EXPECT_TRUE(Named("Mug_0")->activeSelf());
}

TEST_F(BBQPlacingTest, AWrongItemOnACustomerFliesHomeAndTheCustomerShakes) {
  Open();
  // The guest asks for 241 while the mug is product 242, so the drop finds a customer but no
  // match.
  const kitchenkit::Guest guest = Seat(0, {241});
  DragDrop(At(Named("Mug_0")), At(guest.figure));
  EXPECT_TRUE(kitchen->selectedObject) << "on its way home";
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Named("Mug_0")->activeSelf());
}

TEST_F(BBQPlacingTest, AnItemServedOnADropLeavesTheHandAtOnceAndItsShelfAsItWas) {
  Open();
  // The same drop as on a wrong order, but the guest now wants 242, the mug's own ID. The hand is
  // checked without waiting, since a served item has no flight to finish.
  const kitchenkit::Guest guest = Seat(0, {242});
  DragDrop(At(Named("Mug_0")), At(guest.figure));
  EXPECT_FALSE(kitchen->selectedObject) << "served: nothing flies home";
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(Named("Mug_0")->activeSelf());
}

TEST_F(BBQPlacingTest, OnceTheTimeIsUpAReleaseOnlySendsTheItemHome) {
  Open();
  PlateOn(0, {});
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Set after the kitchen is open and before the touch starts, so the whole drag happens with no
  // time left.
  session->timeRemaining = 0;
  onBoarding->playing = true;
  // With this step current, and an empty plate that would otherwise take the chop, the drop would
  // have a lesson to move on; the empty `hidden` list shows that it does not.
  onBoarding->current = InGameBoardingIDs::dragPorkChopOnPlate;
  engine::GameObject* chop = CookedOn(0);
  const engine::Vector3 home = At(chop);
  // Drops what opening and cooking have logged, so the achievement check below sees only calls
  // made by the drag.
  calls.Clear();
  DragDrop(home, At(Slot(0)));
  EXPECT_TRUE(FoodOn(Slot(0))->ingredientIDs.empty()) << "nothing goes on a plate once the time is up";
  EXPECT_TRUE(onBoarding->hidden.empty()) << "no lesson step moves";
  EXPECT_TRUE(calls.WithPrefix("Achievements.").empty()) << "no achievement is checked";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_NEAR(At(chop).x, home.x, 1e-3f) << "flown home onto its grill";
  EXPECT_FALSE(Grill(0)->isEmpty);
}

TEST_F(BBQPlacingTest, AReleaseOverNothingSendsTheItemHome) {
  Open();
  engine::GameObject* supply = Named("Bread_0");
  DragDrop(At(supply), {0, 1.5f, 0});
  // Right after the release the bread is still in the hand: it counts as held until the flight
  // home ends.
  EXPECT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
}

// --- Fly-back ----------------------------------------------------------------------------------

TEST_F(BBQPlacingTest, APieTakenFromAShortTrayGoesBackToTheSlotItWasTakenFrom) {
  Open();
  // Two pies are left of five, in slots 3 and 4. The touch takes the one in slot 3, so that shadow
  // goes while slot 4 keeps its own.
  engine::GameObject* tray = PieTray(5, 2);
  Step();
  touch.DownWorld(At(tray));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_FALSE(ShadowShown(3));
  EXPECT_TRUE(ShadowShown(4));
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({-1, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(ShadowShown(3)) << "the slot of the piece taken shows its shadow again";
  EXPECT_TRUE(ShadowShown(4)) << "the next piece, still on the tray, keeps the shadow the taking found";
  EXPECT_TRUE(tray->transform()->GetChild(3)->gameObject()->activeSelf());
  // A pie that comes home is not used up: the count is 2, as before the touch.
  EXPECT_EQ(Global::BBQKeyLimePieCount(), 2);
}

TEST_F(BBQPlacingTest, AFoodFlownHomeShowsAgainOnItsPlate) {
  Open();
  PlateOn(0, {bt::kBread});
  DragDrop(At(Slot(0)), {0, 1.5f, 0});
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(ItemOf(Slot(0))->activeSelf());
  // The item and the plate's own picture are checked apart, as both have to be showing after the
  // flight.
  EXPECT_TRUE(Slot(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->isItemSelected);
}

// --- The refill button -------------------------------------------------------------------------

class BBQRefillPressTest : public BBQTouchTest {
 protected:
  // The kitchen is opened first because the button is taken from it. The button is then switched
  // on by hand, so these tests do not depend on how it comes to be shown.
  void SetUp() override {
    BBQTouchTest::SetUp();
    Open();
    screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
    screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
    screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
    icon = kitchen->refillSpecialItem.get();
    icon->SetActive(true);
  }

  InGameState* screen = nullptr;
  // Borrowed from the kitchen, which holds the reference; valid only while the kitchen lives.
  engine::GameObject* icon = nullptr;
};

TEST_F(BBQRefillPressTest, APressOnTheButtonBelongsToItsOwnTouch) {
  // Pressed on the button, let go elsewhere: nothing opens.
  touch.DownWorld(At(icon));
  // The press begins on the button but ends away from it. Together with the second half below,
  // this fixes the rule that one touch must both start and end on the button.
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
  EXPECT_FALSE(kitchen->isRefillButtonPressed);

  // A later touch from a supply released over the button opens nothing either.
  DragDrop(At(Named("Bread_0")), At(icon));
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
}

TEST_F(BBQRefillPressTest, ATapOnTheButtonOpensThePopupAndStopsTheBin) {
  TapAt(At(icon));
  EXPECT_TRUE(engine::ShownSelf(screen->refillPopup.get()));
  // The bin's collider goes off along with the popup's opening, so the bin cannot be hit by
  // touches while it is off.
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(BBQRefillPressTest, DuringALessonThePressCountsForNothing) {
  onBoarding->playing = true;
  // The same tap opens the popup outside a lesson, so the running lesson is the only difference.
  onBoarding->current = InGameBoardingIDs::tapOnPorkChop;
  TapAt(At(icon));
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
}

// --- The lessons after a release -----------------------------------------------------------------

TEST_F(BBQPlacingTest, ADropOutsideTheLessonsPlateShowsTheLeftStepAgain) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnMashPotato;
  touch.DownWorld(At(Named("MashedPotato_0")));
  // The press remembers the step it began on; the release needs it to know which step to show
  // again.
  ASSERT_EQ(onBoarding->previous, InGameBoardingIDs::tapOnMashPotato);
  // The test moves the lesson to its drag step by hand, between press and release, so that the
  // current and the remembered step differ.
  onBoarding->current = InGameBoardingIDs::dragMashPotatoToPlate;
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_FALSE(onBoarding->displayed.empty());
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::tapOnMashPotato);
  // The remembered step is cleared once used, so a later release does not show it again.
  EXPECT_EQ(onBoarding->previous, InGameBoardingIDs::defaultID);
}

TEST_F(BBQPlacingTest, ALessonsIngredientOnItsPlateShowsTheServeStep) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::dragMashPotatoToPlate;
  // A static flag, shared by all kitchens and not reset by building a new one. The release must
  // use it up, or it would carry over into the next drop.
  BBQKitchenManager::ingredientSetOnPlate = true;
  DragDrop(At(Named("MashedPotato_0")), At(Tray(4)));
  ASSERT_FALSE(onBoarding->displayed.empty());
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::serveMashPotatoToCustomer);
  EXPECT_FALSE(BBQKitchenManager::ingredientSetOnPlate);
}

}  // namespace
