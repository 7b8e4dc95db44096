#pragma once
// The festival's saved keys: the event, the player's progress and flags, the
// events already played, the lives, the event number and the two booster
// counts are the player's (the cloud copy carries them, the wipe deletes
// them); the reward table's version names the file on this device, so the
// festival's own reset deletes it beside the wipe. The level data's version
// and the remote record's copy outlive a reset.

#include "core/savedkeys/SavedKeys.h"

namespace events::festival {

inline constexpr SavedKey kEventDataKey{"RuvaneFestivalEventData"};
inline constexpr SavedKey kGameDataKey{"RuvaneFestivalGameData"};
inline constexpr SavedKey kNoBurnBoosterKey{"RvfNoBurnBooster"};
inline constexpr SavedKey kJukeBoxBoosterKey{"RvfJukeBoxBooster"};
inline constexpr SavedKey kEventIdKey{"RvfEventID"};
inline constexpr SavedKey kLifeEnergyDataKey{"RuvaneFestivalLifeEnergyData"};
inline constexpr SavedKey kUserDataKey{"RvfNewUserData"};
inline constexpr SavedKey kEventPlayedKey{"RvfEventPlayed"};
inline constexpr SavedKey kRewardDataVersionKey{"RvfRewardDataVersion", SavedKeyScope::DeviceOnly};
// The level file's version on this device; a reset leaves it.
inline constexpr SavedKey kCaribbeanLevelDataVersionKey{"RvfCaribbeanLevelDataVersion", SavedKeyScope::DeviceOnly};

// What the festival's reset deletes, in its order: not the remote copy.
inline constexpr SavedKey kFestivalKeyList[] = {
    kEventDataKey,      kGameDataKey, kNoBurnBoosterKey, kJukeBoxBoosterKey,    kEventIdKey,
    kLifeEnergyDataKey, kUserDataKey, kEventPlayedKey,   kRewardDataVersionKey,
};
// The remote record's device copy (the newest comes from the server on any device).
inline constexpr SavedKey kRemoteCopyKey{"FirebaseRuvaneFestivalData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kFestivalTableList[] = {
    kEventDataKey,
    kGameDataKey,
    kNoBurnBoosterKey,
    kJukeBoxBoosterKey,
    kEventIdKey,
    kLifeEnergyDataKey,
    kUserDataKey,
    kEventPlayedKey,
    kRewardDataVersionKey,
    kRemoteCopyKey,
    kCaribbeanLevelDataVersionKey,
};
inline constexpr SavedKeyTable kFestivalKeys{"Festival", kFestivalTableList};

// The event number a player who never saw a festival has.
inline constexpr int kFirstEventId = 9;

}  // namespace events::festival
