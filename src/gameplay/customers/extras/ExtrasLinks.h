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
//  - contracts::Festival (gameplay/level/data): the festival level being played.
//    Missing: festival level 0.

#include "engine/anim/Animator.h"

// --- Special customers -------------------------------------------------------------------

// --- Strikes of the chef challenges ---------------------------------------------------------
