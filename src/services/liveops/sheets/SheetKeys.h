#pragma once
// The sheets' saved keys: the versions of the stored sheets and the party-bus
// override's cached text describe this device; the starter-pack flags and the
// start of its window are the player's.

#include "core/savedkeys/SavedKeys.h"

namespace liveops::sheets {

inline constexpr SavedKey kSheetKeyList[] = {
    {"CurrentPartyBusConfigVersion", SavedKeyScope::DeviceOnly},
    {"CurrentOfferConfigVersion", SavedKeyScope::DeviceOnly},
    {"PartyBusFirebaseData", SavedKeyScope::DeviceOnly},
    {"NewStarterPackStartTime"},
    {"IsStarterPackShownOnce"},
    {"IsStarterPackExpired"},
};
inline constexpr SavedKeyTable kSheetKeys{"OfferAndPartyBusSheets", kSheetKeyList};

}  // namespace liveops::sheets
