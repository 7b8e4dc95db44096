#pragma once
// The auto-cooker offers' start dates of the streets whose date is not one of
// Global's saved texts (the older streets' dates are, and the cloud snapshot
// has a field for each of those).

#include "core/savedkeys/SavedKeys.h"

inline constexpr SavedKey kAutoCookerOfferKeyList[] = {
    {"startDateAutoCookerBreakFast"},         {"startDateAutoCookerAvailableForAlpine"},
    {"startDateAutoCookerAvailableForTapas"}, {"startDateAutoCookerTimerSpaceStreet"},
    {"startDateAutoOvenTimerRamen"},          {"startDateAutoCookerTimerTaco"},
};
inline constexpr SavedKeyTable kAutoCookerOfferKeys{"AutoCookerOffers", kAutoCookerOfferKeyList};
