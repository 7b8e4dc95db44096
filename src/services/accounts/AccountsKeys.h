#pragma once
// The accounts' saved keys. The player id "SavedPlayfabID" is also listed
// by the developer tools (core/devtools/DevToolKeys.h, for the log redaction
// and the profile reset), in the same scope; the builds without those tools
// keep it through this table.

#include "core/savedkeys/SavedKeys.h"

namespace accounts {

inline constexpr SavedKey kAccountsKeyList[] = {
    // The player id of the device's account, written at each login; it names
    // this installation's account, so it never leaves the device.
    {"SavedPlayfabID", SavedKeyScope::DeviceOnly},
    // The inbox gifts this device has claimed from the back end and not yet
    // been told are applied there: a JSON list of {"messageId","giftSource",
    // "gift","applied"}. A claim is kept here before the gift is applied, so
    // a kill after the claim loses nothing; it names this device's claims.
    {"PlayfabClaimedGifts", SavedKeyScope::DeviceOnly},
    // The id of the account's first-login reward this device has earned and
    // the back end has not yet answered as applied (FirstLoginReward.h);
    // empty when none. Kept with the earned record, so a kill after it
    // earns nothing twice.
    {"CvLoginRewardToReport", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kAccountsKeys{"Accounts", kAccountsKeyList};

}  // namespace accounts
