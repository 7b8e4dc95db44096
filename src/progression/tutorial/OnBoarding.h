#pragma once
// The in-game tutorial: the scene object that shows one step at a time (a
// message with the guide girl and a tapping or dragging hand), holds the level
// while a step is in progress and records every finished step in the saved
// state. Every street scene and the menu scene hold one; the rest of the game
// reaches it through contracts::Tutorial, which it answers while it is the
// scene's live tutorial.
//
// Nothing of the tutorial's own state is saved: after a scene load every field
// starts again from its default, and the saved completion flags of Global
// decide what is shown again.
//
// The class is written in several files, one per concern: this header's
// sections name the file that holds their bodies.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/MergeEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine
class HUDScrollContent;

class OnBoarding : public engine::Behaviour, public contracts::Tutorial {
  TRV_COMPONENT(OnBoarding, "OnBoarding")

 public:
  OnBoarding() = default;
  OnBoarding(const OnBoarding& other);
  ~OnBoarding() override;

  // The scene's tutorial: the cached object, else the first OnBoarding found
  // in the scene (then cached); null when the scene has none.
  static OnBoarding* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Life cycle ---------------------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- The contract (OnBoarding.cpp unless marked) --------------------------------------------
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return onBoardingPlaying_; }
  void set_onBoardingPlaying(bool value) override { onBoardingPlaying_ = value; }
  InGameBoardingIDs currentBoardingID() override { return currentBoardingID_; }
  void set_currentBoardingID(InGameBoardingIDs id) override { currentBoardingID_ = id; }
  InGameBoardingIDs previousBoardingID() override { return previousBoardingID_; }
  void set_previousBoardingID(InGameBoardingIDs id) override { previousBoardingID_ = id; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override;
  void HideInGameOnBoarding(InGameBoardingIDs id) override;
  // OnBoardingDelayed.cpp.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) override;
  engine::GameObject* inGameOnBoardingObj(InGameBoardingIDs id) override;
  std::vector<engine::GameObject*> inGameOnBoardingObjs() override;
  bool IsStepObjectShown(InGameBoardingIDs id) override;
  bool currentStepEndsOnAnyTap() override;
  bool onBoardingIsSkippable() override { return onBoardingIsSkippable_; }
  void LocalizeAgainOnboarding() override;
  engine::GameObject* hourGlassObject() override { return hourGlassObject_.get(); }
  // OnBoardingHands.cpp.
  void ToggleDragAnimation() override;
  void DisplayBurntSauceTutorial(int fryingPanID) override;
  bool disableTimer() override { return disableTimer_; }
  void set_disableTimer(bool value) override { disableTimer_ = value; }
  float timeBeforeOnBoarding() override { return timeBeforeOnBoarding_; }
  void set_timeBeforeOnBoarding(float value) override { timeBeforeOnBoarding_ = value; }
  bool spawnSecondCustomerForOnBoarding() override { return spawnSecondCustomerForOnBoarding_; }
  void set_spawnSecondCustomerForOnBoarding(bool value) override { spawnSecondCustomerForOnBoarding_ = value; }
  bool orderedPastaFirstTime() override { return orderedPastaFirstTime_; }
  void set_orderedPastaFirstTime(bool value) override { orderedPastaFirstTime_ = value; }
  bool orderedCoffeeFirstTime() override { return orderedCoffeeFirstTime_; }
  void set_orderedCoffeeFirstTime(bool value) override { orderedCoffeeFirstTime_ = value; }
  bool orderedGarlicBreadFirstTime() override { return orderedGarlicBreadFirstTime_; }
  void set_orderedGarlicBreadFirstTime(bool value) override { orderedGarlicBreadFirstTime_ = value; }
  bool burnedPastaFirstTime() override { return burnedPastaFirstTime_; }
  void set_burnedPastaFirstTime(bool value) override { burnedPastaFirstTime_ = value; }
  bool orderedLemonTeaFirstTime() override { return orderedLemonTeaFirstTime_; }
  bool pizzaOrderedFirstTime() override { return pizzaOrderedFirstTime_; }
  bool pizzaBakeWithOliveTutorial() override { return pizzaBakeWithOliveTutorial_; }
  void set_pizzaOrderedFirstTime(bool value) override { pizzaOrderedFirstTime_ = value; }
  void set_pizzaBakeWithOliveTutorial(bool value) override { pizzaBakeWithOliveTutorial_ = value; }
  bool orderedSquareCake() override { return orderedSquareCake_; }
  bool orderedGlazedSquareCake() override { return orderedGlazedSquareCake_; }
  void set_orderedGlazedSquareCake(bool value) override { orderedGlazedSquareCake_ = value; }
  void set_orderedSquareCake(bool value) override { orderedSquareCake_ = value; }
  void SetOrderFlag(contracts::OnBoardingOrderFlag flag) override;
  void ClearOrderFlag(contracts::OnBoardingOrderFlag flag) override;
  void set_ftueCoffeeFilled(bool value) override { ftueCoffeeFilled = value; }

  // --- Showing and ending steps (OnBoarding.cpp) ----------------------------------------------
  // Hands a held level back: the level session starts and no step is current.
  void SwitchOffBoardingAndStartLevel();
  // The merge-event step: (re)starts the check that shows it.
  void CheckForOnboarding();
  // The merge event's HUD icon showed on an allowed screen (the contract's).
  void MergeEventFtueSignalListener() override;
  void CreateHudIconSignalListener();
  engine::Routine CheckMergeEventOnboarding();
  // The merge module's screen change: its intro screen (0) or download popup
  // (18) ends the merge-event step (the contract's).
  void OnScreenChanged(int screen) override;
  // A popup, a step or the cloud curtain is showing.
  bool IsAnyPopupActive();

  // --- Guide and hands (OnBoardingHands.cpp) --------------------------------------------------
  // Every trigger the drag hint's animator is set, for the scene's animator controller.
  static std::vector<std::string> DragHintTriggers();
  // The guide girl and the message's hand.
  void SetOnBoardingGirlAndHandPosition(InGameBoardingIDs id);
  void ToggleGirlAnimation();
  // Hand placement per step.
  void SetHandTapPosition(InGameBoardingIDs id);
  void HideHandOnBording();
  void ParkCity1HandTapObject();
  // Parks the tapping hand as a step ends, on the pizza street only: its
  // lessons alone hand the hand from one tap target to the next.
  void ParkPizzaStreetHand();
  engine::Routine RetryCity0GarlicBreadHandPlacement(InGameBoardingIDs id);
  void EnableCookbookIcon();
  // Tap-serving switches and tap-hand visuals.
  bool IsTapServingFtueEnabled();
  bool IsServingFtueDrivenByModeSwitch(InGameBoardingIDs id);
  bool ShouldForceDragServingFtue(InGameBoardingIDs id);
  bool UsesDragAnimatorFtue(InGameBoardingIDs id);
  static engine::Transform* FindDescendantByName(engine::Transform* root, std::string_view name);
  void EnableTapHandVisuals(engine::Transform* handRoot);
  void ShowTapHandRipple();
  void HideTapHandRipple();
  void HideHandTapObjectFully();
  void HideCity1WorldTapHandObject2();
  // The pasta street's hands.
  engine::Transform* GetCity0CookedGarlicBreadTarget();

 private:
  // Hides the main hand and its ripple.
  void HideHandForStep();
  // The main hand into step id's message at an anchored position.
  void PlaceHandOnMessage(InGameBoardingIDs id, engine::Vector2 anchored);
  // Makes the main hand a child of target (keeping its world placement);
  // false, with a log line naming what was missing, when it cannot.
  bool PlaceHandOn(InGameBoardingIDs id, engine::GameObject* target, const char* what);
  // The hand on a screen's opener (a lesson hand place on it), drawn above the message.
  void PlaceHandOnOpener(InGameBoardingIDs id, engine::GameObject* opener, const char* what);
  void PlaceGarlicBreadHand(InGameBoardingIDs id);
  // The placement the step's own rule gives the hand (SetHandTapPosition then
  // aims it at what the step names, where that shows).
  void PlaceHandByRule(InGameBoardingIDs id);
  // Points the step's hint at the object the step names, from that object's
  // place on the screen: the tap hand on it, the drag hint from its source to
  // its target, no hand for a step that only waits; then the guide and the
  // message box are moved off it. False when the step names nothing shown yet.
  bool AimAtNamedObject(InGameBoardingIDs id);
  // Follows what the step names while the step shows: it moves (a customer
  // walks up, a window is resized). The hint is aimed again only when what it
  // names has moved on the screen or its hint was moved.
  engine::Routine KeepAimingAtNamedObject(InGameBoardingIDs id);
  InGameBoardingIDs aimingStep_ = InGameBoardingIDs::defaultID;
  // What the aimed step names as last found (looked up by name again only
  // once it no longer shows), and where its hint was left.
  struct Aimed {
    InGameBoardingIDs step = InGameBoardingIDs::defaultID;
    engine::Ref<engine::GameObject> at, to;
    engine::Rect atRect, toRect;
    engine::Vector3 hint;
    int width = 0, height = 0;
    // What the step names is away: the box and the guide were placed without it.
    bool away = false;
    // The counter's places a customer stood at when they were placed, a bit
    // for each, and the customers and the places as found.
    unsigned standing = 0;
    engine::Ref<engine::GameObject> customers, counter;
  };
  Aimed aimed_;
  // The steps that point at a station of a street kitchen the game does not have yet.
  static bool IsOtherStreetKitchenStep(InGameBoardingIDs id);
  // The tutorial holds the game with one of these steps shown.
  bool StillShowing(std::initializer_list<int> steps) const;

 public:
  // --- end of Guide and hands ---

  // --- Timed steps (OnBoardingTimed.cpp) ------------------------------------------------------
  // The per-frame step check (the merge-event check lives in OnBoarding.cpp).
  void Update() override;
  void CollectAllCoins();
  // Members of the timed steps' own live here.
  // A row ends its step once per showing: the step whose row has run, and
  // that showing's start time (a new showing records a new one).
  bool TimedRowSpent(InGameBoardingIDs id);
  InGameBoardingIDs timedRowSpentStep_ = InGameBoardingIDs::defaultID;
  float timedRowSpentStart_ = 0.0f;
  // --- end of Timed steps ---

  // --- Feature taps (OnBoardingFeatureTaps.cpp) -----------------------------------------------
  void TappedOnPelbinEventButtonForOnBoarding();
  void TappedOnPelbinEventNoBurnButtonForOnBoarding();
  void TappedOnPelbinEventevelToPlayButtonForOnBoarding();
  void TappedOnSuperChefButtonForOnBoarding();
  void TappedOnSuperChefNoBurnButtonForOnBoarding();
  void TappedOnSuperChefTicketPressForOnBoarding();
  // A chef challenge's level start closed (its close button, the back key)
  // while one of its lessons shows: the lesson goes with it, unlearnt.
  void EndLevelStartLesson();
  // The Pelbin figure of the lessons is in the scene.
  bool HasPelbinObj() const { return engine::IsAlive(_PelbinObj.get()); }
  void TappedOnStreakEventForOnBoarding();
  void TappedOnRaceEventForOnBoarding();
  void TappedOnRidoveForOnBoarding();
  void TappedOnXsollaHudIconFtue();
  void TappedOnXsollaPackIconFtue();
  void TappedOnCollectHeartBlackScreen();
  void TappedOnNoBurnBlackScreen();
  void TappedOnWelcomeRuvaneBlackScreen();
  void TappedOnGoldenKeyBlackScreen();
  void TappedOnGoldenKeyPurchaseBtn();
  void OpenGoldenKeyDuringOnboarding();
  void TappedOnPlayBtn() override;
  void TappedOnFestivalBeginsBlackScreen();
  void TappedOnCompleteAllLevelBlackScreen();
  void TappedOnEarnKeyRewardsBlackScreen();
  void TappedOnRewardToGetStartedBlackScreen();
  void TappedOnLevelFailedBlackScreen();
  // Members of the feature taps' own live here.
  // --- end of Feature taps ---

  // --- Delayed display (OnBoardingDelayed.cpp) ------------------------------------------------
  // DisplayOnBoardingAfterDelay is declared with the contract above.
  // Members of the delayed display's own live here.
  // --- end of Delayed display ---

  // --- State: steps ----------------------------------------------------------------------------
  // The public fields keep the names the rest of the game uses; the five that
  // the contract reads and writes carry a trailing underscore and are reached
  // through its accessors.
  InGameBoardingIDs currentBoardingID_ = InGameBoardingIDs::defaultID;
  InGameBoardingIDs previousBoardingID_ = InGameBoardingIDs::pastaWithRedSauceParent;
  bool onBoardingPlaying_ = false;
  bool disableTimer_ = false;
  bool onBoardingIsSkippable_ = false;
  // The moment the step began, on the clock the step chose.
  float startTimer = 0.0f;
  float timeBeforeOnBoarding_ = 0.0f;
  // Set in the scene: shortest display before a tap ends a timed step, and
  // the time-out after which it ends by itself.
  float onBoardingWaitTime = 0.0f;
  float maxWaitTime = 0.0f;
  // Unscaled time waited by the delayed display.
  float counter = 0.0f;
  int fryingPanID = 0;
  bool isDisappointedAnimatedOnce = false;
  bool levelUpFirstTime = false;
  bool cookbookIconEnbled = false;

  // --- State: the lessons' first-time flags ----------------------------------------------------
  bool orderedPastaFirstTime_ = false;
  bool orderedCoffeeFirstTime_ = false;
  bool orderedGarlicBreadFirstTime_ = false;
  bool burnedPastaFirstTime_ = false;
  bool orderedLemonTeaFirstTime_ = false;
  bool pizzaOrderedFirstTime_ = false;
  bool pizzaBakeWithOliveTutorial_ = false;
  bool orderedMashPotatoFirstTime = false;
  bool orderedPorkChopsFirstTime = false;
  bool orderedMacCheeseFirstTime = false;
  bool orderedCornDogFirstTime = false;
  bool orderedSquareCake_ = false;
  bool orderedGlazedSquareCake_ = false;
  bool ftueCoffeeFilled = false;
  bool spawnSecondCustomerForOnBoarding_ = false;

  // --- Scene references ------------------------------------------------------------------------
  // Element n is the message of step n; the Parent ids hold a dish's messages.
  std::vector<engine::Ref<engine::GameObject>> inGameOnBoardingObjs_;
  // Makes a step's message the first time it is asked for, null for a step
  // that has none: a street's tutorial makes only the messages of the lessons
  // it plays. Unset where every message is made with the scene.
  std::function<engine::GameObject*(int step)> makeMessage;
  engine::Ref<engine::GameObject> girlObject;
  engine::Ref<engine::Animator> girlAnimator;
  engine::Ref<engine::GameObject> PelbinObjetct_left;
  engine::Ref<engine::GameObject> PelbinObjetct_Right;
  engine::Ref<engine::GameObject> _PelbinObj;
  engine::Ref<engine::GameObject> handTapObject;
  engine::Ref<engine::GameObject> handTapObject2;
  // The drag hint; its parent object is what steps show and hide.
  engine::Ref<engine::Animator> dragAnimator;
  engine::Ref<engine::Transform> tappingSwapAnimParent;
  engine::Ref<engine::GameObject> hourGlassObject_;
  engine::Ref<engine::GameObject> hourGlassObj2;
  engine::Ref<engine::GameObject> City1_OnBoardingObj;
  engine::Ref<engine::ui::Text> takeATripOnCruiseRoyalText;
  engine::Ref<engine::GameObject> level11OnboardinginCity7;
  engine::Ref<engine::GameObject> superChefIconObject;
  engine::Ref<engine::GameObject> superNoBurnObject;
  engine::Ref<engine::GameObject> superTastyPastryObject;
  engine::Ref<engine::GameObject> pelbinEventIconObject;
  engine::Ref<engine::GameObject> pelbinEventNoBurnObject;
  engine::Ref<engine::GameObject> pelbin1xButton;
  engine::Ref<engine::GameObject> pelbin2xButton;
  engine::Ref<engine::GameObject> pelbin3xButton;
  engine::Ref<engine::GameObject> pelbinTicketsPanel;
  engine::Ref<engine::GameObject> CookbookIconforOnboarding;
  // The achievement and mission lessons' hand goes on this (the level map's
  // trophy, which opens the achievements screen); the daily-quest lessons'
  // on the quests screen's opener: the level map's (the pause screen's too),
  // or on the city map the side column's quest icon.
  engine::Ref<engine::GameObject> dailyQuestIconObject;
  engine::Ref<engine::GameObject> dailyQuestOpenerObject;
  engine::Ref<engine::GameObject> dailyQuestCityMapOpenerObject;
  engine::Ref<engine::GameObject> streakEventIcon;
  engine::Ref<engine::GameObject> raceEventIcon;
  engine::Ref<engine::GameObject> onBoardingLevelSelectionCity1Level1Button;
  engine::Ref<engine::GameObject> onBoardingLevelSelectionCity1Level2Button;
  engine::Ref<engine::GameObject> onBoardingPartyBusPlayButton;
  engine::Ref<engine::GameObject> city1Button;
  engine::Ref<engine::GameObject> city2Button;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<HUDScrollContent> HUDRef;
  // The level session's objects, switched on when the tutorial hands the
  // level back.
  engine::Ref<engine::GameObject> customerHandler;
  engine::Ref<engine::GameObject> gameManager;

  // --- Hand geometry ---------------------------------------------------------------------------
  std::array<float, 3> dailyQuestTappingHandPos{70.0f, -16.0f, -78.5f};

  // --- Merge-event and partner links -----------------------------------------------------------
  std::vector<StateID> mergeOnboardingStates{StateID::CitySelectionState, StateID::LevelSelectionState};
  engine::Coroutine mergeCoroutine;
  bool IsMergeEventOnboardingDone = false;
  std::shared_ptr<contracts::RootFtueStep> ftueToShow;
  std::vector<engine::Ref<engine::GameObject>> ftueTargets;

  // --- The text-refresh lists, by street -------------------------------------------------------
  // Rows 0 to 6 for streets 0 to 6, row 7 for street 8, row 8 for street 9.
  static const std::array<std::array<int, 37>, 9> onboardingObjectNum;
  static const std::array<int, 16> city11OnboardingObjectNum;
  static const std::array<int, 7> city12OnboardingObjectNum;
  static const std::array<int, 21> city13OnboardingObjectNum;

 private:
  // The message object of step `index`, made now if it is made when first
  // asked for; null where the step has none (missing entries allowed).
  engine::GameObject* StepObject(int index);
  // The same, only if it is made already: for asking whether it shows.
  engine::GameObject* MadeStepObject(int index) const;

  // Showing: the screen a lesson points at when this build has not got it;
  // a lesson that cannot be shown is ended at once so that nothing waits for it.
  const char* MissingScreenOf(int id) const;
  void SkipStep(InGameBoardingIDs id, std::string_view why);
  void ShowExtras(int id, engine::GameObject* message);
  bool ShowNeighbourStep(int id, engine::GameObject* message);
  void PlaceFigures(InGameBoardingIDs positionId);
  void SetDragHolder(bool shown);
  // Ending.
  void EndStep(int id);
  void CommonEnding();
  void HideMessage(int index);
  void HideParentOf(int index);
  void HideTapHand();
  void HideStreet0Hands();
  void HideQuestIconHand();
  void ResumeCustomerClock();
  void RestoreGameSpeed();
  // Lift: an object drawn, and where it must stay tappable touched, above
  // the dark tutorial screen.
  static void Lift(engine::GameObject* target, int order, bool touchable);
  static void DropLift(engine::GameObject* target, bool touchable);
  // The text refresh after a change of language.
  static void RefreshText(engine::GameObject* message);
  static bool RefreshFirstActiveChild(engine::GameObject* parent);

  // The step that stopped the game (time scale 0) and must start it again
  // when it ends.
  InGameBoardingIDs pausedBy_ = InGameBoardingIDs::defaultID;
  // The step that switched the back key off.
  InGameBoardingIDs backHeldBy_ = InGameBoardingIDs::defaultID;
  void EndLevelStartNoBurnLesson(InGameBoardingIDs noBurnStep);

  // What belongs to this object alone: a copy made by Instantiate starts
  // without the original's services.
  struct PerObject {
    engine::ServiceSet installed;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };
  PerObject own_;

  static inline engine::Ref<OnBoarding> _instance;
};

// Registers the operations that buttons, invokes and animation events reach
// by name ("ToggleGirlAnimation", "EnableCookbookIcon", the tap handlers).
void RegisterOnBoardingMethods();
