#pragma once
// The chef challenges' own keys beside Global's (GlobalCatalogue.def): the
// remote record's copy and the versions of the three data files on this device.
// All are the device's: the newest record comes from the server on any
// device, and the versions name files only this device holds, so a reset of
// progress leaves them.

#include "core/savedkeys/SavedKeys.h"

namespace events::chef {

inline constexpr SavedKey kRemoteCopyKey{"FirebaseSuperChefData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kLevelDataVersionKey{"SuperChefLevelDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kEventDataVersionKey{"SuperChefEventDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kVariantDataVersionKey{"PelbinVariantDataVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kChefTableList[] = {kRemoteCopyKey, kLevelDataVersionKey, kEventDataVersionKey,
                                              kVariantDataVersionKey};
inline constexpr SavedKeyTable kChefKeys{"Chef challenges", kChefTableList};

}  // namespace events::chef
