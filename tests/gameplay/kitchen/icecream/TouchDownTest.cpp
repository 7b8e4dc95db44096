// The ice-cream kitchen's touch down through the router: the presses that
// stop early, the nozzle switch and its lesson steps, the candy-floss maker
// and the smoothie dispensers, what each pick-up takes into the hand and how
// it is drawn there, and the second press that offers a held item to a
// customer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/GameManager.h"

namespace icecreamtest {
namespace {

using Boarding = InGameBoardingIDs;
using K = IcecreamKitchenManager;

class IcecreamTouchDownTest : public IcecreamKitchenTest {
 protected:
  // Asks for the slot's pending timed call, not for its switch. The two differ: a nozzle switched
  // on over an empty slot has its flag set while this is false.
  bool Pouring(int k) const { return InvokePending(maker, IceCreamMaker::PreparationOf(k)); }
  static int OrderOf(const engine::GameObject* go) {
    // The renderer is used without a null check, so this may be asked only of objects that carry a
    // SpriteRenderer.
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
};

// --- Presses that stop early --------------------------------------------------------------------

TEST_F(IcecreamTouchDownTest, APressWhileTheResultsShowChangesNothingNotEvenTheTap) {
  StartWithEverything();
  kitchen->resultScreenObject->SetActive(true);
  // Lowered by hand because a press that gets past the early stops raises it, as the last test in
  // this group of files shows; staying false marks a press that ended early.
  kitchen->wrongDelivery = false;
  touch.DownWorld(At(Nozzle(0)));
  // The results screen stops the press before the tap is even noted, one step earlier than the
  // popup backdrop in the next test.
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(maker->isicecreamOnOff[0]);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(IcecreamTouchDownTest, APressOnAPopupBackdropIsATapThatDoesNothingElse) {
  StartWithEverything();
  // The backdrop is a wide, thin strip near the bottom edge, and the press lands on its centre.
  // The pair of checks below places the stop exactly: after the tap is noted and before
  // wrongDelivery is touched.
  scene.Touchable("BG Overlay", {0, -4.8f, 0}, nullptr, nullptr, {30, 0.3f, 1});
  kitchen->wrongDelivery = false;
  touch.DownWorld({0, -4.8f, 0});
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(IcecreamTouchDownTest, OutsideARunningLevelNoStationOrSupplyAnswers) {
  StartWithEverything();
  // Switched off after the start, so the stations are fully laid out and only the level not
  // running can keep them from answering.
  GameManager::canGoInside = false;
  // Gives slot 0 something to hand out; an empty slot would refuse the press anyway and prove
  // nothing.
  ConeOn(SlotCone(0), {K::kCandyFlossConeId});
  for (engine::GameObject* target : {Nozzle(0), Slot(0), FlossOf(0), PickerOf(0, 0), Glass(0)}) {
    SCOPED_TRACE(target->name());
    touch.DownWorld(At(target));
    EXPECT_EQ(Held(), nullptr);
    // Ends the touch so that the next target gets a press of its own and not the rest of an
    // earlier one.
    touch.Up();
  }
  EXPECT_FALSE(maker->isicecreamOnOff[0]);
}

// --- The nozzle switch ----------------------------------------------------------------------------

TEST_F(IcecreamTouchDownTest, EachTapOnANozzleFlipsItsSwitchAndTheSlotPoursOnlyWhileItIsOn) {
  StartWithEverything();
  // A slot counts as filled only with both steps: the cone's record and parts, and the maker's own
  // cone object switched on. Without them the nozzle would run over an empty slot and not pour.
  ConeOn(SlotCone(1), {K::kCandyFlossConeId});
  maker->icecreamWaffleCone[1]->SetActive(true);
  TapAt(At(Nozzle(1)));
  EXPECT_TRUE(maker->isicecreamOnOff[1]);
  EXPECT_TRUE(Shown(Stream(1)->gameObject()));
  EXPECT_TRUE(Stream(1)->isPlaying());
  // The stream is short over a cone, 0.9, and long over an empty slot, 2.5 in the next test, so
  // the lifetime tells which of the two the maker has seen.
  EXPECT_FLOAT_EQ(Stream(1)->main().startLifetime.constant(), 0.9f);
  EXPECT_TRUE(Pouring(1));
  EXPECT_TRUE(maker->iccreammakerOn[1]->enabled());
  EXPECT_FALSE(maker->iccreammakerOff[1]->enabled());
  // The neighbour is checked as well, since each slot has its own timed call and switching one
  // must not start another.
  EXPECT_FALSE(Pouring(0));

  RunGameSeconds(0.65f);
  // Kept for the two comparisons that follow: the time must stand still while the nozzle is off
  // and grow from this very value when it is on again.
  const float poured = IceCreamMaker::currentPreparationsTimeIcecreams[1];
  EXPECT_GT(poured, 0.5f);
  TapAt(At(Nozzle(1)));
  EXPECT_FALSE(maker->isicecreamOnOff[1]);
  EXPECT_FALSE(Shown(Stream(1)->gameObject()));
  EXPECT_FALSE(Pouring(1));
  EXPECT_FALSE(maker->iccreammakerOn[1]->enabled());
  EXPECT_TRUE(maker->iccreammakerOff[1]->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_MAKER_TAP), 2);

  // Switched on again, it goes on from where it stopped.
  RunGameSeconds(1.0f);
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[1], poured);
  TapAt(At(Nozzle(1)));
  // A very short run is enough, because the slot takes its first pouring step as soon as the
  // nozzle is switched on.
  RunGameSeconds(0.05f);
  EXPECT_GT(IceCreamMaker::currentPreparationsTimeIcecreams[1], poured);
}

TEST_F(IcecreamTouchDownTest, ANozzleOverAnEmptySlotDripsASecondLaterUnlessSwitchedOffFirst) {
  StartWithEverything();
  // The drip hangs below the stream as a child, so it is looked up once here and kept while the
  // stream is hidden and shown again.
  engine::GameObject* drop = Stream(0)->gameObject()->transform()->Find("ice drop")->gameObject();
  TapAt(At(Nozzle(0)));
  EXPECT_FLOAT_EQ(Stream(0)->main().startLifetime.constant(), 2.5f);
  EXPECT_FALSE(Pouring(0));
  // The drip comes about a second after switching on: still hidden at 0.5 s, visible at 1.1 s.
  RunGameSeconds(0.5f);
  EXPECT_FALSE(Shown(drop));
  RunGameSeconds(0.6f);
  EXPECT_TRUE(Shown(drop));

  TapAt(At(Nozzle(0)));  // off: the drip stops and hides
  EXPECT_FALSE(Shown(drop));
  TapAt(At(Nozzle(0)));
  RunGameSeconds(0.5f);
  TapAt(At(Nozzle(0)));
  // By now 1.5 s have passed since the last switching on, well past the second the drip needs. Its
  // staying hidden shows that switching off cancelled the pending drip and did not merely hide one
  // already there.
  RunGameSeconds(1.0f);
  EXPECT_FALSE(Shown(drop));
}

TEST_F(IcecreamTouchDownTest, TheGreenLampShowsOnSwitchingOnlyForAFullyPouredSlot) {
  StartWithEverything();
  ConeOn(SlotCone(0), {K::kCandyFlossConeId});
  maker->icecreamWaffleCone[0]->SetActive(true);
  // Switched on, the slot pours at once: 0.3 s more.
  IceCreamMaker::currentPreparationsTimeIcecreams[0] = 2.0f;
  // From 2.0 the first step brings the slot to about 2.3, still short of full, so the lamp has to
  // stay dark.
  TapAt(At(Nozzle(0)));
  EXPECT_FALSE(Shown(maker->greenIndicator[0]));
  TapAt(At(Nozzle(0)));
  // Set while the nozzle is off, so the lamp's state is decided by the next switching on and not
  // by a pouring step that happens to reach the end.
  IceCreamMaker::currentPreparationsTimeIcecreams[0] = 3.0f;
  TapAt(At(Nozzle(0)));
  EXPECT_TRUE(Shown(maker->greenIndicator[0]));
}

struct NozzleLessonCase {
  const char* label;
  bool playing;
  Boarding step;
  int nozzle;
  // The saved flag for the first lesson, separate from whether a lesson step is playing now. The
  // last row has a step playing with the flag already set, and then even the lavender nozzle does
  // not answer.
  bool lessonDone;
  // Expected outcome of one tap from off. The tap sound goes with it, so a refused tap must be
  // silent too.
  bool flips;
  // True for a single row: the start step is hidden by the tap that fulfils it, while the stop
  // step flips the nozzle without touching the start step.
  bool hidesStartStep;
};

class IcecreamNozzleLessonTest : public IcecreamTouchDownTest, public kitchenkit::WithCase<NozzleLessonCase> {};

KITCHEN_TEST_P(IcecreamNozzleLessonTest, DuringTheFirstLessonOnlyTheLavenderNozzleAnswersAtItsTwoSteps) {
  const NozzleLessonCase& c = GetParam();
  // Written before the start, so the kitchen comes up with the lesson in the state the row asks
  // for; the step itself is shown only afterwards.
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(c.lessonDone);
  StartWithEverything();
  Lesson(c.step, c.playing);
  TapAt(At(Nozzle(c.nozzle)));
  EXPECT_EQ(maker->isicecreamOnOff[static_cast<size_t>(c.nozzle)], c.flips);
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_MAKER_TAP), c.flips ? 1 : 0);
  EXPECT_EQ(onBoarding->WasHidden(Boarding::TapOnTheIceCreamMakerButtonStart), c.hidesStartStep);
}

KITCHEN_CASES(Steps, IcecreamNozzleLessonTest,
              kitchenkit::Cases(NozzleLessonCase{"NoLessonAnyNozzle", false, Boarding::defaultID, 1, true, true, false},
                                NozzleLessonCase{"StartStepLavender", true, Boarding::TapOnTheIceCreamMakerButtonStart,
                                                 0, false, true, true},
                                NozzleLessonCase{"StartStepRaspberry", true, Boarding::TapOnTheIceCreamMakerButtonStart,
                                                 1, false, false, false},
                                NozzleLessonCase{"StopStepLavender", true, Boarding::TapOnTheIceCreamMakerButtonStop, 0,
                                                 false, true, false},
                                NozzleLessonCase{"OtherStepLavender", true, Boarding::DropTheWaferConeOnTheSlot, 0,
                                                 false, false, false},
                                NozzleLessonCase{"StartStepOnceTheLessonIsDone", true,
                                                 Boarding::TapOnTheIceCreamMakerButtonStart, 0, true, false, false}),
              [](const testing::TestParamInfo<NozzleLessonCase>& p) { return std::string(p.param.label); });

TEST_F(IcecreamTouchDownTest, SwitchingTheLavenderOffAtTheStopStepLetsItsIceCreamGoAndShowsTheOverflowStepLater) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  ConeOn(SlotCone(0), {K::kCandyFlossConeId});
  // The switch is set to on by hand, without a tap, so the single tap below is the one that turns
  // it off and no earlier tap sound or lesson change mixes in.
  maker->isicecreamOnOff[0] = true;
  maker->isIceCreamPrepared = true;
  Lesson(Boarding::TapOnTheIceCreamMakerButtonStop);
  TapAt(At(Nozzle(0)));
  EXPECT_FALSE(maker->isicecreamOnOff[0]);
  EXPECT_FALSE(maker->isIceCreamPrepared);
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::TapOnTheIceCreamMakerButtonStop));
  // The overflow step must not come straight with the tap. It is checked absent here and present
  // 0.6 s later, which pins it as a delayed display.
  EXPECT_FALSE(onBoarding->WasDisplayed(Boarding::ShowIceCreamOverflowMsg));
  RunGameSeconds(0.6f);
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::ShowIceCreamOverflowMsg));
}

// --- The candy-floss maker and the dispensers -------------------------------------------------------

TEST_F(IcecreamTouchDownTest, ATapOnTheCandyFlossMakerStartsABatch) {
  StartWithEverything();
  TapAt(At(floss->gameObject()));
  EXPECT_FALSE(floss->canStartCandyFloss);
  // Lowered again after use, so false here does not by itself prove a start. It has to be read
  // with canStartCandyFloss, which turned false when the maker took the batch.
  EXPECT_FALSE(K::startCandyFlossMaker) << "the maker took the start";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_CANDYFLOSS_MAKER_TAP));
}

TEST_F(IcecreamTouchDownTest, TheCandyFlossMakerWithItsAutoCookerIgnoresTaps) {
  Global::set_isAutoCookerEnabledForIceCream(true);
  StartWithEverything();
  TapAt(At(floss->gameObject()));
  // The telling check of the two: the permission flag is false after a successful start as well,
  // but the maker is still idle only if the tap was ignored.
  EXPECT_TRUE(floss->canStartCandyFloss);
  EXPECT_FALSE(K::startCandyFlossMaker);
}

TEST_F(IcecreamTouchDownTest, TheFirstLessonMovesOnFromTheCandyFlossMakerAndStartsItAtTheWaitingStep) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  Lesson(Boarding::TapOnTheCandyFlossIceCreamMaker);
  // One tap does three things in this step: it hides the tap hint, shows the waiting step and
  // starts the batch. The waiting step would have nothing to wait for if the start were left out.
  TapAt(At(floss->gameObject()));
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::TapOnTheCandyFlossIceCreamMaker));
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::WaitForCandyFloss));
  EXPECT_FALSE(floss->canStartCandyFloss);
}

TEST_F(IcecreamTouchDownTest, TheCandyFlossMakerWaitsDuringOtherLessonSteps) {
  StartWithEverything();
  // A step that concerns another station. The maker is free to start as far as its own state goes,
  // so only the playing lesson holds it back.
  Lesson(Boarding::DropTheWaferConeOnTheSlot);
  TapAt(At(floss->gameObject()));
  EXPECT_TRUE(floss->canStartCandyFloss);
}

TEST_F(IcecreamTouchDownTest, AReadyDispenserFillsItsGlassOnlyWhileNoOtherGlassFills) {
  StartWithEverything();
  // The glasses stand in front of their dispensers: the finger reaches past them.
  for (int i = 0; i < 3; ++i) Glass(i)->transform()->set_position(At(Dispenser(i)) + engine::Vector3{0, 1.5f, 0});
  TapAt(At(Dispenser(2)));
  EXPECT_EQ(sound.Count(SoundState::SFX_SMOOTGHI_TAP), 1);
  EXPECT_TRUE(Shown(drinks->colaDrop[2]->gameObject()));

  sound.Clear();
  // Readiness is forced on so that the refusal has one possible cause left, the glass still
  // filling at dispenser 2.
  Dispenser(0)->GetComponent<DispenserDetails>()->isready = true;
  TapAt(At(Dispenser(0)));  // dispenser 2 still fills
  EXPECT_EQ(sound.Count(SoundState::SFX_SMOOTGHI_TAP), 0);
  EXPECT_FALSE(Shown(drinks->colaDrop[0]->gameObject()));
}

// --- Pick-ups -------------------------------------------------------------------------------------

TEST_F(IcecreamTouchDownTest, ACupFromAQuietSlotIsCarriedAsACopyWithItsLayersOverTheCone) {
  StartWithEverything();
  Drawn(SlotCone(0), "coneHolder");  // a cone with a picture is drawn in layers
  // A mix of cone, flavour and two toppings, with the wafer cigar left out, so the layer checks
  // cover pieces in use as well as a hidden one.
  ConeOn(SlotCone(0), {K::kCandyFlossConeId, K::kLavenderId, K::kSourPatchId, K::kToffeePopcornId});
  touch.DownWorld(At(Slot(0)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Item(Clone)");
  // Two objects stand for one held cone: the copy moves with the finger, while itemSelected
  // remembers the source in the slot, which is hidden until the item is served or given back.
  EXPECT_EQ(kitchen->itemSelected.get(), SlotCone(0));
  EXPECT_FALSE(Shown(SlotCone(0)));
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  // The place to fly back to is the source cone's position and not the point that was pressed.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, At(SlotCone(0)).x);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
  // The layers rise from the back: holder 18, waffle cone 19, floss 20, sour patch 25, ice cream
  // 26, toffee popcorn 27. Sour patch lies under the ice cream and the popcorn over it.
  EXPECT_EQ(OrderOf(held), 18);
  EXPECT_EQ(OrderOf(Part(held, "WaffleCone")), 19);
  EXPECT_EQ(OrderOf(Part(Part(held, "WaffleCone"), "Floss")), 20);
  EXPECT_EQ(OrderOf(Part(held, "SourPatch")), 25);
  EXPECT_EQ(OrderOf(Part(held, "IceCream")), 26);
  EXPECT_EQ(OrderOf(Part(held, "ToffeePopcorn")), 27);
  EXPECT_EQ(OrderOf(Part(held, "WaferCigar")), 0) << "a hidden piece keeps its order";
}

TEST_F(IcecreamTouchDownTest, ASpoiltConeFromAMakerSlotShowsItsFlavourMeltedOverItsToppings) {
  StartWithEverything();
  Drawn(SlotCone(1), "coneHolder");  // a cone with a picture is drawn in layers
  ConeOn(SlotCone(1), {K::kCandyFlossConeId, K::kRaspberryId, K::kChocolateCandyId});
  // Marks the cone as overflowed after it is filled; the pick-up reads this record to choose the
  // melted picture and the higher layer.
  RecordOf(SlotCone(1))->didOverflowicecream = true;
  touch.DownWorld(At(Slot(1)));
  ASSERT_NE(Held(), nullptr);
  // 30 lies above the topping's 27, whereas an unspoilt ice cream at 26 lies below it. The melted
  // flavour therefore covers the chocolate candy.
  EXPECT_EQ(OrderOf(Part(Held(), "IceCream")), 30);
  EXPECT_EQ(SpriteNameOf(Part(Held(), "IceCream")), "RaspberryIcecream_Melt");
  EXPECT_EQ(OrderOf(Part(Held(), "ChocolateCandy")), 27);
}

TEST_F(IcecreamTouchDownTest, ASpoiltConeFromTheFridgeKeepsItsLookAndTheOrderOfTheLayerBefore) {
  StartWithEverything();
  Drawn(FridgeCone(0), "coneHolder");  // a cone with a picture is drawn in layers
  ConeOn(FridgeCone(0), {K::kCandyFlossConeId, K::kCaramelId});
  RecordOf(FridgeCone(0))->didOverflowicecream = true;
  touch.DownWorld(At(Fridge(0)));
  ASSERT_NE(Held(), nullptr);
  // The ice cream gets no layer of its own here and ends at 19, the number the waffle cone has in
  // the carried cup. The melted picture is given only to cones taken from the maker, so the
  // scene's picture remains.
  EXPECT_EQ(OrderOf(Part(Held(), "IceCream")), 19);
  EXPECT_EQ(SpriteNameOf(Part(Held(), "IceCream")), "iceCreamScene");
}

struct SlotPickCase {
  const char* label;
  bool pouring;
  bool playing;
  Boarding step;
  // Chooses both the holder that is filled and the spot that is pressed. The fridge is stricter in
  // a lesson: at the serving step a maker slot gives its cone and the fridge does not.
  bool fromFridge;
  bool taken;
};

class IcecreamSlotPickTest : public IcecreamTouchDownTest, public kitchenkit::WithCase<SlotPickCase> {};

KITCHEN_TEST_P(IcecreamSlotPickTest, AConeIsTakenOnlyFromAQuietSlotAndOutsideTheLessonsStepsButServing) {
  const SlotPickCase& c = GetParam();
  StartWithEverything();
  engine::GameObject* holder = c.fromFridge ? FridgeCone(1) : SlotCone(0);
  ConeOn(holder, {K::kCandyFlossConeId, K::kLavenderId});
  // Pouring is imitated by hiding the off picture alone, with the switch flag untouched, so it is
  // this picture that the pick-up takes as the sign of a quiet slot.
  if (c.pouring) maker->iccreammakerOff[0]->set_enabled(false);
  Lesson(c.step, c.playing);
  touch.DownWorld(At(c.fromFridge ? Fridge(1) : Slot(0)));
  EXPECT_EQ(Held() != nullptr, c.taken);
  // Holder and hand are exact opposites: a refused press must leave the cone visible, and a taken
  // one must hide it.
  EXPECT_EQ(Shown(holder), !c.taken);
}

KITCHEN_CASES(
    Gates, IcecreamSlotPickTest,
    kitchenkit::Cases(SlotPickCase{"QuietSlot", false, false, Boarding::defaultID, false, true},
                      SlotPickCase{"PouringSlot", true, false, Boarding::defaultID, false, false},
                      SlotPickCase{"SlotAtServingStep", false, true, Boarding::ServeIceCreamToCustomer, false, true},
                      SlotPickCase{"SlotAtOtherStep", false, true, Boarding::DropTheSourPatchOnIceCream, false, false},
                      SlotPickCase{"Fridge", false, false, Boarding::defaultID, true, true},
                      SlotPickCase{"FridgeAtServingStep", false, true, Boarding::ServeIceCreamToCustomer, true, false}),
    [](const testing::TestParamInfo<SlotPickCase>& p) { return std::string(p.param.label); });

TEST_F(IcecreamTouchDownTest, AnEmptySlotOrFridgeSlotGivesNothing) {
  StartWithEverything();
  // One target of each kind, both without a cone. The touch is released in between so that the
  // second press starts with an empty hand.
  for (engine::GameObject* target : {Slot(0), Fridge(0)}) {
    touch.DownWorld(At(target));
    EXPECT_EQ(Held(), nullptr) << target->name();
    touch.Up();
  }
}

TEST_F(IcecreamTouchDownTest, ACandyFlossConeIsCarriedAsACopyWhileTheMakersConeHidesItsPictures) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  Lesson(Boarding::TapOnCandyFlossWafer);
  touch.DownWorld(At(FlossOf(1)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "CandyFlawsCone_1(Clone)");
  // The cone object stays active and only its pictures and those of its floss go dark, unlike a
  // slot's cone, which is switched off altogether.
  EXPECT_FALSE(FlossCone(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(FlossOf(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Shown(FlossCone(1)));
  EXPECT_EQ(OrderOf(held), 14);
  EXPECT_EQ(OrderOf(held->transform()->GetChild(0)->gameObject()), 16);
  // A bare floss cone is an ingredient and not a dish: nothing is marked as selected and no
  // matching with customers is allowed, so it can only be put on a station.
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_TOPPING_PICK));
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::TapOnCandyFlossWafer));
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::DropTheWaferConeOnTheSlot));
}

TEST_F(IcecreamTouchDownTest, ACandyFlossConeWaitsDuringOtherLessonSteps) {
  StartWithEverything();
  // The floss is visible and could be taken at any other time; the waiting step alone keeps the
  // hand empty.
  Lesson(Boarding::WaitForCandyFloss);
  touch.DownWorld(At(FlossOf(0)));
  EXPECT_EQ(Held(), nullptr);
}

struct ToppingPickCase {
  const char* label;
  // An index into the toppings table, which supplies both the upgrade row to change and the id
  // expected on the copy.
  int picker;  // of K::kToppings
  int level;   // the level bought
  bool superChef;
  // May differ from the level bought. A picker of another level has to refuse even when it is
  // visible under the finger, which is what the rows marked as not taken check.
  int pickerLevelTouched;
  bool taken;
};

class IcecreamToppingPickTest : public IcecreamTouchDownTest, public kitchenkit::WithCase<ToppingPickCase> {};

KITCHEN_TEST_P(IcecreamToppingPickTest, OnlyThePickerOfTheToppingsLevelInPlayGivesACopy) {
  const ToppingPickCase& c = GetParam();
  Global::isSuperChefGameMode = c.superChef;
  // Set before the start so that the layout and the pick-up work from the same level. In
  // super-chef rows it is ignored: with level 1 bought, the level 3 picker gives and the level 1
  // picker does not.
  IngredientRow(K::kToppings[c.picker].entry).upgradeLevel = c.level;
  StartWithEverything();
  // Only the touched picker shows on the pickers' common spot.
  for (int level = 0; level < 4; ++level) {
    // The pickers of one topping share a place, so any other one left visible could catch the
    // press. The twin is hidden along with each.
    PickerOf(c.picker, level)->SetActive(false);
    PickerTwinOf(c.picker, level)->SetActive(false);
  }
  engine::GameObject* picker = PickerOf(c.picker, c.pickerLevelTouched);
  // Shown even when it is the wrong level, so that a refusal comes from the level check and not
  // from the picker being out of reach.
  picker->SetActive(true);
  touch.DownWorld(At(picker));
  ASSERT_EQ(Held() != nullptr, c.taken);
  if (!c.taken) return;
  auto* details = Held()->GetComponent<IngredientDetails>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->ID, K::kToppings[c.picker].id);
  EXPECT_TRUE(Shown(picker)) << "the picker is a supply";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_TOPPING_PICK));
  EXPECT_FALSE(kitchen->isItemSelected);
}

KITCHEN_CASES(Levels, IcecreamToppingPickTest,
              kitchenkit::Cases(ToppingPickCase{"SourPatchAtItsLevel", 0, 2, false, 2, true},
                                ToppingPickCase{"SourPatchOfAnotherLevel", 0, 2, false, 0, false},
                                ToppingPickCase{"ToffeePopcorn", 1, 1, false, 1, true},
                                ToppingPickCase{"WaferCigar", 2, 0, false, 0, true},
                                ToppingPickCase{"CrystalizedFlower", 3, 3, false, 3, true},
                                ToppingPickCase{"ChocolateCandyOfAnotherLevel", 4, 1, false, 2, false},
                                ToppingPickCase{"SuperChefPlaysLevelThree", 4, 1, true, 3, true},
                                ToppingPickCase{"SuperChefIgnoresTheLevelBought", 1, 1, true, 1, false}),
              [](const testing::TestParamInfo<ToppingPickCase>& p) { return std::string(p.param.label); });

TEST_F(IcecreamTouchDownTest, TheSourPatchAloneIsTakenAtTheLessonsPickStepAndMovesItOn) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  StartWithEverything();
  Lesson(Boarding::PickTheSourPatch);
  // Made visible by hand so that the refused press really lands on a picker; otherwise the empty
  // hand would prove nothing about the lesson.
  PickerOf(1, 0)->SetActive(true);
  touch.DownWorld(At(PickerOf(1, 0)));
  EXPECT_EQ(Held(), nullptr) << "another topping waits";
  touch.Up();
  // Same step and same kind of press as the refused one, only on sour patch, so the kind of
  // topping is the only difference between the two results.
  touch.DownWorld(At(PickerOf(0, 0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_TRUE(onBoarding->WasHidden(Boarding::PickTheSourPatch));
  EXPECT_TRUE(onBoarding->WasDisplayed(Boarding::DropTheSourPatchOnIceCream));
}

TEST_F(IcecreamTouchDownTest, AGlassIsCarriedTiltedWithItsSmoothiesPictureWhileItsStandHidesItsShadow) {
  ProductRow(K::kRoseEntry).upgradeLevel = 2;
  StartWithEverything();
  // Switched on first, so that finding it off later shows the pick-up hid it.
  Dispenser(1)->transform()->Find("Shadow")->gameObject()->SetActive(true);
  touch.DownWorld(At(Glass(1)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Main Beverage");
  // A tilt of -10 degrees, read back as 350 because angles are given in the range from 0 to 360.
  // The small tolerance allows for rounding in the conversion.
  EXPECT_NEAR(held->transform()->eulerAngles().z, 350.0f, 0.01f);
  EXPECT_EQ(SpriteNameOf(held), "roseGlass_2");
  EXPECT_EQ(OrderOf(held), 18);
  EXPECT_EQ(kitchen->itemSelected.get(), Glass(1));
  // The glass on its stand loses only its picture and stays active, since it is still the
  // remembered source.
  EXPECT_FALSE(Glass(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(Shown(Dispenser(1)->transform()->Find("Shadow")->gameObject()));
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
}

struct CakePopCase {
  int left;
  // Five pieces less the stock: 3 left gives piece 2, and 1 left gives piece 4. A stock of 7 is
  // more than the tray holds and is held at piece 0, while an empty stock gives nothing.
  int child;  // -1: none taken
};

class IcecreamCakePopTest : public IcecreamTouchDownTest, public kitchenkit::WithCase<CakePopCase> {};

KITCHEN_TEST_P(IcecreamCakePopTest, TheTrayGivesItsPiecesFromTheFrontAsTheStockGoesDown) {
  const CakePopCase& c = GetParam();
  ProductRow(K::kCakePopEntry).upgradeLevel = 1;
  Global::set_CakePopCount(c.left);
  StartWithEverything();
  touch.DownWorld(At(cakePopTray));
  if (c.child < 0) {
    EXPECT_EQ(Held(), nullptr);
    return;
  }
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), CakePop(c.child));
  EXPECT_FALSE(CakePop(c.child)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(SpriteNameOf(Held()), "cakePop_1");
  EXPECT_FLOAT_EQ(Held()->transform()->localScale().x, 0.8f);
  EXPECT_FALSE(Shown(CakePopShadow(c.child)));
  // The piece behind the one taken gets its shadow, as it is now at the front. The last piece has
  // none behind it, so the bound keeps the test from asking for a shadow past the end.
  if (c.child + 1 < kCakePops) {
    EXPECT_TRUE(Shown(CakePopShadow(c.child + 1)));
  }
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
}

KITCHEN_CASES(Stock, IcecreamCakePopTest,
              kitchenkit::Cases(CakePopCase{3, 2}, CakePopCase{5, 0}, CakePopCase{1, 4}, CakePopCase{7, 0},
                                CakePopCase{0, -1}));

TEST_F(IcecreamTouchDownTest, ASecondPressOnACustomerWhoDoesNotWantTheHeldItemShowsItAgain) {
  StartWithEverything();
  // The customer wants spearmint and the held glass is the second one, rose, so the offer cannot
  // match.
  Order(0, {K::kSpearmintSmoothieId});
  // The glass was carried off and let go of without a serve; it is still
  // marked as held.
  Glass(1)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  // The held state is built by hand without a copy in selectedObject, because with a copy the
  // press would go to the copy and not to the customer.
  kitchen->itemSelected = Glass(1);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  touch.DownWorld({-3.0f, 3.5f, 0});
  // A refused offer gives the glass back and clears the hand completely, so the next press starts
  // as if nothing had been picked up.
  EXPECT_TRUE(Glass(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(IcecreamTouchDownTest, WithACopyInTheHandNoStationAnswersAndTheFlightsEndMovesToIt) {
  StartWithEverything();
  // A copy on its way home, caught by the press.
  engine::GameObject* flying = scene.Object("SourPatch_0(Clone)", {6.0f, -4.0f, 0});
  // Makes the flying copy the thing in hand. The slot below gets a cone so that the nozzle would
  // have had something to pour into if the press had reached it.
  kitchen->selectedObject = flying;
  ConeOn(SlotCone(0), {K::kCandyFlossConeId});
  kitchen->wrongDelivery = false;
  touch.DownWorld(At(Nozzle(0)));
  EXPECT_FALSE(maker->isicecreamOnOff[0]);
  EXPECT_EQ(Held(), flying);
  // The goal of the flight is replaced by the copy's own position at the time of the press, not by
  // the nozzle's position under the finger.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 6.0f);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, -4.0f);
  // Raised by a press that goes all the way through, which is why the early-stop tests lower it
  // first and expect it to stay down.
  EXPECT_TRUE(kitchen->wrongDelivery);
}

}  // namespace
}  // namespace icecreamtest
