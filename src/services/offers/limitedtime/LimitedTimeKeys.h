#pragma once
// The limited-time deal's saved key: the last deal record remote
// configuration delivered, kept so that a purchase the store hands back after
// a restart (pending or restored) is still recognised and granted before
// remote configuration answers. The deal itself never runs from it.

#include "core/savedkeys/SavedKeys.h"

namespace offers::limitedtime {

inline constexpr SavedKey kLimitedTimeKeyList[] = {
    {"LTDPurchaseRecord", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kLimitedTimeKeys{"LimitedTimeDeal", kLimitedTimeKeyList};

}  // namespace offers::limitedtime
