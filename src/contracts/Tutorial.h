#pragma once
// The in-game tutorial (OnBoarding): its steps on screen, the lesson flags
// the kitchens, customers and screens read and set, its hands and sounds.
//
// Without the tutorial no step plays and none is shown, every first-time
// flag is false, the current and previous steps are defaultID, and writes go
// nowhere: every lesson counts as done and nothing waits for one. Exists()
// tells the few callers that behave differently when the game has no
// tutorial at all (the demo level's end, the gates "step X or no tutorial").

#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace contracts {

// The tutorial's per-order flags: which first order started a step.
enum class OnBoardingOrderFlag {
  orderedPastaFirstTime,
  orderedCoffeeFirstTime,
  orderedGarlicBreadFirstTime,
  pizzaOrderedFirstTime,
  pizzaBakeWithOliveTutorial,
  orderedMashPotatoFirstTime,
  orderedPorkChopsFirstTime,
  orderedMacCheeseFirstTime,
  orderedCornDogFirstTime,
  orderedSquareCake,
  orderedGlazedSquareCake,
};

class Tutorial {
 public:
  virtual ~Tutorial() = default;

  // The game has a tutorial (OnBoarding.instance exists).
  virtual bool Exists() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Steps ---------------------------------------------------------------
  virtual bool onBoardingPlaying() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_onBoardingPlaying(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The shown (or last shown) step.
  virtual InGameBoardingIDs currentBoardingID() {
    TARVELLO_DEFAULT_ANSWER();
    return InGameBoardingIDs::defaultID;
  }
  virtual void set_currentBoardingID(InGameBoardingIDs id) { TARVELLO_DEFAULT_ANSWER(); }
  virtual InGameBoardingIDs previousBoardingID() {
    TARVELLO_DEFAULT_ANSWER();
    return InGameBoardingIDs::defaultID;
  }
  virtual void set_previousBoardingID(InGameBoardingIDs id) { TARVELLO_DEFAULT_ANSWER(); }
  // Shows a step and makes it the current one.
  virtual void DisplayInGameOnBoarding(InGameBoardingIDs id) { TARVELLO_DEFAULT_ANSWER(); }
  // Ends a step, records it done and may chain to the next one.
  virtual void HideInGameOnBoarding(InGameBoardingIDs id) { TARVELLO_DEFAULT_ANSWER(); }
  // The festival phase's Play was tapped while the welcome's last step
  // (`caribbeanTapOnPlay`) shows: the step ends and the welcome is done.
  virtual void TappedOnPlayBtn() { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the step after `delay` seconds; the caller starts the routine.
  virtual engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) {
    TARVELLO_DEFAULT_ANSWER();
    co_return;
  }
  // The step's scene object (inGameOnBoardingObjs[id]); null when unset.
  virtual engine::GameObject* inGameOnBoardingObj(InGameBoardingIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The steps' scene objects, indexed by step number (null entries allowed).
  virtual std::vector<engine::GameObject*> inGameOnBoardingObjs() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The step's object is shown.
  virtual bool IsStepObjectShown(InGameBoardingIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The current step ends on a tap anywhere, so a back press may stand in for
  // that tap; false for a step that waits for a tap on its own target (or for
  // something else), which a press taken as a tap would never pass.
  virtual bool currentStepEndsOnAnyTap() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool onBoardingIsSkippable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Re-localises the tutorial texts on screen.
  virtual void LocalizeAgainOnboarding() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The merge event's step over its HUD icon ----------------------------
  // The merge event's HUD icon was shown on a screen where it is allowed:
  // the tutorial checks, once the map is quiet, whether its step is due.
  virtual void MergeEventFtueSignalListener() { TARVELLO_DEFAULT_ANSWER(); }
  // The merge module changed screen (its EventScreen number): its intro (0)
  // or its download popup (18) ends the HUD icon's step.
  virtual void OnScreenChanged(int screen) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Hands and hints -----------------------------------------------------
  virtual engine::GameObject* hourGlassObject() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Switches the current step's hint between the tap hand and the drag animation.
  virtual void ToggleDragAnimation() { TARVELLO_DEFAULT_ANSWER(); }
  // Outside super-chef mode: remembers the pan slot (fryingPanID) and shows
  // step sauceBurnedMsg.
  virtual void DisplayBurntSauceTutorial(int fryingPanID) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The level clock -----------------------------------------------------
  // A step holds the level clock and every customer's patience.
  virtual bool disableTimer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_disableTimer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // Game time (seconds) at which the running lesson began.
  virtual float timeBeforeOnBoarding() {
    TARVELLO_DEFAULT_ANSWER();
    return 0.0f;
  }
  virtual void set_timeBeforeOnBoarding(float value) { TARVELLO_DEFAULT_ANSWER(); }
  // The tutorial lets the second customer come.
  virtual bool spawnSecondCustomerForOnBoarding() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_spawnSecondCustomerForOnBoarding(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- First-time flags of the lessons -------------------------------------
  virtual bool orderedPastaFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_orderedPastaFirstTime(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool orderedCoffeeFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_orderedCoffeeFirstTime(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool orderedGarlicBreadFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_orderedGarlicBreadFirstTime(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool burnedPastaFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_burnedPastaFirstTime(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool orderedLemonTeaFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool pizzaOrderedFirstTime() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool pizzaBakeWithOliveTutorial() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The pizza kitchen ends its first-order and olive lessons.
  virtual void set_pizzaOrderedFirstTime(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_pizzaBakeWithOliveTutorial(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The bakery lesson's cake orders are running.
  virtual bool orderedSquareCake() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool orderedGlazedSquareCake() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The bakery kitchen ends its glazed-cake lesson.
  virtual void set_orderedGlazedSquareCake(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The bakery kitchen ends its first cake order's lesson.
  virtual void set_orderedSquareCake(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // Sets one of the per-order flags to true.
  virtual void SetOrderFlag(OnBoardingOrderFlag flag) { TARVELLO_DEFAULT_ANSWER(); }
  // Sets one of the per-order flags back to false (its lesson ended).
  virtual void ClearOrderFlag(OnBoardingOrderFlag flag) { TARVELLO_DEFAULT_ANSWER(); }
  // The coffee is filled: the tutorial moves on from the coffee order to the
  // hand-over step.
  virtual void set_ftueCoffeeFilled(bool value) { TARVELLO_DEFAULT_ANSWER(); }
};

// The tap-mechanics remote switch (the live-ops TapMechanicsFirebaseDataHandler).
// Without it there is no handler, and tap-serve is off.
class TapMechanics {
 public:
  virtual ~TapMechanics() = default;
  // Makes the saved copy of the configuration equal the live one (the
  // default record when none was received); `reason` only goes to the log.
  virtual void EnsurePersistentCacheSynced(const std::string& reason) { TARVELLO_DEFAULT_ANSWER(); }
  // The record exists, its tapMechanics flag is set and the street's flag
  // (city0 for the pasta street) is 1.
  virtual bool IsTapEnabledForCity(int cityID) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
