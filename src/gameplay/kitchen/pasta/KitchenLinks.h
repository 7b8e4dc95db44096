#pragma once
// The headers the pasta kitchen's files (and the appliances that work beside
// it) share, and the name its serve and dust bin give the analytics events.
// It declares no link: every feature outside the kitchen is reached through
// its contract (contracts::Get<contracts::X>(), src/contracts/Contract.h),
// which answers with the contract's defaults while the feature is missing,
// and tests install a recording contract the same way. The sections below
// say which contracts each kitchen file reaches.

#include <optional>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

// --- Shared ----------------------------------------------------------------
//
// The upgrade catalogue, the tutorial, the super-chef challenge, the
// achievements, missions and quests are every street kitchen's, reached
// through their contracts (contracts/).

// --- KitchenManager.cpp -----------------------------------------------------
//
// The life cycle declares no link of its own. While it is the live kitchen
// it answers contracts::StreetKitchen, what the level screen, the result
// hand-over, the customers (only for StreetKitchenId::KitchenManager) and the
// trays ask of "the current street's kitchen".

// --- KitchenTouchDown.cpp ---------------------------------------------------

// The street's appetizer machine is contracts::AppetizerMachines (contracts/Appliances.h).

// --- KitchenDrag.cpp --------------------------------------------------------

// --- KitchenRelease.cpp -----------------------------------------------------
//
// The release and the fly-back also use links declared elsewhere for the same
// features: contracts::Analytics; the missions and the
// achievements through their contracts.

// The refill popup's price: contracts::UpgradeRefills.

// --- KitchenFlyBack.cpp -----------------------------------------------------

// --- KitchenServe.cpp -------------------------------------------------------
//
// The serve also uses links declared elsewhere for the same features:
// contracts::Analytics,
// contracts::Customers (the dessert callout of the served character),
// contracts::AppetizerMachines (the appetizer
// machine's portions and reset); the quests and the
// achievements through their contracts.

// Numbers the serve and the dust bin send: AnalyticsManager.AnalyticsEventName.
using KitchenAnalyticsEvent = contracts::AnalyticsEventName;

// --- KitchenTapServe.cpp ----------------------------------------------------

// --- KitchenDustBin.cpp -----------------------------------------------------
//
// The dust bin also uses contracts::Analytics,
// contracts::AppetizerMachines (the appetizer machine's reset) and the numbers
// of the serve's section; the shared charge (kitchen/shared/DustBinCharge.h)
// takes the super-chef like and checks the discard achievements.
