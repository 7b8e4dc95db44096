#pragma once
// The delivery event's saved keys: the player's day (orders, smileys,
// milestones and what is still to be paid) is the player's (the cloud copy
// carries it, the wipe deletes it); an unreadable progress text is kept aside
// under its own key until the player's next wipe, so nothing that was saved is
// overwritten unseen. The remote record's copy describes this device (the
// newest comes from the server on any device).

#include "core/savedkeys/SavedKeys.h"

namespace events::vored {

inline constexpr SavedKey kProgressKey{"voredEventProgress"};
inline constexpr SavedKey kUnreadableProgressKey{"voredEventProgressUnreadable"};
inline constexpr SavedKey kRemoteCopyKey{"VoredEventFirebaseData", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kVoredKeyList[] = {kProgressKey, kUnreadableProgressKey, kRemoteCopyKey};
inline constexpr SavedKeyTable kVoredKeys{"VoredEvent", kVoredKeyList};

}  // namespace events::vored
