#pragma once
// The star jar's saved keys: the run (stars in the jar, gems paid, the three
// milestone flags, the run's window and counters) is the player's (the cloud
// copy carries it, the wipe deletes it). The remote record's copy and the
// held version of the milestone file describe this device.

#include "core/savedkeys/SavedKeys.h"

namespace events::starjar {

inline constexpr SavedKey kEventStarsKey{"EventStarsCollected"};
inline constexpr SavedKey kEventGemsKey{"EventGemsCollected"};
inline constexpr SavedKey kMilestone1Key{"Milestone1RewardCollected"};
inline constexpr SavedKey kMilestone2Key{"Milestone2RewardCollected"};
inline constexpr SavedKey kMilestone3Key{"Milestone3RewardCollected"};
inline constexpr SavedKey kTimerEndedKey{"IsStarCollectEventTimerEnded"};
inline constexpr SavedKey kEndPopupShownKey{"StarHaulEndPopUpShown"};
inline constexpr SavedKey kAddAnimationShownKey{"StarAddAnimationDisplayed"};
inline constexpr SavedKey kLastCollectedKey{"LastCollectedNumOfStars"};
inline constexpr SavedKey kStartTimeKey{"StarCollectEventStartTimeNew"};
inline constexpr SavedKey kEndTimeKey{"StarCollectEventEndTime"};
// The end of the run under way, fixed when it starts: a later window the
// server hands out does not move it.
inline constexpr SavedKey kRunEndKey{"StarCollectEventRunEndTime"};
inline constexpr SavedKey kCompletedTimeKey{"StarCollectEventCompletedTimeNew"};
inline constexpr SavedKey kRunCounterKey{"starCollectEventVersion"};
inline constexpr SavedKey kRunCounterSavedKey{"starCollectEventVersion_Saved"};
inline constexpr SavedKey kCurrentRunKey{"CurrenctStarCollectEventVersionNum"};
inline constexpr SavedKey kParticipatedKey{"ParticipatedEventVersionNumber"};
inline constexpr SavedKey kValidationStartKey{"StarCollectEventStartDateForValidation"};
inline constexpr SavedKey kServerStartKey{"starCollectEventStartDateFromServer"};
inline constexpr SavedKey kServerEndKey{"starCollectEventEndDateFromServer"};
inline constexpr SavedKey kIndexStartKey{"starCollectEventStartDateFromServerForIndex"};
inline constexpr SavedKey kIndexEndKey{"starCollectEventEndDateFromServerForIndex"};
inline constexpr SavedKey kDurationKey{"starCollectEventDurationDay"};
inline constexpr SavedKey kAssetVersionKey{"starCollectEventAssetVersion"};
inline constexpr SavedKey kAssetVersionSavedKey{"starCollectEventAssetVersion_Saved", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kCurrentAssetKey{"CurrenctStarCollectAssetVersionNum"};
inline constexpr SavedKey kPendingTotalKey{"TempTotalStarsCollected"};
inline constexpr SavedKey kDataVersionKey{"StarHaulDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kRemoteCopyKey{"StarHaulFirebaseData", SavedKeyScope::DeviceOnly};
// The art bundle's version on this device as its handler keeps it ("V2").
inline constexpr SavedKey kBundleVersionKey{"StarCollectEventAssetBundleVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kStarJarKeyList[] = {
    kEventStarsKey,   kEventGemsKey,     kMilestone1Key,        kMilestone2Key,    kMilestone3Key,
    kTimerEndedKey,   kEndPopupShownKey, kAddAnimationShownKey, kLastCollectedKey, kStartTimeKey,
    kEndTimeKey,      kRunEndKey,        kCompletedTimeKey,     kRunCounterKey,    kRunCounterSavedKey,
    kCurrentRunKey,   kParticipatedKey,  kValidationStartKey,   kServerStartKey,   kServerEndKey,
    kIndexStartKey,   kIndexEndKey,      kDurationKey,          kAssetVersionKey,  kAssetVersionSavedKey,
    kCurrentAssetKey, kPendingTotalKey,  kDataVersionKey,       kRemoteCopyKey,    kBundleVersionKey};
inline constexpr SavedKeyTable kStarJarKeys{"StarHaul", kStarJarKeyList};

}  // namespace events::starjar
