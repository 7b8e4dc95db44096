#pragma once
// The ad manager's saved keys. The capped TV's wait and the free spin's
// cool-down keep theirs with the capped TV (cappedtv/) and the free spin.

#include "core/savedkeys/SavedKeys.h"

namespace ads::manager {

inline constexpr SavedKey kAdManagerKeyList[] = {
    // Rewarded ads whose reward step ran. The cloud copy carries it in the
    // properties record and a progress wipe keeps it, so the raw key stays
    // on the device.
    {"TotalAdsViewedCount", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kAdManagerKeys{"AdManager", kAdManagerKeyList};

}  // namespace ads::manager
