#pragma once
// The saved keys of rate-us, the in-app review and the community popup: the
// remote records' device copies, the level counters and their switches, the
// time of the last review attempt and of the last result-screen rate-us
// popup, and the community popup's progress (which the cloud copy carries).

#include "core/savedkeys/SavedKeys.h"

namespace social {

inline constexpr SavedKey kRateUsFirebaseData{"RateUsFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kLevelsPlayedDynamic{"LevelsPlayedDynamicPlPref"};
inline constexpr SavedKey kCanTrackLevelsPlayed{"CanTrackLevelsPlayedFrequencyPlPref"};
inline constexpr SavedKey kIsNewRateUs{"IsNewRateUs"};
inline constexpr SavedKey kRateUsNativeFirebaseData{"RateUsNativeFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kNativeLevelsPlayed{"RateUsNativeLevelsPlayedDynamic"};
inline constexpr SavedKey kNativeCanTrack{"RateUsNativeCanTrackLevelsPlayed"};
inline constexpr SavedKey kNativeLastAttempt{"RateUsNativeLastAttemptUtcTicks"};
inline constexpr SavedKey kUpdatedRateUsPopupShownTime{"UpdatedRateUsPopupShownTime"};
inline constexpr SavedKey kDiscordFirebaseData{"FirebaseDiscordpopupData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kDiscordPopupProgress{"DiscordPopupProgress"};

inline constexpr SavedKey kSocialKeyList[] = {
    kRateUsFirebaseData,          kLevelsPlayedDynamic, kCanTrackLevelsPlayed, kIsNewRateUs,
    kRateUsNativeFirebaseData,    kNativeLevelsPlayed,  kNativeCanTrack,       kNativeLastAttempt,
    kUpdatedRateUsPopupShownTime, kDiscordFirebaseData, kDiscordPopupProgress,
};
inline constexpr SavedKeyTable kSocialKeys{"Social", kSocialKeyList};

}  // namespace social
