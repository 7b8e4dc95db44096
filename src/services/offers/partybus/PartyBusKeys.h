#pragma once
// The party bus's saved keys: whether its gems wait, when the bus left and
// when it comes back (date texts), the two "seen" flags of the current trip,
// the city map's settlement of an open trip, and the trips settled in a day.
// The trip's end is progress like the rest, so a cloud copy brings back the
// instant the trip really ends. The cool-down flag itself is Global's
// ("IsCoolDownPeriodOn").

#include "core/savedkeys/SavedKeys.h"

namespace offers::partybus {

inline constexpr SavedKey kPartyBusKeyList[] = {
    {"CanClaimConvertedReward"},
    {"ConverterTimerStaredTime"},
    {"ConverterTimerEndTime"},
    {"SeenAnimationOnClaim"},
    {"SeenBanner"},
    {"IsVariantRewardRecieved"},
    {"PartiesDay"},
    {"PartyStartedDateTime"},
};
inline constexpr SavedKeyTable kPartyBusKeys{"PartyBus", kPartyBusKeyList};

}  // namespace offers::partybus
