#pragma once
// The cross-promotion's saved keys: the last remote record's text, the claims
// of the remote cards, and the two built-in promotions' flags and start dates.
// The claims and the first built-in promotion's flag travel with the cloud
// copy (its snapshot carries them as records of their own); the dates and the
// remote text stay on the device.

#include "core/savedkeys/SavedKeys.h"

namespace offers::crosspromotion {

inline constexpr SavedKey kCrossPromotionKeyList[] = {
    {"CrossPromotionFirebase", SavedKeyScope::DeviceOnly},
    {"CrossPromotionProgression", SavedKeyScope::Progress},
    {"IsVLPromoDownloaded", SavedKeyScope::Progress},
    {"IsSwkDownloaded", SavedKeyScope::Progress},
    {"IsPopUpSeen", SavedKeyScope::DeviceOnly},
    {"PromotionStartDate", SavedKeyScope::DeviceOnly},
    {"SwkPromotionStartDate", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kCrossPromotionKeys{"CrossPromotion", kCrossPromotionKeyList};

}  // namespace offers::crosspromotion
