// The barbecue kitchen's touch down through the router: which grill a raw
// pork chop goes onto, which slot an empty plate takes and with which
// picture, what a press on each supply takes into the hand, the pie tray's
// next piece, the lessons' gates and steps, and the presses that take
// nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/kitchen/bbq/BBQTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"

namespace {

using bbqtouchtest::BBQTouchTest;
namespace bt = bbqtouchtest;

// Plain name for the tests that take no case table; each table-driven suite below derives on its
// own because WithCase ties it to one case type. Catalogue levels, prices and capacities are set
// before Open(), so the set-up runs with them. Flags on slots, grills and lessons are set after
// it, since Open() builds those slots and grills and marks each one unlocked and empty.
class BBQTouchDownTest : public BBQTouchTest {};

// Capacity and locks are separate limits. Open() unlocks all four grills, so in the capacity 2
// cases grills 2 and 3 are kept out by the capacity alone.
struct GrillCase {
  const char* what;
  int capacity;
  std::vector<int> taken;   // grills cooking already
  std::vector<int> locked;  // grills not in use
  int expected;             // the grill that starts; -1 none
};
class RawChopTest : public BBQTouchTest, public kitchenkit::WithCase<GrillCase> {};

const GrillCase kGrillCases[] = {
    {"the first grill", 4, {}, {}, 0},
    {"past the grills in use", 4, {0, 1}, {}, 2},
    {"past a locked grill", 4, {0}, {1}, 2},
    {"every grill busy", 4, {0, 1, 2, 3}, {}, -1},
    {"two grills usable, the first busy", 2, {0}, {}, 1},
    {"two grills usable and busy: grill 2 stays out", 2, {0, 1}, {}, -1},
};

KITCHEN_TEST_P(RawChopTest, ARawChopGoesOntoTheFirstFreeGrillWithinTheCapacity) {
  const GrillCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // The same capacity at all four levels keeps the case independent of which level is read.
  upgrades->Appliance(kStreet, 0, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
  Open();
  // This has to follow Open(), which would otherwise reset the flags to empty and unlocked.
  for (int g : c.taken) Grill(g)->isEmpty = false;
  for (int g : c.locked) Grill(g)->isUnlocked = false;
  sound.Clear();
  // Starts from a value other than the expected 0, so a 0 left by an earlier test cannot pass for
  // this tap's.
  SoundManager::sound_ID = -1;
  TapAt(At(raw));
  for (int g = 0; g < 4; ++g) {
    // Checks all four grills, not just the expected one. With grill 0 taken, grill 1 locked and 2
    // expected, grills 0 and 2 must read as in use while 1 and 3 stay empty, so a chop put on a
    // second grill fails too.
    const bool wasTaken = std::find(c.taken.begin(), c.taken.end(), g) != c.taken.end();
    EXPECT_EQ(Grill(g)->isEmpty, !wasTaken && g != c.expected) << "grill " << g;
  }
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER)) << "the grill sound plays even with no grill free";
  EXPECT_EQ(SoundManager::sound_ID, 0);
  EXPECT_FALSE(kitchen->selectedObject) << "a raw chop goes onto a grill at once, never into the hand";
  // ChopOf(-1) would throw from at(), so the cases with no free grill end here.
  if (c.expected >= 0) {
    EXPECT_TRUE(ChopOf(c.expected)->activeSelf());
    EXPECT_EQ(ChopOf(c.expected)->name(), "PorkChops_Cooking");
    EXPECT_EQ(SpriteNameOf(ChopOf(c.expected)), "rawChopGrill_0");
    // Open() switched the grill's component off, so finding it on shows that the tap started the
    // cooking.
    EXPECT_TRUE(Grill(c.expected)->enabled());
  }
}
KITCHEN_CASES(Grills, RawChopTest, kitchenkit::CasesIn(kGrillCases));

TEST_F(BBQTouchDownTest, TheRawSupplyNameCarriesTheChopsLevel) {
  IngredientRow(0).upgradeLevel = 2;
  Open();
  TapAt(At(raw));
  EXPECT_TRUE(Grill(0)->isEmpty) << "a supply of another level is a touch on nothing";
  // Only the name changes between the two taps; place, collider and level stay the same. The
  // second tap therefore succeeds because the suffix now matches level 2, which also picks picture
  // 2.
  raw->set_name("PorkChopsRaw_2");
  TapAt(At(raw));
  EXPECT_FALSE(Grill(0)->isEmpty);
  EXPECT_EQ(SpriteNameOf(ChopOf(0)), "rawChopGrill_2");
}

// The slots in `taken` are filled in order from 0, so each case pushes the plate one slot further
// and shows the picture switching between right-hand and left-hand sides.
struct PlateCase {
  const char* what;
  int capacity;
  std::vector<int> taken;
  int expected;  // the slot an empty plate is laid on; -1 none
  // Not read when `expected` is -1, because the test returns before comparing pictures.
  const char* picture;
};
class LayPlateTest : public BBQTouchTest, public kitchenkit::WithCase<PlateCase> {};

const PlateCase kPlateCases[] = {
    {"slot 0 faces right", 4, {}, 0, "plate_1"},
    {"slot 1 is a left-hand plate", 4, {0}, 1, "plateLeft_1"},
    {"slot 2 faces right", 4, {0, 1}, 2, "plate_1"},
    {"slot 3 is a left-hand plate", 4, {0, 1, 2}, 3, "plateLeft_1"},
    {"slots beyond the capacity are never used", 2, {0, 1}, -1, ""},
};

KITCHEN_TEST_P(LayPlateTest, AnEmptyPlateGoesOnTheFirstFreeSlotWithItsSidesPicture) {
  const PlateCase& c = GetParam();
  SCOPED_TRACE(c.what);
  upgrades->Appliance(kStreet, 1, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
  // Plates at level 1 instead of the fixture's 0: the picture must end in _1 and the price must be
  // entry 1 of the list, 11. Code that still read level 0 would give 10.
  upgrades->Appliance(kStreet, 2, 1, {1, 1, 1, 1}, 0, {10, 11, 12, 13});
  Open();
  for (int s : c.taken) kitchen->slab[static_cast<size_t>(s)]->GetComponent<PlateDetails>()->isEmpty = false;
  sound.Clear();
  TapAt(At(plateStack));
  EXPECT_EQ(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK), c.expected >= 0) << "no free slot: not even a sound";
  // Slot(-1) would throw, and with no plate laid there is nothing more to compare.
  if (c.expected < 0) return;
  engine::GameObject* item = ItemOf(Slot(c.expected));
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(SpriteNameOf(item), c.picture);
  EXPECT_TRUE(FoodOn(Slot(c.expected))->canPutIngredients);
  EXPECT_EQ(FoodOn(Slot(c.expected))->productPrice, 11) << "the bare plate's price at the plates' level";
}
KITCHEN_CASES(Plates, LayPlateTest, kitchenkit::CasesIn(kPlateCases));

TEST_F(BBQTouchDownTest, InSuperChefModeThePlatePictureReadsLevelThreeButItsPriceTheLevelBought) {
  upgrades->Appliance(kStreet, 2, 1, {1, 1, 1, 1}, 0, {10, 11, 12, 13});
  Open();
  // Raised only after Open(), so the set-up runs in ordinary mode and the tap alone sees the super
  // chef flag. The two reads then part: the picture uses level 3, while the price stays at level
  // 1, which is 11 and not 13.
  Global::isSuperChefGameMode = true;
  TapAt(At(plateStack));
  EXPECT_EQ(SpriteNameOf(ItemOf(Slot(0))), "plate_3");
  EXPECT_EQ(FoodOn(Slot(0))->productPrice, 11);
}

// What a press on each supply puts in the hand.
struct TakeCase {
  const char* what;
  const char* touched;
  // Most copies keep the "(Clone)" ending, but the root beer is held under its plain name, so the
  // name alone does not tell a copy from its supply. The test compares the pointers as well.
  const char* heldName;
  // One flag stands for three results: when true, itemSelected must be the touched supply itself;
  // when false, it must be null.
  bool sourceHeld;  // itemSelected, isItemSelected and canMatchWithCustomers
  SoundState sound;
  // Left at -1, the check asks whether `sound` was heard; at 0 or above it counts plays of that
  // clip slot instead, as the root beer does with 81.
  int slot = -1;  // the clip the street plays for `sound`, when it is not the usual one
};
class TakeTest : public BBQTouchTest, public kitchenkit::WithCase<TakeCase> {};

const TakeCase kTakeCases[] = {
    {"hush puppies", "HushPuppies_0", "HushPuppies_0(Clone)", false, SoundState::SFX_PICK1},
    {"baked beans", "BakedBeans_0", "BakedBeans_0(Clone)", false, SoundState::SFX_ASIAN_ADD_ON},
    {"grilled corn", "GrilledCorn_0", "GrilledCorn_0(Clone)", false, SoundState::SFX_ASIAN_ADD_ON},
    {"grilled zucchini", "GrilledZucchini_0", "GrilledZucchini_0(Clone)", false, SoundState::SFX_ASIAN_ADD_ON},
    {"mashed potato", "MashedPotato_0", "MashedPotato_0(Clone)", false, SoundState::SFX_ASIAN_ADD_ON},
    {"bread", "Bread_0", "Bread_0(Clone)", false, SoundState::SFX_ASIAN_ADD_ON},
    {"cotton candy", "CottonCandy_0", "CottonCandy_0(Clone)", true, SoundState::SFX_ASIAN_ADD_ON},
    {"a mug", "Mug_0", "Mug_0(Clone)", true, SoundState::SFX_MUG_PICK},
    {"a cap", "Cap_0", "Cap_0(Clone)", true, SoundState::SFX_ASIAN_ADD_ON},
    {"the root beer", "Main Beverage", "Main Beverage", true, SoundState::SFX_MAIN_BEVERAGE_SELECT, 81},
};

KITCHEN_TEST_P(TakeTest, APressOnASupplyTakesItsCopyIntoTheHand) {
  const TakeCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Open();
  engine::GameObject* touched = Named(c.touched);
  ASSERT_NE(touched, nullptr);
  sound.Clear();
  // The finger stays down, so the copy is still in the hand for the checks below.
  touch.DownWorld(At(touched));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, touched) << "a copy is held, the supply stays";
  EXPECT_EQ(held->name(), c.heldName);
  EXPECT_EQ(kitchen->isItemSelected, c.sourceHeld);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.sourceHeld) << "a side dish is never offered to a customer";
  EXPECT_EQ(kitchen->itemSelected.get(), c.sourceHeld ? touched : nullptr);
  EXPECT_TRUE(c.slot >= 0 ? sound.CountSlot(c.slot) > 0 : sound.Heard(c.sound));
  EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 20);
  EXPECT_EQ(kitchen->destinationPos.x, At(held).x) << "a fly-back returns it where it was held";
  EXPECT_TRUE(kitchen->wrongDelivery);
}
KITCHEN_CASES(Supplies, TakeTest, kitchenkit::CasesIn(kTakeCases));

TEST_F(BBQTouchDownTest, TheRootBeerIsCarriedAsItsDeliveryPictureWithItsMachineDimmed) {
  // Ingredient row 4 sets the root beer's level, which is where the 2 in the delivery picture
  // comes from.
  IngredientRow(4).upgradeLevel = 2;
  Open();
  touch.DownWorld(At(glass));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(SpriteNameOf(held), "rootBeerDelivery_2");
  // Only the renderer goes off; the glass object itself is not what is carried.
  EXPECT_FALSE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
  // The fixture builds the machine's children in the order glass, Drop, Foam, Shadow. Those at
  // index 2 and 3 are hidden and Drop at index 1 stays, so a change to that order would change
  // which parts vanish.
  EXPECT_FALSE(Named("Foam")->activeSelf()) << "the machine's third child hides";
  EXPECT_FALSE(Named("Shadow")->activeSelf());
  EXPECT_TRUE(Named("Drop")->activeSelf());
}

TEST_F(BBQTouchDownTest, AFinishedPlateIsTakenAsItsCopyWithTheStationDimmed) {
  Open();
  sound.Clear();
  touch.DownWorld(At(macPlate));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "MacNCheesePlate");
  EXPECT_EQ(kitchen->itemSelected.get(), macPlate);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(macPlate->GetComponent<engine::SpriteRenderer>()->enabled());
  // The parent is the holder under the plate; it has a picture of its own, which must go dark
  // together with the plate's.
  EXPECT_FALSE(macPlate->transform()->parent()->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
  // The side sits at 21, above the 20 that the take test expects of a held copy, so it is drawn in
  // front of the food.
  EXPECT_EQ(held->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 21);
}

TEST_F(BBQTouchDownTest, APressOnAFinishedPlateWhileHoldingPlaysItsSoundAndTakesNothing) {
  Open();
  touch.DownWorld(At(Named("Bread_0")));
  // Brings the pointer over the finished plate with the bread still held, so that the direct call
  // below lands on the plate without a release first.
  touch.DragToWorld(At(macPlate));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  sound.Clear();
  kitchen->OnMouseDownCustom();  // a second finger's press, the bread still in the hand
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
  EXPECT_EQ(kitchen->selectedObject.get(), held);
  // A take would have switched this renderer off, so it shows that the press stopped after the
  // sound.
  EXPECT_TRUE(macPlate->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(BBQTouchDownTest, ACookedChopIsHeldItselfAtTheFingerAndItsGrillKnows) {
  Open();
  engine::GameObject* chop = CookedOn(1);
  // Read before the press, because the press moves the chop; itemPos must hold this old place, not
  // the one at the finger.
  const engine::Vector3 was = At(chop);
  // Pressing off centre makes the move measurable. A press at the exact middle would leave x
  // unchanged whether the chop moved or not.
  touch.DownWorld(At(chop) + engine::Vector3{0.2f, 0.1f, 0});
  EXPECT_EQ(kitchen->selectedObject.get(), chop);
  EXPECT_TRUE(Grill(1)->isIngredientInHand);
  EXPECT_EQ(kitchen->itemPos.x, was.x);
  EXPECT_NEAR(At(chop).x, was.x + 0.2f, 1e-3f) << "a cooked chop goes to the finger";
}

TEST_F(BBQTouchDownTest, ABurntChopStaysOnItsGrillUntilDragged) {
  Open();
  // The fixture marks a burnt chop by its name and by an ingredient ID of -1. It is held and
  // flagged on its grill like a cooked one; the difference is that the press does not move it.
  engine::GameObject* chop = CookedOn(2, /*burnt=*/true);
  const engine::Vector3 was = At(chop);
  touch.DownWorld(At(chop) + engine::Vector3{0.2f, 0.1f, 0});
  EXPECT_EQ(kitchen->selectedObject.get(), chop);
  EXPECT_TRUE(Grill(2)->isIngredientInHand);
  EXPECT_NEAR(At(chop).x, was.x, 1e-3f);
}

// The piece taken is pieces minus stock, never below 0: 5 pieces with 2 in stock give 3, 8 with 1
// give 7, and 5 with 7 would give -2 but take 0.
struct PieCase {
  int pieces;
  int stock;
  int taken;
};
class PiePieceTest : public BBQTouchTest, public kitchenkit::WithCase<PieCase> {};

KITCHEN_TEST_P(PiePieceTest, ThePiePieceTakenIsTheTraysNextByItsStock) {
  const PieCase& c = GetParam();
  Open();
  engine::GameObject* tray = PieTray(c.pieces, c.stock);
  // The tray's first frame runs before the shadows are set by hand, so whatever it does to them is
  // overwritten.
  Step();
  for (int i = 0; i < c.pieces; ++i) pie->shadowObj[static_cast<size_t>(i)]->SetActive(i == c.taken);
  touch.DownWorld(At(tray));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "SpecialItem2");
  // The child index equals the piece index because the fixture adds only the pieces under the
  // tray; the shadows are separate objects.
  EXPECT_EQ(kitchen->itemSelected.get(), tray->transform()->GetChild(c.taken)->gameObject());
  EXPECT_EQ(SpriteNameOf(held), "pieDelivery_0");
  EXPECT_FALSE(ShadowShown(c.taken));
  // The last piece has no next shadow: with 8 pieces and piece 7 taken, index 8 would be out of
  // range.
  if (c.taken + 1 < c.pieces) {
    EXPECT_TRUE(ShadowShown(c.taken + 1));
  }
  EXPECT_EQ(Global::BBQKeyLimePieCount(), c.stock) << "taking uses up nothing";
}
KITCHEN_CASES(Pieces, PiePieceTest,
              kitchenkit::Cases(PieCase{5, 2, 3}, PieCase{5, 5, 0}, PieCase{5, 7, 0}, PieCase{8, 1, 7}));

TEST_F(BBQTouchDownTest, AnEmptyPieTrayGivesNothing) {
  Open();
  // Four pieces and no stock would point at index 4, one past the last piece, so nothing may be
  // taken.
  engine::GameObject* tray = PieTray(4, 0);
  touch.DownWorld(At(tray));
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BBQTouchDownTest, AFoodIsTakenOffItsPlateSlotButNeverOffAFinishedPlatesHolder) {
  Open();
  PlateOn(0, {bt::kPorkChop, bt::kBread});
  sound.Clear();
  touch.DownWorld(At(Slot(0)));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Item(Clone)");
  EXPECT_EQ(kitchen->itemSelected.get(), ItemOf(Slot(0)));
  EXPECT_FALSE(ItemOf(Slot(0))->activeSelf()) << "the food shows only in the hand";
  EXPECT_FALSE(Slot(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
  // The pork chop at 23 is drawn over the bread at 22, which keeps the layers in order while the
  // food is carried.
  EXPECT_EQ(held->transform()->Find("PorkChops")->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
            23);
  EXPECT_EQ(held->transform()->Find("Bread")->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 22);
  touch.Up();
  // The food must be out of the hand before the next part, or the check for an empty hand would
  // fail on this first take.
  ASSERT_TRUE(RunUntilHandEmpty());

  // The holder of a finished plate is a plate too, of the kind no slot is.
  kitchen->SelectItemFromSlab(macPlate->transform());
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BBQTouchDownTest, AnEmptySlotGivesNothingButItsSound) {
  Open();
  sound.Clear();
  touch.DownWorld(At(Slot(1)));
  EXPECT_FALSE(kitchen->selectedObject);
  // This sound does not depend on a take, unlike the plate stack's, which stays silent when no
  // slot is free.
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ASIAN_PLATE_PICK));
}

// The lessons: a row acts only at its own step, and moves the lesson on.
TEST_F(BBQTouchDownTest, ARawTapInTheChopLessonAdvancesWithoutNotingTheStepToComeBackTo) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnPorkChop;
  // Set to a step other than the current one, so the last check can tell that the tap left it
  // alone.
  onBoarding->previous = InGameBoardingIDs::timeToBBQ;
  touch.DownWorld(At(raw));
  EXPECT_FALSE(Grill(0)->isEmpty);
  // Stops the test here if no step was shown, since back() needs at least one element.
  ASSERT_FALSE(onBoarding->displayed.empty());
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::porkChopCooking);
  EXPECT_EQ(onBoarding->previous, InGameBoardingIDs::timeToBBQ);
}

TEST_F(BBQTouchDownTest, ARawTapDuringAnotherLessonStepDoesNothingNotEvenTheSound) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnOven;
  sound.Clear();
  TapAt(At(raw));
  EXPECT_TRUE(Grill(0)->isEmpty);
  // The grill sound plays even when every grill is busy, so silence here means the lesson's gate
  // comes before the sound as well as before the search for a grill.
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MEX_COSTER));
}

TEST_F(BBQTouchDownTest, APlateLaidInThePlateLessonNotesTheStepToComeBackTo) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnPlate;
  touch.DownWorld(At(plateStack));
  EXPECT_TRUE(ItemOf(Slot(0))->activeSelf());
  // Unlike the raw chop's tap, this one records the current step before moving on.
  EXPECT_EQ(onBoarding->previous, InGameBoardingIDs::tapOnPlate);
  ASSERT_FALSE(onBoarding->displayed.empty());
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::dragPorkChopOnPlate);
}

TEST_F(BBQTouchDownTest, DuringALessonTheOtherSidesAndTheMerchandiseStayPut) {
  Open();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnMashPotato;
  for (const char* name : {"HushPuppies_0", "Mug_0", "Bread_0"}) {
    touch.DownWorld(At(Named(name)));
    EXPECT_FALSE(kitchen->selectedObject) << name;
    // Ends each refused press so that the next name gets a fresh one.
    touch.Up();
  }
  touch.DownWorld(At(Named("MashedPotato_0")));
  EXPECT_TRUE(kitchen->selectedObject) << "the lesson's own side";
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::dragMashPotatoToPlate);
}

TEST_F(BBQTouchDownTest, WithTouchModeNoneOnlyTheStationsAct) {
  Open();
  // Set after Open(), so only the touches see it. The raw chop still goes onto its grill, while
  // the bread and the plate stack no longer respond.
  kitchen->inputType = InputType::None;
  TapAt(At(raw));
  EXPECT_FALSE(Grill(0)->isEmpty);
  touch.DownWorld(At(Named("Bread_0")));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
  TapAt(At(plateStack));
  EXPECT_FALSE(ItemOf(Slot(0))->activeSelf());
}

TEST_F(BBQTouchDownTest, BeforeTheLevelRunsATouchStopsBeforeEveryRow) {
  Open();
  // This flag is static; the fixture's SetUp() turns it on again before the next test.
  GameManager::canGoInside = false;
  TapAt(At(raw));
  EXPECT_TRUE(Grill(0)->isEmpty);
  touch.DownWorld(At(Named("Bread_0")));
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BBQTouchDownTest, ATapOnTheOvenAsksForItsStartAndMovesTheLessonOn) {
  Open();
  engine::GameObject* oven;
  {
    // The scope ends before the press, just as BuildKitchen() ends its own before Open() runs the
    // first frame.
    engine::ConstructionScope scope;
    oven = scene.Touchable("Mac n cheese oven", {-3, 0.8f, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
  }
  Global::set_isAutoOvenEnabledForBBQ(true);
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnOven;
  // Set apart from the oven's own step, so an unwanted write of tapOnOven by the tap would show.
  onBoarding->previous = InGameBoardingIDs::macNCheeseOvenReady;
  touch.DownWorld(At(oven));
  EXPECT_TRUE(BBQKitchenManager::startMacNCheeseOven) << "with the auto oven on the request starts nothing";
  EXPECT_EQ(onBoarding->previous, InGameBoardingIDs::macNCheeseOvenReady) << "the oven's step is not come back to";
  ASSERT_FALSE(onBoarding->displayed.empty());
  EXPECT_EQ(onBoarding->displayed.back(), InGameBoardingIDs::waitForMacNCheeseCooking);
}

}  // namespace
