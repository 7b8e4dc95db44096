#pragma once
// What the dessert orders, the special customers and the strikes ask of the
// features built around them. Each is installed as an engine service
// (engine::Engine::Current().SetService<...>(...)) by its owner while it
// exists, looked up at the moment of the call and skipped when absent, as the
// game skips a manager that is not in the scene. What a missing one counts as
// is noted on each.
//
// Also used, declared by other folders for the same features:
//  - CustomerSpecialLink (gameplay/customers/character), which CustomerExtras
//    serves to the customer character;
//  - MenuOnBoardingLink (app/menusystem: onBoardingPlaying, read and set) and
//    CustomerCharacterOnBoardingLink (gameplay/customers/character:
//    disableTimer, timeBeforeOnBoarding, DisplayInGameOnBoarding) for the
//    tutorial. Missing: no step is playing and none is shown;
//  - the order callouts' art (gameplay/customers/orders: CalloutArt, from
//    the streets' kitchen art tables and bundles) and CalloutUpgradeLink, the
//    product upgrade level that picks a dessert's sprite (missing: level 0);
//  - LevelFestivalLink (gameplay/level/data): the festival level being played.
//    Missing: festival level 0.

#include "engine/anim/Animator.h"

// --- Special customers -------------------------------------------------------------------

// The festival manager's counter for the special customers' tutorials
// (RvfDependencies.RvfManager.settingCheatForSpecialCustomerOnboarding), kept
// for the run and never saved. Missing: reads 0 and a raise is lost, so every
// special customer owed a tutorial comes impatient.
class SpecialFestivalLink {
 public:
  virtual ~SpecialFestivalLink() = default;
  virtual int settingCheatForSpecialCustomerOnboarding() = 0;
  virtual void set_settingCheatForSpecialCustomerOnboarding(int value) = 0;
};

// --- Strikes of the chef challenges ---------------------------------------------------------

// One chef challenge's controller with its level HUD: SuperChefMaster.Instance
// with superChefUIHandler, or PelbinEventMaster.Instance with
// pelbinEventUIHandler. Installed while the controller exists. Missing: no
// strike is taken.
class ChefEventStrikeLink {
 public:
  virtual ~ChefEventStrikeLink() = default;
  // Takes one life while any are left and opens the extra-life or result
  // popup when the last one goes.
  virtual void onCustomerMovedWithoutGivingLikes() = 0;
  // The HUD's heart-break animation, played while enabled; may be null.
  virtual engine::Animator* inGame_HeartBreakAnim() = 0;
};

// The super-chef challenge (SuperChefMaster.Instance).
class SuperChefStrikeLink : public ChefEventStrikeLink {};
// The Pelbin challenge (PelbinEventMaster.Instance).
class PelbinEventStrikeLink : public ChefEventStrikeLink {};
