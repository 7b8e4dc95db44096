#pragma once
// The remote starter-pack offers' saved keys: the last record read (so a
// purchase the store delivers again before the next run's record arrives is
// still granted) and the offers bought (an offer bought is over for good).

#include <vector>

#include "core/savedkeys/SavedKeys.h"

namespace offers::starterpack {

inline constexpr SavedKey kStarterPackOfferKeyList[] = {
    {"StarterPackLastRecord", SavedKeyScope::DeviceOnly},
    {"StarterPackBoughtOfferIds"},
};
inline constexpr SavedKeyTable kStarterPackOfferKeys{"StarterPackOffer", kStarterPackOfferKeyList};

// The offer ids bought, oldest first; none for a missing or unreadable text.
std::vector<int> BoughtOfferIds();
void MarkOfferBought(int offerId);

}  // namespace offers::starterpack
