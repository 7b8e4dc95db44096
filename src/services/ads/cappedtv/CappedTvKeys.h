#pragma once
// The saved keys of the capped TV and of the free spin's cool-down.

#include "core/savedkeys/SavedKeys.h"

namespace ads::cappedtv {

// All describe this device: the cloud copy carries the three counters in its
// own fields (contracts::Ads' capped-TV members), and a progress wipe keeps
// the four timers (contracts::Ads::adTimers) and must not hand a fresh
// profile a new day's quota.
inline constexpr SavedKey kCappedTvKeyList[] = {
    {"FirebaseCappedTvData", SavedKeyScope::DeviceOnly},
    {"CappedTvTotalAdsWatched", SavedKeyScope::DeviceOnly},
    {"CappedTvTotalAdsWatchedInDay", SavedKeyScope::DeviceOnly},
    {"CappedTvLastAdWatchedTime", SavedKeyScope::DeviceOnly},
    // The capped-TV wait (flag 1 or 0) and its start in Unix seconds.
    {"isTimerStartedForCappedTV", SavedKeyScope::DeviceOnly},
    {"startTimeForCappedTVAdTimeStamp", SavedKeyScope::DeviceOnly},
    // The free spin's cool-down (flag 1 or 0) and its start, server time as text.
    {"isTimerStartedForCruseRoyalFreeSpin", SavedKeyScope::DeviceOnly},
    {"startTimeForResetFreeSpinAdStr", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kCappedTvKeys{"CappedTvAndFreeSpin", kCappedTvKeyList};

}  // namespace ads::cappedtv
