#pragma once
// The merge event's saved keys. The progression is the player's (the cloud
// copy carries it, the wipe deletes it); a progression text that did not read
// is set aside on this device. The copies of the three remote records
// describe this device (the newest text comes from the server on any device).

#include "core/savedkeys/SavedKeys.h"

namespace events::merge {

inline constexpr SavedKey kProgressionKey{"__MergeEventData"};
inline constexpr SavedKey kUnreadableProgressionKey{"__MergeEventDataUnreadable", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kCoreLiveOpsCopyKey{"MergeEventLiveOpsInfo", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kEnergyLiveOpsCopyKey{"MergeEventEnergySystemLiveOpsInfo", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kExtensionLiveOpsCopyKey{"MergeEventExtensionLiveOpsInfo", SavedKeyScope::DeviceOnly};
// The address of the data document last accepted (its copy lies on this device).
inline constexpr SavedKey kJsonDataUrlCachedKey{"__MergeJsonDataUrlCached", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kMergeEventKeyList[] = {kProgressionKey,          kUnreadableProgressionKey,
                                                  kCoreLiveOpsCopyKey,      kEnergyLiveOpsCopyKey,
                                                  kExtensionLiveOpsCopyKey, kJsonDataUrlCachedKey};
inline constexpr SavedKeyTable kMergeEventKeys{"MergeEvent", kMergeEventKeyList};

}  // namespace events::merge
