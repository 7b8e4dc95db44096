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
  virtual bool Exists() { return false; }

  // --- Steps ---------------------------------------------------------------
  virtual bool onBoardingPlaying() { return false; }
  virtual void set_onBoardingPlaying(bool value) {}
  // The shown (or last shown) step.
  virtual InGameBoardingIDs currentBoardingID() { return InGameBoardingIDs::defaultID; }
  virtual void set_currentBoardingID(InGameBoardingIDs id) {}
  virtual InGameBoardingIDs previousBoardingID() { return InGameBoardingIDs::defaultID; }
  virtual void set_previousBoardingID(InGameBoardingIDs id) {}
  // Shows a step and makes it the current one.
  virtual void DisplayInGameOnBoarding(InGameBoardingIDs id) {}
  // Ends a step, records it done and may chain to the next one.
  virtual void HideInGameOnBoarding(InGameBoardingIDs id) {}
  // Shows the step after `delay` seconds; the caller starts the routine.
  virtual engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) { co_return; }
  // The step's scene object (inGameOnBoardingObjs[id]); null when unset.
  virtual engine::GameObject* inGameOnBoardingObj(InGameBoardingIDs id) { return nullptr; }
  // The steps' scene objects, indexed by step number (null entries allowed).
  virtual std::vector<engine::GameObject*> inGameOnBoardingObjs() { return {}; }
  // The step's object is shown.
  virtual bool IsStepObjectShown(InGameBoardingIDs id) { return false; }
  virtual bool onBoardingIsSkippable() { return false; }
  // Re-localises the tutorial texts on screen.
  virtual void LocalizeAgainOnboarding() {}

  // --- Hands and hints -----------------------------------------------------
  virtual engine::GameObject* hourGlassObject() { return nullptr; }
  // Switches the current step's hint between the tap hand and the drag animation.
  virtual void ToggleDragAnimation() {}
  // Outside super-chef mode: remembers the pan slot (fryingPanID) and shows
  // step sauceBurnedMsg.
  virtual void DisplayBurntSauceTutorial(int fryingPanID) {}

  // --- The level clock -----------------------------------------------------
  // A step holds the level clock and every customer's patience.
  virtual bool disableTimer() { return false; }
  virtual void set_disableTimer(bool value) {}
  // Game time (seconds) at which the running lesson began.
  virtual float timeBeforeOnBoarding() { return 0.0f; }
  virtual void set_timeBeforeOnBoarding(float value) {}
  // The tutorial lets the second customer come.
  virtual bool spawnSecondCustomerForOnBoarding() { return false; }
  virtual void set_spawnSecondCustomerForOnBoarding(bool value) {}

  // --- First-time flags of the lessons -------------------------------------
  virtual bool orderedPastaFirstTime() { return false; }
  virtual void set_orderedPastaFirstTime(bool value) {}
  virtual bool orderedCoffeeFirstTime() { return false; }
  virtual void set_orderedCoffeeFirstTime(bool value) {}
  virtual bool orderedGarlicBreadFirstTime() { return false; }
  virtual void set_orderedGarlicBreadFirstTime(bool value) {}
  virtual bool burnedPastaFirstTime() { return false; }
  virtual void set_burnedPastaFirstTime(bool value) {}
  virtual bool orderedLemonTeaFirstTime() { return false; }
  virtual bool pizzaOrderedFirstTime() { return false; }
  virtual bool pizzaBakeWithOliveTutorial() { return false; }
  // The pizza kitchen ends its first-order and olive lessons.
  virtual void set_pizzaOrderedFirstTime(bool value) {}
  virtual void set_pizzaBakeWithOliveTutorial(bool value) {}
  // The bakery lesson's cake orders are running.
  virtual bool orderedSquareCake() { return false; }
  virtual bool orderedGlazedSquareCake() { return false; }
  // The bakery kitchen ends its glazed-cake lesson.
  virtual void set_orderedGlazedSquareCake(bool value) {}
  // The bakery kitchen ends its first cake order's lesson.
  virtual void set_orderedSquareCake(bool value) {}
  // Sets one of the per-order flags to true.
  virtual void SetOrderFlag(OnBoardingOrderFlag flag) {}
  // Sets one of the per-order flags back to false (its lesson ended).
  virtual void ClearOrderFlag(OnBoardingOrderFlag flag) {}
  // The coffee is filled: the tutorial moves on from the coffee order to the
  // hand-over step.
  virtual void set_ftueCoffeeFilled(bool value) {}
};

// The tap-mechanics remote switch (the live-ops TapMechanicsFirebaseDataHandler).
// Without it there is no handler, and tap-serve is off.
class TapMechanics {
 public:
  virtual ~TapMechanics() = default;
  // Makes the saved copy of the configuration equal the live one (the
  // default record when none was received); `reason` only goes to the log.
  virtual void EnsurePersistentCacheSynced(const std::string& reason) {}
  // The record exists, its tapMechanics flag is set and the street's flag
  // (city0 for the pasta street) is 1.
  virtual bool IsTapEnabledForCity(int cityID) { return false; }
};

}  // namespace contracts
