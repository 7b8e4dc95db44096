#pragma once
// The ads' network settings, authored in the content folder's
// "Ads/AdNetworks.json" and read once at start:
//
//   {
//     "currentAdNetwork": 1,                 // AdNetwork: 0 IronSource, 1 AppLovin, 2 AdMob
//     "networks": [                          // each adapter's placement list
//       {"networkName": "AppLovin", "placementIds": [
//         {"placementName": "Free_Coins", "adUnitID": "trv-applovin-rewarded-android",
//          "store": "AndroidGooglePlayStore"}, ...]},
//       ...],
//     "adQualityAppKey": "",                 // held only; TARVELLO_AD_QUALITY_APP_KEY wins
//     "mintegral": {"mtgAppId": "", "mtgAppKey": "", "userid": ""}
//   }
//
// A row's store is a Store member name or its number. A file that is missing
// or not such an object gives no settings (a log line says why): no adapter
// knows a placement and no ad is ever ready. A row without a placement name,
// an ad unit or a readable store is dropped with a log line; the rest stand.

#include <optional>
#include <string>
#include <vector>

#include "services/ads/adapters/AdSDKManager.h"

namespace ads::adapters {

struct MintegralSettings {
  TRV_JSON_FIELDS(MintegralSettings, mtgAppId, mtgAppKey, userid)
  std::string mtgAppId;
  std::string mtgAppKey;
  std::string userid;
};

struct AdNetworkSettings {
  int currentAdNetwork = static_cast<int>(system::AdNetwork::AppLovin);
  // Each network's rows as read, the dropped ones left out.
  std::vector<std::pair<std::string, std::vector<PlacementData>>> networks;
  std::string adQualityAppKey;
  MintegralSettings mintegral;

  // The rows of the first network of that name; none when it has no entry.
  std::vector<PlacementData> RowsOf(const std::string& networkName) const;
};

inline constexpr const char* kAdNetworksFile = "Ads/AdNetworks.json";
inline constexpr const char* kAdQualityKeyVariable = "TARVELLO_AD_QUALITY_APP_KEY";

// The settings in this text; nothing (with a log line naming `source`) when it
// is not a JSON object.
std::optional<AdNetworkSettings> AdNetworkSettingsFrom(std::string_view text, std::string_view source);
// The file under the content folder (engine::Paths::assetsPath() + "/content").
std::optional<AdNetworkSettings> ReadAdNetworkSettings(const std::string& contentRoot);

}  // namespace ads::adapters
