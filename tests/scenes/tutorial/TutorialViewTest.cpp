// The tutorial's objects as every street scene builds them, checked over the
// whole step catalogue: each step the tutorial can show either has its
// message here, with its text in English, or is one this build shows without
// one on purpose, and showing a step without a message passes it over with a
// log line, holding nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/tutorial/OnBoardingSteps.h"
#include "scenes/tutorial/TutorialView.h"
#include "support/ViewTestSupport.h"

namespace {

using engine::GameObject;
using onboarding_steps::ShowRowOf;

std::string Name(int id) { return InGameBoarding::ToString(static_cast<InGameBoardingIDs>(id)); }

// The pasta and pizza streets' lessons, the barbecue's, the bakery's, and
// the story, stat-screen, result and map steps a new player meets on the way
// through them.
bool OnTheFirstStreetsWay(int id) { return id <= 120 || (id >= 123 && id <= 167) || (id >= 260 && id <= 272); }

bool IsGroup(int id) {
  const std::string name = Name(id);
  return name.ends_with("Parent") || name.ends_with("ParentUI");
}

class TutorialViewTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    tutorial = tutorialscene::BuildTutorial();
    ASSERT_NE(tutorial, nullptr);
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    engine::Time::set_timeScale(1.0f);
    ViewTest::TearDown();
  }

  OnBoarding* tutorial = nullptr;
};

TEST_F(TutorialViewTest, EveryShownStepOnTheFirstStreetsWayHasItsMessageInEnglish) {
  int withMessage = 0;
  for (int id = 0; id < InGameBoarding::kCount; ++id) {
    SCOPED_TRACE(Name(id));
    const onboarding_steps::ShowRow& row = ShowRowOf(id);
    const bool shown = row.listed && row.message;
    GameObject* message = tutorial->inGameOnBoardingObj(static_cast<InGameBoardingIDs>(id));
    if (!OnTheFirstStreetsWay(id) || !shown) continue;
    // Shown without a message on purpose: the screen it points at is not in
    // this build (upgrades, achievements), so the tutorial passes it over.
    if (!message) {
      engine::LogCapture log;
      tutorial->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(id));
      engine::Time::set_timeScale(1.0f);
      EXPECT_TRUE(log.Contains("screen, which this build has not got"))
          << "a lesson on the first streets' way without its message";
      continue;
    }
    ++withMessage;
    const char* key = tutorialscene::TextKeyOf(id);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(Localization::Exists(key)) << key;
    const std::string english = Localization::Get(key);
    EXPECT_FALSE(english.empty()) << key;
    EXPECT_NE(english, key);
    engine::Transform* text = message->transform()->Find("Text");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetComponent<engine::ui::Text>(), nullptr);
    // The label takes its text from the key when it shows; the first
    // customer's sentence is set in code when the step shows.
    if (id != static_cast<int>(InGameBoardingIDs::firstCustomerCameMsg)) {
      const auto* localised = text->GetComponent<UiLocalize>();
      ASSERT_NE(localised, nullptr);
      EXPECT_EQ(localised->key, key);
    }
    for (const char* place : {"Girl Object_Right", "Tapping_Hand_Right", "Dark Screen", "Message Box"})
      EXPECT_NE(message->transform()->Find(place), nullptr) << place;
  }
  EXPECT_GE(withMessage, 85);
  // The first streets' group objects hold their dishes' messages.
  for (int id : tutorialscene::StepsWithMessages()) {
    if (!IsGroup(id)) continue;
    EXPECT_EQ(tutorialscene::TextKeyOf(id), nullptr) << Name(id);
    EXPECT_NE(tutorial->inGameOnBoardingObj(static_cast<InGameBoardingIDs>(id)), nullptr) << Name(id);
  }
}

// The waffle street's three lessons, the ice-cream street's first lesson and
// fridge, the bubble-tea street's first and pretzel-oven lessons, the
// fish-and-chips street's first lesson, the alpine bratwurst and rosti
// lessons, the space street's star-steak lesson, the ramen street's
// onigiri-and-noodles, boiled-egg, gyoza and takoyaki lessons, the taco
// street's taco, chips, bowl-taco, rice and empanada lessons, the tandoor
// street's naan and tandoori-chicken lessons, the Brazil street's
// feijoada, acaraje and one-pot-shrimp lessons, the popcorn street's first,
// freezer, chocolate-ganache and menthe ice-cream lessons and the donut
// street's donut, hot-chocolate, marshmallow, macaron and donut-hole
// lessons and the festival truck's oxtail, mannish-water, jerk-fish,
// barbie-chicken and heart lessons: every step the tutorial
// shows there has its message, its English text and a label keyed to it;
// without them those streets' lessons would
// pass over every step and wait for a serve nobody was shown how to make.
TEST_F(TutorialViewTest, EveryShownStepOfTheLaterStreetsLessonsHasItsMessageInEnglish) {
  using Id = InGameBoardingIDs;
  const std::pair<Id, Id> lessons[] = {
      {Id::FirstCustomerInWaffleStreet, Id::ServeWaffleToCustomer_level15},
      {Id::WelcomeToTheFloatingIslands, Id::ShowFridgeOnboarding},
      {Id::LetsmakeBubbleTea, Id::TapOnPretzelOven},
      {Id::FirstCustomerFishAndChips, Id::DragCodToPlateAndServeItToCustomer},
      {Id::HelloWillTeachHowToMakeBratwurst, Id::RostiIsReadyToServe},
      {Id::tapOnStarSteak, Id::dragStarSteakToCustomer},
      {Id::ramenStreetFirstCusmtomer, Id::serveTakoyakiNoriToCustomer},
      {Id::LetsStartCookingTaco, Id::customerEmpanadaIntro},
      // The chef challenges' level start and the Tasty Pastry in their levels.
      {Id::superChefTapTap, Id::superChefTicketpress},
      {Id::pelbinNoBurnIntro, Id::pelbinPickALevel2Begin},
      {Id::PelbinReminder, Id::PelbinReminder},
      {Id::DragNanDough, Id::ServeTandoorToCustomer},
      {Id::brazilStreetLv1FirstCustomer, Id::brazilStreetDragShrimpToCustomer},
      {Id::popcornLv1FirstCustomer, Id::popcornDragMentheIceCreamToCustomer},
      {Id::donutLv1FirstCustomer, Id::donutServeDonutHolesToCustomer},
      {Id::caribbeanLv1TimeToOxtail, Id::caribbeanLevelFailed},
  };
  int shownSteps = 0;
  for (int id = 0; id < InGameBoarding::kCount; ++id) {
    const bool inLesson = std::any_of(std::begin(lessons), std::end(lessons), [id](const std::pair<Id, Id>& lesson) {
      return id >= static_cast<int>(lesson.first) && id <= static_cast<int>(lesson.second);
    });
    const onboarding_steps::ShowRow& row = ShowRowOf(id);
    if (!inLesson || !row.listed || !row.message) continue;
    SCOPED_TRACE(Name(id));
    ++shownSteps;
    GameObject* message = tutorial->inGameOnBoardingObj(static_cast<InGameBoardingIDs>(id));
    ASSERT_NE(message, nullptr);
    const char* key = tutorialscene::TextKeyOf(id);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(Localization::Exists(key)) << key;
    const std::string english = Localization::Get(key);
    EXPECT_FALSE(english.empty()) << key;
    EXPECT_NE(english, key);
    engine::Transform* text = message->transform()->Find("Text");
    ASSERT_NE(text, nullptr);
    const auto* localised = text->GetComponent<UiLocalize>();
    ASSERT_NE(localised, nullptr);
    EXPECT_EQ(localised->key, key);
  }
  EXPECT_GT(shownSteps, 0);
}

TEST_F(TutorialViewTest, EveryStepOfTheCatalogueWithoutAMessageIsPassedOverWithALogLine) {
  int passedOver = 0;
  for (int id = 0; id < InGameBoarding::kCount; ++id) {
    const onboarding_steps::ShowRow& row = ShowRowOf(id);
    const auto step = static_cast<InGameBoardingIDs>(id);
    // Step 357 shows step 167's message.
    const auto shows = static_cast<InGameBoardingIDs>(onboarding_steps::MessageIndexOf(id));
    if (!row.listed || !row.message || tutorial->inGameOnBoardingObj(shows)) continue;
    SCOPED_TRACE(Name(id));
    ++passedOver;
    engine::Time::set_timeScale(1.0f);
    MenuSystem::isBackDisabled = false;
    tutorial->set_onBoardingPlaying(false);
    tutorial->set_disableTimer(false);
    engine::LogCapture log;
    tutorial->DisplayInGameOnBoarding(step);
    EXPECT_TRUE(log.Contains("Step " + Name(id))) << "one line names the step";
    EXPECT_TRUE(log.Contains("skipped"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game goes on";
    EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key still works";
    EXPECT_FALSE(tutorial->onBoardingPlaying()) << "nothing holds the player";
    EXPECT_FALSE(tutorial->girlObject->activeSelf()) << "no guide without a message";
    EXPECT_FALSE(tutorial->handTapObject->activeSelf());
  }
  // The later streets and events bring their own messages (the barbecue,
  // waffle, ice-cream, bubble-tea, fish-and-chips, alpine, space, ramen,
  // taco, tandoor, Brazil, popcorn and donut streets', the festival
  // truck's and the chef challenges' city-map and level-start lessons have
  // theirs).
  EXPECT_GT(passedOver, 20);
}

// The scene gives the timed lessons their waits: shown for at least the
// minimum before a tap ends one, ended by itself after the longest.
TEST_F(TutorialViewTest, ATimedLessonStaysUpForItsMinimumWaitAndEndsByItselfAfterItsLongest) {
  using Id = InGameBoardingIDs;
  ASSERT_GT(tutorial->onBoardingWaitTime, 0.5f);
  ASSERT_GT(tutorial->maxWaitTime, tutorial->onBoardingWaitTime + 2.0f);
  const float frame = 0.125f;
  const auto frames = [&](float seconds) { return static_cast<int>(seconds / frame); };
  tutorial->DisplayInGameOnBoarding(Id::levelUpMsg1);
  GameObject* first = tutorial->inGameOnBoardingObj(Id::levelUpMsg1);
  ASSERT_NE(first, nullptr);
  Global::isTapped = true;  // tapped at once: counts only once the minimum has passed
  Step(frames(tutorial->onBoardingWaitTime) - 2, frame);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(tutorial->currentBoardingID(), Id::levelUpMsg1);
  Step(4, frame);
  EXPECT_FALSE(first->activeSelf());
  ASSERT_EQ(tutorial->currentBoardingID(), Id::levelUpMsg2);
  GameObject* second = tutorial->inGameOnBoardingObj(Id::levelUpMsg2);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->activeSelf());

  // Nobody taps: the second one waits for its longest time.
  Step(frames(tutorial->maxWaitTime) - 2, frame);
  EXPECT_TRUE(second->activeSelf());
  Step(4, frame);
  EXPECT_FALSE(second->activeSelf());
}

// The decor lesson's last step and the stat screen's earnings step close
// their group as they end; every message shares one holder here, so that
// holder stays up and the lessons after them still show.
TEST_F(TutorialViewTest, TheLessonsAfterTheDecorAndEarningsStepsStillShowTheirMessages) {
  using Id = InGameBoardingIDs;
  for (const Id ending : {Id::instantExteriorItemDelivery, static_cast<Id>(86)}) {
    SCOPED_TRACE(InGameBoarding::ToString(ending));
    if (tutorial->inGameOnBoardingObj(ending) == nullptr) continue;
    tutorial->DisplayInGameOnBoarding(ending);
    tutorial->HideInGameOnBoarding(ending);
    tutorial->DisplayInGameOnBoarding(Id::levelUpMsg1);
    GameObject* later = tutorial->inGameOnBoardingObj(Id::levelUpMsg1);
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(later->activeSelf());
    EXPECT_TRUE(later->activeInHierarchy()) << "a later lesson's message is hidden with the ended step's group";
    tutorial->HideInGameOnBoarding(Id::levelUpMsg1);
  }
}

// Whether a step's dark screen takes the touches (waits for the player's tap).
bool DarkScreenCatchesTouches(OnBoarding& tutorial, InGameBoardingIDs id) {
  GameObject* message = tutorial.inGameOnBoardingObj(id);
  if (message == nullptr) return false;
  engine::Transform* dark = message->transform()->Find("Dark Screen");
  auto* image = dark ? dark->GetComponent<engine::ui::Image>() : nullptr;
  return image != nullptr && image->raycastTarget();
}

// A street kitchen's lesson step that the kitchen ends on the gesture it asks
// for, or once the food is ready, lets the touch through to the kitchen; a
// step that waits for a tap on its message keeps it, and so do the lessons
// of the screens beside the kitchens.
TEST_F(TutorialViewTest, TheKitchenLessonStepsLetTheTouchThroughAndTheirTapStepsKeepIt) {
  using Id = InGameBoardingIDs;
  struct Row {
    Id id;
    bool catches;
  };
  for (const Row& row : std::vector<Row>{{Id::customerOrderMashPotato, true},
                                         {Id::tapOnMashPotato, false},
                                         {Id::dragMashPotatoToPlate, false},
                                         {Id::serveMashPotatoToCustomer, false},
                                         {Id::timeToBBQ, true},
                                         {Id::tapOnPorkChop, false},
                                         {Id::porkChopCooking, false},
                                         {Id::tapOnPlate, false},
                                         {Id::dragPorkChopOnPlate, false},
                                         {Id::servePorkChopToCustomer, false},
                                         {Id::macNCheeseOvenReady, true},
                                         {Id::tapOnOven, false},
                                         {Id::canPutRootBeerOnMacNCheese, true},
                                         {Id::serveRootBeerToCustomer, false},
                                         {Id::cornDogFryerAvailable, true},
                                         {Id::dragGrilledPotatoOnCornDogPlate, false},
                                         {Id::serveCornDogToCustomer, false},
                                         // The waffle street: the maker tapped, the waffle
                                         // cooking, laid, dressed, plated and served.
                                         {Id::FirstCustomerInWaffleStreet, true},
                                         {Id::TapOnWaffleMaker, false},
                                         {Id::WaitForWaffleToCook, false},
                                         {Id::DragWaffleToTable, false},
                                         {Id::DragChocolateSyrupOnWaffle, false},
                                         {Id::WaffleIsReady, true},
                                         {Id::TapOnWafflePlate, false},
                                         {Id::PlaceWaffleOnPlate, false},
                                         {Id::ServeWaffleToCustomer, false},
                                         {Id::TapOnIceCreamAgain, false},
                                         {Id::DragIceCreamDishToCustomer, false},
                                         {Id::DomePlate, true},
                                         {Id::TapOnIceCream_Level15, false},
                                         {Id::PrepareSomeWaffle_Level15, false},
                                         {Id::WaitWaffleForCooking_Level15, false},
                                         {Id::PlaceStrawberySyrupOnTable_Level15, false},
                                         {Id::DishReady_level15, true},
                                         {Id::ServeWaffleToCustomer_level15, false},
                                         // The ice-cream street: the welcome, the candy floss
                                         // made and set in a slot, the nozzle on and off,
                                         // the overflow and melt notes, the sour patch, the
                                         // serve; the fridge's note on its own level.
                                         {Id::WelcomeToTheFloatingIslands, true},
                                         {Id::TapOnTheCandyFlossIceCreamMaker, false},
                                         {Id::WaitForCandyFloss, false},
                                         {Id::TapOnCandyFlossWafer, false},
                                         {Id::DropTheWaferConeOnTheSlot, false},
                                         {Id::TapOnTheIceCreamMakerButtonStart, false},
                                         {Id::TapOnTheIceCreamMakerButtonStop, false},
                                         {Id::ShowIceCreamOverflowMsg, true},
                                         {Id::ShowIceCreamMeltMsg, true},
                                         {Id::AddSourPatch, true},
                                         {Id::PickTheSourPatch, false},
                                         {Id::DropTheSourPatchOnIceCream, false},
                                         {Id::ServeIceCreamToCustomer, false},
                                         {Id::ShowFridgeOnboarding, true},
                                         // The alpine street: the greeting, the maker's switch,
                                         // the sausage into a pan, the plate, the bun, the
                                         // sausage, the ketchup, the serve's note; the rosti's
                                         // note, the grated potato, the cheese and its serve.
                                         {Id::HelloWillTeachHowToMakeBratwurst, true},
                                         {Id::WeWillNeedToPrepareSausage, false},
                                         {Id::SausageIsNowReadyTapToCook, false},
                                         {Id::TapHereOnPlate, false},
                                         {Id::TapHereToTakeOnePretzelBun, false},
                                         {Id::TakeSausageFromPan, false},
                                         {Id::CustomerAlsoWantsKetchup, false},
                                         {Id::BratwurstIsReadyToServe, true},
                                         {Id::YouHaveUnlockedRosti, true},
                                         {Id::TapaOnGratedPotatoToStartCooking, false},
                                         {Id::GratedPotatoIsReadyNowWeCanPutCheese, false},
                                         {Id::RostiIsReadyToServe, true},
                                         // The fish-and-chips street: the welcome, the cod
                                         // taken, battered, fried, plated and served.
                                         {Id::FirstCustomerFishAndChips, true},
                                         {Id::TapOnCod, false},
                                         {Id::TapOnbeerBatter, false},
                                         {Id::WaitForFryCod, false},
                                         {Id::TapOnPlateFishAndChips, false},
                                         {Id::DragCodToPlateAndServeItToCustomer, false},
                                         // The space street: the raw star steak, its wait on
                                         // the grill, the plate, the steak onto it, the serve.
                                         {Id::tapOnStarSteak, false},
                                         {Id::waitForStarSteakToCook, false},
                                         {Id::tapOnSpacePlate, false},
                                         {Id::dragStarSteakOnPlate, false},
                                         {Id::dragStarSteakToCustomer, false},
                                         // The taco street: the notes that wait for a tap, and
                                         // the tortilla, the maker, the plate, the taco and the
                                         // guacamole the kitchen takes through the dark screen.
                                         {Id::LetsStartCookingTaco, true},
                                         {Id::DragPlainTortilla, false},
                                         {Id::ReleasePlainTortilla, false},
                                         {Id::TapOnHardShellTacoMaker, false},
                                         {Id::WaitFortacoToBeReady, false},
                                         {Id::TapOnPlates, false},
                                         {Id::DragTacoOnPlate, false},
                                         {Id::TapOnGuacamole, false},
                                         {Id::LetsMakeSomeChips, true},
                                         {Id::TapOnChipsMaker, false},
                                         {Id::tacoBowlMakerEnding, true},
                                         {Id::TapOnRiceCookerToStartCooking, false},
                                         {Id::customerEmpanadaIntro, false},
                                         // The tandoor street: the dough into the oven, the
                                         // plate, the naan into the slicer, the slicer, the
                                         // cut naan onto the plate, the serve; the skewer's
                                         // lesson the same way.
                                         {Id::DragNanDough, false},
                                         {Id::TapOnPlateForNan, false},
                                         {Id::NanReadyDragToSlicer, false},
                                         {Id::TapOnNanSlicer, false},
                                         {Id::DragNanToPlate, false},
                                         {Id::ServeNanToCustomer, false},
                                         {Id::DragTandoorSkewer, false},
                                         {Id::TapOnPlateForTandoor, false},
                                         {Id::DragTandoorToPlate, false},
                                         {Id::ServeTandoorToCustomer, false},
                                         // The popcorn street: the notes that wait for a tap,
                                         // and the maker, the bowl, the syrups, the bag, the
                                         // toppings and the serves the kitchen takes through
                                         // the dark screen.
                                         {Id::popcornLv1FirstCustomer, true},
                                         {Id::popcornTapOnPopcornMaker, false},
                                         {Id::popcornDragPopcornToBowl, false},
                                         {Id::popcornDragLimeSugarSyrup, false},
                                         {Id::popcornTapOnPopcornPlate, false},
                                         {Id::popcornDragPopcornToBucket, false},
                                         {Id::popcornAddToppingOnPopcorn, true},
                                         {Id::popcornDragPretzelToBucket, false},
                                         {Id::popcornServerToCustomer, false},
                                         {Id::popcornPopcornWarmerPlate, true},
                                         {Id::popcornLv15FirstCustomerAddOnChocolate, true},
                                         {Id::popcornDragStrawberrySyrupToBowl, false},
                                         {Id::popcornDragChocolateGanacheToBowl, false},
                                         {Id::popcornTapOnPopcornBucket, false},
                                         {Id::popcornPlacePopcornToBucket, false},
                                         {Id::popcornDragMentheIceCreamToCustomer, false},
                                         // The donut street: its welcomes wait for the tap;
                                         // the batter, cutter, plate, sprinkles and serve
                                         // steps, the machines' and the notes of a new
                                         // topping end on the press the kitchen takes.
                                         {Id::donutLv1FirstCustomer, true},
                                         {Id::donutTapOnDonutBatter, false},
                                         {Id::donutTapOnDonutShaper, false},
                                         {Id::donutWaitTillDonutCooks, false},
                                         {Id::donutTapOnPlate, false},
                                         {Id::donutDragDonutToPlate, false},
                                         {Id::donutDragSprinkles, false},
                                         {Id::donutServeToCustomer, false},
                                         {Id::donutLv3FirstCustomer, true},
                                         {Id::donutTapOnHotChocolateMachine, false},
                                         {Id::donutCanAddHotChocolate, false},
                                         {Id::donutCanAddMarshmallow, false},
                                         {Id::donutCanAddMacaron, false},
                                         {Id::donutTapOnDonutHolesMachine, false},
                                         {Id::donutServeDonutHolesToCustomer, false},
                                         // A menu lesson between them ends on the tap on its message.
                                         {Id::statsOnBoarding, true}})
    EXPECT_EQ(DarkScreenCatchesTouches(*tutorial, row.id), row.catches) << Name(static_cast<int>(row.id));
}

// The chef challenges' level-start lessons that end on a tap on one of the
// level start's buttons (the No-Burn booster, a mode) let that tap through
// to the popup beneath; Pelbin's reminder ends on a tap on its message.
TEST_F(TutorialViewTest, TheChefLevelStartLessonsLetTheLevelStartsButtonsTakeTheirTap) {
  using Id = InGameBoardingIDs;
  struct Row {
    Id id;
    bool catches;
  };
  for (const Row& row :
       {Row{Id::superChefTapTap, false}, Row{Id::superChefTicketpress, false}, Row{Id::pelbinNoBurnIntro, false},
        Row{Id::pelbinPickALevel2Begin, false}, Row{Id::PelbinReminder, true}})
    EXPECT_EQ(DarkScreenCatchesTouches(*tutorial, row.id), row.catches) << Name(static_cast<int>(row.id));
}

}  // namespace
