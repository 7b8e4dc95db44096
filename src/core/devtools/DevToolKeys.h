#pragma once
// The developer tools' saved keys. All stay on this device: the log
// console's settings, the developer panel's remote switch as last received,
// and the identities the log's header names and the redaction hides. Those
// three are read here only; the account and push modules that write them
// take them into their own tables once they are built.

#include "core/savedkeys/SavedKeys.h"

namespace DevTools {

inline constexpr SavedKey kDevToolKeyList[] = {
    {"__shouldTrackLogs", SavedKeyScope::DeviceOnly}, {"__maxLogCount", SavedKeyScope::DeviceOnly},
    {"DebugToolFirebase", SavedKeyScope::DeviceOnly}, {"SavedPlayfabID", SavedKeyScope::DeviceOnly},
    {"TrvFirebaseToken", SavedKeyScope::DeviceOnly},  {"TrvTokenForAbTest", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kDevToolKeys{"DevTools", kDevToolKeyList};

}  // namespace DevTools
