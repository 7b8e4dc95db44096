#pragma once
// The player profile's saved keys. The profile record is the player's (the
// cloud copy carries it, the wipe deletes it); a saved record that cannot be
// read is kept aside under its own key until the next wipe, so nothing saved
// is overwritten unseen. The live-ops copy and the versions of the catalogue
// and the bundle name what this device holds, so they stay on it.

#include "core/savedkeys/SavedKeys.h"

namespace events::profile {

inline constexpr SavedKey kProgressionKey{"playerProfileProgression"};
inline constexpr SavedKey kUnreadableProgressionKey{"playerProfileProgressionUnreadable"};
inline constexpr SavedKey kRemoteCopyKey{"PlayerProfileFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kDataVersionKey{"PlayerProfileDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kBundleVersionKey{"PlayerProfileBundleVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kProfileKeyList[] = {kProgressionKey, kUnreadableProgressionKey, kRemoteCopyKey,
                                               kDataVersionKey, kBundleVersionKey};
inline constexpr SavedKeyTable kProfileKeys{"PlayerProfile", kProfileKeyList};

}  // namespace events::profile
