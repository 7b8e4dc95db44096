#pragma once
// The daily login reward's saved keys: the cycle (its day, its start, the
// last counted arrival), the claim's record, the install day, and the reward
// table's and remote record's device copies.

#include "core/savedkeys/SavedKeys.h"

namespace dailyreward {

inline constexpr SavedKey kUserCurrentDayInGame{"UserCurrentDayInGame"};
inline constexpr SavedKey kDateInitialized{"DateInitialized"};
inline constexpr SavedKey kLastTimeUserArrived{"LastTimeUserArrived"};
inline constexpr SavedKey kIsRewardClaimed{"isRewardClaimed"};
inline constexpr SavedKey kIsGoingOnlineFirstTime{"isGoingOnlineFirstTime"};
inline constexpr SavedKey kFirstLaunchDate{"firstLaunchDate"};
// The session date of the last paid claim: a day is paid once, whatever
// opens its popup again.
inline constexpr SavedKey kDailyRewardClaimedDate{"DailyRewardClaimedDate"};
inline constexpr SavedKey kDailyRewardsDataVersion{"DailyRewardsDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kDailyRewardsFirebase{"DailyRewardsFirebase", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kDailyRewardKeyList[] = {
    kUserCurrentDayInGame,   kDateInitialized,         kLastTimeUserArrived,
    kIsRewardClaimed,        kIsGoingOnlineFirstTime,  kFirstLaunchDate,
    kDailyRewardClaimedDate, kDailyRewardsDataVersion, kDailyRewardsFirebase,
};
inline constexpr SavedKeyTable kDailyRewardKeys{"DailyReward", kDailyRewardKeyList};

}  // namespace dailyreward
