// The tutorial's pointers on a small scene of our own: messages with their
// hand and girl placeholders, the main and second hands, the girl and the
// drag hint with controllers that offer the triggers and states of the game's
// animations. The switch tables run over every step id; the placements are
// checked by where the hand ends up (parent, local values, shown or not).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/HandsFixture.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using ID = InGameBoardingIDs;
using tutorialhands::HandsTest;
using tutorialhands::StepId;

// Step numbers the test expects the tap switch to govern. They are checked against each id from 0
// up to kCount, so a step that joins or leaves the switch in OnBoarding must change here too, or
// the loop fails on that number.
const std::set<int> kSwitchedServingSteps = {8, 9, 13, 14, 22, 23, 29, 30, 32, 97, 98, 110, 119, 120};
// Steps expected to use the drag animator whatever the tap switch says. No number is in both sets,
// so a step is either switched between tap and drag or belongs here, not both.
const std::set<int> kPizzaDragSteps = {93, 94, 95, 104, 105, 106, 108, 109, 113, 114, 115, 116, 117};

// --- Tap or drag ---------------------------------------------------------------------------------

TEST_F(HandsTest, TheServingStepsFollowTheTapSwitchOfTheStreet) {
  // Both switch positions run over the same ids. Step 8 is forced to drag with the switch off and
  // not with it on; step 7, in neither set, is never forced. Whether a step is switched at all
  // must come out the same in both passes.
  for (bool tapOn : {false, true}) {
    tap->on = tapOn;
    for (int s = 0; s < InGameBoarding::kCount; ++s) {
      const bool switched = kSwitchedServingSteps.count(s) > 0;
      EXPECT_EQ(tutorial->IsServingFtueDrivenByModeSwitch(StepId(s)), switched) << s;
      EXPECT_EQ(tutorial->ShouldForceDragServingFtue(StepId(s)), switched && !tapOn) << s << " tap " << tapOn;
      EXPECT_EQ(tutorial->UsesDragAnimatorFtue(StepId(s)), kPizzaDragSteps.count(s) > 0) << s;
    }
  }
  // The switch is asked for the street being played.
  tap->onlyStreet = 1;
  // The loop's last pass left tap->on true, so only the street limit decides here: with onlyStreet
  // at 1, street 0 gets no tap serving and street 1 does.
  Global::cityID = 0;
  EXPECT_FALSE(tutorial->IsTapServingFtueEnabled());
  Global::cityID = 1;
  EXPECT_TRUE(tutorial->IsTapServingFtueEnabled());
}

// A missing setting has to count as tap serving switched off, not as an error.
TEST_F(HandsTest, WithoutTheTapMechanicsSettingTheServingStepsTeachDragging) {
  engine().RemoveService<contracts::TapMechanics>();
  EXPECT_FALSE(tutorial->IsTapServingFtueEnabled());
  EXPECT_TRUE(tutorial->ShouldForceDragServingFtue(ID::pastaReadyToServeMsg));
  // This step is not governed by the switch, so losing the service must not push it into dragging
  // as well.
  EXPECT_FALSE(tutorial->ShouldForceDragServingFtue(ID::servingCheeseCakeIsOptional));
}

// --- Small hand operations -----------------------------------------------------------------------

TEST_F(HandsTest, FindDescendantByNameSearchesEachChildWholeBeforeTheNext) {
  // The tree is built to tell two search orders apart. Root holds First, then a direct Target;
  // First holds Middle, which holds the deep Target. Going down each child fully finds the deep
  // one first, while a level-by-level search would stop at the direct one.
  GameObject* root = GameObject::Create("Root");
  GameObject* first = GameObject::Create("First", root->transform());
  GameObject* deep = GameObject::Create("Target", GameObject::Create("Middle", first->transform())->transform());
  GameObject* direct = GameObject::Create("Target", root->transform());
  deep->SetActive(false);
  engine::Transform* top = root->transform();
  EXPECT_EQ(OnBoarding::FindDescendantByName(top, "Target"), deep->transform()) << "inactive objects are found too";
  EXPECT_NE(OnBoarding::FindDescendantByName(top, "Target"), direct->transform());
  // The search tests the transform it is given before its children, so a root can find itself.
  EXPECT_EQ(OnBoarding::FindDescendantByName(top, "Root"), top);
  EXPECT_EQ(OnBoarding::FindDescendantByName(top, ""), nullptr);
  EXPECT_EQ(OnBoarding::FindDescendantByName(nullptr, "Target"), nullptr);
  EXPECT_EQ(OnBoarding::FindDescendantByName(top, "Nothing"), nullptr);
}

// Animators on unscaled time keep moving while the game's time scale is zero, so the hand still
// taps in a paused lesson. The palm here has a plain name, which means the animator can't be
// looked up by the palm name of the main hand.
TEST_F(HandsTest, TapHandVisualsRunOnUnscaledTimeWhateverThePalmIsCalled) {
  GameObject* other = GameObject::Create("Other Hand");
  GameObject* palm = GameObject::Create("Palm", other->transform());
  auto* animator = palm->AddComponent<engine::Animator>();
  GameObject* ripple = GameObject::Create("Tap With Ripple", palm->transform());
  GameObject* images = GameObject::Create("Ripple Images", ripple->transform());
  // Each level is switched off on its own. Activating only the top object would leave the
  // activeSelf of the others false, so the checks below need the call to switch on the palm, the
  // ripple and its images too.
  for (GameObject* go : {other, palm, ripple, images}) go->SetActive(false);

  tutorial->EnableTapHandVisuals(other->transform());
  for (GameObject* go : {other, palm, ripple, images}) EXPECT_TRUE(go->activeSelf()) << go->name();
  EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  tutorial->EnableTapHandVisuals(nullptr);  // nothing to do, no fault
}

TEST_F(HandsTest, AHandTakenOffFullyWaitsUnderItsParkingPlaceWithoutItsOwnCanvas) {
  GameObject* message = Message(ID::pastaReadyToServeMsg);
  // The hand gets a parent, offset, scale and canvas unlike the parked ones, so each reset has
  // something to undo. An offset or half scale left from one message would otherwise carry over
  // into the next placement.
  hand->transform()->SetParent(message->transform());
  hand->transform()->set_localPosition({12, 34, 5});
  hand->transform()->set_localScale({0.5f, 0.5f, 0.5f});
  hand->AddComponent<Canvas>();
  Ripple()->SetActive(true);

  tutorial->HideHandTapObjectFully();
  // The state is read after a Step, so the hand's canvas need not be gone the moment the call
  // returns. The girl's canvas, in her placement test below, is checked without one.
  Step();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(Ripple()->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), parking->transform());
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(hand->GetComponent<Canvas>(), nullptr);
}

TEST_F(HandsTest, TheRippleIsFoundUnderThePalmOrAnywhereInTheHand) {
  tutorial->ShowTapHandRipple();
  EXPECT_TRUE(Ripple()->activeSelf());
  tutorial->HideTapHandRipple();
  EXPECT_FALSE(Ripple()->activeSelf());

  // A hand whose ripple hangs deeper is still quietened.
  GameObject* deeper =
      GameObject::Create("Tap With Ripple", GameObject::Create("Wrist", hand->transform())->transform());
  // Removed immediately rather than later, so the next lookup can't still find the palm's ripple
  // and has to search the rest of the hand, down to the one under Wrist.
  engine::DestroyImmediate(Ripple());
  tutorial->HideTapHandRipple();
  EXPECT_FALSE(deeper->activeSelf());

  // With no main hand all three calls must simply return. There is nothing to compare; the test
  // passes if none of them faults.
  tutorial->handTapObject = nullptr;
  tutorial->ShowTapHandRipple();
  tutorial->HideTapHandRipple();
  tutorial->HideHandTapObjectFully();
}

// --- Guide and hand in the message ---------------------------------------------------------------

TEST_F(HandsTest, TheHandTakesTheFirstPlaceholderOfTheMessageInOrder) {
  struct Case {
    std::vector<std::string> placeholders;
    std::string used;
  };
  const Case cases[] = {
      {{"Tapping_Hand_Left (1)"}, "Tapping_Hand_Left (1)"},
      {{"Tapping_Hand_Left", "Tapping_Hand_Right"}, "Tapping_Hand_Right"},
      {{"Tapping_Hand_Left (1)", "Tapping_Hand_Right (1)", "Tapping_Hand_Left"}, "Tapping_Hand_Right (1)"},
  };
  // Counting up gives the three cases steps 3, 4 and 5, so each builds its own message and finds
  // no placeholders from the case before.
  int n = 3;  // steps without a case of their own
  for (const Case& c : cases) {
    const ID id = StepId(n++);
    GameObject* message = Message(id);
    // Each placeholder gets its own x: the first lands at 20, the second at 30, the third at 40.
    // The hand's anchored position therefore shows which one it copied, for example 30 in the
    // second case.
    float x = 10;
    for (const std::string& name : c.placeholders) Placeholder(message, name, {x += 10, -20});
    GameObject* used = message->transform()->Find(c.used)->gameObject();
    tutorial->SetOnBoardingGirlAndHandPosition(id);
    SCOPED_TRACE(c.used);
    EXPECT_EQ(hand->transform()->parent(), message->transform());
    EXPECT_EQ(RectTransform::Of(hand)->anchoredPosition(), RectTransform::Of(used)->anchoredPosition());
    EXPECT_EQ(RectTransform::Of(hand)->anchorMin(), (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(hand->transform()->localScale(), (Vector3{-0.5f, 0.5f, 1}));
    EXPECT_TRUE(hand->activeSelf());
    // The placeholder is hidden once the real hand stands in its place; otherwise two hands would
    // show at the same spot.
    EXPECT_FALSE(used->activeSelf());
    EXPECT_TRUE(Ripple()->activeSelf());
    EXPECT_EQ(Palm()->GetComponent<engine::Animator>()->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  }
}

TEST_F(HandsTest, AMessageWithoutPlaceholdersLeavesTheHandAndTheGirlWhereTheyAre) {
  // The first message puts both figures somewhere known. Only then can the second, which has no
  // placeholders, show that they stay under the old parent instead of being moved or reset.
  GameObject* first = Message(ID::tapOnPastaMsg);
  Placeholder(first, "Tapping_Hand_Right", {5, 5});
  GirlPlace(first, "Girl Object_Left", {1, 2, 0});
  tutorial->SetOnBoardingGirlAndHandPosition(ID::tapOnPastaMsg);

  Message(ID::tapOnRedSauceMsg);
  tutorial->SetOnBoardingGirlAndHandPosition(ID::tapOnRedSauceMsg);
  EXPECT_EQ(hand->transform()->parent(), first->transform());
  EXPECT_EQ(girl->transform()->parent(), first->transform());

  // A step without any message object: a log line, nothing moves.
  engine::LogCapture log;
  tutorial->SetOnBoardingGirlAndHandPosition(ID::firstEarningMsg);
  EXPECT_TRUE(log.Contains("firstEarningMsg"));
  EXPECT_EQ(hand->transform()->parent(), first->transform());
}

TEST_F(HandsTest, TheGirlStandsAtHerPlaceholderJustAboveTheMessageBackground) {
  GameObject* message = Message(ID::sauceWillNeedSomeTimeMsg);
  GameObject::Create("Background", message->transform());
  GameObject::Create("Text", message->transform());
  GirlPlace(message, "Girl Object_Left", {-300, 40, 0});
  GirlPlace(message, "Girl Object_Right", {300, 40, 0});
  // A canvas such as a daily-quest step gives her. An ordinary step has to take it off again, or
  // she would keep her own sorting and not follow the order of the message's children.
  girl->AddComponent<Canvas>();
  // The placement is told its step, but the pose follows the current step, so this must be set
  // before the call for the pose check at the end to hold.
  tutorial->set_currentBoardingID(ID::sauceWillNeedSomeTimeMsg);

  tutorial->SetOnBoardingGirlAndHandPosition(ID::sauceWillNeedSomeTimeMsg);
  EXPECT_EQ(girl->transform()->parent(), message->transform());
  EXPECT_EQ(girl->transform()->localPosition(), (Vector3{300, 40, 0})) << "right is tried first";
  EXPECT_EQ(girl->transform()->localScale(), (Vector3{-1, 1, 1}));
  // Background keeps index 0 and the girl goes in at 1, which pushes Text behind her in the list.
  // Later siblings draw on top, so the text stays readable over her.
  EXPECT_EQ(girl->transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(girl->activeSelf());
  EXPECT_EQ(girl->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(GirlState(), "PizzaGirl_FoldHands");
}

TEST_F(HandsTest, ADailyQuestStepPutsTheGirlOnTopOfItsMessage) {
  GameObject* message = Message(ID::dailyQuestScroller);
  GameObject::Create("Background", message->transform());
  GirlPlace(message, "Girl Object_Right", {0, 0, 0});
  GameObject* handPlace = Placeholder(message, "Tapping_Hand_Right", {1, 1});
  GameObject::Create("Text", message->transform());

  tutorial->SetOnBoardingGirlAndHandPosition(ID::dailyQuestScroller);
  Canvas* canvas = girl->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingLayerName(), "CanvasLayer");
  EXPECT_EQ(canvas->sortingOrder(), kMenuLift);
  // The count is taken after the call, so whatever the call itself moves under the message is
  // included. On an ordinary step she sits at index 1 instead.
  EXPECT_EQ(girl->transform()->GetSiblingIndex(), message->transform()->childCount() - 1);
  Canvas* placeholderCanvas = handPlace->GetComponent<Canvas>();
  ASSERT_NE(placeholderCanvas, nullptr);
  EXPECT_EQ(placeholderCanvas->sortingOrder(), 54);
}

// The side comes from the placeholder: this message has only a left one, so the left figure
// becomes girlObject. The scales 2 and 3 tell the figures apart and show that the figure's own
// size is kept. The usual girl must not be moved in beside it.
TEST_F(HandsTest, InThePelbinModeThePelbinFigureStandsInAtItsOwnSize) {
  Global::isPelbinEventGameMode = true;
  GameObject* pelbinLeft = Figure("Pelbin Left", {2, 2, 2});
  GameObject* pelbinRight = Figure("Pelbin Right", {3, 3, 3});
  tutorial->PelbinObjetct_left = pelbinLeft;
  tutorial->PelbinObjetct_Right = pelbinRight;
  GameObject* message = Message(ID::pelbinHelloChef);
  GirlPlace(message, "Girl Object_Left", {-50, 10, 0});

  tutorial->SetOnBoardingGirlAndHandPosition(ID::pelbinHelloChef);
  EXPECT_EQ(tutorial->girlObject.get(), pelbinLeft);
  EXPECT_EQ(pelbinLeft->transform()->parent(), message->transform());
  EXPECT_EQ(pelbinLeft->transform()->localPosition(), (Vector3{-50, 10, 0}));
  EXPECT_EQ(pelbinLeft->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_NE(girl->transform()->parent(), message->transform());
}

// --- Guide animation -----------------------------------------------------------------------------

TEST_F(HandsTest, TheGuidePlaysTheAnimationOfTheStep) {
  struct Case {
    int step;
    const char* state;
  };
  const Case cases[] = {
      {5, "PizzaGirl_FoldHands"},      {131, "PizzaGirl_FoldHands"},   {343, "PizzaGirl_FoldHands"},
      {18, "PizzaGirl_Celebrate"},     {67, "PizzaGirl_Celebrate"},    {33, "PizzaGirl_MoveBothHand"},
      {213, "PizzaGirl_MoveBothHand"}, {74, "PizzaGirl_Disappointed"}, {74, "PizzaGirl_Disappointed"},
      {2, "PizzaGirl_Idle"},           {344, "PizzaGirl_Idle"},        {464, "PizzaGirl_Idle"},
  };
  // The cases share one guide, so each starts from the pose the last one left. Step 74 is listed
  // twice to check that a repeat still ends in Disappointed, and step 2 right after it must bring
  // her back to Idle.
  for (const Case& c : cases) {
    tutorial->set_currentBoardingID(StepId(c.step));
    tutorial->ToggleGirlAnimation();
    EXPECT_EQ(GirlState(), c.state) << c.step;
  }
}

// The three steps run in order on one tutorial, so the second call sees what the first left
// behind. Idle there also shows that the animator is restarted even when no trigger fires; without
// that the disappointed pose would linger.
TEST_F(HandsTest, TheGuideIsDisappointedByTheFirstBurntSauceOnly) {
  tutorial->set_currentBoardingID(ID::sauceBurnedMsg);
  tutorial->ToggleGirlAnimation();
  EXPECT_EQ(GirlState(), "PizzaGirl_Disappointed");
  tutorial->set_currentBoardingID(ID::dropSauceInDustbinMsg);
  tutorial->ToggleGirlAnimation();
  EXPECT_EQ(GirlState(), "PizzaGirl_Idle") << "restarted, no trigger";
  tutorial->set_currentBoardingID(ID::extraWhiteSauce);
  tutorial->ToggleGirlAnimation();
  EXPECT_EQ(GirlState(), "PizzaGirl_Disappointed") << "the extra white sauce disappoints every time";
}

// --- Drag hint -----------------------------------------------------------------------------------

TEST_F(HandsTest, TheDragHintPlaysTheAnimationOfTheStep) {
  struct Case {
    int street;
    bool tapOn;
    int step;
    int pan;
    const char* state;  // null: the holder is hidden
  };
  // The tap switch is off in all these rows, so switched steps such as 8 and 97 show their drag.
  // For step 17 the pan picks the burner, and the numbers don't match: pan 3 plays the 8th burner,
  // pan 4 the 2nd.
  const Case cases[] = {
      {0, false, 6, 0, "Tap and Pour"},
      {0, false, 8, 0, "Serve Pasta"},
      {0, false, 32, 0, "Serve Pasta"},
      {0, false, 14, 0, "Serve Coffee"},
      {0, false, 17, 3, "8th Burner To Dustbin"},
      {0, false, 17, 4, "2nd Burner To Dustbin"},
      {0, false, 16, 0, "1st Burner To Dustbin"},
      {0, false, 23, 0, "Garlic Bread To Customer"},
      {1, false, 97, 0, "Oven To Customer"},
      {1, false, 114, 0, "Olive To Pizza"},
      {3, false, 162, 0, "Level1-DragOnBakersOven"},
      {16, false, 314, 0, "DragOnTheTacoMaker"},
      {20, false, 461, 0, "DragDonutHoleCustomer"},
      {0, false, 2, 0, nullptr},
      {0, false, 464, 0, nullptr},
      {8, false, 167, 0, nullptr},
  };
  for (const Case& c : cases) {
    Global::cityID = c.street;
    tap->on = c.tapOn;
    tutorial->fryingPanID = c.pan;
    tutorial->set_currentBoardingID(StepId(c.step));
    tutorial->ToggleDragAnimation();
    SCOPED_TRACE("step " + std::to_string(c.step));
    if (!c.state) {
      // Nothing resets the holder between rows. Step 461 leaves it shown, so the row for step 2
      // proves that the call hides it.
      EXPECT_FALSE(dragHolder->activeSelf());
      continue;
    }
    EXPECT_TRUE(dragHolder->activeSelf());
    EXPECT_EQ(DragState(), c.state);
  }
}

TEST_F(HandsTest, WithTapServingOnTheServingStepsShowTheTapRippleInsteadOfTheDrag) {
  tap->on = true;
  tutorial->set_currentBoardingID(ID::pastaReadyToServeMsg);
  dragHolder->SetActive(true);
  tutorial->ToggleDragAnimation();
  EXPECT_FALSE(dragHolder->activeSelf());
  EXPECT_TRUE(Ripple()->activeSelf());

  // The baked pizza's hand sits on the oven: no ripple on the main hand.
  Global::cityID = 1;
  // The ripple is still on from the step before, so it is switched off first; otherwise the check
  // below couldn't tell whether this call lit it.
  Ripple()->SetActive(false);
  tutorial->set_currentBoardingID(ID::roundPizzaIsDoneBakingMsg);
  tutorial->ToggleDragAnimation();
  EXPECT_FALSE(dragHolder->activeSelf());
  EXPECT_FALSE(Ripple()->activeSelf());

  // A step that is not switched drags, and quietens the ripple.
  Ripple()->SetActive(true);
  // Tap serving is still on here. The step drags all the same, because the switch matters only to
  // the steps it governs.
  tutorial->set_currentBoardingID(ID::tapNPourRedSauceMsg);
  tutorial->ToggleDragAnimation();
  EXPECT_TRUE(dragHolder->activeSelf());
  EXPECT_FALSE(Ripple()->activeSelf());
}

// Tap hands left showing would teach a second gesture next to the drag. The main hand is hidden
// and sent back to its parking place; for the second hand only hiding is checked.
TEST_F(HandsTest, ThePizzaDragStepsParkTheTapHands) {
  Global::cityID = 1;
  GameObject* message = Message(ID::roundPizzaAddSomeCheeseMsg);
  hand->transform()->SetParent(message->transform());
  hand->SetActive(true);
  hand2->SetActive(true);
  tutorial->set_currentBoardingID(ID::roundPizzaAddSomeCheeseMsg);
  tutorial->ToggleDragAnimation();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), parking->transform());
  EXPECT_FALSE(hand2->activeSelf());
  EXPECT_EQ(DragState(), "Add Cheese To Pizza");
}

TEST_F(HandsTest, TheTandoorHintStartsWhereItsMessageSays) {
  Global::cityID = 17;
  GameObject* message = Message(ID::DragNanDough);
  GameObject* start = GameObject::Create("DragPosition", message->transform());
  // Set and compared as a world position, because the marker and the parking place need not share
  // a parent and their local values could differ.
  start->transform()->set_position({4, -2, 0});
  tutorial->set_currentBoardingID(ID::DragNanDough);
  tutorial->ToggleDragAnimation();
  EXPECT_EQ(parking->transform()->position(), (Vector3{4, -2, 0}));
  EXPECT_EQ(DragState(), "DragNaanToOven");
}

TEST_F(HandsTest, WithoutADragAnimatorOnlyTheRippleIsTouched) {
  tutorial->dragAnimator = nullptr;
  // Shown beforehand, so the check proves that a missing animator makes the call leave the holder
  // alone rather than hide it.
  dragHolder->SetActive(true);
  tutorial->set_currentBoardingID(ID::tapNPourRedSauceMsg);
  tutorial->ToggleDragAnimation();
  EXPECT_TRUE(dragHolder->activeSelf());
}

}  // namespace
