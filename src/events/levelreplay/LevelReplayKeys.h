#pragma once
// Level replay's saved keys. The progress record, the countdown record and
// the truck's parking place are the player's (the cloud copy carries them, the
// wipe deletes them); a saved record that cannot be read is kept aside under
// its own key until the next wipe, so nothing saved is overwritten unseen.
// The remote record's copy and the versions of the files and bundles name
// what this device holds, so they stay on it.

#include "core/savedkeys/SavedKeys.h"

namespace events::levelreplay {

inline constexpr SavedKey kGameDataKey{"levelReplayablilityGameData"};
inline constexpr SavedKey kTimerDataKey{"LevelReplayabilityTimerDataPp"};
inline constexpr SavedKey kTruckPosKey{"levelReplayablilityTruckPos"};
inline constexpr SavedKey kUnreadableGameDataKey{"levelReplayablilityGameDataUnreadable"};
inline constexpr SavedKey kUnreadableTimerDataKey{"LevelReplayabilityTimerDataPpUnreadable"};
inline constexpr SavedKey kRemoteCopyKey{"LevelReplayabilityFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kRewardDataVersionKey{"LevelReplayabilityRewardDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kRequirementsVersionKey{"levelReplayabilityLevelRequirementsVersion",
                                                  SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kEventBundleVersionKey{"levelReplayabilityAssetBundleVersion", SavedKeyScope::DeviceOnly};

// Per street: the star-level data file's version and the postcard bundle's.
inline constexpr SavedKeyFamily kLevelDataVersionFamily{"LevelReplayabilityLevelDataVersion_",
                                                        SavedKeyScope::DeviceOnly};
inline constexpr SavedKeyFamily kPostCardBundleVersionFamily{"levelReplayabilityAssetBundleVersion_",
                                                             SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kLevelReplayKeyList[] = {
    kGameDataKey,           kTimerDataKey,           kTruckPosKey,
    kUnreadableGameDataKey, kUnreadableTimerDataKey, kRemoteCopyKey,
    kRewardDataVersionKey,  kRequirementsVersionKey, kEventBundleVersionKey};
inline constexpr SavedKeyFamily kLevelReplayKeyFamilies[] = {kLevelDataVersionFamily, kPostCardBundleVersionFamily};
inline constexpr SavedKeyTable kLevelReplayKeys{"LevelReplay", kLevelReplayKeyList, kLevelReplayKeyFamilies};

}  // namespace events::levelreplay
