#pragma once
// The reward tower's saved keys: the game record (skillets, paid runs, the
// run in progress with what it gathered), the phase flags of the week and the
// run id are the player's (the cloud copy carries them, the wipe deletes
// them), as are the two once-only flags of its screens. The remote record's
// copy describes this device (the newest comes from the server on any
// device).

#include "core/savedkeys/SavedKeys.h"

namespace events::tower {

inline constexpr SavedKey kGameDataKey{"ZadudUvAruziraGameData"};
inline constexpr SavedKey kTimerDataKey{"ZadudUvAruziraTimerData"};
inline constexpr SavedKey kTofIdKey{"tof_id"};
inline constexpr SavedKey kShowInfoOnceKey{"ShowInfoPopupOnce"};
inline constexpr SavedKey kShowNotificationOnIconKey{"ShowNotificationOnIcon"};
inline constexpr SavedKey kRemoteCopyKey{"ZadudUvAruziraFirebaseData", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kTowerKeyList[] = {
    kGameDataKey, kTimerDataKey, kTofIdKey, kShowInfoOnceKey, kShowNotificationOnIconKey, kRemoteCopyKey};
inline constexpr SavedKeyTable kTowerKeys{"ZadudUvAruzira", kTowerKeyList};

}  // namespace events::tower
