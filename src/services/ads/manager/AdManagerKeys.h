#pragma once
// The ad manager's saved keys. A progress wipe keeps all five: the wipe
// reads them first and writes them back (contracts::Ads' adTimers and
// TotalAdsViewedCount).

#include "core/savedkeys/SavedKeys.h"

namespace ads::manager {

inline constexpr SavedKey kAdManagerKeyList[] = {
    // Rewarded ads whose reward step ran; the cloud copy's properties record carries it.
    {"TotalAdsViewedCount"},
    // The capped TV's wait between two ads runs (1), and its start in Unix
    // seconds (-2006054656, the empty date cut to 32 bits, when none).
    {"isTimerStartedForCappedTV"},
    {"startTimeForCappedTVAdTimeStamp"},
    // The free spin's cool-down runs (1), and its start as server time text.
    {"isTimerStartedForCruseRoyalFreeSpin"},
    {"startTimeForResetFreeSpinAdStr"},
};
inline constexpr SavedKeyTable kAdManagerKeys{"AdManager", kAdManagerKeyList};

}  // namespace ads::manager
