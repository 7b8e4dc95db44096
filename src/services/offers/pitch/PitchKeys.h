#pragma once
// The pitch offers' saved keys: the player's pitch history on the city map
// (the time-limited starter pack and the monthly offer), the pack ranks other
// offers record, and the city map's two street-unlock pitch switches. Flags
// are the integers 1 and 0.

#include "core/savedkeys/SavedKeys.h"

namespace offers::pitch {

inline constexpr SavedKey kPitchKeyList[] = {
    // A pitch offer (the starter pack or the monthly offer) is open.
    {"IsOfferAvailable"},
    // The starter pack has been opened; it opens by itself only once.
    {"IsStarterPackShown"},
    {"IsStarterPackTimerStarted"},
    // The starter pack has ended; the monthly offers run from then on.
    {"IsStarterPackTimerEnded"},
    // The starter pack's start, the date text of its trigger time.
    {"StarterPackStartTime"},
    {"IsPurchasedHigherThanStarterPack"},
    // A pack rank, -1 until a grant records one.
    {"PurchasedIAP_ID"},
    {"IsPurchasedStarterPack"},
    // A street id text carried by the cloud copy.
    {"CityIDStr"},
    {"CanShowCityUnlockedPitch"},
    {"LockedCityTappedNotEnoughCurrency"},
};
inline constexpr SavedKeyTable kPitchKeys{"PitchOffers", kPitchKeyList};

}  // namespace offers::pitch
