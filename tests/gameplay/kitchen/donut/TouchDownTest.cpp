// The donut kitchen's touch down through the router: which presses a
// lesson step lets through, the stations a press works (the cutters, the
// pans, the plate stack, the hot chocolate machine and the hole fryer), the
// items a press takes into the hand and how, the plate pick, and the
// counter coins.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "gameplay/kitchen/donut/DonutTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;

// Every test here starts from a kitchen that Open() has already set up, so a test that needs other
// settings (input type, upgrade level, game mode) changes them in its own body, after the opening
// and before its presses.
class DonutTouchDownTest : public DonutTouchTest {
 protected:
  void SetUp() override {
    DonutTouchTest::SetUp();
    Open();
  }
  // Counts over all the cutters, including those not in use. A result of 2 with two cutters in use
  // therefore also proves that the remaining ones stayed without dough.
  int RawBattersShown() const {
    int shown = 0;
    for (const auto& raw : kitchen->donutCutterBatterRaw) shown += Shown(raw) ? 1 : 0;
    return shown;
  }
};

// --- Presses and the lesson gate --------------------------------------------------------------

struct GateCase {
  const char* what;
  // A function and not a pointer, because the case table is built before any fixture exists. The
  // test body calls it once the kitchen is open, so it may also prepare the scene before it
  // returns the object to press.
  std::function<engine::GameObject*(DonutTouchTest&)> target;
  std::optional<InGameBoardingIDs> step;  // the lesson step playing, if any
  // Copied to Global::levelNumber before the press. It decides the outcome at the sprinkles step:
  // a scoop is taken at level 1 and refused at level 2.
  int level;
  bool taken;  // something is in the hand after the press
};

class PressGateTest : public DonutTouchDownTest, public kitchenkit::WithCase<GateCase> {};

// Presses one object and looks at the hand while the finger is still down. The release comes after
// the check, so the result speaks for the press alone and not for what a drop does.
KITCHEN_TEST_P(PressGateTest, ALessonStepLetsThroughOnlyThePressesItAllows) {
  const GateCase& c = GetParam();
  Global::levelNumber = c.level;
  // Laid for every case, whether it presses the plate or not, so that the plate rows find a dish
  // at place 1. It has to come before the target function is called and before the lesson starts.
  PlateWith(1, {K::kDonutBatterId}, 973);
  engine::GameObject* target = c.target(*this);
  // Without a step no lesson is started, which is what the rows with std::nullopt rely on. The
  // target is fetched first, so preparing it happens outside the lesson.
  if (c.step) Lesson(*c.step);
  touch.DownWorld(At(target));
  EXPECT_EQ(Held() != nullptr, c.taken);
  touch.Up();
}

using T = DonutTouchTest;
// These small wrappers fix the index or the member, because GateCase::target takes a function of
// the fixture alone.
engine::GameObject* Kept(T& t) { return t.KeptDonut(0); }
engine::GameObject* Holes(T& t) { return t.ReadyHoles(0); }
engine::GameObject* Tray(T& t) { return t.cheesecake->gameObject(); }
// Returns the place and not the dish on it. It depends on the test body having laid a plate at
// place 1 beforehand.
engine::GameObject* FullPlate(T& t) { return t.Place(1); }

constexpr auto kSprinklesLesson = InGameBoardingIDs::donutDragSprinkles;
constexpr auto kServeLesson = InGameBoardingIDs::donutServeToCustomer;
constexpr auto kBatterLesson = InGameBoardingIDs::donutTapOnDonutBatter;

// The rows work in contrasts. The marshmallow scoop passes at the sprinkles step of level 1, so
// the step does not insist on its own topping, while the same step at level 2 refuses even the
// sprinkles. Cooked, burnt and kept donuts and the donut holes pass at steps that do not name
// them; mugs, smoothies and cheesecake pass at none of the steps tried. The last argument turns
// `what` into the test's name, so it must be unique and made of letters, digits or underscores.
KITCHEN_CASES(Presses, PressGateTest,
              kitchenkit::Cases(GateCase{"ScoopWithoutLesson", &Sprinkles, std::nullopt, 20, true},
                                GateCase{"ScoopAtTheSprinklesStepOfLevel1", &Marshmallow, kSprinklesLesson, 1, true},
                                GateCase{"ScoopAtTheSprinklesStepOfAnotherLevel", &Sprinkles, kSprinklesLesson, 2,
                                         false},
                                GateCase{"ScoopAtAnotherStep", &Sprinkles, kServeLesson, 1, false},
                                GateCase{"CookedDonutDuringAnyStep", &Cooked, kBatterLesson, 1, true},
                                GateCase{"BurntDonutDuringAnyStep", &Burnt, kBatterLesson, 1, true},
                                GateCase{"KeptDonutDuringAnyStep", &Kept, kServeLesson, 1, true},
                                GateCase{"DonutHolesDuringAnyStep", &Holes, kBatterLesson, 1, true},
                                GateCase{"MugWithoutLesson", &Mug0, std::nullopt, 20, true},
                                GateCase{"MugDuringAStep", &Mug0, kSprinklesLesson, 1, false},
                                GateCase{"SmoothieDuringAStep", &Smoothie, kSprinklesLesson, 1, false},
                                GateCase{"CheesecakeDuringAStep", &Tray, kSprinklesLesson, 1, false},
                                GateCase{"PlateAtTheServeStep", &FullPlate, kServeLesson, 1, true},
                                GateCase{"PlateAtAnotherStep", &FullPlate, kSprinklesLesson, 1, false}),
              [](const auto& param) { return std::string(param.param.what); });

struct StepCase {
  const char* what;
  std::function<engine::GameObject*(DonutTouchTest&)> target;
  InGameBoardingIDs step;
  // The full list of steps hidden by the tap, in order. It is compared as a whole, so one extra or
  // missing step fails the case.
  std::vector<InGameBoardingIDs> hidden;
  // The step that must be current afterwards. Left empty, the case checks just what was hidden and
  // says nothing about what follows.
  std::optional<InGameBoardingIDs> shown;
};

class StationStepTest : public DonutTouchDownTest, public kitchenkit::WithCase<StepCase> {};

// Each station tap of the first lessons works at its own step and moves the
// lesson on; at any other step it is refused and the lesson stays.
KITCHEN_TEST_P(StationStepTest, AStationTapWorksAtItsStepAndMovesTheLessonOn) {
  const StepCase& c = GetParam();
  // Fetched once for both taps. Whatever the target function prepares, such as the dough in cutter
  // 0, has to survive the refused tap so that the second tap can still work.
  engine::GameObject* target = c.target(*this);
  // The serve step serves as the wrong step for every row, since no row has it as its own. A new
  // row for that step would need another one here.
  Lesson(InGameBoardingIDs::donutServeToCustomer);
  TapAt(At(target));
  EXPECT_TRUE(onBoarding->hidden.empty()) << "refused at another step";
  EXPECT_EQ(onBoarding->current, InGameBoardingIDs::donutServeToCustomer);

  Lesson(c.step);
  TapAt(At(target));
  // The target and the point are those of the refused tap. The change of step is what makes the
  // difference, and since the list must match exactly, the first tap may not have left an entry in
  // it.
  EXPECT_EQ(onBoarding->hidden, c.hidden);
  if (c.shown) {
    EXPECT_EQ(onBoarding->current, *c.shown);
  }
}

engine::GameObject* BatterBowl(T& t) { return T::Bowl(t.kitchen->donutBatterChunk); }
// Shows the dough in cutter 0 before handing the cutter over; an empty one would have nothing to
// drop into a pan and the lesson step would have nothing to react to.
engine::GameObject* Cutter0(T& t) {
  t.kitchen->donutCutterBatterRaw[0]->SetActive(true);
  return t.kitchen->donutCutterObj[0].get();
}
engine::GameObject* PlateStack(T& t) { return T::Bowl(t.kitchen->plateChunk); }
engine::GameObject* ChocolateMachine(T& t) {
  // The name is given before the tap, spelled exactly as the test needs it. Changing the spelling
  // here alone would change the name the kitchen sees.
  t.kitchen->deepFryer->set_name("HotChocolateDispener");
  return t.kitchen->deepFryer.get();
}
engine::GameObject* HolesFryer(T& t) { return t.HolesFryerSwitch(); }

// The first two rows form a chain: the batter tap hides donutTapOnDonutBatter and shows
// donutTapOnDonutShaper, which is the very step the cutter row starts from. The chocolate machine
// and the hole fryer give no following step, so for them the check of the current step is skipped.
KITCHEN_CASES(Steps, StationStepTest,
              kitchenkit::Cases(StepCase{"Batter",
                                         &BatterBowl,
                                         InGameBoardingIDs::donutTapOnDonutBatter,
                                         {InGameBoardingIDs::donutTapOnDonutBatter},
                                         InGameBoardingIDs::donutTapOnDonutShaper},
                                StepCase{"Cutter",
                                         &Cutter0,
                                         InGameBoardingIDs::donutTapOnDonutShaper,
                                         {InGameBoardingIDs::donutTapOnDonutShaper},
                                         InGameBoardingIDs::donutWaitTillDonutCooks},
                                StepCase{"PlateStack",
                                         &PlateStack,
                                         InGameBoardingIDs::donutTapOnPlate,
                                         {InGameBoardingIDs::donutTapOnPlate},
                                         InGameBoardingIDs::donutDragDonutToPlate},
                                StepCase{"HotChocolateMachine",
                                         &ChocolateMachine,
                                         InGameBoardingIDs::donutTapOnHotChocolateMachine,
                                         {InGameBoardingIDs::donutTapOnHotChocolateMachine},
                                         std::nullopt},
                                StepCase{"DonutHoleFryer",
                                         &HolesFryer,
                                         InGameBoardingIDs::donutTapOnDonutHolesMachine,
                                         {InGameBoardingIDs::donutTapOnDonutHolesMachine},
                                         std::nullopt}),
              [](const auto& param) { return std::string(param.param.what); });

// A tap-to-continue step ends at any press that hits something, before the
// press is judged: the press then works as without a lesson.
TEST_F(DonutTouchDownTest, APressFirstEndsATapToContinueStepAndThenWorks) {
  // The order is what this test pins down. A mug pressed during the sprinkles step is refused
  // (MugDuringAStep), so if the press were judged before the step ended, the hand could stay empty
  // here too.
  Lesson(InGameBoardingIDs::donutCanAddMarshmallow);
  touch.DownWorld(At(ReadyMug(0)));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_EQ(onBoarding->hidden, std::vector<InGameBoardingIDs>{InGameBoardingIDs::donutCanAddMarshmallow});
  EXPECT_NE(Held(), nullptr) << "the mug is taken";
  touch.Up();
}

// The hot chocolate step names a drag from the mug: a press on the mug takes
// it while the step stays; the drop ends the step.
TEST_F(DonutTouchDownTest, TheHotChocolateStepLetsTheMugBeTakenAndStays) {
  Lesson(InGameBoardingIDs::donutCanAddHotChocolate);
  touch.DownWorld(At(ReadyMug(0)));
  // Unlike the tap-to-continue step above, this one must outlive the press: still playing, nothing
  // hidden, and yet the mug is in the hand.
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->hidden.empty());
  EXPECT_NE(Held(), nullptr) << "the mug is taken";
  touch.Up();
}

// A press on a customer while a finished item is still marked as held (its
// copy gone) offers that item; not served, it shows again.
TEST_F(DonutTouchDownTest, ACustomerPressedWhileAnItemIsMarkedHeldIsOfferedIt) {
  kitchenkit::Guest g = Order(0, {K::kSmoothieId});
  engine::GameObject* glass = FilledSmoothie(0);
  // The glass is hidden and the three fields below are set by hand to imitate the state a pick
  // leaves behind, but with no copy in the hand. Setting only some of them would describe a state
  // that a pick does not produce.
  glass->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = glass;
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(g.figure));
  // A callout that can no longer be found is the sign that the order was served. The two flags
  // after it must be down, or the next press could offer the item again.
  EXPECT_EQ(CalloutFor(g, K::kSmoothieId), nullptr) << "served";
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->matched);

  // The second guest wants donut holes while a smoothie is marked as held, so the offer cannot
  // match. The held state is built again from a fresh glass because the first offer has used up
  // the earlier one.
  kitchenkit::Guest other = Order(1, {K::kDonutHolesId});
  engine::GameObject* second = FilledSmoothie(1);
  second->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = second;
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(other.figure));
  EXPECT_NE(CalloutFor(other, K::kDonutHolesId), nullptr);
  EXPECT_TRUE(SpriteOn(second)) << "not served: it shows again";
  // Both the flag and the reference must be cleared after a failed offer, or the glass would still
  // count as held although it is back on show.
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- The donut maker ---------------------------------------------------------------------------

TEST_F(DonutTouchDownTest, TheBatterFillsEveryCutterInUseAndACutterDropsItsDoughIntoTheFirstFreePan) {
  ApplianceRow(K::kDonutCutterEntry).upgradeLevel = 1;  // cutters 0 and 1
  TapAt(At(Bowl(kitchen->donutBatterChunk)));
  EXPECT_EQ(RawBattersShown(), 2);
  // The recorder is not cleared between the two taps, so the counts add up: two cutters give 2,
  // and the second tap brings the total to 4 although no dough is added.
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2), 2) << "one pick per cutter";
  TapAt(At(Bowl(kitchen->donutBatterChunk)));
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2), 4) << "a full cutter sounds too";
  EXPECT_EQ(RawBattersShown(), 2);

  // Marking pan 0 as busy forces the dough past it. With two pans in use, pan 1 is then the one
  // place left.
  PanDetails(0)->isEmpty = false;  // the first pan is busy
  TapAt(At(kitchen->donutCutterObj[0].get()));
  EXPECT_FALSE(Shown(kitchen->donutCutterBatterRaw[0])) << "the first full cutter gives its dough";
  EXPECT_TRUE(Shown(kitchen->donutCutterBatterRaw[1]));
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  EXPECT_TRUE(PanDetails(1)->enabled());
  EXPECT_TRUE(Shown(PanDonut(1)));
  EXPECT_EQ(PanDonut(1)->name(), "Donut_BatterCooking");
  EXPECT_EQ(SoundManager::sound_ID, 3);

  // Every pan in use busy: the sounds play, no dough moves.
  sound.Clear();
  // By now cutter 0 is empty, pan 0 is marked busy and pan 1 holds the dough just dropped. The
  // dough in cutter 1 must therefore stay where it is and not slip into pan 2.
  TapAt(At(kitchen->donutCutterObj[0].get()));
  EXPECT_TRUE(Shown(kitchen->donutCutterBatterRaw[1]));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));
  EXPECT_FALSE(Shown(PanDonut(2))) << "the third pan is not in use";
}

TEST_F(DonutTouchDownTest, WithInputNoneOnlyTheCuttersAndTheCoinsAnswer) {
  kitchen->inputType = InputType::None;
  kitchen->donutCutterBatterRaw[0]->SetActive(true);
  TapAt(At(kitchen->donutCutterObj[0].get()));
  EXPECT_TRUE(Shown(PanDonut(0))) << "a cutter still fills a pan";
  // The three taps that follow each aim at something that would normally answer: a dish, a cooked
  // donut and the batter bowl. One check of the hand afterwards covers them together.
  PlateWith(0, {K::kDonutBatterId}, 973);
  TapAt(At(Place(0)));
  TapAt(At(CookedDonut(1)));
  TapAt(At(Bowl(kitchen->donutBatterChunk)));
  EXPECT_FALSE(Held());
  // Zero proves two things: cutter 0 gave its dough away in the first tap, and the tap on the
  // batter bowl filled no cutter.
  EXPECT_EQ(RawBattersShown(), 0);
}

// --- Plates ----------------------------------------------------------------------------------

TEST_F(DonutTouchDownTest, ThePlateStackOfTheCurrentLevelSetsOutAPlateOnTheFirstFreePlace) {
  // Place 0 is taken without a plate being laid, so the first free place is 1 and the checks below
  // look there.
  Place(0)->GetComponent<PlateDetails>()->isEmpty = false;
  // A stack whose name carries another level does nothing.
  kitchen->plateChunk[0].obj[0]->set_name("PlateChunk_1");
  TapAt(At(Bowl(kitchen->plateChunk)));
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  kitchen->plateChunk[0].obj[0]->set_name("PlateChunk_0");
  TapAt(At(Bowl(kitchen->plateChunk)));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 1) << "an empty plate's price";
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "PlateChunkScene");
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  // Both places in use taken: the third is not in use.
  sound.Clear();
  TapAt(At(Bowl(kitchen->plateChunk)));
  // Place 0 was taken by the setup and place 1 by the plate just set out. Place 2 is empty but
  // must be left alone, and the stack stays silent, unlike the cutters, which sound even when
  // nothing moves.
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
}

TEST_F(DonutTouchDownTest, APlateWithADishGivesACopyDrawnWithItsLayersAndAnEmptyPlaceNothing) {
  // A place without a plate: its dish draws nothing.
  PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  touch.DownWorld(At(Place(0)));
  EXPECT_FALSE(Held()) << "an empty place";
  touch.Up();

  PlateWith(1, {K::kDonutBatterId, K::kSprinklesId, K::kMarshmallowId}, 976);
  touch.DownWorld(At(Place(1)));
  engine::GameObject* copy = Held();
  ASSERT_NE(copy, nullptr);
  // Two objects are in play during a carry: Held() is the copy that moves, while itemSelected
  // keeps pointing at the dish on the counter, which is needed to show it again or clear it later.
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(1));
  EXPECT_FALSE(Shown(PlateItem(1))) << "the dish hides while its copy is carried";
  EXPECT_FALSE(SpriteOn(Place(1)));
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
  // The layers keep their stacking order in the hand: plate 18, donut 19, sprinkles 20,
  // marshmallow 21. Two equal numbers would leave it open which one is drawn on top.
  EXPECT_EQ(SortOrder(copy), 18);
  EXPECT_EQ(SortOrder(copy->transform()->Find("Sprinkles")->gameObject()), 20);
  EXPECT_EQ(SortOrder(copy->transform()->Find("Donut")->gameObject()), 19);
  EXPECT_EQ(SortOrder(copy->transform()->Find("Marshmallow")->gameObject()), 21);
  // The target position must equal the copy's own position right after the press, so that the copy
  // does not set off towards some older point. Depth is not compared.
  const engine::Vector3 at = copy->transform()->position();
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, at.x);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, at.y);
  touch.Up();
}

// --- Items taken ------------------------------------------------------------------------------

TEST_F(DonutTouchDownTest, ACookedDonutIsTakenItselfFromItsPanOrLargerFromTheFridge) {
  engine::GameObject* donut = CookedDonut(0);
  // Read before the press, because the donut itself goes into the hand and its position may change
  // from then on.
  const engine::Vector3 home = At(donut);
  touch.DownWorld(home);
  EXPECT_EQ(Held(), donut);
  EXPECT_TRUE(PanDetails(0)->isIngredientInHand);
  EXPECT_EQ(kitchen->itemPos, home);
  EXPECT_EQ(kitchen->prevSortingorder, 7);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_OVEN_LID_OPEN));
  touch.Up();
  // The hand must be empty before the next pick, or the checks below would still see the first
  // donut. The same wait separates the picks in the other tests, and ASSERT stops the test if it
  // fails.
  ASSERT_TRUE(RunUntilHandEmpty());

  engine::GameObject* kept = KeptDonut(1);
  // Created after the kept donut and under the same place, which makes it the second child.
  // Creating it first would swap the two.
  engine::GameObject* marker = scene.Object("Marker", At(Storage(1)), Storage(1));
  // The resting size is taken before the press enlarges the donut. With a rest of 1.0, the hand
  // would show 1.3 while kitchen->scaleX stays at 1.0.
  const float rest = ScaleX(kept);
  // The first half already played SFX_PICK2, so without clearing, the later check for it would
  // pass on the old sound.
  sound.Clear();
  touch.DownWorld(At(kept));
  EXPECT_EQ(Held(), kept);
  EXPECT_NEAR(ScaleX(kept), rest * 1.3f, 1e-5f);
  EXPECT_NEAR(kitchen->scaleX, rest, 1e-5f) << "letting go gives back its own size";
  EXPECT_FALSE(Shown(marker)) << "the place's second child hides";
  EXPECT_TRUE(Shown(kitchen->donutFridgeObjs[0].openLid));
  EXPECT_FALSE(Shown(kitchen->donutFridgeObjs[0].closeLid));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_OVEN_LID_OPEN));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  touch.Up();
}

TEST_F(DonutTouchDownTest, AScoopOrAMugIsTakenAsACopyOfWhatTheStationHolds) {
  touch.DownWorld(At(Bowl(kitchen->sprinklesChunk)));
  engine::GameObject* scoop = Held();
  ASSERT_NE(scoop, nullptr);
  EXPECT_NE(scoop, kitchen->sprinklesChunk[0].obj[1].get());
  // The name only has to contain the picker's name, so a copy may carry something extra in it. The
  // trailing 0 is the level of the bowl; in super chef mode the same check expects a 3.
  EXPECT_NE(scoop->name().find("SprinklePicker_0"), std::string::npos);
  EXPECT_EQ(scoop->GetComponent<IngredientDetails>()->ID, K::kSprinklesId);
  EXPECT_FALSE(kitchen->isItemSelected) << "a scoop has no source to hide";
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  engine::GameObject* cup = ReadyMug(2);
  sound.Clear();
  touch.DownWorld(At(cup));
  ASSERT_NE(Held(), nullptr);
  EXPECT_NE(Held(), cup);
  EXPECT_EQ(Held()->GetComponent<IngredientDetails>()->ID, K::kHotChocolateId);
  EXPECT_FALSE(SpriteOn(Mug(2))) << "the mug's slot is drawn without it";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  touch.Up();
}

TEST_F(DonutTouchDownTest, TheSmoothieDonutHolesAndCheesecakeBarAreCopiesOfAHiddenSource) {
  engine::GameObject* glass = FilledSmoothie(1);
  // The shadow is switched on first, or the check that the pick hides it would pass without the
  // pick doing anything.
  SmoothieShadow(1)->SetActive(true);
  touch.DownWorld(At(glass));
  engine::GameObject* drink = Held();
  ASSERT_NE(drink, nullptr);
  EXPECT_EQ(drink->name(), "Main Beverage");
  EXPECT_EQ(drink->GetComponent<ProductDetails>()->ID, K::kSmoothieId);
  // An angle can be reported as -15 or as 345 for the same tilt. Adding 360 and taking the
  // remainder brings both to 345: -15 + 360 = 345, and 345 + 360 = 705, which leaves 345.
  EXPECT_NEAR(std::fmod(drink->transform()->localEulerAngles().z + 360.0f, 360.0f), 345.0f, 1e-3f) << "tilted";
  EXPECT_EQ(SpriteNameOf(drink), "smoothie_0") << "its delivery picture";
  EXPECT_FALSE(SpriteOn(glass));
  EXPECT_FALSE(Shown(SmoothieShadow(1)));
  EXPECT_EQ(kitchen->itemSelected.get(), glass);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  engine::GameObject* bowl = ReadyHoles(1);
  touch.DownWorld(At(bowl));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "DonutHolesCooked");
  EXPECT_EQ(Held()->GetComponent<ProductDetails>()->ID, K::kDonutHolesId);
  EXPECT_NEAR(kitchen->scaleX, 0.8f, 1e-5f) << "carried at 0.8";
  EXPECT_FALSE(SpriteOn(bowl));
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // The tray's remaining bars are its last pieces: one left of three is piece 2.
  Global::set_DonutStCheesecakeBarsCount(1);
  touch.DownWorld(At(Tray(*this)) + engine::Vector3{0.45f, 0, 0});
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "SpecialItem2");
  // Piece, source and shadow share the index 2, so the hidden shadow must be the one under the bar
  // that was taken.
  EXPECT_EQ(kitchen->itemSelected.get(), CheesecakePiece(2));
  EXPECT_EQ(Held()->GetComponent<ProductDetails>()->ID, K::kCheesecakeBarsId);
  EXPECT_EQ(SpriteNameOf(Held()), "cheesecake_0");
  EXPECT_FALSE(Shown(cheesecake->shadowObj[2]));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // None left: the tray is refused.
  Global::set_DonutStCheesecakeBarsCount(0);
  // Pressed at the same point as the successful pick above, so the count of 0 is the one
  // difference that can explain the empty hand.
  TapAt(At(Tray(*this)) + engine::Vector3{0.45f, 0, 0});
  EXPECT_FALSE(Held());
}

TEST_F(DonutTouchDownTest, InSuperChefModeScoopsAreThoseOfLevel3AndTheBarKeepsItsBoughtPicture) {
  Global::isSuperChefGameMode = true;
  // The level-3 bowl is shown and moved to its own spot so that a press can be aimed at it. Both
  // bowls are then available, and the refusal of the first comes from its level.
  kitchen->sprinklesChunk[3].obj[0]->SetActive(true);
  kitchen->sprinklesChunk[3].obj[0]->transform()->set_position({-7, 3, 0});
  TapAt(At(Bowl(kitchen->sprinklesChunk)));
  EXPECT_FALSE(Held()) << "the level-0 bowl's name is not the played level's";
  touch.DownWorld(At(kitchen->sprinklesChunk[3].obj[0].get()));
  ASSERT_NE(Held(), nullptr);
  EXPECT_NE(Held()->name().find("SprinklePicker_3"), std::string::npos);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  touch.DownWorld(At(Tray(*this)) + engine::Vector3{0.45f, 0, 0});
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(SpriteNameOf(Held()), "cheesecake_0");
  touch.Up();
}

// --- Counter coins ----------------------------------------------------------------------------

TEST_F(DonutTouchDownTest, CoinsLeftToRightClearTheRunAndACoinOfNoCustomerIsCreditedOnce) {
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  // Each coin is laid and tapped before the next one is laid, from place 0 to place 3. coinIndex
  // ends at the last place, 3, and four coins of 3 make the 12 checked below.
  for (int place : {0, 1, 2, 3}) TapAt(counter.At(counter.Lay(*handler, place)));
  EXPECT_TRUE(Global::isCollectMoneyOf4PeopleFromLeftToRight);
  EXPECT_EQ(kitchen->coinIndex, 3);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 12);

  // A place whose customer index names no record: the coin is credited and
  // collected once, and nothing reads past the customer list.
  engine::GameObject* coin = counter.Lay(*handler, 0);
  // Written after the coin is laid, so that 42 is the value the press finds there.
  counter.spawn->placeDetails[0].customerID = 42;
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 15);
  EXPECT_FALSE(Shown(coin));
  EXPECT_EQ(kitchen->coinIndex, -1) << "the run broke";
  // Taps the spot of the coin that has just been collected and hidden. The total must stay at 12 +
  // 3 = 15, which shows that the credit is not given twice.
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 15);

  // While a lesson step plays the coins wait.
  engine::GameObject* waiting = counter.Lay(*handler, 1);
  Lesson(InGameBoardingIDs::donutServeToCustomer);
  TapAt(counter.At(waiting));
  EXPECT_TRUE(Shown(waiting));
  // Checking the total as well as the coin matters: a coin left lying but already paid out would
  // pass the first check alone.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 15);
}

TEST_F(DonutTouchDownTest, BeforeTheLevelRunsOnlyCoinsAnswerAndABackdropSwallowsThePress) {
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  // With this flag down the cooked donut is refused, while the coin tapped next still pays its 3.
  GameManager::canGoInside = false;
  TapAt(At(CookedDonut(0)));
  EXPECT_FALSE(Held());
  engine::GameObject* coin = counter.Lay(*handler, 0);
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);

  // The flag goes up again so that it can no longer be the reason for a refusal. What remains is
  // the backdrop, 30 by 30 and at z -1, which covers the donut.
  GameManager::canGoInside = true;
  scene.Touchable("BG Overlay", {0, 0, -1}, nullptr, nullptr, {30, 30, 1});
  // Cleared so that the last press does not start with a mark left over from the taps before it.
  Global::isTapped = false;
  TapAt(At(CookedDonut(0)));
  EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace donuttest
