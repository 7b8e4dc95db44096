#pragma once
// The ads module of the back end: the routes the ad network's stand-in and
// the game speak, shared by both sides. Header only, so the clients use it
// without linking the back end. Every POST answers 400 {"message"} for a body
// without the fields below.
//
// The network half (what the real ad network's servers do). The network's
// SDK opens each rewarded showing as an impression, under the player's
// session:
//   POST /ads/impressions        {"adUnitId","placement","adFormat"}
//        -> 200 {"impressionId","seconds"}   seconds: the length the ad must run
// When the ad has run to its end, the network's server confirms the view
// with its server-to-server reward callback, signed with the secret the
// network and the back end share (kNetworkSecretVariable: a setting of
// both, never a built-in value). A public route: no player's session, only
// the signature, the lower-case hex HMAC-SHA256 of the request's body under
// the secret, in the header kSignatureHeader.
//   POST /ads/network/reward-callback {"impressionId","placement","adUnitId"}
//        -> 200 {"rewarded":true|false}  the back end records the reward only
//           for a rewarded impression ("adFormat":"REWARDED") of that
//           placement whose callback came at least its length after it
//           opened, by the back end's clock. The first callback is the one
//           that counts: a later one answers the same again.
//        -> 401 {"message"} without the network's signature; 503 {"message"}
//           while the back end has no network secret set.
// The game half, under the player's session: the reward is paid against that
// record, once per ad, and only for the placement the impression was opened
// for. The amount is the back end's, from its placement table: the served
// "AdsData" record's entry for the placement, else the content folder's
// "Ads/AdsData.json" (the capped TV's gems: the served "TRV_CappedTv"
// record's "rewardAmount"); a placement the table does not name is granted
// without an amount (its feature pays its own fixed reward).
//   POST /ads/rewards/claim      {"impressionId","placement"}
//        -> 200 {"granted":true[,"rewardName","rewardAmount"]}  the first claim
//           of a recorded reward
//        -> 200 {"granted":false,"reason":"claimed"|"no-record"}
// The offer wall's address for the user id the game names (its advertising
// id, else its device id), signed with the back end's offer-wall secret (a
// setting of the back end; the game never holds it), every value URL-encoded.
//   GET /ads/offerwall/url?uid=<user id>  -> 200 {"url"}
//        -> 400 {"message"} without a uid; 503 {"message"} while the back end
//           has no partner key or secret set.

#include <string_view>

namespace platform::backend::ads {

inline constexpr std::string_view kImpressionsPath = "/ads/impressions";
inline constexpr std::string_view kRewardCallbackPath = "/ads/network/reward-callback";
inline constexpr std::string_view kClaimPath = "/ads/rewards/claim";
inline constexpr std::string_view kOfferWallPath = "/ads/offerwall/url";

// The reward callback's signature header.
inline constexpr std::string_view kSignatureHeader = "X-Network-Signature";
// The setting the network's reward callbacks are signed and checked with:
// the back end program reads it, and so does the network's stand-in.
inline constexpr const char* kNetworkSecretVariable = "TARVELLO_AD_NETWORK_SECRET";
// Without the setting, the back end program reads the secret from this file
// of its data folder (scripts/play keeps it there).
inline constexpr const char* kNetworkSecretFileName = "ad-network-secret";

// The offer wall's query key for the user id.
inline constexpr std::string_view kOfferWallUserParam = "uid";
// The rewarded format's name, as the mediation service writes it.
inline constexpr std::string_view kRewardedFormat = "REWARDED";
// The claim's reasons when nothing is granted.
inline constexpr std::string_view kReasonClaimed = "claimed";
inline constexpr std::string_view kReasonNoRecord = "no-record";

}  // namespace platform::backend::ads
