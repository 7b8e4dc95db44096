#pragma once
// The ads as a module of the back end: the ad network's signed
// server-to-server reward callback and its record of each showing (the table
// ad_impressions), the game's claim against that record with the amount of
// the back end's placement table, and the offer wall's signed address (the
// routes are in AdsProtocol.h).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/backend/BackendModule.h"
#include "platform/backend/ads/AdsProtocol.h"

namespace platform::backend::ads {

// The offer wall partner's application id for the game.
inline constexpr const char* kOfferWallAppId = "905";
inline constexpr const char* kOfferWallDefaultHost = "https://offerwall.pocketsfull.com";
// Where the back end program reads the partner's settings from; the secret
// only ever comes from the environment, never from the command line.
inline constexpr const char* kOfferWallSecretVariable = "TARVELLO_POCKETSFULL_SECRET";
inline constexpr const char* kOfferWallKeyVariable = "TARVELLO_POCKETSFULL_KEY";
inline constexpr const char* kOfferWallHostVariable = "TARVELLO_POCKETSFULL_HOST";

// The authored placement table, below the content folder: an "AdsData"
// record ({"rewardsData":[{"placement","rewardAmount","rewardName"}]}), the
// same file the game starts from.
inline constexpr const char* kPlacementTableFile = "Ads/AdsData.json";

struct AdsSettings {
  // How long a rewarded showing must run before its reward is recorded.
  int adSeconds = 5;
  // The secret the ad network signs its reward callbacks with (the back end
  // program reads kNetworkSecretVariable). Empty: no callback is taken, so
  // no rewarded ad is paid, and the start says so.
  std::string networkSecret;
  // The back end's clock in milliseconds since 1970; the machine's when empty.
  std::function<std::int64_t()> nowMillis;
  // The offer wall partner: its host (scheme and host, no path), the partner
  // key (a hyphenated UUID) and the hashing secret (32 lower-case hex
  // characters). The wall answers 503 while the key or the secret is missing
  // or not of its form.
  std::string offerWallHost = kOfferWallDefaultHost;
  std::string offerWallKey;
  std::string offerWallSecret;
  // The server's switches of the ads, sent with every time-service reply
  // ("android_ad_enabled", "android_offerwall_enabled"): the game offers no
  // ad while the first is off.
  bool adsEnabled = true;
  bool offerWallEnabled = true;
};

// The wall's address for userId: host + "/earn?appId=..&key=..&uid=..&hash=..",
// the hash the MD5 of the user id followed by the secret, as lower-case hex;
// every value URL-encoded.
std::string OfferWallUrl(const AdsSettings& settings, const std::string& userId);

BackendModule Module(AdsSettings settings = {});

}  // namespace platform::backend::ads
