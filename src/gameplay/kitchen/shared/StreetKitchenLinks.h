#pragma once
// What every street kitchen asks of features outside the kitchens, each
// looked up at call time with engine::FindCurrentService and skipped when
// absent (as a kitchen skips a manager that is not in the scene). Tests
// install recording implementations.
//
// These were first written for the pasta kitchen (gameplay/kitchen/pasta/
// KitchenLinks.h includes this header, so its users see them as before); a
// street kitchen's own links stay in its own folder.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "progression/tutorial/InGameBoardingIDs.h"

// The upgrade catalogue of a street (UpgradeManager.ingredientUpgardePerCity,
// applianceUpgradePerCity and productUpgradePerCity), each record as stored:
// its upgradeLevel is the level bought, with no game mode applied. Missing
// link or record: null; the kitchen then reads level 0, unlock level 0 and
// capacity 0.
class KitchenUpgradeLink {
 public:
  virtual ~KitchenUpgradeLink() = default;
  virtual const IngredientUpgrade* ingredientUpgrade(int street, int entry) = 0;
  virtual const ApplianceUpgrade* applianceUpgrade(int street, int entry) = 0;
  virtual const ProductUpgrade* productUpgrade(int street, int entry) = 0;
};

// The tutorial engine (OnBoarding.instance): what the kitchen reads and
// writes of it. Missing link: no tutorial is running (onBoardingPlaying
// false, every first-time flag false, current step defaultID), and the
// kitchen's writes go nowhere.
class KitchenOnBoardingLink {
 public:
  virtual ~KitchenOnBoardingLink() = default;
  virtual bool onBoardingPlaying() = 0;
  virtual void set_onBoardingPlaying(bool value) = 0;
  virtual InGameBoardingIDs currentBoardingID() = 0;
  virtual bool disableTimer() = 0;
  virtual void set_disableTimer(bool value) = 0;
  // Game time (seconds) at which the running lesson began.
  virtual float timeBeforeOnBoarding() = 0;
  virtual void set_timeBeforeOnBoarding(float value) = 0;
  virtual bool orderedPastaFirstTime() = 0;
  virtual void set_orderedPastaFirstTime(bool value) = 0;
  virtual bool orderedCoffeeFirstTime() = 0;
  virtual void set_orderedCoffeeFirstTime(bool value) = 0;
  virtual bool orderedGarlicBreadFirstTime() = 0;
  virtual void set_orderedGarlicBreadFirstTime(bool value) = 0;
  virtual bool burnedPastaFirstTime() = 0;
  virtual void set_burnedPastaFirstTime(bool value) = 0;
  virtual bool spawnSecondCustomerForOnBoarding() = 0;
  virtual void set_spawnSecondCustomerForOnBoarding(bool value) = 0;
  // The steps' scene objects, indexed by step number (null entries allowed).
  virtual std::vector<engine::GameObject*> inGameOnBoardingObjs() = 0;
  virtual engine::GameObject* hourGlassObject() = 0;
  virtual void DisplayInGameOnBoarding(InGameBoardingIDs id) = 0;
  // Ends a step, records it done and may chain to the next one.
  virtual void HideInGameOnBoarding(InGameBoardingIDs id) = 0;
  // Shows the step after `delay` seconds; the caller starts the routine.
  virtual engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) = 0;
  // Switches the current step's hint between the tap hand and the drag animation.
  virtual void ToggleDragAnimation() = 0;
};
