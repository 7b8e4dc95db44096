#pragma once
// The race's saved keys: the progress record is the player's (the cloud copy
// carries it, the wipe deletes it); an unreadable progress text is kept aside
// under its own key until the player's next wipe, so nothing saved is
// overwritten unseen. The remote record's copy and the bot file's version
// describe this device (the newest come from the server on any device).

#include "core/savedkeys/SavedKeys.h"

namespace events::race {

inline constexpr SavedKey kProgressKey{"RaceEventProgress"};
inline constexpr SavedKey kUnreadableProgressKey{"RaceEventProgressUnreadable"};
inline constexpr SavedKey kRemoteCopyKey{"RaceEventFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kBotDataVersionKey{"BotDataVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kRaceKeyList[] = {kProgressKey, kUnreadableProgressKey, kRemoteCopyKey, kBotDataVersionKey};
inline constexpr SavedKeyTable kRaceKeys{"RaceEvent", kRaceKeyList};

}  // namespace events::race
