// The taco kitchen's touch down through the router: what a press on each
// station takes into the hand and how it is held, the lesson gate of each
// row (every press passes in a super-chef level), the taco makers' tap by
// state, the plate stack's one plate per press, the flan piece by the tray's
// own pieces, the counter coins (booked once, also for a place whose
// customer is gone), the presses that take nothing, and the drag's plate,
// chips plate and customer highlights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenSuperChef.h"
#include "gameplay/kitchen/taco/TacoTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace tacotest {
namespace {

using Step = InGameBoardingIDs;
using K = TacoKitchenManager;

// The cases name a station by value rather than by object because gtest builds its parameters
// before any test body runs, when there is no scene to point into. Source() turns the value into
// the object once the test has its kitchen.
enum class Pick { Tortilla, Guacamole, Salsa, Cheese, Beans, Rice, Chips, Empanada, HardTaco, BowlTaco, Burnt, Dish };

class TacoTouchDownTest : public TacoTouchTest {
 protected:
  // Several picks change the scene as they are looked up: chips, empanada, tacos and the dish are
  // set up by their helpers, the others are only read from the kitchen. Call it once per test and
  // keep the result, as a second call would set the station up again. Chips come already topped
  // with guacamole. Dish lays dish 705 on place 0 and returns the plate's item, not the place that
  // is pressed.
  engine::GameObject* Source(Pick p) {
    switch (p) {
      case Pick::Tortilla:
        return kitchen->ingredient_PlainTortilla_Chunk.get();
      case Pick::Guacamole:
        return kitchen->ingredient_Guacamole_Picker.get();
      case Pick::Salsa:
        return kitchen->ingredient_Salsa_Picker.get();
      case Pick::Cheese:
        return CheesePicker();
      case Pick::Beans:
        return kitchen->ingredient_Refriedbeans_Picker.get();
      case Pick::Rice:
        return RicePicker();
      case Pick::Chips:
        return ChipsOn(0, K::kGuacamoleId, K::kChipsGuacamoleId);
      case Pick::Empanada:
        return Empanada();
      case Pick::HardTaco:
        return CookedTaco(kHardShell);
      case Pick::BowlTaco:
        return CookedTaco(kBowl);
      case Pick::Burnt:
        return BurntTaco(kHardShell);
      case Pick::Dish:
        DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId});
        return PlateItem(0);
    }
    // Reached only by a value outside the enum, since each enumerator returns above. A new pick
    // needs its own case, or the tests would go on with a null source.
    return nullptr;
  }
  // The touchable cheese is the first child of the first chunk, so this lookup depends on the
  // order of the chunk's children.
  engine::GameObject* CheesePicker() const {
    return kitchen->ingredient_Cheese_Chunk.at(0)->transform()->GetChild(0)->gameObject();
  }
};

// --- What a press takes -----------------------------------------------------------------------

struct PickCase {
  // Becomes the suffix of the test's name, so it must be unique within its table and made of
  // letters, digits or underscores, as gtest demands.
  const char* what;
  Pick pick;
  // Supplies such as the tortilla keep their prefab's name with "(Clone)" added, while rice,
  // chips, empanada and the cooked tacos are held under a name of their own.
  const char* heldName;
  bool itself;    // the touched piece itself, not a copy
  // False does not mean that nothing is held: a tortilla copy and a burnt taco are both in the
  // hand without a source.
  bool sourced;   // a source is hidden and held (isItemSelected)
  bool servable;  // offered to customers
  // With 0 the scale check is skipped altogether, so such a row says nothing about the size of the
  // held piece.
  float scale;    // the carried x scale (0: as the source)
  SoundState sound;
};

class PickTest : public TacoTouchDownTest, public kitchenkit::WithCase<PickCase> {};

// The press is not released, so every check sees the item while it is still in the hand. Name,
// identity, source and customer flag are compared separately because they vary independently: a
// cooked taco has a source but is not servable, and a burnt one is the touched object itself with
// no source.
KITCHEN_TEST_P(PickTest, APressTakesTheStationsPieceAsItsKindIsHeld) {
  const PickCase& c = GetParam();
  Open();
  engine::GameObject* source = Source(c.pick);
  // A dish is pressed through its place, but the source it must report is the plate's item: the
  // touch lands on Place(0) and itemSelected has to come out as PlateItem(0).
  const engine::Vector3 pressedAt = c.pick == Pick::Dish ? At(Place(0)) : At(source);
  touch.DownWorld(pressedAt);

  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr) << c.what;
  EXPECT_EQ(held->name(), c.heldName);
  EXPECT_EQ(held == source, c.itself);
  EXPECT_EQ(kitchen->isItemSelected, c.sourced);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.servable);
  // itemSelected is compared only where a source is expected; for the other rows the false
  // isItemSelected is the whole statement.
  if (c.sourced) {
    EXPECT_EQ(kitchen->itemSelected.get(), source);
  }
  if (c.scale > 0) {
    EXPECT_FLOAT_EQ(ScaleX(held), c.scale);
  }
  EXPECT_EQ(sound.Count(c.sound), 1);
  // The flight home of a failed release starts where the piece is held.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, At(held).x);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, At(held).y);
  EXPECT_TRUE(kitchen->wrongDelivery);
}

// The Rice row, traced: the press hides the portion and holds a copy named "MexicanRice" at 0.8,
// with isItemSelected and canMatchWithCustomers both true. The Guacamole row sets neither flag and
// leaves its scale unchecked.
KITCHEN_CASES(
    Stations, PickTest,
    kitchenkit::Cases(
        PickCase{"Tortilla", Pick::Tortilla, "PlainTortilla(Clone)", false, false, false, 1.0f,
                 SoundState::SFX_PLAINTORILLA_TACO_PICK},
        PickCase{"Guacamole", Pick::Guacamole, "Guacamole_Picker(Clone)", false, false, false, 0,
                 SoundState::SFX_GLUCOMOLE_TACO_PICK},
        PickCase{"Salsa", Pick::Salsa, "Salsa_Picker(Clone)", false, false, false, 0, SoundState::SFX_SALSA_TACO_PICK},
        PickCase{"Cheese", Pick::Cheese, "Cheese_Picker(Clone)", false, false, false, 0,
                 SoundState::SFX_CHEESE_TACO_PICK},
        PickCase{"Beans", Pick::Beans, "RefriedBeans_Picker(Clone)", false, false, false, 0,
                 SoundState::SFX_REFRIED_BEANS_TACO_PICK},
        PickCase{"Rice", Pick::Rice, "MexicanRice", false, true, true, 0.8f, SoundState::SFX_PLATE_PICK_UP},
        PickCase{"Chips", Pick::Chips, "NachoPlate", false, true, true, 0.8f, SoundState::SFX_PLATE_PICK_UP},
        PickCase{"Empanada", Pick::Empanada, "EmpanadaPlate", false, true, true, 0.8f,
                 SoundState::SFX_EMPANANDA_OVEN__TACO_PICK},
        PickCase{"HardTaco", Pick::HardTaco, "HardTacoCooked", false, true, false, 0.8f,
                 SoundState::SFX_HARD_SHELL_TACO_PICK},
        PickCase{"BowlTaco", Pick::BowlTaco, "BowlTacoCooked", false, true, false, 0.8f,
                 SoundState::SFX_BOWL_SHELL_TACO_PICK},
        PickCase{"Burnt", Pick::Burnt, "Taco_Burned", true, false, false, 0, SoundState::SFX_HARD_SHELL_TACO_PICK},
        PickCase{"Dish", Pick::Dish, "Item(Clone)", false, true, true, 0, SoundState::SFX_PLATE_PICK_UP}),
    [](const auto& param) { return std::string(param.param.what); });

// One test walks through four stations in turn, so each part must end with an empty hand before
// the next press. The release happens where the press was, and RunUntilHandEmpty() lets the item
// get home; its ASSERT stops the test, as a later Held() would otherwise speak of the earlier
// item.
TEST_F(TacoTouchDownTest, TheHeldSourcesHideWhileTheirCopiesAreCarried) {
  Open();
  // A cooked taco: its picture off, its maker waiting for it.
  engine::GameObject* taco = CookedTaco(kHardShell);
  touch.DownWorld(At(taco));
  EXPECT_FALSE(SpriteOn(taco));
  EXPECT_TRUE(MakerOf(kHardShell)->isInHand);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A rice portion: its bowl and every piece of it.
  engine::GameObject* picker = RicePicker();
  touch.DownWorld(At(picker));
  // The bowl is the picker's parent, and both pictures must go off: hiding only the touched picker
  // would leave the bowl standing while its copy is carried.
  EXPECT_FALSE(SpriteOn(engine::ParentOf(picker)));
  EXPECT_FALSE(SpriteOn(picker));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A plate's dish: the plate's own picture and the dish itself; the copy
  // is drawn over the counter with its layers in their order.
  DishOn(1, 710, {K::kHardShellTacoId, K::kGuacamoleId, K::kMexicanRiceId});
  touch.DownWorld(At(Place(1)));
  EXPECT_FALSE(SpriteOn(Place(1)));
  EXPECT_FALSE(PlateItem(1)->activeSelf());
  ASSERT_NE(Held(), nullptr);
  // The copy's own picture has order 22 and its layers 24 to 26, so the shell is drawn below the
  // rice and the rice below the guacamole. The gaps between the three layers matter less than
  // their order, but the exact numbers are pinned here.
  EXPECT_EQ(SortOrder(Held()), 22);
  EXPECT_EQ(SortOrder(Piece(Held(), "HardShellTaco")), 24);
  EXPECT_EQ(SortOrder(Piece(Held(), "MexicanRice")), 25);
  EXPECT_EQ(SortOrder(Piece(Held(), "Guacamole")), 26);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);

  // A burnt bowl taco takes its picker picture in the hand.
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  // The picture must be set before the press, because the name expected in the hand is that of
  // this sprite.
  kitchen->bowlTacoBurnedPickerImg.sprite = Sprite("burntPicker");
  engine::GameObject* burnt = BurntTaco(kBowl);
  touch.DownWorld(At(burnt));
  // A burnt taco is carried itself, not as a copy, so there is no hidden source to compare; its
  // maker is still marked as waiting for it.
  EXPECT_EQ(Held(), burnt);
  EXPECT_EQ(SpriteNameOf(burnt), "burntPicker");
  EXPECT_TRUE(MakerOf(kBowl)->isInHand);
}

// --- The lesson gate ---------------------------------------------------------------------------

struct GateCase {
  const char* what;
  Pick pick;
  // For a row with defaultID the middle part of the test is skipped, leaving the refusal at a
  // foreign step and the super-chef press.
  Step allowed;  // the step the row acts at; defaultID: no step
  Step next;     // the step the press advances to; defaultID: none
};

class GateTest : public TacoTouchDownTest, public kitchenkit::WithCase<GateCase> {};

// The same source is pressed up to three times at a position read once, so a successful pick has
// to be released and sent home before the next press. The first part must take nothing, or the
// later picks would start with a full hand.
KITCHEN_TEST_P(GateTest, ARowActsOnlyAtItsOwnStepsAndAdvancesTheLessonExceptInSuperChefLevels) {
  const GateCase& c = GetParam();
  Open();
  engine::GameObject* source = Source(c.pick);
  const engine::Vector3 at = At(source);

  // Another step plays: the press takes nothing and the step stays.
  Lesson(Step::WaitForChipsToCook);
  touch.DownWorld(at);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(onBoarding->hidden.empty());
  // The touch is ended even though nothing was taken; the next DownWorld has to be a new press.
  touch.Up();

  if (c.allowed != Step::defaultID) {
    Lesson(c.allowed);
    touch.DownWorld(at);
    EXPECT_NE(Held(), nullptr);
    EXPECT_TRUE(onBoarding->WasHidden(c.allowed));
    EXPECT_TRUE(onBoarding->WasDisplayed(c.next));
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }

  // A super-chef level lets every press through and advances no lesson.
  onBoarding->hidden.clear();
  Lesson(Step::WaitForChipsToCook);
  Global::isSuperChefGameMode = true;
  touch.DownWorld(at);
  EXPECT_NE(Held(), nullptr);
  EXPECT_TRUE(onBoarding->hidden.empty());
}

// Guacamole appears twice because two steps let it through, each with its own successor:
// TapOnGuacamole leads to DragGuacamoleOnPlate, DragGuacamoleOnChips to ReleaseGuacamoleOnChips.
// The row names differ to keep the test names unique.
KITCHEN_CASES(
    Rows, GateTest,
    kitchenkit::Cases(GateCase{"Tortilla", Pick::Tortilla, Step::DragPlainTortilla, Step::ReleasePlainTortilla},
                      GateCase{"Guacamole", Pick::Guacamole, Step::TapOnGuacamole, Step::DragGuacamoleOnPlate},
                      GateCase{"GuacamoleOnChips", Pick::Guacamole, Step::DragGuacamoleOnChips,
                               Step::ReleaseGuacamoleOnChips},
                      GateCase{"Rice", Pick::Rice, Step::DragMexicanRiceOnPlate, Step::DragMexicanRiceOnPlate2},
                      GateCase{"HardTaco", Pick::HardTaco, Step::DragTacoOnPlate, Step::DragTacoOnPlate2},
                      GateCase{"Salsa", Pick::Salsa, Step::defaultID, Step::defaultID},
                      GateCase{"Burnt", Pick::Burnt, Step::defaultID, Step::defaultID}),
    [](const auto& param) { return std::string(param.param.what); });

// --- Station taps -----------------------------------------------------------------------------

struct MakerTapCase {
  const char* what;
  TacoCooking::e_cookerState state;
  // A false here with a false `starts` describes a silent tap: neither the refusal sound nor a
  // change of state.
  bool refused;  // the refusal sound
  bool starts;   // cooking starts
};

class MakerTapTest : public TacoTouchDownTest, public kitchenkit::WithCase<MakerTapCase> {};

// The state is written straight into the maker, so no cooking time has to pass before the tap.
// Only raw_ready may change, to cooking; for the other four states the state after the tap must
// equal the one before it.
KITCHEN_TEST_P(MakerTapTest, AMakerStartsOnlyWithARawTortillaAndRefusesWhenEmpty) {
  const MakerTapCase& c = GetParam();
  Open();
  TacoCooking* maker = MakerOf(kHardShell);
  maker->cookerState = c.state;
  TapAt(At(maker->gameObject()));

  EXPECT_EQ(sound.Count(SoundState::SFX_NEGATIVECOOKER_TACO), c.refused ? 1 : 0);
  EXPECT_EQ(maker->cookerState, c.starts ? TacoCooking::e_cookerState::cooking : c.state);
  EXPECT_EQ(Held(), nullptr) << "a maker is never taken into the hand";
}

KITCHEN_CASES(States, MakerTapTest,
              kitchenkit::Cases(MakerTapCase{"Empty", TacoCooking::e_cookerState::empty, true, false},
                                MakerTapCase{"Raw", TacoCooking::e_cookerState::raw_ready, false, true},
                                MakerTapCase{"Cooking", TacoCooking::e_cookerState::cooking, false, false},
                                MakerTapCase{"Cooked", TacoCooking::e_cookerState::cooked, false, false},
                                MakerTapCase{"Burnt", TacoCooking::e_cookerState::burnt, false, false}),
              [](const auto& param) { return std::string(param.param.what); });

// The three lessons run in one level, and each sets its own step first. What the last one must
// switch back on is switched off beforehand, since otherwise its checks would hold even if the tap
// did nothing.
TEST_F(TacoTouchDownTest, LessonTapsOnMakersAndAppliancesAdvanceTheirStepsOnlyWhenTheyMayStart) {
  Open();
  TacoCooking* maker = MakerOf(kHardShell);
  maker->cookerState = TacoCooking::e_cookerState::raw_ready;
  Lesson(Step::TapOnHardShellTacoMaker);
  TapAt(At(maker->gameObject()));
  EXPECT_TRUE(onBoarding->WasHidden(Step::TapOnHardShellTacoMaker));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::WaitFortacoToBeReady));

  // The chips maker waits for the lesson's second customer.
  engine::GameObject* chipsMaker = kitchen->appliance_ChipsMaker.at(0).get();
  // The same tap is made twice and only the flag between them differs. The first leaves the step
  // in place; the second, with the second customer marked as come, shows WaitForChipsToCook.
  Lesson(Step::TapOnChipsMaker);
  TapAt(At(chipsMaker));
  EXPECT_FALSE(onBoarding->WasHidden(Step::TapOnChipsMaker));
  Global::set_tacoSecondCustomerCame(true);
  TapAt(At(chipsMaker));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::WaitForChipsToCook));

  // The empanada lesson ends with the oven's first tap: the level runs on
  // and the dust bin takes throws again.
  kitchen->DisableDustBinCollider();
  onBoarding->timerDisabled = true;
  Lesson(Step::customerEmpanadaIntro);
  TapAt(At(kitchen->appliance_EmpanadaOven.at(0).get()));
  EXPECT_TRUE(onBoarding->WasHidden(Step::customerEmpanadaIntro));
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(Global::tacoLevel18OnBoardingDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// --- The plate stack --------------------------------------------------------------------------

TEST_F(TacoTouchDownTest, ThePlateStackSetsOutOnePlatePerPressOnTheFirstFreePlaceInUse) {
  // The three asserts pin the layout the rest relies on: places 0 and 1 in use, place 2 hidden.
  // SetOut(0) then takes the first, so the first tap has to choose place 1.
  Open();
  ASSERT_TRUE(Place(0)->activeSelf());
  ASSERT_TRUE(Place(1)->activeSelf());
  ASSERT_FALSE(Place(2)->activeSelf()) << "two places in use at level 0";
  SetOut(0);
  engine::GameObject* stack = kitchen->ingredient_Plate_Chunk.get();

  TapAt(At(stack));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "tablePlate_0");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  // A bare plate already carries a price of 5 before any food is on it.
  EXPECT_EQ(PlateRecord(1)->productPrice, 5);
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);

  // Every place in use taken: nothing more, not the hidden third place.
  TapAt(At(stack));
  // The third place is free but inactive, so being empty is not enough to be chosen. The sound
  // count is a running total, and staying at 1 shows that the second tap set nothing out.
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_EQ(Held(), nullptr);
}

// The maker is put in the middle of cooking, and the tap on the plates alone has to bring it to
// cooked with its cooked object showing, so that DragTacoOnPlate has a taco to drag.
TEST_F(TacoTouchDownTest, ThePlatesLessonFinishesTheFirstHardShellTacoAtOnce) {
  Open();
  TacoCooking* maker = MakerOf(kHardShell);
  maker->cookerState = TacoCooking::e_cookerState::cooking;
  Lesson(Step::TapOnPlates);
  TapAt(At(kitchen->ingredient_Plate_Chunk.get()));
  EXPECT_EQ(maker->cookerState, TacoCooking::e_cookerState::cooked);
  EXPECT_TRUE(maker->cookedObjectRef->activeSelf());
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::DragTacoOnPlate));
}

// --- The flan tray ----------------------------------------------------------------------------

struct FlanCase {
  int left;
  int piece;  // the tray's piece taken; -1 none
};

class FlanPickTest : public TacoTouchDownTest, public kitchenkit::WithCase<FlanCase> {};

// Both the kitchen's itemSelected and the tray's selectedPeace must name the same piece, because
// each keeps its own record of what was taken. An empty tray ends the test early, as there is no
// held item to examine.
KITCHEN_TEST_P(FlanPickTest, TheNextPieceIsCountedByTheTraysOwnPieces) {
  const FlanCase& c = GetParam();
  Open();
  engine::GameObject* tray = FlanTray(c.left);
  touch.DownWorld(At(tray));
  if (c.piece < 0) {
    EXPECT_EQ(Held(), nullptr);
    return;
  }
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "SpecialItem2");
  EXPECT_EQ(kitchen->itemSelected.get(), FlanPiece(c.piece));
  EXPECT_EQ(flan->selectedPeace.get(), FlanPiece(c.piece));
  EXPECT_FALSE(SpriteOn(FlanPiece(c.piece)));
  EXPECT_EQ(SpriteNameOf(Held()), "flanCake_0");
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER), 1);
}

// The rows fit a tray of three pieces where the next one is 3 minus the number left: 3 left gives
// piece 0, 1 left gives piece 2. A count of 5 would give -2 and is expected to fall back to piece
// 0, while 0 left takes nothing.
KITCHEN_CASES(Stock, FlanPickTest, kitchenkit::Cases(FlanCase{3, 0}, FlanCase{1, 2}, FlanCase{5, 0}, FlanCase{0, -1}),
              [](const auto& param) { return "Left" + std::to_string(param.param.left); });

// --- Coins and presses that take nothing ------------------------------------------------------

TEST_F(TacoTouchDownTest, ACoinIsBookedOnceAlsoWhenItsCustomerRecordIsGoneAndEndsTheCoinLesson) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, /*y=*/-1.4f);
  engine::GameObject* coin = counter.Lay(*handler, 0);
  // The customer who left it is gone from the records.
  counter.spawn->placeDetails[0].customerID = 7;
  GameManager::canGoInside = false;  // the coins are collected also after the level
  Lesson(Step::CollectCoinsTaco);
  kitchen->DisableDustBinCollider();

  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(counter.spawn->placeDetails[0].customerID, -1);
  EXPECT_TRUE(onBoarding->WasHidden(Step::CollectCoinsTaco));
  EXPECT_TRUE(onBoarding->secondCustomer);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  // The coin is shown again by hand so that the second tap has something to hit. The total must
  // stay at 3; booking the stack twice would make it 6.
  coin->SetActive(true);
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "an emptied stack books nothing";
}

TEST_F(TacoTouchDownTest, ABackdropTapAndInputModeNoneTakeNothing) {
  Open();
  // A popup's backdrop swallows the press.
  engine::GameObject* overlay = scene.Touchable("BG Overlay", {0, -1.4f, -1.0f}, nullptr, kitchen);
  TapAt(At(overlay));
  EXPECT_EQ(Held(), nullptr);
  // The destination is still at 0, which shows that the press did not even begin a pick, beyond
  // leaving the hand empty.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 0);
  // The backdrop has to go before the second half, so that the empty hand there is owed to the
  // input mode and not to the overlay.
  overlay->SetActive(false);

  // Items are not moved by touch: no pick, no drag.
  kitchen->inputType = InputType::None;
  TapAt(At(kitchen->ingredient_Guacamole_Picker.get()));
  EXPECT_EQ(Held(), nullptr);
}

// --- The drag ---------------------------------------------------------------------------------

struct HighlightCase {
  const char* what;
  Pick pick;
  // The piece ids already on the plate at place 0 when the drag begins; an empty list is a bare
  // plate.
  std::vector<int> onPlate;  // the plate's pieces
  bool grows;
};

class PlateHighlightTest : public TacoTouchDownTest, public kitchenkit::WithCase<HighlightCase> {};

// DragTo() leaves the finger down, so the highlight is read in mid-drag. A growing plate reaches
// 1.125, a refusing one stays at 1, but scaledPlatformPlate must name the plate in both cases: it
// records the plate under the item, not whether the item fits.
KITCHEN_TEST_P(PlateHighlightTest, APlateGrowsUnderAnItemItWouldStillTakeAndEveryPlateRestsOffThem) {
  const HighlightCase& c = GetParam();
  Open();
  SetOut(0, c.onPlate);
  engine::GameObject* source = Source(c.pick);
  DragTo(At(source), At(Place(0)));
  EXPECT_FLOAT_EQ(ScaleX(Place(0)), c.grows ? 1.125f : 1.0f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), Place(0)->transform());

  touch.DragToWorld(kNowhere + engine::Vector3{0, -2.0f, 0});
  // The plate stack is no serving place, so with the item over it the plate on place 0 must be
  // back at 1.
  touch.DragToWorld(At(kitchen->ingredient_Plate_Chunk.get()));
  EXPECT_FLOAT_EQ(ScaleX(Place(0)), 1.0f) << "off the plates they rest";
  touch.Up();
}

// An item is refused for more than being there already: guacamole does not fit where salsa lies,
// though the two differ. A bowl taco over a hard shell still makes the plate grow, while a second
// hard shell does not.
KITCHEN_CASES(Items, PlateHighlightTest,
              kitchenkit::Cases(HighlightCase{"TacoOnEmptyPlate", Pick::HardTaco, {}, true},
                                HighlightCase{"TacoOnTaco", Pick::HardTaco, {K::kHardShellTacoId}, false},
                                HighlightCase{"BowlOnHardShell", Pick::BowlTaco, {K::kHardShellTacoId}, true},
                                HighlightCase{
                                    "GuacamoleOnSalsa", Pick::Guacamole, {K::kHardShellTacoId, K::kSalsaId}, false},
                                HighlightCase{"CheeseOnTaco", Pick::Cheese, {K::kHardShellTacoId}, true},
                                HighlightCase{"RiceOnRice", Pick::Rice, {K::kMexicanRiceId}, false}),
              [](const auto& param) { return std::string(param.param.what); });

// Bare chips grow to 1.15 under the salsa, a different factor from the 1.125 of a plate. The hand
// must be empty before the second round, which repeats the same drag with only the topping
// changed.
TEST_F(TacoTouchDownTest, AChipsPlateGrowsUnderAToppingUntilItHasOne) {
  Open();
  engine::GameObject* chips = ChipsOn(0);
  DragTo(At(kitchen->ingredient_Salsa_Picker.get()), At(chips));
  EXPECT_FLOAT_EQ(ScaleX(chips), 1.15f);
  touch.DragToWorld(kNowhere + engine::Vector3{0, -2.0f, 0});
  touch.DragToWorld(At(Place(1)));
  EXPECT_FLOAT_EQ(ScaleX(chips), 1.0f);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // Showing the guacamole piece is what gives the chips a topping here. Salsa is then dragged
  // rather than guacamole, so any topping present, not just the same one, must stop the growth.
  Piece(chips, "Guacamole")->SetActive(true);
  DragTo(At(kitchen->ingredient_Salsa_Picker.get()), At(chips));
  EXPECT_FLOAT_EQ(ScaleX(chips), 1.0f);
  touch.Up();
}

// Seats count from 0, so Seat(8) is the ninth place and Seat(9) the tenth. Both guests order 705,
// the dish being dragged, so neither figure stays small for want of a matching order.
TEST_F(TacoTouchDownTest, TheTenthCounterPlaceSharesTheNinthFigure) {
  Open();
  DishOn(0, 705, {K::kHardShellTacoId, K::kGuacamoleId});
  kitchenkit::Guest ninth = Seat(8, {705});
  kitchenkit::Guest tenth = Seat(9, {705});
  // The figures are set four units apart so that a drag onto one is not also over the other.
  ninth.figure->transform()->set_position({-3, 3.5f, 0});
  tenth.figure->transform()->set_position({1, 3.5f, 0});

  // With the dish over the tenth figure, the ninth grows to 1.035 and the tenth keeps 1. Moving on
  // to the ninth must leave it at 1.035, not scale it a second time.
  DragTo(At(Place(0)), At(tenth.figure));
  EXPECT_FLOAT_EQ(ScaleX(ninth.figure), 1.035f) << "Customer10 grows the ninth figure";
  EXPECT_FLOAT_EQ(ScaleX(tenth.figure), 1.0f);
  touch.DragToWorld(At(ninth.figure));
  EXPECT_FLOAT_EQ(ScaleX(ninth.figure), 1.035f);
  touch.DragToWorld(At(kitchen->ingredient_Plate_Chunk.get()));
  EXPECT_FLOAT_EQ(ScaleX(ninth.figure), 1.0f) << "off the customers every figure rests";
  touch.Up();
}

}  // namespace
}  // namespace tacotest
