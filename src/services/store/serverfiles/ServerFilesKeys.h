#pragma once
// The server-controlled store files' saved keys.

#include "core/savedkeys/SavedKeys.h"

namespace store::serverfiles {

inline constexpr SavedKey kServerFilesKeyList[] = {
    // The version of the store files kept in the persistent data folder
    // ("1.0.0", the built-in copies', until a download is stored; "0" when a
    // stored copy did not read, so the next start downloads again). Written
    // only after all three files are stored whole: a kill before it leaves
    // the older version, and the next start downloads again.
    {"ServerControlVersion", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kServerFilesKeys{"ServerStoreFiles", kServerFilesKeyList};

}  // namespace store::serverfiles
