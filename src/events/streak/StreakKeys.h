#pragma once
// The streak's saved keys: the progress record and the copy taken when a
// counted level starts are the player's (the cloud copy carries them, the
// wipe deletes them); an unreadable progress text is kept aside under its own
// key until the player's next wipe, so nothing that was saved is overwritten
// unseen. The remote record's copy describes this device (the newest comes
// from the server on any device).

#include "core/savedkeys/SavedKeys.h"

namespace events::streak {

inline constexpr SavedKey kProgressKey{"StreakEventProgress"};
inline constexpr SavedKey kLevelStartCopyKey{"TempStreakEventProgressPP"};
inline constexpr SavedKey kUnreadableProgressKey{"StreakEventProgressUnreadable"};
inline constexpr SavedKey kRemoteCopyKey{"StreakEventFirebaseData", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kStreakKeyList[] = {kProgressKey, kLevelStartCopyKey, kUnreadableProgressKey, kRemoteCopyKey};
inline constexpr SavedKeyTable kStreakKeys{"StreakEvent", kStreakKeyList};

}  // namespace events::streak
