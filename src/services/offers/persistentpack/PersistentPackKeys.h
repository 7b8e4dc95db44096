#pragma once
// The persistent starter pack's saved keys: whether the sale is on offer or
// bought, the current window's start, the last window's end and the next
// window's earliest start, the windows started so far, the countdown's
// flags, the automatic showings' marks and the level counters the popup
// queue reads.

#include "core/savedkeys/SavedKeys.h"

inline constexpr SavedKey kPersistentPackKeyList[] = {
    {"IsPersistentOfferAvailable"},
    {"IsPurchasedPersistentStarterPack"},
    {"PersistentStarterPackStartTime"},
    {"PersistentStarterPackEndTime"},
    {"NextPersistentStarterOfferDate"},
    {"PersistentStarterPackCycleNumber"},
    {"IsPersistentStarterPackTimerStarted"},
    {"IsPersistentStarterPackTimerEnded"},
    {"IsPersistentStarterPackShownOnce"},
    {"StarterPackDailySurfacingShownDate"},
    {"IsStarterPackShownAfterSixthLevel"},
    {"ScLastLostLevel"},
    {"ScTotalLevelsPlayed"},
};
inline constexpr SavedKeyTable kPersistentPackKeys{"PersistentStarterPack", kPersistentPackKeyList};
