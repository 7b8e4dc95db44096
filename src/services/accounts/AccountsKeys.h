#pragma once
// The accounts' saved keys. The player id itself is the developer tools'
// "SavedPlayfabID" (core/devtools/DevToolKeys.h), which the log redaction
// knows.

#include "core/savedkeys/SavedKeys.h"

namespace accounts {

inline constexpr SavedKey kAccountsKeyList[] = {
    // The inbox gifts this device has claimed from the back end and not yet
    // been told are applied there: a JSON list of {"messageId","giftSource",
    // "gift","applied"}. A claim is kept here before the gift is applied, so
    // a kill after the claim loses nothing; it names this device's claims.
    {"PlayfabClaimedGifts", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kAccountsKeys{"Accounts", kAccountsKeyList};

}  // namespace accounts
