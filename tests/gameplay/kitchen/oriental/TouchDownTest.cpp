// The oriental kitchen's touch down through the router: which pan a raw
// protein goes into, which place a fresh plate takes, what a press on each
// station takes into the hand, the pudding tray's next piece, the counter
// coins' left-to-right run, the serve by a second tap, and the presses that
// take nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/oriental/OrientalTouchFixture.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using orientaltouchtest::OrientalTouchTest;
namespace ot = orientaltouchtest;

// Plays touches on the running kitchen and checks what each press takes or starts. A test sets its
// catalogue rows, calls Open() to get a level running, adjusts pans, places or stocks, and then
// presses at an object's world position. Results are read from the hand (selectedObject for what
// is carried, itemSelected for where it came from), from the empty flags of pans and places, and
// from the sounds heard. A press with a full hand takes nothing, so a test that picks twice has to
// let the first item get home before the second press.
class TouchDownTest : public OrientalTouchTest {};

struct PanCase {
  const char* what;
  int kind;  // 0 tofu, 1 fish, 2 steak
  // Written to all four levels of the pans' row, so it applies whatever level the row stands at.
  int capacity;
  std::vector<int> taken;   // pans frying already
  std::vector<int> locked;  // pans not in use
  int expected;             // the pan that starts; -1 none
};
class RawPieceTest : public OrientalTouchTest, public kitchenkit::WithCase<PanCase> {};

// With three usable pans and 0 to 2 busy the answer is -1, although pan 3 is free. With pan 0 busy
// and pan 1 locked the search goes on to pan 2. Fish and steak count their capacity from pans 4
// and 8, so two steak pans mean 8 and 9. In the last row a capacity of 9 must not carry tofu into
// pan 4.
const PanCase kPanCases[] = {
    {"tofu goes into the first pan", 0, 4, {}, {}, 0},
    {"past the pans in use", 0, 4, {0, 1}, {}, 2},
    {"past a locked pan", 0, 4, {0}, {1}, 2},
    {"every tofu pan busy", 0, 4, {0, 1, 2, 3}, {}, -1},
    {"three tofu pans usable, 0 and 1 busy", 0, 3, {0, 1}, {}, 2},
    {"three tofu pans usable, all busy: pan 3 stays out", 0, 3, {0, 1, 2}, {}, -1},
    {"fish starts its own four at pan 4", 1, 4, {}, {}, 4},
    {"one fish pan usable counts from pan 4", 1, 1, {}, {}, 4},
    {"one fish pan usable and busy", 1, 1, {4}, {}, -1},
    {"steak starts its own four at pan 8", 2, 2, {8}, {}, 9},
    {"a capacity above four opens no pan of the next kind", 0, 9, {0, 1, 2, 3}, {}, -1},
};

KITCHEN_TEST_P(RawPieceTest, ARawProteinStartsTheFirstFreePanOfItsKindWithinItsCapacity) {
  const PanCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // Catalogue entries of the tofu, fish and steak pans, indexed by kind. The numbers are not
    // consecutive, and the same value is expected later as the sound's ID.
    const int applianceEntry[] = {3, 4, 6};
    upgrades->Appliance(kStreet, applianceEntry[c.kind], 0, {c.capacity, c.capacity, c.capacity, c.capacity});
    Open();
    // Set after Open(), so that the start-up cannot overwrite them.
    for (int p : c.taken) Pan(p)->isEmpty = false;
    for (int p : c.locked) Pan(p)->isUnlocked = false;
    // Drops the sounds of the opening and resets the ID, so what is found afterwards comes from
    // this tap.
    sound.Clear();
    SoundManager::sound_ID = -1;
    TapAt(At(Raw(c.kind)));
    for (int p = 0; p < 12; ++p) {
      const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), p) != c.taken.end();
      // One condition for all twelve pans: busy ones stay busy, the expected one becomes busy, and
      // the rest, locked pans included, stay empty. An expected value of -1 matches no pan, so
      // then nothing may change.
      EXPECT_EQ(Pan(p)->isEmpty, !wasTaken && p != c.expected) << "pan " << p;
    }
    EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER)) << "the pan sound plays even with no pan free";
    EXPECT_EQ(SoundManager::sound_ID, applianceEntry[c.kind]);
    EXPECT_FALSE(kitchen->selectedObject) << "a raw piece goes into a pan at once, never into the hand";
    if (c.expected >= 0) {
      const char* raws[] = {"TofuRaw", "FishRaw", "SteakRaw"};
      const char* looks[] = {"tofuPan", "fishPan", "steakPan"};
      engine::GameObject* food = Food(c.expected);
      EXPECT_TRUE(food->activeSelf());
      EXPECT_EQ(food->name(), std::string(raws[c.kind]) + "Cooking");
      // The first 0 is the ingredient's level, the second the cooking stage, so the piece starts
      // out raw.
      EXPECT_EQ(SpriteNameOf(food), std::string(looks[c.kind]) + "_0_0");
      EXPECT_TRUE(Pan(c.expected)->enabled());
    }
  }
}
KITCHEN_CASES(Pans, RawPieceTest, kitchenkit::CasesIn(kPanCases));

TEST_F(TouchDownTest, StockNamesCarryTheCurrentLevel) {
  IngredientRow(1).upgradeLevel = 2;
  Open();
  // The number ending a stock's name has to equal the ingredient's current level. With the row at
  // level 2, a name ending in 1 is not recognised.
  Raw(1)->set_name("Ingredient_Fish_Raw_1");
  TapAt(At(Raw(1)));
  EXPECT_TRUE(Pan(4)->isEmpty) << "a stock of another level is a touch on nothing";
  Raw(1)->set_name("Ingredient_Fish_Raw_2");
  TapAt(At(Raw(1)));
  EXPECT_FALSE(Pan(4)->isEmpty);
  EXPECT_EQ(SpriteNameOf(Food(4)), "fishPan_2_0") << "the first stage of the fish's level";
}

struct PlateCase {
  const char* what;
  int capacity;
  std::vector<int> taken;
  std::vector<int> locked;
  int expected;  // the place a plate is laid on; -1 none
};
class LayPlateTest : public OrientalTouchTest, public kitchenkit::WithCase<PlateCase> {};

// The fourth row leaves places 2 and 3 free and unlocked, but a capacity of 2 ends the search
// before them. In the third row the locked place 1 is skipped without ending the search.
const PlateCase kPlateCases[] = {
    {"all free", 4, {}, {}, 0},
    {"past the places in use", 4, {0, 1}, {}, 2},
    {"past a locked place", 4, {0}, {1}, 2},
    {"places beyond the capacity are never used", 2, {0, 1}, {}, -1},
    {"every place taken", 4, {0, 1, 2, 3}, {}, -1},
};

KITCHEN_TEST_P(LayPlateTest, APlateIsLaidOnTheFirstFreeUnlockedPlaceWithinTheCapacity) {
  const PlateCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    upgrades->Appliance(kStreet, 1, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
    // Sets the plates' own row to level 1 with a different capacity for each level. The laid
    // plate's price of 11 therefore proves that the value of level 1 was read.
    upgrades->Appliance(kStreet, 2, 1, {10, 11, 12, 13});
    Open();
    // The stock's name has to end in the plates' level, 1, or the tap would not be recognised.
    plateSource->set_name("PlateChunk_1");
    for (int p : c.taken) Place(p)->isEmpty = false;
    for (int p : c.locked) Place(p)->isUnlocked = false;
    sound.Clear();
    TapAt(At(plateSource));
    for (int p = 0; p < 4; ++p) {
      const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), p) != c.taken.end();
      EXPECT_EQ(Place(p)->isEmpty, !wasTaken && p != c.expected) << "place " << p;
    }
    // Unlike the pan sound, which is heard even with no pan free, this one plays only when a plate
    // is really laid.
    EXPECT_EQ(sound.Heard(SoundState::SFX_ASIAN_PLATE_DROP), c.expected >= 0);
    if (c.expected >= 0) {
      // The laid plate has to accept ingredients at once, or the player could not build a dish on
      // it.
      EXPECT_TRUE(Dish(c.expected)->canPutIngredients);
      EXPECT_EQ(Dish(c.expected)->productPrice, 11) << "the plates' capacity at their level";
      EXPECT_EQ(SpriteNameOf(Plate(c.expected)), "plate_1") << "the plate picture of the plates' level";
    }
  }
}
KITCHEN_CASES(Plates, LayPlateTest, kitchenkit::CasesIn(kPlateCases));

// What a press on each station takes into the hand.
struct PickCase {
  const char* what;
  // A function rather than a pointer, because the table exists before any scene does. The test
  // calls it after Open(), when the objects are there to be found or built.
  std::function<engine::GameObject*(OrientalTouchTest&)> station;  // builds and returns the pressed object
  const char* heldName;                                            // "" nothing held
  bool copy;                                                       // a copy is held (else the item itself)
  bool hidesSource;  // itemSelected is the pressed object, hidden, and the item may be served
  // Without a value the test only makes sure that the plate's pick sound is not heard.
  std::optional<SoundState> sound;
  // The scale letting go puts back, and the held item's x scale once its
  // first frame in the hand has grown it.
  std::optional<float> restScale;
  std::optional<float> grownScale;
};
class PickTest : public OrientalTouchTest, public kitchenkit::WithCase<PickCase> {};

// The last two numbers of a row belong together. The glass rests at 1.0, is carried at half of
// that and grows by 1.8: 0.5 × 1.8 = 0.9. The dumpling portion is carried at 0.8 and grows by 1.2:
// 0.8 × 1.2 = 0.96. The other rows leave both scales unchecked.
const PickCase kPicks[] = {
    {"a plate with its dish",
     [](OrientalTouchTest& t) {
       t.DishOn(0, {ot::kTofu}, 189);
       return t.PlateObject(0);
     },
     "Item(Clone)", true, true, SoundState::SFX_ASIAN_PLATE_PICK, std::nullopt, std::nullopt},
    {"a place with no plate laid still takes its invisible plate, silently",
     [](OrientalTouchTest& t) { return t.PlateObject(1); }, "Item(Clone)", true, true, std::nullopt, std::nullopt,
     std::nullopt},
    {"bok choy", [](OrientalTouchTest& t) { return t.Side(0); }, "BokChoy_0(Clone)", true, false, SoundState::SFX_PICK1,
     std::nullopt, std::nullopt},
    {"noodles", [](OrientalTouchTest& t) { return t.Side(2); }, "Noodles_0(Clone)", true, false,
     SoundState::SFX_ASIAN_ADD_ON, std::nullopt, std::nullopt},
    {"a cooked fish", [](OrientalTouchTest& t) { return t.CookedOn(5, ot::kFish); }, "Fish", false, false,
     SoundState::SFX_ASIAN_ADD_ON, std::nullopt, std::nullopt},
    {"a burnt steak", [](OrientalTouchTest& t) { return t.CookedOn(9, ot::kSteak, true); }, "Steak_Burnt", false, false,
     SoundState::SFX_ASIAN_ADD_ON, std::nullopt, std::nullopt},
    {"a kept tofu", [](OrientalTouchTest& t) { return t.KeptIn(0, ot::kTofu); }, "Tofu", false, false,
     SoundState::SFX_ASIAN_ADD_ON, std::nullopt, std::nullopt},
    {"a green-tea glass, carried at half its size", [](OrientalTouchTest& t) { return t.glass; }, "Main Beverage", true,
     true, SoundState::SFX_MAIN_BEVERAGE_SELECT, 1.0f, 0.9f},
    {"a dumpling portion, carried at 0.8", [](OrientalTouchTest& t) { return t.dumplings; }, "Appetizer", true, true,
     SoundState::SFX_ASIAN_DUMPLING_VESSEL_PICK, 0.8f, 0.96f},
    {"the raw dumplings start the stew pot and take nothing",
     [](OrientalTouchTest& t) {
       // The raw dumplings are built by the case itself, with the name the kitchen recognises them
       // by.
       return t.Scene().Touchable("Appetizer_Raw", {6.5f, 0.5f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1});
     },
     "", false, false, std::nullopt, std::nullopt, std::nullopt},
};

KITCHEN_TEST_P(PickTest, APressTakesTheStationsItemIntoTheHand) {
  const PickCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    engine::GameObject* pressed = c.station(*this);
    sound.Clear();
    touch.DownWorld(At(pressed));
    engine::GameObject* held = kitchen->selectedObject.get();
    // Nothing should be held in this case, so the checks on the held item are skipped.
    if (std::string(c.heldName).empty()) {
      EXPECT_EQ(held, nullptr);
      return;
    }
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), c.heldName);
    // For plates, side stocks, the glass and the dumplings a new object is carried. Cooked and
    // kept proteins are moved themselves, so held and pressed are the same object.
    EXPECT_EQ(held != pressed, c.copy);
    EXPECT_EQ(kitchen->isItemSelected, c.hidesSource);
    // Only what can be served whole may be matched with guests. Side dishes and loose proteins are
    // meant for a plate and must not be.
    EXPECT_EQ(kitchen->canMatchWithCustomers, c.hidesSource);
    if (c.hidesSource) {
      engine::GameObject* source = kitchen->itemSelected.get();
      ASSERT_NE(source, nullptr);
      // There are two ways to hide the source: switching the object off, or disabling only its
      // sprite, as a place's plate does. Either one counts.
      const bool hidden = !source->activeSelf() || !source->GetComponent<engine::SpriteRenderer>()->enabled();
      EXPECT_TRUE(hidden) << "the source waits hidden while its copy is carried";
    }
    if (c.sound) {
      EXPECT_TRUE(sound.Heard(*c.sound));
    } else {
      EXPECT_FALSE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
    }
    if (c.restScale) {
      EXPECT_FLOAT_EQ(kitchen->scaleX, *c.restScale);
    }
    if (c.grownScale) {
      EXPECT_FLOAT_EQ(held->transform()->localScale().x, *c.grownScale);
    }
    EXPECT_FLOAT_EQ(kitchen->destinationPos.x, At(held).x) << "its flight home ends where it was taken";
    EXPECT_EQ(kitchen->wrongDelivery, true);
  }
}
KITCHEN_CASES(Stations, PickTest, kitchenkit::CasesIn(kPicks));

TEST_F(TouchDownTest, AHeldGlassShowsTheGreenTeaPictureOfItsLevelAndAPlateCopyKeepsItsOwn) {
  // The green tea's product row. Its level 2 has to show up in the picture of the held glass.
  ProductRow(0).upgradeLevel = 2;
  Open();
  touch.DownWorld(At(glass));
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "greenTeaDelivery_2");
  EXPECT_FALSE(teaHolder->transform()->Find("Cap")->gameObject()->activeSelf()) << "the holder's third child hides";
  EXPECT_FALSE(teaHolder->transform()->Find("Shadow")->gameObject()->activeSelf());
  touch.Up();
  // The glass has to be home before the next press, since nothing can be picked while the hand is
  // full. The assertion stops the test if it never arrives.
  ASSERT_TRUE(RunUntilHandEmpty());

  DishOn(0, {ot::kSteak, ot::kNoodles}, 207);
  touch.DownWorld(At(PlateObject(0)));
  engine::GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(SpriteNameOf(copy), "plateDish");
  // Reads a layer's drawing order on the carried copy, not on the plate left behind.
  auto order = [&](const char* layer) {
    return copy->transform()->Find(layer)->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  };
  EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
  // The plate is at 14, the noodles at 16 and the steak at 18, so the dish keeps its stacking
  // while it is carried.
  EXPECT_EQ(order("S"), 18) << "the protein drawn above";
  EXPECT_EQ(order("N"), 16);
  EXPECT_FALSE(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled()) << "the place's own sprite hides";
}

struct PuddingCase {
  // The piece's index is the tray's pieces minus the stock left, because pieces go from the first
  // child onwards: 4 left of 6 means that 0 and 1 are gone and 2 is next.
  int pieces, stock, expected;  // the piece taken; -1: the tray takes no touch
};
class PuddingPickTest : public OrientalTouchTest, public kitchenkit::WithCase<PuddingCase> {};

KITCHEN_TEST_P(PuddingPickTest, APuddingPieceIsTheFirstLeftOnTheTray) {
  const PuddingCase& c = GetParam();
  SCOPED_TRACE(testing::Message() << c.stock << " of " << c.pieces);
  {
    Open();
    PuddingTray(c.pieces, c.stock);
    // Runs a frame after the stock is set, before the press, so the tray can take up the new
    // count.
    Step();
    sound.Clear();
    touch.DownWorld(At(tray->gameObject()));
    if (c.expected < 0) {
      EXPECT_FALSE(kitchen->selectedObject);
      return;
    }
    ASSERT_TRUE(kitchen->selectedObject);
    EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
    // The source is the piece on the tray itself, so that it can be put back if the serve fails.
    EXPECT_EQ(kitchen->itemSelected.get(), tray->transform()->GetChild(c.expected)->gameObject());
    EXPECT_EQ(tray->selectedPeace.get(), kitchen->itemSelected.get());
    // The shadow shares the index of its piece. Left on, it would lie on the tray without a
    // pudding above it.
    EXPECT_FALSE(tray->shadowObj[static_cast<size_t>(c.expected)]->activeSelf());
    EXPECT_FLOAT_EQ(kitchen->scaleX, 1.0f) << "carried at 1, what letting go puts back";
    EXPECT_FLOAT_EQ(kitchen->selectedObject->transform()->localScale().x, 1.2f) << "grown in its first frame";
    EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "puddingDelivery_0");
    EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  }
}
// The ends of the range are covered: a full tray gives piece 0, the last one left gives 6 - 1 = 5,
// and an empty tray takes no touch.
KITCHEN_CASES(Tray, PuddingPickTest,
              kitchenkit::Cases(PuddingCase{6, 4, 2}, PuddingCase{6, 6, 0}, PuddingCase{6, 1, 5},
                                PuddingCase{6, 0, -1}));

TEST_F(TouchDownTest, APressDuringAFlightHomeTakesNothingAndMovesTheFlightsEnd) {
  Open();
  const engine::Vector3 home = At(Side(1));
  touch.DownWorld(home);
  // Two moves lead far from the stock, so the flight home lasts long enough to be interrupted.
  touch.DragToWorld({2.0f, 0.5f, 0});
  touch.DragToWorld({6.0f, -4.6f, 0});
  touch.Up();  // over nothing: it flies home, more than half a second away
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  // Noted before the press, because the press itself changes where the item is.
  const engine::Vector3 caught = At(held);
  touch.DownWorld(At(Raw(0)));
  EXPECT_TRUE(Pan(0)->isEmpty) << "nothing is started while an item is held";
  // The tolerance of 0.5 leaves room for the distance the item still covers between noting its
  // place and the press.
  EXPECT_NEAR(kitchen->destinationPos.x, caught.x, 0.5f) << "its flight now ends where the finger caught it";
  EXPECT_NEAR(kitchen->destinationPos.y, caught.y, 0.5f);
  EXPECT_FALSE(kitchen->selectedObject) << "and it has arrived there";
  touch.Up();
}

TEST_F(TouchDownTest, CounterCoinsTakenLeftToRightClearTheRunAndOnlyTheEarningLessonLetsACoinBeTaken) {
  Open();
  kitchenkit::CounterCoinPlaces counter(Scene(), 1.0f);
  // Lays a coin at the given place and taps it, so a place can be used again in a later run.
  auto take = [&](int index) {
    counter.Lay(*handler, index);
    TapAt(At(counter.places[static_cast<size_t>(index)]));
  };
  // While another lesson step shows, a coin stays on the counter.
  onBoarding->playing = true;
  // A lesson step that has nothing to do with earning. The coin tapped under it must bring in
  // nothing.
  onBoarding->current = InGameBoardingIDs::garlicBreadReadyMsg;
  take(0);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  onBoarding->playing = false;
  // Place 3 after place 1 is not the next one to the right, so the run is dropped and the index
  // returns to -1.
  for (int place : {0, 1, 3}) take(place);
  EXPECT_EQ(kitchen->coinIndex, -1) << "place 2 skipped: the run broke";
  // A new run from place 0 has to count in full after the broken one: the index ends at 3, the
  // fourth place, and sets the flag for four guests.
  for (int place : {0, 1, 2, 3}) take(place);
  EXPECT_EQ(kitchen->coinIndex, 3);
  EXPECT_TRUE(Global::isCollectMoneyOf4PeopleFromLeftToRight);
  // Seven coins were taken, three in the broken run and four in the full one, at 3 each. The
  // broken run still pays, and the coin tapped during the lesson added nothing.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3 * 7);
}

TEST_F(TouchDownTest, APressTakesNothingOverTheOverlayOrBeforeTheLevelRuns) {
  Open();
  auto* overlay = Scene().Touchable("BG Overlay", {0, 0, 0}, nullptr, nullptr, {0.5f, 0.5f, 1});
  // Cleared first, because the presses made while opening the level may already have set it.
  Global::isTapped = false;
  touch.DownWorld(At(overlay));
  EXPECT_TRUE(Global::isTapped) << "any accepted press counts as a tap for the lessons";
  touch.Up();
  // Blocks play without any screen in the way. A tap on a raw piece and a press on a stock are
  // both tried, so neither the pans nor the hand may react.
  GameManager::canGoInside = false;
  TapAt(At(Raw(0)));
  touch.DownWorld(At(Side(0)));
  EXPECT_TRUE(Pan(0)->isEmpty);
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
  kitchen->resultScreenObject->SetActive(true);
  // Play is allowed again, so only the result screen switched on above can be what stops the next
  // press.
  GameManager::canGoInside = true;
  touch.DownWorld(At(Side(0)));
  EXPECT_FALSE(kitchen->selectedObject) << "the result screen takes every touch";
}

}  // namespace
