#pragma once
// The saved keys of the store controller's success handling.

#include "core/savedkeys/SavedKeys.h"

namespace store {

inline constexpr SavedKey kInAppPurchaseSuccessKeyList[] = {
    // Set (1) by the first purchase that went through and never cleared.
    {"Added"},
};
inline constexpr SavedKeyTable kInAppPurchaseSuccessKeys{"InAppPurchaseSuccess", kInAppPurchaseSuccessKeyList};

}  // namespace store
