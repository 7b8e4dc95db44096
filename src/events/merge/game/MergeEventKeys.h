#pragma once
// The merge event's saved keys. The copies of its three remote records
// describe this device (the newest text comes from the server on any device).

#include "core/savedkeys/SavedKeys.h"

namespace events::merge {

inline constexpr SavedKey kCoreLiveOpsCopyKey{"MergeEventLiveOpsInfo", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kEnergyLiveOpsCopyKey{"MergeEventEnergySystemLiveOpsInfo", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kExtensionLiveOpsCopyKey{"MergeEventExtensionLiveOpsInfo", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kMergeEventKeyList[] = {kCoreLiveOpsCopyKey, kEnergyLiveOpsCopyKey, kExtensionLiveOpsCopyKey};
inline constexpr SavedKeyTable kMergeEventKeys{"MergeEvent", kMergeEventKeyList};

}  // namespace events::merge
