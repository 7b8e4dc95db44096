#pragma once
// The session service's own saved keys beside the session records Global
// keeps: the last server time this device saw.

#include "core/savedkeys/SavedKeys.h"

namespace session {

// The server's time (the device's local wall clock of the time service's
// timestamp) when this device last knew it, as date text. It belongs to the
// device: a copy from another device would say nothing of this one's clock,
// and a wipe keeps it, so a wiped profile cannot buy a new offline day.
inline constexpr SavedKey kLastServerTimeSeen{"LastServerTimeSeen", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kSessionKeyList[] = {kLastServerTimeSeen};
inline constexpr SavedKeyTable kSessionKeys{"Session", kSessionKeyList};

}  // namespace session
