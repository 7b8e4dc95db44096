// The pizza kitchen's touch down through the router: what a press on each
// station does with no lesson and under lesson steps, the plates a base may
// go on, the truffle tray's next piece, and the presses that do nothing.

#include <gtest/gtest.h>

#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pizza/PizzaTouchFixture.h"

namespace {

using pizzatest::PizzaTouchTest;
using Step_ = InGameBoardingIDs;

// Opens the pizza kitchen for each case, sends presses at world positions, and reads the outcome
// from the plates, the held object, the lesson record and the sound log. Most tests run from
// tables: a fixture joined to WithCase gets one row per run, and the row also carries the expected
// result. The lesson step, plate flags and similar state are written after OpenForTouch and before
// the press, while the appliance capacity is set before opening. Checks on a held copy sit between
// DownWorld and Up, while the finger is still down.
class TouchDownTest : public PizzaTouchTest {};

// Counts by isEmpty alone, so a plate that a test marked as taken would count as well. The callers
// start from an empty slab, where one accepted press gives 1 and a refused one gives 0.
int BasesPlaced(PizzaTouchTest& t, PizzaKitchenManager* k) {
  int placed = 0;
  for (int i = 0; i < static_cast<int>(k->slab.size()); ++i)
    if (!t.PlateObject(i)->GetComponent<PlateDetails>()->isEmpty) ++placed;
  return placed;
}

struct StationTouchCase {
  const char* what;
  const char* station;  // round base, cheese, olive, pepperoni
  bool lesson;
  Step_ step;
  // A copy of the bowl in the hand, or a base on a plate.
  bool acts;
};
class StationGateTest : public PizzaTouchTest, public kitchenkit::WithCase<StationTouchCase> {};

// The gate belongs to the station, not to the kitchen as a whole: the same
// roundPizzaAddSomeCheeseMsg step lets the cheese act but refuses the round base, the olive and
// the pepperoni.
const StationTouchCase kStationCases[] = {
    {"round base, no lesson", "round", false, Step_::defaultID, true},
    {"round base at its lesson step", "round", true, Step_::roundPizzatapOnTheBaseMsg, true},
    {"round base at another step", "round", true, Step_::roundPizzaAddSomeCheeseMsg, false},
    {"cheese, no lesson", "cheese", false, Step_::defaultID, true},
    {"cheese at its lesson step", "cheese", true, Step_::roundPizzaAddSomeCheeseMsg, true},
    {"cheese at a base step", "cheese", true, Step_::roundPizzatapOnTheBaseMsg, false},
    {"olive at the sauce step", "olive", true, Step_::tomatoSaucePizzaAddTomatoSauceToPizzaMsg, true},
    {"olive at the cheese step", "olive", true, Step_::roundPizzaAddSomeCheeseMsg, false},
    {"pepperoni in any lesson", "pepperoni", true, Step_::roundPizzaAddSomeCheeseMsg, false},
    {"pepperoni, no lesson", "pepperoni", false, Step_::defaultID, true},
};

KITCHEN_TEST_P(StationGateTest, APressOnAStationActsOnlyWithNoLessonOrAtItsOwnSteps) {
  const StationTouchCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    OpenForTouch();
    onBoarding->playing = c.lesson;
    onBoarding->current = c.step;
    const std::string station = c.station;
    // Any name other than the three compared here falls through to the first pepperoni bowl, so a
    // new station in the table needs its own branch.
    engine::GameObject* target = station == "round"    ? RoundBase()
                                 : station == "cheese" ? Cheese()
                                 : station == "olive"  ? Olive()
                                                       : kitchen->pizzaPepperoni[0].get();
    // Only the press is sent here. The base must already lie on its plate and the topping copy
    // must already be in the hand before any release.
    touch.DownWorld(At(target));
    if (station == "round") {
      EXPECT_EQ(BasesPlaced(*this, kitchen), c.acts ? 1 : 0);
      EXPECT_FALSE(kitchen->selectedObject) << "a base is placed at once, never held";
    } else {
      // An assertion rather than an expectation, because the lines below read the name of the held
      // object and need it to exist.
      ASSERT_EQ(static_cast<bool>(kitchen->selectedObject), c.acts);
      if (c.acts) {
        EXPECT_EQ(kitchen->selectedObject->name(), target->name() + "(Clone)");
        EXPECT_TRUE(target->activeSelf()) << "the bowl stays on the counter";
        EXPECT_FALSE(kitchen->isItemSelected) << "a topping copy stands for no source";
      }
    }
    touch.Up();
  }
}
KITCHEN_CASES(Stations, StationGateTest, kitchenkit::CasesIn(kStationCases));

struct PlateCase {
  const char* what;
  int capacity;
  std::vector<int> taken;   // plates holding a pizza already
  std::vector<int> locked;  // plates not in use at the level
  // For capacity 4 with plate 0 taken and plate 1 locked, this is 2: the scan passes both and
  // stops at the first plate left.
  int expected;             // the plate that takes it; -1 none
};
class BasePlateTest : public PizzaTouchTest, public kitchenkit::WithCase<PlateCase> {};

const PlateCase kPlateCases[] = {
    {"all free", 4, {}, {}, 0},
    {"first two taken", 4, {0, 1}, {}, 2},
    {"a locked plate is passed over", 4, {0}, {1}, 2},
    {"plates beyond the capacity are never used", 2, {0, 1}, {}, -1},
    {"every plate taken", 4, {0, 1, 2, 3}, {}, -1},
};

KITCHEN_TEST_P(BasePlateTest, ABaseGoesOnTheFirstFreeUnlockedPlateWithinTheCapacity) {
  const PlateCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // The same number fills all four entries, so the case's capacity holds whichever of them is
    // read.
    upgrades->Appliance(PizzaKitchenManager::kStreet, 0, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
    OpenForTouch();
    for (int p : c.taken) PlateObject(p)->GetComponent<PlateDetails>()->isEmpty = false;
    for (int p : c.locked) PlateObject(p)->GetComponent<PlateDetails>()->isUnlocked = false;
    // Drops whatever was heard during opening, so the plate sound checked below can come only from
    // the tap.
    sound.Clear();
    TapAt(At(RoundBase()));
    for (int p = 0; p < 4; ++p) {
      const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), p) != c.taken.end();
      // A plate may be non-empty only if it was taken before or is the expected one. With {0}
      // taken, {1} locked and 2 expected, plates 0 and 2 read full, while 1 and 3 must still be
      // empty; this also catches a base put on a second plate.
      EXPECT_EQ(PlateObject(p)->GetComponent<PlateDetails>()->isEmpty, !wasTaken && p != c.expected) << "plate " << p;
    }
    if (c.expected >= 0) {
      EXPECT_TRUE(PlateItem(c.expected)->activeSelf());
      EXPECT_EQ(PlateRecord(c.expected)->ingredientIDs, (std::vector<int>{7}));
      EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_ON_WOOD));
    } else {
      EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_ON_WOOD)) << "nothing placed, no sound";
    }
  }
}
KITCHEN_CASES(Plates, BasePlateTest, kitchenkit::CasesIn(kPlateCases));

// The hidden and displayed lists are compared whole, so the tap must close the base message once
// and open the cheese message once, with no other message between. The cheese unlock is a global
// flag set by the same tap.
TEST_F(TouchDownTest, TheRoundBaseLessonMovesOnToTheCheeseStep) {
  OpenForTouch();
  onBoarding->playing = true;
  onBoarding->pizzaFirstTime = true;
  onBoarding->current = Step_::roundPizzatapOnTheBaseMsg;
  TapAt(At(RoundBase()));
  EXPECT_EQ(onBoarding->hidden, (std::vector<Step_>{Step_::roundPizzatapOnTheBaseMsg}));
  EXPECT_EQ(onBoarding->displayed, (std::vector<Step_>{Step_::roundPizzaAddSomeCheeseMsg}));
  EXPECT_TRUE(Global::pizzaUnlockCheese);
}

struct IdleCase {
  const char* what;
  bool resultScreen;
  bool playAccepted;
};
class IdlePressTest : public PizzaTouchTest, public kitchenkit::WithCase<IdleCase> {};
const IdleCase kIdleCases[] = {
    {"the result screen is up", true, true},
    {"the level does not accept play", false, false},
};

// Tries both kinds of station, a bowl that would fill the hand and a base that would fill a plate,
// since the two act in different ways.
KITCHEN_TEST_P(IdlePressTest, PressesThatDoNothing) {
  const IdleCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    OpenForTouch();
    // Each row blocks play by one condition only: in the second row the result screen is hidden,
    // so the refusal has to come from canGoInside.
    kitchen->resultScreenObject->SetActive(c.resultScreen);
    GameManager::canGoInside = c.playAccepted;
    // Cleared after opening so that a true value at the end could come only from the presses
    // below.
    Global::isTapped = false;
    touch.DownWorld(At(Cheese()));
    EXPECT_FALSE(kitchen->selectedObject);
    touch.Up();
    TapAt(At(RoundBase()));
    EXPECT_EQ(BasesPlaced(*this, kitchen), 0);
    if (c.resultScreen) {
      EXPECT_FALSE(Global::isTapped) << "not even the tap is noted";
    }
  }
}
KITCHEN_CASES(Idle, IdlePressTest, kitchenkit::CasesIn(kIdleCases));

struct TruffleCase {
  int stock;
  // Equals 8 minus the stock while stock remains: 3 left means pieces 0 to 4 are gone and piece 5
  // goes next.
  int piece;  // index taken; -1 none
};
class TrufflePieceTest : public PizzaTouchTest, public kitchenkit::WithCase<TruffleCase> {};

KITCHEN_TEST_P(TrufflePieceTest, TheTruffleTrayGivesItsNextPieceFromTheFront) {
  const TruffleCase& c = GetParam();
  SCOPED_TRACE(c.stock);
  {
    OpenForTouch();
    TruffleTray(8, c.stock);
    engine::GameObject* trayObject = tray->gameObject();  // the pieces' holder
    // The shadows are indexed like the pieces. The highest piece taken in the cases is 7, so nine
    // shadows cover every index read below.
    for (int i = 0; i < 9; ++i) tray->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i)));
    Step();
    // The finger is on the first piece; the tray decides which one goes.
    touch.DownWorld(At(trayObject->transform()->GetChild(0)->gameObject()));
    if (c.piece < 0) {
      EXPECT_FALSE(kitchen->selectedObject);
    } else {
      ASSERT_TRUE(kitchen->selectedObject);
      EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
      // Unlike a topping copy, a truffle keeps a link to its source: itemSelected is the tray's
      // own piece, while selectedObject is the one in the hand.
      EXPECT_EQ(kitchen->itemSelected.get(), trayObject->transform()->GetChild(c.piece)->gameObject());
      EXPECT_FALSE(tray->shadowObj[static_cast<size_t>(c.piece)]->activeSelf());
      EXPECT_TRUE(kitchen->canMatchWithCustomers);
    }
    touch.Up();
  }
}
KITCHEN_CASES(Stock, TrufflePieceTest,
              kitchenkit::Cases(TruffleCase{8, 0}, TruffleCase{3, 5}, TruffleCase{1, 7}, TruffleCase{0, -1}));

}  // namespace
