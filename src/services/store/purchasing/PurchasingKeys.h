#pragma once
// The purchase road's saved keys.

#include "core/savedkeys/SavedKeys.h"

namespace store {

inline constexpr SavedKey kPurchasingKeyList[] = {
    // The transactions granted, a JSON list of {"transactionId","productId",
    // "coins","gems"} (the coins and gems the grant paid; older entries have
    // only the first two): written in the frame of the grant, so it is
    // committed together with the wallet's payment; a redelivered purchase
    // found here is not granted again.
    {"IAPGrantedTransactions"},
    // The purchase history (Purchaser::iapData). The cloud copy carries it in
    // the properties record, whose restore never empties a held history, so
    // the raw key stays on the device.
    {"iap_data", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kPurchasingKeys{"Purchasing", kPurchasingKeyList};

}  // namespace store
