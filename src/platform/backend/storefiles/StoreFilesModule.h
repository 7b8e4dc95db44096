#pragma once
// The server-controlled store files as the content delivery network serves
// them, each by version (<v> is a version such as "1.0.1"):
//   GET /Game+Config+Sheets/IAP/Android_<v>/ServerIAPConfigLive.txt
//       the store configuration: {"NonPayer":{...},"Payer":{...}}, the two
//       groups first and in this order, each with its seven sections
//   GET /Game+Config+Sheets/Localisation/V<v>/ServerControlLocalizedDataLive.txt
//       the localisation table (CSV, a column per language)
//   GET /Game+Config+Sheets/IAPAssets/Android_<v>/servercontrolassetbundleLive
//       the sprite bundle
// All public; a version the module does not hold answers 404. The version
// the game should have is published with the time service's reply under
// "serverIAPControlVersion_2" (see LiveVersion).
//
// Authored under the content folder's "StoreFiles/": "LiveVersion.txt" names
// the published version, and each version's folder holds "NonPayer.json",
// "Payer.json", "ServerControlLocalizedData.csv" and the built bundle
// "servercontrolassetbundle". The files are read once at the start; a request
// never reaches the file system, so no part of a path a player sends names a
// file. A version folder missing a file, or whose documents are not a group
// of the seven sections, is left out with a warning; a published version that
// is not served is not published ("-1").

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendModule.h"

namespace platform::backend::storefiles {

constexpr const char* kContentFolder = "StoreFiles";
constexpr const char* kLiveVersionFile = "LiveVersion.txt";
constexpr const char* kVersionKey = "serverIAPControlVersion_2";
constexpr const char* kNoVersion = "-1";

constexpr const char* kConfigurationRoute = "/Game+Config+Sheets/IAP/{folder}/ServerIAPConfigLive.txt";
constexpr const char* kLocalisationRoute =
    "/Game+Config+Sheets/Localisation/{folder}/ServerControlLocalizedDataLive.txt";
constexpr const char* kBundleRoute = "/Game+Config+Sheets/IAPAssets/{folder}/servercontrolassetbundleLive";

// The groups, in the order the configuration holds them, and each group's
// sections.
constexpr std::string_view kGroups[] = {"NonPayer", "Payer"};
constexpr std::string_view kSections[] = {"iapMSData",       "miniStoreTitle", "iapCoinsData", "iapGemsData",
                                          "iapSlotTextData", "offerData",      "autoPopupData"};
// The sections whose entries sell a product (their "skuName").
constexpr std::string_view kProductSections[] = {"iapMSData", "iapCoinsData", "iapGemsData", "offerData"};

struct StoreFilesVersion {
  nlohmann::ordered_json nonPayer;
  nlohmann::ordered_json payer;
  std::string localisation;
  std::vector<std::uint8_t> bundle;
  // {"NonPayer":...,"Payer":...} as served.
  std::string ConfigurationText() const;
};

struct StoreFiles {
  std::string liveVersion = kNoVersion;
  std::map<std::string, StoreFilesVersion, std::less<>> versions;
};

// Whether a group document has the seven sections, each an array of
// objects; the first that is not in *why.
bool IsGroup(const nlohmann::ordered_json& group, std::string* why = nullptr);

// The content folder's store files (see above).
StoreFiles LoadStoreFiles(const std::string& contentRoot, std::vector<std::string>& warnings);

// What a group names: the products its entries sell and the reward model's
// ids they pay ("rewardId", "coinRewardId", "gemRewardId"), in order, each once.
struct NamedIds {
  std::vector<std::string> productIds;
  std::vector<std::string> rewardIds;
};
NamedIds IdsNamed(const nlohmann::ordered_json& group);

// The published version, shared with the time service's reply. Read from the
// server's threads.
class LiveVersion {
 public:
  std::string Get() const;
  void Set(std::string version);

 private:
  mutable std::mutex mutex_;
  std::string version_ = kNoVersion;
};

// live: where the start publishes the version; none when nothing reads it.
BackendModule Module(std::shared_ptr<LiveVersion> live = nullptr);

}  // namespace platform::backend::storefiles
