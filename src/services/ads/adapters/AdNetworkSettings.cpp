/*
 * Turns the text of the ad networks file into AdNetworkSettings. ReadAdNetworkSettings loads the
 * bytes and hands them to AdNetworkSettingsFrom, which reads the JSON into lenient private
 * records, checks each row and copies the good ones into the public type. A bad file costs all
 * settings, a bad row only itself.
 */
#include "services/ads/adapters/AdNetworkSettings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace ads::adapters {

namespace {

constexpr const char* kAdNetworksTag = "[Ads] [Ad networks]";

// A row as written; the store stays empty when it is missing or unreadable.
struct AdNetworksRow {
  TRV_JSON_FIELDS(AdNetworksRow, placementName, adUnitID, store)
  std::string placementName;
  std::string adUnitID;
  // Optional because the first Store member has the value 0: with a plain Store, a row without a
  // store would pass for an AndroidGooglePlayStore row.
  std::optional<Store> store;
};

struct AdNetworksNetwork {
  TRV_JSON_FIELDS(AdNetworksNetwork, networkName, placementIds)
  std::string networkName;
  std::vector<AdNetworksRow> placementIds;
};

struct AdNetworksText {
  // The default network is repeated from AdNetworkSettings because the value read is copied over
  // it unconditionally; the two defaults have to stay equal.
  TRV_JSON_FIELDS(AdNetworksText, currentAdNetwork, networks, adQualityAppKey, mintegral)
  int currentAdNetwork = static_cast<int>(system::AdNetwork::AppLovin);
  std::vector<AdNetworksNetwork> networks;
  std::string adQualityAppKey;
  MintegralSettings mintegral;
};

constexpr engine::JsonReadOptions kAdNetworksRead{false, true, false};

}  // namespace

// Gives a copy, so the caller may move it into an adapter. With two entries of one name the second
// is never reached.
std::vector<PlacementData> AdNetworkSettings::RowsOf(const std::string& networkName) const {
  for (const auto& [name, rows] : networks)
    if (name == networkName) return rows;
  return {};
}

std::optional<AdNetworkSettings> AdNetworkSettingsFrom(std::string_view text, std::string_view source) {
  engine::JsonNode root;
  std::string error;
  // Text such as [1] parses but is no object; the error is then empty and the log line says
  // "another kind of value" instead of a parse error.
  if (!engine::JsonNode::ParseStrict(text, root, &error) || !root.IsObject()) {
    engine::Log::Error(std::string(kAdNetworksTag) + " " + std::string(source) + " is not a JSON object (" +
                       (error.empty() ? std::string("another kind of value") : error) +
                       "); no ad unit is known and ads are off");
    return std::nullopt;
  }
  AdNetworksText read;
  engine::FromJsonNode(root, read, kAdNetworksRead);
  AdNetworkSettings settings;
  settings.currentAdNetwork = read.currentAdNetwork;
  settings.adQualityAppKey = read.adQualityAppKey;
  settings.mintegral = read.mintegral;
  for (const AdNetworksNetwork& network : read.networks) {
    std::vector<PlacementData> rows;
    for (const AdNetworksRow& row : network.placementIds) {
      if (row.placementName.empty() || row.adUnitID.empty() || !row.store) {
        engine::Log::Warning(
            std::string(kAdNetworksTag) + " " + std::string(source) + ": a row of " + network.networkName +
            " lacks a placement name, an ad unit or a readable store and is left out: " + engine::ToJson(row));
        continue;
      }
      rows.push_back({row.placementName, row.adUnitID, *row.store});
    }
    // A network whose rows were all dropped still gets its entry, with an empty list.
    settings.networks.emplace_back(network.networkName, std::move(rows));
  }
  return settings;
}

std::optional<AdNetworkSettings> ReadAdNetworkSettings(const std::string& contentRoot) {
  const std::string path = contentRoot + "/" + kAdNetworksFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error(std::string(kAdNetworksTag) + " " + path +
                       " cannot be read; no ad unit is known and ads are off");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return AdNetworkSettingsFrom(text.str(), path);
}

}  // namespace ads::adapters
