#pragma once
// The rolling offers' saved keys: the player's progression in the run joined
// (carried by the cloud copy) and the version of the bundle file on disk.

#include "core/savedkeys/SavedKeys.h"

namespace offers::rollingoffers {

inline constexpr SavedKey kRollingOffersKeyList[] = {
    {"rollingOffersProgression", SavedKeyScope::Progress},
    {"RollingOffersBundleVersion", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kRollingOffersKeys{"RollingOffers", kRollingOffersKeyList};

}  // namespace offers::rollingoffers
