// The tex-mex kitchen's touch down through the router: which pan a raw main
// item goes on, which plate a new plate takes, what a press on each station
// takes into the hand, the churros tray's next piece, the counter coins'
// left-to-right run, and the presses that do nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenFixture.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using maxicontest::MaxiconKitchenTest;
using Step_ = InGameBoardingIDs;

// Adds nothing to the kitchen fixture. It gives the plain tests a suite of their own, while each
// table-driven suite derives separately because it also carries its case type.
class TouchDownTest : public MaxiconKitchenTest {};

// The pan numbers in a case are absolute, 0 to 11, with four pans to a group: group 0 begins at
// pan 0, group 1 at pan 4 and group 2 at pan 8.
struct PanStartCase {
  const char* what;
  int group;  // 0 quesadilla, 1 chicken steak, 2 chimichanga
  // A bound on the absolute pan number, not a count within the group. For group 1, 6 admits pans 4
  // and 5 (both below 6) and 4 admits none; for group 2, 9 admits pan 8 alone.
  int capacity;
  std::vector<int> taken;   // pans cooking already
  std::vector<int> locked;  // pans not in use
  int expected;             // the pan that starts; -1 none
};
class RawItemTest : public MaxiconKitchenTest, public kitchenkit::WithCase<PanStartCase> {};

// Each row leaves one main reason for the result. In the capacity-of-2 row, pans 2 and 3 are empty
// and unlocked, yet nothing may start, so only the capacity can be what stops it.
const PanStartCase kPanCases[] = {
    {"a quesadilla goes on the first pan", 0, 4, {}, {}, 0},
    {"past the pans in use", 0, 4, {0, 1}, {}, 2},
    {"past a locked pan", 0, 4, {0}, {1}, 2},
    {"every quesadilla pan taken", 0, 4, {0, 1, 2, 3}, {}, -1},
    {"a quesadilla pan capacity of 2 leaves pans 2 and 3 out", 0, 2, {0, 1}, {}, -1},
    {"a chicken steak starts its group at pan 4", 1, 8, {}, {}, 4},
    {"a chicken-steak capacity of 4 opens no pan of its own", 1, 4, {}, {}, -1},
    {"a chicken-steak capacity of 6 opens pans 4 and 5", 1, 6, {4, 5}, {}, -1},
    {"a chimichanga starts its group at pan 8", 2, 12, {}, {}, 8},
    {"a chimichanga capacity of 8 opens no pan of its own", 2, 8, {}, {}, -1},
    {"a chimichanga capacity of 9 opens pan 8 only", 2, 9, {}, {}, 8},
};

KITCHEN_TEST_P(RawItemTest, ARawMainItemStartsTheFirstFreePanOfItsGroupWithinItsCapacity) {
  const PanStartCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // Maps the group to its upgrade entry. The same number is expected in sound_ID after the tap,
    // so this array serves both the setup and the check.
    const int applianceEntry[] = {1, 5, 6};
    // All four levels get the same capacity, so the case does not depend on which level is read.
    upgrades->Appliance(MaxiconKitchenManager::kStreet, applianceEntry[c.group], 0,
                        {c.capacity, c.capacity, c.capacity, c.capacity});
    Open();
    // Marks the pan as used without putting food on it; the emptiness flag alone is what makes the
    // search pass over it.
    for (int p : c.taken) Pan(p)->isEmpty = false;
    for (int p : c.locked) Pan(p)->isUnlocked = false;
    sound.Clear();
    // sound_ID is static and would otherwise keep the value of an earlier case. No entry in the
    // array is -1, so a match further down must come from this tap.
    SoundManager::sound_ID = -1;
    TapAt(At(Raw(c.group)));
    for (int p = 0; p < 12; ++p) {
      // Checks all twelve pans, so a start on a wrong pan fails too. With pan 0 taken, pan 1
      // locked and 2 expected, pans 0 and 2 must be in use and the rest empty, the locked one
      // included. An expected -1 equals no pan number, so then nothing may change.
      const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), p) != c.taken.end();
      EXPECT_EQ(Pan(p)->isEmpty, !wasTaken && p != c.expected) << "pan " << p;
    }
    EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER)) << "the pan sound plays even with no pan free";
    // Checked outside the branch below because it holds in the cases where no pan starts as well.
    EXPECT_EQ(SoundManager::sound_ID, applianceEntry[c.group]);
    EXPECT_FALSE(kitchen->selectedObject) << "a raw item is put on a pan at once, never held";
    if (c.expected >= 0) {
      const char* raws[] = {"QuesadillaRaw", "ChickenSteakRaw", "ChimichangaRaw"};
      const char* looks[] = {"quesadillaPan", "chickenSteakPan", "chimichangaPan"};
      engine::GameObject* food = Food(c.expected);
      EXPECT_TRUE(food->activeSelf());
      // The food on the pan is named after the raw item: group 1 gives "ChickenSteakRawCooking"
      // with the sprite "chickenSteakPan_0_0".
      EXPECT_EQ(food->name(), std::string(raws[c.group]) + "Cooking");
      EXPECT_EQ(SpriteNameOf(food), std::string(looks[c.group]) + "_0_0");
      EXPECT_TRUE(Pan(c.expected)->enabled());
    }
  }
}
KITCHEN_CASES(Pans, RawItemTest, kitchenkit::CasesIn(kPanCases));

// Plates form a single group numbered 0 to 3, so here the capacity is also the count of usable
// plates: 2 admits plates 0 and 1.
struct PlateCase {
  const char* what;
  int capacity;
  std::vector<int> taken;
  std::vector<int> locked;
  int expected;  // the plate laid out; -1 none
};
class NewPlateTest : public MaxiconKitchenTest, public kitchenkit::WithCase<PlateCase> {};

const PlateCase kPlateCases[] = {
    {"all free", 4, {}, {}, 0},
    {"past the plates in use", 4, {0, 1}, {}, 2},
    {"past a locked plate", 4, {0}, {1}, 2},
    {"plates beyond the capacity are never used", 2, {0, 1}, {}, -1},
    {"every plate taken", 4, {0, 1, 2, 3}, {}, -1},
};

KITCHEN_TEST_P(NewPlateTest, APlateIsLaidOutOnTheFirstFreeUnlockedPlaceWithinTheCapacity) {
  const PlateCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // Entry 0 belongs to the plates. As with the pans, equal values at each level keep the level
    // out of the result.
    upgrades->Appliance(MaxiconKitchenManager::kStreet, 0, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
    Open();
    for (int p : c.taken) Plate(p)->isEmpty = false;
    for (int p : c.locked) Plate(p)->isUnlocked = false;
    sound.Clear();
    TapAt(At(plateSource));
    for (int p = 0; p < 4; ++p) {
      const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), p) != c.taken.end();
      EXPECT_EQ(Plate(p)->isEmpty, !wasTaken && p != c.expected) << "plate " << p;
    }
    // Unlike the pan sound, this one must stay silent when no plate could be laid, so the check
    // compares both ways.
    EXPECT_EQ(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN), c.expected >= 0);
    if (c.expected >= 0) {
      EXPECT_TRUE(Dish(c.expected)->canPutIngredients);
      EXPECT_EQ(Dish(c.expected)->productPrice, 10) << "the plate source's capacity at its level";
      EXPECT_EQ(SpriteNameOf(Holder(c.expected)), "plateSource");
    }
  }
}
KITCHEN_CASES(Plates, NewPlateTest, kitchenkit::CasesIn(kPlateCases));

// Two levels are in play at once. The bought level is 1, which picks 11 out of {10, 11, 12, 13},
// while the touch is matched by a name ending in 3. A price read at level 3 would be 13.
TEST_F(TouchDownTest, InSuperChefModeNamesReadLevel3ButANewPlatesPriceTheLevelBought) {
  upgrades->Appliance(MaxiconKitchenManager::kStreet, 3, 1, {10, 11, 12, 13});
  // Declared before Open() and kept to the end of the test, so both taps happen within its
  // lifetime.
  kitchenkit::SuperChefLevel superChef;
  Open();
  plateSource->set_name("PlateChunk_3");
  TapAt(At(plateSource));
  EXPECT_FALSE(Plate(0)->isEmpty);
  EXPECT_EQ(Dish(0)->productPrice, 11);
  // The level-0 name is a touch on nothing now.
  plateSource->set_name("PlateChunk_0");
  // Plate 0 is already in use, so a tap that was accepted would fill plate 1; that is why plate 1
  // is the one checked.
  TapAt(At(plateSource));
  EXPECT_TRUE(Plate(1)->isEmpty);
}

// What a press on each station takes into the hand.
struct PickCase {
  const char* what;
  // A function rather than an object, because the table is built before a fixture or scene exists.
  // It is called after Open() and may cook, keep or plate something first.
  std::function<engine::GameObject*(MaxiconKitchenTest&)> station;  // builds and returns the pressed object
  const char* heldName;                                             // "" nothing held
  // Decided by comparing the held object with the one the station function returned. For cooked
  // and kept food that function returns the food itself, so these rows expect the very same object
  // in the hand.
  bool copy;                                                        // a copy is held (else the item itself)
  bool hidesSource;                 // itemSelected is the pressed object and stands hidden
  // An empty value means the sound is not checked, not that the press must be silent.
  std::optional<SoundState> sound;  // heard at the press
};
class PickTest : public MaxiconKitchenTest, public kitchenkit::WithCase<PickCase> {};

// Food stations appear both filled and bare: a plate with and without a dish, and a warmer slot
// with and without kept food. The bare ones must leave the hand empty.
const PickCase kPicks[] = {
    {"a plate's dish",
     [](MaxiconKitchenTest& t) {
       t.DishOn(0, {14}, 100);
       return t.PlateObject(0);
     },
     "Item(Clone)", true, false, SoundState::SFX_PLATE_PICK_UP},
    {"an empty plate", [](MaxiconKitchenTest& t) { return t.PlateObject(0); }, "", false, false, std::nullopt},
    {"a topping", [](MaxiconKitchenTest& t) { return t.Bowl(2); }, "Rice_0(Clone)", true, false, SoundState::SFX_PICK2},
    {"a cooked quesadilla from its pan", [](MaxiconKitchenTest& t) { return t.CookedOn(0, 14); }, "Quesadilla", false,
     false, SoundState::SFX_PICK2},
    {"a burnt chimichanga", [](MaxiconKitchenTest& t) { return t.CookedOn(8, 16, true); }, "Chimichanga_Burnt", false,
     false, SoundState::SFX_PICK2},
    {"a kept chicken steak", [](MaxiconKitchenTest& t) { return t.KeptIn(0, 15); }, "ChickenSteak", false, false,
     SoundState::SFX_PICK2},
    {"a food-warmer slot", [](MaxiconKitchenTest& t) { return t.Slot(0); }, "", false, false, std::nullopt},
    {"the smoothie", [](MaxiconKitchenTest& t) { return t.glass; }, "Main Beverage", true, true,
     SoundState::SFX_MAIN_BEVERAGE_SELECT},
    {"a corn portion", [](MaxiconKitchenTest& t) { return t.corn; }, "Appetizer", true, true,
     SoundState::SFX_PLATE_PICK_UP},
};

KITCHEN_TEST_P(PickTest, APressOnAStationTakesItsItemOrACopyIntoTheHand) {
  const PickCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    engine::GameObject* station = c.station(*this);
    const engine::Vector3 home = At(station);
    sound.Clear();
    // Presses without releasing, because the checks below need the item still in the hand. The
    // release comes at the very end.
    touch.DownWorld(home);
    const std::string expected = c.heldName;
    if (expected.empty()) {
      EXPECT_FALSE(kitchen->selectedObject);
    } else {
      ASSERT_TRUE(kitchen->selectedObject);
      engine::GameObject* held = kitchen->selectedObject.get();
      EXPECT_EQ(held->name(), expected);
      // Compares identity, not name, so a clone that kept its source's name would still count as a
      // copy.
      EXPECT_EQ(held != station, c.copy);
      // A plate's dish copy stands for the dish holder, a topping copy for nothing.
      EXPECT_EQ(kitchen->isItemSelected, c.hidesSource || expected == "Item(Clone)");
      if (c.hidesSource) {
        EXPECT_EQ(kitchen->itemSelected.get(), station);
        EXPECT_TRUE(kitchen->canMatchWithCustomers);
      }
      if (c.sound) {
        EXPECT_TRUE(sound.Heard(*c.sound));
      }
      EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
      EXPECT_FLOAT_EQ(kitchen->destinationPos.x, At(held).x) << "the flight home ends where the hold began";
      // Set by a press that runs to its end. The idle presses further down rely on this: they
      // clear the flag and expect it to stay clear.
      EXPECT_TRUE(kitchen->wrongDelivery);
    }
    touch.Up();
  }
}
KITCHEN_CASES(Stations, PickTest, kitchenkit::CasesIn(kPicks));

TEST_F(TouchDownTest, ACookedItemLiftedFromItsStationMarksItInTheHand) {
  Open();
  engine::GameObject* onPan = CookedOn(1, 14);
  touch.DownWorld(At(onPan));
  EXPECT_TRUE(Pan(1)->isIngredientInHand);
  EXPECT_FLOAT_EQ(kitchen->itemPos.x, At(PanObject(1)).x) << "where it goes back to";
  touch.Up();
  // The released item has to travel back first; the second press needs an empty hand.
  ASSERT_TRUE(RunUntilHandEmpty());

  engine::GameObject* kept = KeptIn(1, 15);
  // Fetched before the press, so that the check afterwards looks at the slot's own child whatever
  // has moved into the hand.
  engine::GameObject* marker = Slot(1)->transform()->GetChild(1)->gameObject();
  touch.DownWorld(At(kept));
  EXPECT_EQ(kitchen->selectedObject.get(), kept);
  EXPECT_FALSE(marker->activeSelf()) << "the warmer slot's marker goes with the item";
  touch.Up();
}

// The pieces take orders 16 to 18, above the 14 expected of the held object itself, and "R" is
// drawn over "Q", which is drawn over "Sc". One shared order would lose that layering.
TEST_F(TouchDownTest, APlatesDishCopyDrawsEachPieceAtItsOwnHeight) {
  Open();
  DishOn(0, {14, 17, 19}, 100);
  touch.DownWorld(At(PlateObject(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Transform* copy = kitchen->selectedObject->transform();
  auto order = [&](const char* name) {
    return copy->Find(name)->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  };
  EXPECT_EQ(order("Q"), 17);
  EXPECT_EQ(order("Sc"), 16);
  EXPECT_EQ(order("R"), 18);
  EXPECT_FALSE(Holder(0)->activeSelf()) << "the plate's dish is in the hand";
  EXPECT_FALSE(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  touch.Up();
}

TEST_F(TouchDownTest, TheHeldSmoothieAndChurrosShowTheirDeliveryPictures) {
  // The upgrade level becomes the suffix of the delivery sprite: 2 here leads to
  // "smoothieDelivery_2", and 1 on the churros row to "churrosDelivery_1".
  ProductRow(0).upgradeLevel = 2;
  ProductRow(2).upgradeLevel = 1;
  Open();
  touch.DownWorld(At(glass));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "smoothieDelivery_2");
  EXPECT_FALSE(smoothieHolder->transform()->Find("Shadow")->gameObject()->activeSelf());
  EXPECT_FALSE(smoothieHolder->transform()->GetChild(2)->gameObject()->activeSelf());
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  ChurrosTray(8, 8);
  Step();
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "churrosDelivery_1");
  touch.Up();
}

// The index taken is pieces minus stock: 8 of 8 gives 0, 5 of 8 gives 3, 1 of 8 gives 7. A stock
// of 12 is more than the tray shows and still gives 0, and a stock of 0 gives nothing.
struct ChurrosCase {
  int pieces;
  int stock;
  int piece;  // index taken; -1 none
};
class ChurrosPieceTest : public MaxiconKitchenTest, public kitchenkit::WithCase<ChurrosCase> {};

KITCHEN_TEST_P(ChurrosPieceTest, TheTrayGivesItsNextPieceFromTheFront) {
  const ChurrosCase& c = GetParam();
  SCOPED_TRACE(testing::Message() << c.stock << " of " << c.pieces);
  {
    Open();
    engine::GameObject* trayObject = ChurrosTray(c.pieces, c.stock);
    Step();
    touch.DownWorld(At(trayObject));
    if (c.piece < 0) {
      EXPECT_FALSE(kitchen->selectedObject);
    } else {
      ASSERT_TRUE(kitchen->selectedObject);
      engine::GameObject* piece = trayObject->transform()->GetChild(c.piece)->gameObject();
      EXPECT_EQ(kitchen->itemSelected.get(), piece);
      // The kitchen and the tray each keep a reference to the taken piece, and the two must agree.
      EXPECT_EQ(tray->selectedPeace.get(), piece);
      EXPECT_FALSE(piece->GetComponent<engine::SpriteRenderer>()->enabled());
      // The shadow passes from the taken piece to the next one: with 5 of 8 left, shadow 3 goes
      // off and shadow 4 comes on.
      EXPECT_FALSE(tray->shadowObj[static_cast<size_t>(c.piece)]->activeSelf());
      // The last piece has no successor. With piece 7 of 8 taken, index 8 would run past the
      // tray's shadows.
      if (c.piece + 1 < c.pieces) {
        EXPECT_TRUE(tray->shadowObj[static_cast<size_t>(c.piece) + 1]->activeSelf());
      }
    }
    touch.Up();
  }
}
KITCHEN_CASES(Stock, ChurrosPieceTest,
              kitchenkit::Cases(ChurrosCase{8, 8, 0}, ChurrosCase{8, 5, 3}, ChurrosCase{8, 1, 7}, ChurrosCase{8, 12, 0},
                                ChurrosCase{8, 0, -1}));

// The corn portion answers to the garlicBread steps. While a lesson plays, a press at another step
// is refused; at its own step the press picks the portion up and moves the lesson on to the drop
// message.
TEST_F(TouchDownTest, ACornPortionWaitsForItsOwnLessonStep) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = Step_::firstEarningMsg;
  touch.DownWorld(At(corn));
  EXPECT_FALSE(kitchen->selectedObject) << "not at another step";
  touch.Up();
  onBoarding->current = Step_::garlicBreadReadyMsg;
  onBoarding->garlicBreadFirstTime = true;
  touch.DownWorld(At(corn));
  ASSERT_TRUE(kitchen->selectedObject);
  // Compares the whole list, so an additional hidden step fails as well as a missing one.
  EXPECT_EQ(onBoarding->hidden, (std::vector<Step_>{Step_::garlicBreadReadyMsg}));
  EXPECT_EQ(onBoarding->displayed, (std::vector<Step_>{Step_::dropGarlicBreadMsg}));
  touch.Up();
}

struct IdleCase {
  const char* what;
  std::function<void(MaxiconKitchenTest&)> arrange;
  // Whether the press still sets Global::isTapped. The result screen stops the press before that
  // point; the other two let the tap be noted and stop it afterwards.
  bool tapNoted;
};
class IdlePressTest : public MaxiconKitchenTest, public kitchenkit::WithCase<IdleCase> {};
const IdleCase kIdleCases[] = {
    {"the result screen is up", [](MaxiconKitchenTest& t) { t.kitchen->resultScreenObject->SetActive(true); }, false},
    {"the level does not accept play", [](MaxiconKitchenTest&) { GameManager::canGoInside = false; }, true},
    {"a popup's backdrop covers the kitchen",
     [](MaxiconKitchenTest& t) {
       t.Scene().Touchable("BG Overlay", {0, 0, -1}, nullptr, nullptr, {20, 12, 1});
     },
     true},
};

KITCHEN_TEST_P(IdlePressTest, PressesThatDoNothing) {
  const IdleCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    // Runs after Open(), on a kitchen that is otherwise ready to play, so the arranged obstacle is
    // the only thing left to stop the presses.
    c.arrange(*this);
    Global::isTapped = false;
    kitchen->wrongDelivery = false;
    // A marker value. A completed pick-up writes the held item's position here, so finding 42
    // afterwards shows that the press never got that far.
    kitchen->destinationPos = {42, 42};
    TapAt(At(Raw(0)));
    TapAt(At(plateSource));
    // Held down rather than tapped, so that the hand is inspected during the press, when a topping
    // would be in it.
    touch.DownWorld(At(Bowl(0)));
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_EQ(Global::isTapped, c.tapNoted);
    touch.Up();
    EXPECT_TRUE(Pan(0)->isEmpty);
    EXPECT_TRUE(Plate(0)->isEmpty);
    EXPECT_FALSE(kitchen->wrongDelivery) << "the press ended before its last step";
    EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 42);
  }
}
KITCHEN_CASES(Idle, IdlePressTest, kitchenkit::CasesIn(kIdleCases));

// The counter coins of places 0 to 3, taken in a row from the left.
class CoinRunTest : public MaxiconKitchenTest {
 protected:
  // Must run before Coin() or Take(), which both use the counter pointer; it is null until then.
  // The kitchen is opened first.
  void Counter() {
    Open();
    counter = std::make_unique<kitchenkit::CounterCoinPlaces>(scene, 1.0f);
  }
  // A coin stack on place `index`, as a served customer leaves it.
  void Coin(int index) { counter->Lay(*handler, index); }
  // Lays the coin just before tapping it, so a place can be used more than once in a run, as {0,
  // 2, 0, 1, 2, 3} does.
  void Take(int index) {
    Coin(index);
    TapAt(At(counter->places[static_cast<size_t>(index)]));
  }
  std::unique_ptr<kitchenkit::CounterCoinPlaces> counter;
};

// coinIndex is the last place taken in an unbroken run, or -1 when there is none. {0, 1} leaves 1,
// and {0, 2} skips a place and falls back to -1. {1, 2, 3} never starts, since a run begins at 0.
// A broken run can begin again: {0, 2, 0, 1, 2, 3} ends at 3 and done.
struct RunCase {
  std::vector<int> order;
  int coinIndex;
  bool done;
};
class CoinRunOrderTest : public CoinRunTest, public kitchenkit::WithCase<RunCase> {};

KITCHEN_TEST_P(CoinRunOrderTest, OnlyFourCoinsTakenLeftToRightInARowClearTheRun) {
  const RunCase& c = GetParam();
  SCOPED_TRACE(testing::PrintToString(c.order));
  {
    Counter();
    for (int place : c.order) Take(place);
    EXPECT_EQ(kitchen->coinIndex, c.coinIndex);
    EXPECT_EQ(Global::isCollectMoneyOf4PeopleFromLeftToRight, c.done);
    // Each coin is worth 3 whether or not the run holds, so the six takes of the longest case book
    // 18.
    EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3 * static_cast<int>(c.order.size())) << "every coin is booked";
  }
}
KITCHEN_CASES(Orders, CoinRunOrderTest,
              kitchenkit::Cases(RunCase{{0, 1, 2, 3}, 3, true}, RunCase{{0, 2}, -1, false},
                                RunCase{{0, 2, 0, 1, 2, 3}, 3, true}, RunCase{{1, 2, 3}, -1, false},
                                RunCase{{0, 1}, 1, false}));

TEST_F(CoinRunTest, TheFirstEarningLessonEndsWithItsCoinAndGivesTheClockBack) {
  Counter();
  onBoarding->playing = true;
  onBoarding->current = Step_::firstEarningMsg;
  onBoarding->timeBefore = 1.0f;
  kitchen->dustbin->GetComponent<engine::BoxCollider>()->set_enabled(false);
  // Lays the coin with the lesson already playing at its own step, so this single tap both books
  // the 3 coins and closes the lesson.
  Take(0);
  EXPECT_EQ(onBoarding->hidden, (std::vector<Step_>{Step_::firstEarningMsg}));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->secondCustomer);
  // Set at the press, a frame before the release.
  EXPECT_NEAR(handler->startTime, engine::Time::time() - 3.0f, 0.05f);
  // At another step the coin stays on the counter.
  onBoarding->playing = true;
  // The first coin ended the lesson, so it is switched on again, now at a step that is not about
  // earnings.
  onBoarding->current = Step_::garlicBreadReadyMsg;
  Take(1);
  // Still the 3 from the first coin; a second coin taken would have made it 6.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
}

}  // namespace
