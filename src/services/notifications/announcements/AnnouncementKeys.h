#pragma once
// The announcements' saved keys: the player's progress per announcement
// (also carried by the cloud copy as its own field), the cached remote
// record and the version of the bundle on this device.

#include "core/savedkeys/SavedKeys.h"

namespace notifications::announcements {

inline constexpr SavedKey kAnnouncementKeyList[] = {
    {"AnnouncementPopuData", SavedKeyScope::Progress},
    {"FirebaseAnnouncementDataPp", SavedKeyScope::DeviceOnly},
    {"AnnouncementAssetBundleVersion", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kAnnouncementKeys{"Announcements", kAnnouncementKeyList};

}  // namespace notifications::announcements
