#pragma once
// The saved keys of the older store's identifiers.

#include "core/savedkeys/SavedKeys.h"

namespace store {

inline constexpr SavedKey kPackIdentifierKeyList[] = {
    // How many more Thanksgiving double-payout purchases the player gets;
    // given once (4 or 5) and counted down by the offer.
    {"LimitFor20DollarIAPPurchase"},
    // The limited-time (summer) offers bought.
    {"SummerOfferBuyCount"},
};
inline constexpr SavedKeyTable kPackIdentifierKeys{"PackIdentifiers", kPackIdentifierKeyList};

}  // namespace store
