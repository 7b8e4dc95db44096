#pragma once
// The restaurant-unlock offer's saved keys: the street flags of offers used
// up (one per street id, 0 to 23), the shown-event flag, the offer window
// (only ever reset to the zero date), the scrambled street the offer was
// for, and the cached remote record.

#include "core/savedkeys/SavedKeys.h"

namespace offers::restaurant {

inline constexpr SavedKey kRestaurantKeyList[] = {
    {"OfferShownForUnlockCity"},
    {"ResturantOfferStartDate"},
    {"ResturantOfferEndDate"},
    {"CityIDForResturantOffer"},
    {"ResturantUnlockFirebaseData", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyFamily kRestaurantKeyFamilies[] = {
    {"isResturantOfferShownForCity"},
};
inline constexpr SavedKeyTable kRestaurantKeys{"ResturantUnlockOffer", kRestaurantKeyList, kRestaurantKeyFamilies};

}  // namespace offers::restaurant
