#pragma once
// GameStateLabs' saved keys.

#include "core/savedkeys/SavedKeys.h"

namespace Corvane::Tarvello::VIZ_Scripts {

inline constexpr SavedKey kVIZKeyList[] = {
    // 1 when the back end reported a newly created account and the first
    // session has not been sent; it describes this installation's account.
    {"NewPlayfabID_Created_Status_ForVIZ", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kVIZKeys{"GameStateLabs", kVIZKeyList};

}  // namespace Corvane::Tarvello::VIZ_Scripts
