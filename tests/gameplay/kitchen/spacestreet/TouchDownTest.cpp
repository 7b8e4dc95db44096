// The space-street kitchen's touch down through the router: the grills
// started from their trays, the plates laid from the stack, what a touch
// takes into the hand, the lesson's gates, the counter coins' run, and what
// a touch does while something is held or the level does not run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouchFixture.h"
#include "state/global/Global.h"

namespace {

using spacestreettouchtest::K;
using spacestreettouchtest::SpaceStreetTouchTest;
namespace st = spacestreettouchtest;
using Step = InGameBoardingIDs;

// Drives the space-street kitchen with simulated touches and checks what each one changes: the
// hand, the pans, the counter places, the lesson step, the coin flags and the sounds. A test opens
// the kitchen first, then arranges pans, plates or globals, and where sounds are counted it clears
// the record just before the touch. A press that keeps the finger down lets a test look at the
// held item before it flies home. Tables of rows feed the parameterized tests, and their lambdas
// receive the fixture, so a row can build the object it wants touched.
class TouchDownTest : public SpaceStreetTouchTest {
 protected:
  // A press on the object, the finger kept down.
  void Press(const engine::GameObject* go) { touch.DownWorld(At(go)); }
};

// A table of cases, one fresh kitchen each.
template <class Case>
class TouchDownCases : public TouchDownTest, public kitchenkit::WithCase<Case> {};

// A touch on a grill's raw tray: the first free pan of that grill starts, or
// none when the grill has no free pan at its level; the tray's sound plays
// either way.
struct GrillStartCase {
  const char* what;
  // The grill's index, 0 to 2 for steak, crab and burrito. It picks the first pan in kFirstPan and
  // the expected picture in the test's cooking array, so both must keep this order.
  int entry;
  std::function<void(TouchDownTest&)> before;  // after Open
  int panStarted;                              // -1: none
};

// Each grill owns four pans in a row, steak 0 to 3, crab 4 to 7 and burrito 8 to 11, and the
// lowest free one wins. With pans 0 and 1 busy a steak goes to pan 2, and with pan 4 hidden a crab
// goes to pan 5.
const GrillStartCase kGrillCases[] = {
    {"star steak", st::kSteak, {}, 0},
    {"grilled space crab", st::kCrab, {}, 4},
    {"astro burrito", st::kBurrito, {}, 8},
    {"star steak, pans 0 and 1 busy", st::kSteak,
     [](TouchDownTest& t) {
       // Two ways of being busy count alike: pan 0 holds a finished steak, pan 1 merely has its
       // empty mark taken away.
       t.CookedOn(0, st::kSteak);
       t.PanDetails(1)->isEmpty = false;
     },
     2},
    {"star steak, every pan busy", st::kSteak,
     [](TouchDownTest& t) {
       for (int i = 0; i < 4; ++i) t.PanDetails(i)->isEmpty = false;
     },
     -1},
    {"grilled space crab, a capacity of 4 counts no crab pan", st::kCrab,
     [](TouchDownTest& t) { t.ApplianceRow(K::kSpaceCrabPanEntry).upgradeLevel = 0; }, -1},
    {"astro burrito, a capacity of 8 counts no burrito pan", st::kBurrito,
     [](TouchDownTest& t) { t.ApplianceRow(K::kAstroBurritoPanEntry).upgradeLevel = 0; }, -1},
    {"a pan of the grill hidden is passed over", st::kCrab, [](TouchDownTest& t) { t.Pan(4)->SetActive(false); }, 5},
};

using GrillTest = TouchDownCases<GrillStartCase>;
KITCHEN_TEST_P(GrillTest, ATrayStartsTheFirstFreePanOfItsGrill) {
  // Indexed by the row's entry. The closing 0 follows the upgrade level; at level 3 the super-chef
  // test finds starSteakRaw3.
  const char* cooking[] = {"starSteakRaw0", "crabRaw0", "burritoRaw0"};
  {
    const GrillStartCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Open();
    // A row without preparation holds an empty std::function, which tests false here; calling it
    // would throw.
    if (c.before) c.before(*this);
    sound.Clear();
    TapAt(At(RawTray(c.entry)));
    EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);
    EXPECT_FALSE(kitchen->selectedObject) << "a tray gives nothing into the hand";
    // Walks the four pans of this grill. Pans before the started one are skipped, as the row has
    // left them busy or hidden, and those after it must still be empty. When pan 2 starts, 0 and 1
    // are passed over and 3 is checked.
    for (int pan = st::kFirstPan[c.entry]; pan < st::kFirstPan[c.entry] + 4; ++pan) {
      const bool started = pan == c.panStarted;
      if (started) {
        EXPECT_FALSE(PanDetails(pan)->isEmpty);
        EXPECT_TRUE(PanDetails(pan)->enabled());
        EXPECT_TRUE(PanFood(pan)->activeSelf());
        EXPECT_EQ(SpriteNameOf(PanFood(pan)), cooking[c.entry]) << "the first look of the dish's level";
        // Compares the last seven characters, the length of "Cooking". The name must be at least
        // that long, or the unsigned subtraction wraps round and substr throws.
        EXPECT_EQ(PanFood(pan)->name().substr(PanFood(pan)->name().size() - 7), "Cooking");
      } else if (c.panStarted != -1 && pan > c.panStarted) {
        EXPECT_TRUE(PanDetails(pan)->isEmpty) << "one pan per touch";
      }
    }
  }
}
KITCHEN_CASES(Grills, GrillTest, kitchenkit::CasesIn(kGrillCases));

// What a touch takes into the hand, by what it touches.
struct PickCase {
  const char* what;
  // Called after Open, since it may have to cook, keep or lay something first; it returns the
  // object whose position is pressed.
  std::function<engine::GameObject*(TouchDownTest&)> touched;
  std::string heldName;     // "" : the touched object itself
  bool copy;                // a copy, its source left behind
  bool standsForSource;     // isItemSelected and canMatchWithCustomers
  std::string heldPicture;  // "" : not checked
  SoundState sound;
};

// Three kinds of pick share the table. Toppings give a loose copy, cooked or kept dishes come into
// the hand as the object itself, and the drink, kabab, churros and laid plate give a copy that
// stands for its source, so just these set the two matching flags.
const PickCase kPickCases[] = {
    {"rance sauce", [](TouchDownTest& t) { return t.Topping(0); }, "RanceSauce_0(Clone)", true, false, "",
     SoundState::SFX_PICK2},
    {"white rice", [](TouchDownTest& t) { return t.Topping(2); }, "WhiteRiceWithChopStick_0(Clone)", true, false, "",
     SoundState::SFX_PICK2},
    {"a cooked star steak on its pan", [](TouchDownTest& t) { return t.CookedOn(1, st::kSteak); }, "", false, false, "",
     SoundState::SFX_PICK2},
    {"a burnt astro burrito", [](TouchDownTest& t) { return t.CookedOn(9, st::kBurrito, true); }, "", false, false, "",
     SoundState::SFX_PICK2},
    {"a crab kept in the food warmer", [](TouchDownTest& t) { return t.KeptOn(1, st::kCrab); }, "", false, false, "",
     SoundState::SFX_PICK2},
    {"a neutron zing", [](TouchDownTest& t) { return t.Cup(1); }, "Main Beverage", true, true, "neutronZingCup_0",
     SoundState::SFX_MAIN_BEVERAGE_SELECT},
    {"a kabab portion", [](TouchDownTest& t) { return t.KababPortion(0); }, "Appetizer", true, true, "",
     SoundState::SFX_PLATE_PICK_UP},
    {"a churros piece", [](TouchDownTest& t) { return t.tray->gameObject(); }, "SpecialItem2", true, true,
     "churrosPiece_0", SoundState::SFX_SELECT_APPETIZER},
    {"a plate with a dish",
     [](TouchDownTest& t) {
       // The dish lies on the plate, yet the press goes to the counter place under it. The hand
       // receives a copy of the plate item, recognised by its name and the laidPlate picture.
       t.LaidWith(2, {K::kStarSteakId}, 650);
       return t.Place(2);
     },
     "Item(Clone)", true, true, "laidPlate", SoundState::SFX_PLATE_PICK_UP},
};

using PickTest = TouchDownCases<PickCase>;
KITCHEN_TEST_P(PickTest, ATouchTakesAnItemOrACopyOfItsStation) {
  {
    const PickCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Open();
    engine::GameObject* touched = c.touched(*this);
    sound.Clear();
    Press(touched);
    engine::GameObject* held = kitchen->selectedObject.get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), c.heldName.empty() ? touched->name() : c.heldName);
    // Compares pointers, not names: a copy is a different object, while a cooked dish must be the
    // very one that was touched.
    EXPECT_EQ(held != touched, c.copy);
    EXPECT_EQ(kitchen->isItemSelected, c.standsForSource);
    EXPECT_EQ(kitchen->canMatchWithCustomers, c.standsForSource);
    if (!c.heldPicture.empty()) {
      EXPECT_EQ(SpriteNameOf(held), c.heldPicture);
    }
    // The carried item itself is drawn at 14. The named layers of a dish start at 15, so they stay
    // in front of their plate.
    EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
    EXPECT_TRUE(sound.Heard(c.sound));
    EXPECT_TRUE(kitchen->wrongDelivery);
    const engine::Vector3 at = At(held);
    EXPECT_FLOAT_EQ(kitchen->destinationPos.x, at.x) << "the flight home ends where the press left it";
    EXPECT_FLOAT_EQ(kitchen->destinationPos.y, at.y);
    touch.Up();
  }
}
KITCHEN_CASES(Picks, PickTest, kitchenkit::CasesIn(kPickCases));

// Covers the two ways a source is remembered. For a copy, itemSelected points at the source and
// its renderer is switched off. A cooked steak is carried itself, so its pan is marked instead and
// the pan's position is stored in itemPos.
TEST_F(TouchDownTest, TheHeldSourcesHideWhileTheirCopiesAreCarried) {
  Open();
  Press(Cup(0));
  EXPECT_EQ(kitchen->itemSelected.get(), Cup(0));
  EXPECT_FALSE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FLOAT_EQ(kitchen->selectedObject->transform()->localScale().x, 1.0f) << "a glass is carried at 1";
  touch.Up();
  // The flight home has to end before the next press, because a touch made while something is held
  // picks nothing.
  RunUntilHandEmpty();

  Press(KababPortion(1));
  EXPECT_FALSE(KababPortion(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(KababPlate(1)->GetComponent<engine::SpriteRenderer>()->enabled()) << "its plate hides with it";
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f) << "carried at 0.8, which letting go puts back";
  // 0.8 times 1.15 gives 0.92. Growing twice would give 1.058, so the value also shows that the
  // growth was applied one time.
  EXPECT_FLOAT_EQ(kitchen->selectedObject->transform()->localScale().x, 0.8f * 1.15f) << "grown once in the hand";
  touch.Up();
  RunUntilHandEmpty();

  engine::GameObject* steak = CookedOn(2, st::kSteak);
  const engine::Vector3 panAt = At(Pan(2));
  Press(steak);
  EXPECT_TRUE(PanDetails(2)->isIngredientInHand);
  EXPECT_FLOAT_EQ(kitchen->itemPos.x, panAt.x) << "where it goes back to";
}

// Churros pieces are taken from the front of the tray as the stock goes
// down, counted by the tray's own pieces.
struct ChurrosCase {
  int stock;
  int piece;
};
// The piece is 8 less the stock: 8 gives piece 0, 3 gives piece 5 and 1 gives the last, piece 7. A
// stock of 12 would give -4 and is held at piece 0.
const ChurrosCase kChurrosCases[] = {{8, 0}, {3, 5}, {1, 7}, {12, 0}};

using ChurrosTest = TouchDownCases<ChurrosCase>;
KITCHEN_TEST_P(ChurrosTest, AChurrosPieceIsTakenByTheTraysPiecesAndTheStock) {
  {
    const ChurrosCase& c = GetParam();
    SCOPED_TRACE(c.stock);
    Open();
    Global::set_TessaractChurrosCount(c.stock);
    // Counting from 10 would pick piece 7 for a stock of 3, where the table expects 5.
    Global::totalCakeSlices = 10;  // the tray's own count decides, not this
    Press(tray->gameObject());
    ASSERT_TRUE(kitchen->selectedObject);
    EXPECT_EQ(kitchen->itemSelected.get(), ChurrosPiece(c.piece));
    EXPECT_EQ(tray->selectedPeace.get(), ChurrosPiece(c.piece));
    EXPECT_FALSE(ChurrosPiece(c.piece)->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(Shown(tray->shadowObj[static_cast<size_t>(c.piece)]));
    // Piece 7 is the last and has no neighbour, so the look at the next shadow is left out for a
    // stock of 1.
    if (c.piece + 1 < kChurros) {
      EXPECT_TRUE(Shown(tray->shadowObj[static_cast<size_t>(c.piece + 1)]));
    }
    touch.Up();
  }
}
KITCHEN_CASES(Stock, ChurrosTest, kitchenkit::CasesIn(kChurrosCases));

// A plate's dish in the hand draws its layers by their names: salad under
// sauce, sauce under star steak, the steak under rice, rice under crab and
// burrito; an unknown layer takes the order of the shown layer before it.
struct LayerCase {
  const char* what;
  std::vector<int> ids;
  std::vector<std::pair<const char*, int>> orders;
};
// The full scale is salad 15, sauce 16, steak 17, rice 18, crab and burrito 19. The order of the
// ids has no say in it: in the last row rice comes last, yet it is drawn above the sauce and below
// the burrito.
const LayerCase kLayerCases[] = {
    {"steak, sauce, salad",
     {K::kStarSteakId, K::kRanceSauceId, K::kSpaceSaladId},
     {{"Ss", 17}, {"Rs", 16}, {"Sal", 15}}},
    {"crab and rice", {K::kGrilledSpaceCrabId, K::kWhiteRiceId}, {{"Gsc", 19}, {"Wr", 18}}},
    {"burrito and everything",
     {K::kAstroBurritoId, K::kRanceSauceId, K::kSpaceSaladId, K::kWhiteRiceId},
     {{"Ab", 19}, {"Rs", 16}, {"Sal", 15}, {"Wr", 18}}},
};

using LayerTest = TouchDownCases<LayerCase>;
KITCHEN_TEST_P(LayerTest, AHeldPlatesLayersAreSortedByTheirNames) {
  {
    const LayerCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Open();
    LaidWith(0, c.ids, 650);
    // Unknown layers: one first (16), one after the crab layer, one hidden.
    engine::GameObject* first = Drawn(scene.Object("Crumbs", At(Place(0))), "crumbs")->gameObject();
    // The parent comes first, since a sibling index counts among the children of the parent an
    // object already has. Both extra layers must be on the plate before the press, because the
    // hand receives a copy of it.
    first->transform()->SetParent(PlateItem(0)->transform());
    first->transform()->SetSiblingIndex(0);
    engine::GameObject* afterCrab = Drawn(scene.Object("Garnish", At(Place(0))), "garnish")->gameObject();
    afterCrab->transform()->SetParent(PlateItem(0)->transform());
    afterCrab->transform()->SetSiblingIndex(2);  // after "Ss"
    Press(Place(0));
    engine::GameObject* held = kitchen->selectedObject.get();
    ASSERT_NE(held, nullptr);
    auto orderOf = [held](const char* name) {
      return held->transform()->Find(name)->GetComponent<engine::SpriteRenderer>()->sortingOrder();
    };
    for (const auto& [name, order] : c.orders) EXPECT_EQ(orderOf(name), order) << name;
    EXPECT_EQ(orderOf("Crumbs"), 16) << "an unknown first layer";
    // The shown layer before "Garnish" is "Ss" when the dish has a steak,
    // else "Crumbs".
    const bool steak = std::find(c.ids.begin(), c.ids.end(), K::kStarSteakId) != c.ids.end();
    // With a steak, Ss is shown just before Garnish and passes on its 17. Without one, Ss is
    // hidden and skipped, so the 16 given to Crumbs carries on.
    EXPECT_EQ(orderOf("Garnish"), steak ? 17 : 16);
    touch.Up();
  }
}
KITCHEN_CASES(Layers, LayerTest, kitchenkit::CasesIn(kLayerCases));

// Slot 1 is taken beforehand, so three taps have to fill 0, 2 and 3 and pass over it. A fourth tap
// finds the counter full and makes no sound.
TEST_F(TouchDownTest, ThePlateStackLaysAPlateOfItsPlaceOnTheFirstFreeSlot) {
  Open();
  LaidWith(1, {K::kSpaceSaladId});
  sound.Clear();
  for (int i = 0; i < 3; ++i) TapAt(At(PlateStack()));
  // Indexed by slot, not by tap; the empty entry is slot 1, which the loop leaves out.
  const char* pictures[] = {"plateR_3", "", "plateL_3", "plateR_3"};
  for (int slot : {0, 2, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(Place(slot)->GetComponent<PlateDetails>()->isEmpty);
    EXPECT_EQ(SpriteNameOf(PlateItem(slot)), pictures[slot]) << "right, middle, left by the slot's place";
    EXPECT_TRUE(PlateRecord(slot)->canPutIngredients);
    EXPECT_EQ(PlateRecord(slot)->productPrice, 3) << "the stack's capacity at its level";
  }
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "laidPlate") << "a taken slot keeps its plate";
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 3);
  sound.Clear();
  TapAt(At(PlateStack()));
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 0) << "no slot free";
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(TouchDownTest, ASlotPastTheSixthKeepsItsOwnPlate) {
  // Adds counter places up to index 6, each with six layers and its own numbered picture, so that
  // the last checks can tell a plate left as it was from one the stack has dressed.
  Open([this](K&) {
    for (int i = kPlaces; i < 7; ++i) {
      engine::GameObject* place = CounterPlace(i, {{"Ss", K::kStarSteakId},
                                                   {"Gsc", K::kGrilledSpaceCrabId},
                                                   {"Ab", K::kAstroBurritoId},
                                                   {"Rs", K::kRanceSauceId},
                                                   {"Sal", K::kSpaceSaladId},
                                                   {"Wr", K::kWhiteRiceId}});
      place->transform()->set_position({-5.0f + 1.8f * (i - kPlaces), -4.6f, 0});
      Picture(PlateItem(i), "ownPlate" + std::to_string(i));
    }
  });
  upgrades->Appliance(kStreet, K::kPlateSlotsEntry, 3, {7, 7, 7, 7});
  // Fills indexes 0 to 5, which leaves index 6, the seventh place, as the one free slot for the
  // tap.
  for (int i = 0; i < 6; ++i) LaidWith(i, {K::kSpaceSaladId});
  TapAt(At(PlateStack()));
  EXPECT_FALSE(Place(6)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(6)), "ownPlate6");
  EXPECT_TRUE(PlateItem(6)->GetComponent<engine::SpriteRenderer>()->enabled());
}

// While a lesson step shows, a row that needs no lesson does nothing, except
// the one its step names; the rows without a gate work all the same.
struct LessonCase {
  const char* what;
  Step step;
  std::function<engine::GameObject*(TouchDownTest&)> touched;
  bool acts;  // something was started, laid or taken
  Step next;  // shown after the touch; the step itself when it stays
};

// Gated rows appear at their own step, at a foreign one or both; ungated rows act under a foreign
// step and leave it as it is. Acting at its own step moves the lesson on for the steak tray and
// the plate stack, while the kabab leaves garlicBreadReadyMsg in place.
const LessonCase kLessonCases[] = {
    {"the star-steak tray at its step", Step::tapOnStarSteak, [](TouchDownTest& t) { return t.RawTray(st::kSteak); },
     true, Step::waitForStarSteakToCook},
    {"the star-steak tray at another step", Step::tapOnSpacePlate,
     [](TouchDownTest& t) { return t.RawTray(st::kSteak); }, false, Step::tapOnSpacePlate},
    {"the crab tray is not gated", Step::tapOnSpacePlate, [](TouchDownTest& t) { return t.RawTray(st::kCrab); }, true,
     Step::tapOnSpacePlate},
    {"the plate stack at its step", Step::tapOnSpacePlate, [](TouchDownTest& t) { return t.PlateStack(); }, true,
     Step::dragStarSteakOnPlate},
    {"the plate stack at another step", Step::tapOnStarSteak, [](TouchDownTest& t) { return t.PlateStack(); }, false,
     Step::tapOnStarSteak},
    {"rance sauce", Step::dragStarSteakOnPlate, [](TouchDownTest& t) { return t.Topping(0); }, false,
     Step::dragStarSteakOnPlate},
    {"white rice is not gated", Step::dragStarSteakOnPlate, [](TouchDownTest& t) { return t.Topping(2); }, true,
     Step::dragStarSteakOnPlate},
    {"a neutron zing", Step::dragStarSteakOnPlate, [](TouchDownTest& t) { return t.Cup(0); }, false,
     Step::dragStarSteakOnPlate},
    {"churros", Step::dragStarSteakOnPlate, [](TouchDownTest& t) { return t.tray->gameObject(); }, false,
     Step::dragStarSteakOnPlate},
    {"a kabab at its step", Step::garlicBreadReadyMsg, [](TouchDownTest& t) { return t.KababPortion(0); }, true,
     Step::garlicBreadReadyMsg},
    {"a cooked dish is not gated", Step::dragStarSteakOnPlate,
     [](TouchDownTest& t) { return t.CookedOn(0, st::kSteak); }, true, Step::dragStarSteakOnPlate},
};

using LessonTest = TouchDownCases<LessonCase>;
KITCHEN_TEST_P(LessonTest, ALessonStepLetsOnlyItsOwnRowAndTheUngatedRowsAct) {
  {
    const LessonCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Open();
    engine::GameObject* touched = c.touched(*this);
    onBoarding->playing = true;
    onBoarding->current = c.step;
    touch.DownWorld(At(touched));
    const bool took = static_cast<bool>(kitchen->selectedObject);
    // Pans 0 and 4 are the first of the steak and crab grills, the two whose trays appear in the
    // table.
    const bool started = !PanDetails(0)->isEmpty || !PanDetails(4)->isEmpty;
    const bool laid = !Place(0)->GetComponent<PlateDetails>()->isEmpty;
    // Putting a cooked steak on pan 0 already makes that pan busy. Without this exception the row
    // would count as started even if the press took nothing.
    const bool cooked = touched->name() == "StarSteak";
    EXPECT_EQ(took || laid || (started && !cooked), c.acts);
    EXPECT_EQ(onBoarding->current, c.next);
    touch.Up();
  }
}
KITCHEN_CASES(Lesson, LessonTest, kitchenkit::CasesIn(kLessonCases));

// Even with every pan busy the star-steak tray moves its lesson on.
TEST_F(TouchDownTest, TheStarSteakStepMovesOnAlsoWithNoPanFree) {
  Open();
  for (int i = 0; i < 4; ++i) PanDetails(i)->isEmpty = false;
  onBoarding->playing = true;
  onBoarding->current = Step::tapOnStarSteak;
  TapAt(At(RawTray(st::kSteak)));
  EXPECT_EQ(onBoarding->current, Step::waitForStarSteakToCook);
}

struct CoinCase {
  const char* what;
  std::vector<int> order;
  bool flag;
};
// A run has to start at place 0 and go up one at a time to leave the flag true. In the second row
// the repeated 0 drops the run, and the 1, 2, 3 after it have no start to build on, just as in the
// third row.
const CoinCase kCoinCases[] = {
    {"0, 1, 2, 3", {0, 1, 2, 3}, true},
    {"0, 1, 0, 1, 2, 3: the second 0 breaks the run without starting one", {0, 1, 0, 1, 2, 3}, false},
    {"1, 2, 3", {1, 2, 3}, false},
};

using CoinTest = TouchDownCases<CoinCase>;
KITCHEN_TEST_P(CoinTest, CoinsTakenLeftToRightClearTheStreetsRunFlag) {
  {
    const CoinCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Open();
    kitchenkit::CounterCoinPlaces counter(scene, -2.6f);
    // Each coin is laid and tapped before the next one is laid, so the same place can occur twice
    // in an order.
    for (int place : c.order) TapAt(counter.At(counter.Lay(*handler, place)));
    EXPECT_EQ(Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet, c.flag);
    EXPECT_FALSE(Global::isCollectMoneyOf4PeopleFromLeftToRight) << "the space street's own flag";
  }
}
KITCHEN_CASES(Coins, CoinTest, kitchenkit::CasesIn(kCoinCases));

// A second touch down while something is held (a finger still down, or the
// item on its way home) picks nothing: it only moves the item's way home to
// where the item is and draws it above everything.
TEST_F(TouchDownTest, WhileAnItemIsHeldATouchOnlyMovesItsWayHome) {
  Open();
  touch.DownWorld(At(Cup(0)));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  // Position, picture, drawing order and wrongDelivery are changed by hand here, so the values
  // checked below must come from the second touch down.
  held->transform()->set_position({-6.0f, -2.0f, 0});
  held->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("elsewhere"));
  held->GetComponent<engine::SpriteRenderer>()->set_sortingOrder(3);
  kitchen->wrongDelivery = false;
  sound.Clear();
  kitchen->OnMouseDownCustom();  // the pointer is still on the cup
  EXPECT_EQ(kitchen->selectedObject.get(), held) << "no second pick";
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, -6.0f);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, -2.0f);
  EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
  EXPECT_EQ(SpriteNameOf(held), "neutronZingCup_0") << "the cup's picture again";
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
  touch.Up();
}

// When the level does not take touches.
TEST_F(TouchDownTest, OutsidePlayOnlyCoinsReactAndTheResultScreenStopsEverything) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, -2.6f);
  engine::GameObject* coin = counter.Lay(*handler, 0);

  kitchen->resultScreenObject->SetActive(true);
  // Set to false so that a run of the closing steps would show, since a touch down that reaches
  // them leaves it true.
  kitchen->wrongDelivery = false;
  TapAt(counter.At(coin));
  EXPECT_TRUE(coin->activeSelf()) << "the result screen takes every touch";
  EXPECT_FALSE(kitchen->wrongDelivery) << "not even the closing steps run";
  kitchen->resultScreenObject->SetActive(false);

  GameManager::canGoInside = false;
  TapAt(At(RawTray(st::kSteak)));
  TapAt(At(Topping(0)));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(kitchen->selectedObject);
  TapAt(counter.At(coin));
  EXPECT_FALSE(coin->activeSelf()) << "a coin is still collected";
  GameManager::canGoInside = true;

  // Without touch moves, the topping, the cup and the plate stack do nothing, while the raw tray
  // still starts pan 0. With canGoInside off, that same tray was dead as well.
  kitchen->inputType = InputType::None;
  TapAt(At(Topping(0)));
  TapAt(At(Cup(0)));
  TapAt(At(PlateStack()));
  EXPECT_FALSE(kitchen->selectedObject) << "nothing is taken without touch moves";
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  TapAt(At(RawTray(st::kSteak)));
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the grills start in every mode";
}

TEST_F(TouchDownTest, SuperChefTraysAndStationsAreNamedAtLevelThree) {
  // Set before Open, so that the kitchen is set out in this mode; the level 3 tray asserted below
  // depends on it.
  Global::isSuperChefGameMode = true;
  Open();
  engine::GameObject* tray3 = kitchen->starSteakChunk[3].obj[0].get();
  ASSERT_TRUE(tray3->activeSelf()) << "the dressing of level 3 is set out";
  // The digit that ends the tray's name decides whether a touch counts. In this mode it has to be
  // 3 although the bought level is 0, so the same object is ignored under one name and works under
  // the other.
  tray3->set_name("Ingredient_StarSteak_Raw_0");
  TapAt(At(tray3));
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "a tray named with its bought level 0 is no tray in play";
  tray3->set_name("Ingredient_StarSteak_Raw_3");
  TapAt(At(tray3));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_EQ(SpriteNameOf(PanFood(0)), "starSteakRaw3") << "the look of level 3";
}

// A touch on a customer while a finished item's source is still marked as
// held (its copy was let go of) offers it to that customer.
TEST_F(TouchDownTest, ATouchOnACustomerOffersTheHeldSource) {
  Open();
  kitchenkit::Guest guest = Order(3, {K::kNeutronZingId});
  // Builds by hand the state left when a copy has been let go: the source in itemSelected and both
  // flags set, with nothing in the hand.
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(guest.figure));
  EXPECT_EQ(guest.live->numberOfItemOrdered, 0) << "served";
  EXPECT_FALSE(kitchen->matched);

  kitchenkit::Guest other = Order(4, {650});
  kitchen->itemSelected = Cup(1);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  // Hides the source as carrying does, so that being shown again must be the refusal's work.
  Cup(1)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  TapAt(At(other.figure));
  EXPECT_EQ(other.live->numberOfItemOrdered, 1);
  EXPECT_TRUE(Cup(1)->GetComponent<engine::SpriteRenderer>()->enabled()) << "not served: shown again";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

}  // namespace
