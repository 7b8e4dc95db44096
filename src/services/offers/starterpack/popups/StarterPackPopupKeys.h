#pragma once
// The starter-pack art bundle's saved key: the version of the bundle file
// last put on the device.

#include "core/savedkeys/SavedKeys.h"

namespace offers::starterpack {

inline constexpr SavedKey kStarterPackBundleKeyList[] = {
    {"StarterPackAssetBundleVersion"},
};
inline constexpr SavedKeyTable kStarterPackBundleKeys{"StarterPackBundle", kStarterPackBundleKeyList};

}  // namespace offers::starterpack
