#pragma once
// The Play Points announcement's saved keys: the cached remote record of the
// products, the player's record of Play Points products received (carried in
// the cloud copy) and the products received whose rewards the announcement
// has not granted yet.

#include "core/savedkeys/SavedKeys.h"

namespace store::playpoints {

inline constexpr SavedKey kPlayPointsKeyList[] = {
    {"GooglePlayPointsFirebaseData", SavedKeyScope::DeviceOnly},
    {"GooglePlayPointsSKUData"},
    {"GooglePlayPointsPendingRewards"},
};
inline constexpr SavedKeyTable kPlayPointsKeys{"GooglePlayPoints", kPlayPointsKeyList};

}  // namespace store::playpoints
