#pragma once
// The ads module of the back end: the routes the ad network's stand-in and
// the game speak, shared by both sides.
//
// The network half (what the real ad network's servers do): each showing of
// a rewarded ad is opened as an impression, and its end is reported; the
// back end records the reward only for an impression of this player that ran
// its full length. This is the network's server-side reward callback.
//   POST /ads/impressions        {"adUnitId","placement","adFormat"}
//        -> 200 {"impressionId","seconds"}   seconds: the length the ad must run
//   POST /ads/impressions/complete {"impressionId"}
//        -> 200 {"rewarded":true|false}      false: not this player's, not
//           rewarded, or ended before its length
// The game half: the reward is paid against that record, once per ad.
//   POST /ads/rewards/claim      {"impressionId","placement"}
//        -> 200 {"granted":true}  the first claim of a recorded reward
//        -> 200 {"granted":false,"reason":"claimed"|"no-record"}
// The offer wall's address, signed for this player with the back end's
// offer-wall secret (a setting of the back end; the game never holds it).
//   GET /ads/offerwall/url       -> 200 {"url"}
// Every route needs the player's session.

#include <string_view>

namespace platform::backend::ads {

inline constexpr std::string_view kImpressionsPath = "/ads/impressions";
inline constexpr std::string_view kCompletePath = "/ads/impressions/complete";
inline constexpr std::string_view kClaimPath = "/ads/rewards/claim";
inline constexpr std::string_view kOfferWallPath = "/ads/offerwall/url";

}  // namespace platform::backend::ads
