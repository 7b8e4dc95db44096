#pragma once
// The ads as a module of the back end: the ad network's server-side reward
// callback and its record of each rewarded showing, the game's claim against
// that record, and the offer wall's signed address (the routes are in
// AdsProtocol.h).

#include "platform/backend/BackendModule.h"
#include "platform/backend/ads/AdsProtocol.h"

namespace platform::backend::ads {

BackendModule Module();

}  // namespace platform::backend::ads
