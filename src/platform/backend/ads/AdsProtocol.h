#pragma once
// The ads module of the back end: the routes the ad network's stand-in and
// the game speak, shared by both sides. Header only, so the clients use it
// without linking the back end. Every route needs the player's session
// ("Authorization: Bearer <token>"), and every POST answers 400 {"message"}
// for a body without the fields below.
//
// The network half (what the real ad network's servers do): each showing of
// an ad is opened as an impression, and its end is reported; the back end
// records the reward only for a rewarded impression ("adFormat":"REWARDED")
// of this player whose end came at least its length after it opened, by the
// back end's clock. This is the network's server-side reward callback.
//   POST /ads/impressions        {"adUnitId","placement","adFormat"}
//        -> 200 {"impressionId","seconds"}   seconds: the length the ad must run
//   POST /ads/impressions/complete {"impressionId"}
//        -> 200 {"rewarded":true|false}      false: not this player's, not
//           rewarded, or ended before its length. The first end reported is
//           the one that counts: a later report answers the same again.
// The game half: the reward is paid against that record, once per ad; the
// placement must be the one the impression was opened for.
//   POST /ads/rewards/claim      {"impressionId","placement"}
//        -> 200 {"granted":true}  the first claim of a recorded reward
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
inline constexpr std::string_view kCompletePath = "/ads/impressions/complete";
inline constexpr std::string_view kClaimPath = "/ads/rewards/claim";
inline constexpr std::string_view kOfferWallPath = "/ads/offerwall/url";

// The offer wall's query key for the user id.
inline constexpr std::string_view kOfferWallUserParam = "uid";
// The rewarded format's name, as the mediation service writes it.
inline constexpr std::string_view kRewardedFormat = "REWARDED";
// The claim's reasons when nothing is granted.
inline constexpr std::string_view kReasonClaimed = "claimed";
inline constexpr std::string_view kReasonNoRecord = "no-record";

}  // namespace platform::backend::ads
