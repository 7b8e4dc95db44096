#pragma once
// The store's product ids and their reference prices in US dollars, which the
// store, the piggy bank and the rolling offers report revenue with.
//
// The sheet "SkuIDMapper/SkuIdConfig" is a versioned data file: remote
// configuration ("TRV_SkuIDConfig") names the wanted version, the downloader
// fetches it into the persistent data folder (enciphered), and the handler
// reads the stored copy, or the packaged one. The four objects take over the
// registry's stand-ins of the same names: SkuIdDependencies::Initialize, from
// the module's install, maps them to the classes below, and the registry's
// own registration keeps the mappings.
//
//   SkuIdDependencies::SkuIDMapperManager()->GetDefaultValueForSkuId("com.corvane.tarvello.gems_1")
//
// The dispatcher stores a new remote text and applies it through the
// handler's ReceiveRemoteData, and starts the download with
// SkuIDMapperDataDownloader::DownloadData; nothing else.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace liveops::skuids {

struct SkuIDConstant {
  static constexpr std::string_view SKUID_DATA_VERSION_PP = "skuIDdataversion";
  static constexpr std::string_view SKUID_DATA_FILE_NAME = "SkuIDMapper/SkuIdConfig";
  static constexpr std::string_view SKUID_FOLDER_NAME = "SkuIDMapper/";
};

// One product, by store.
struct SkuIdData {
  TRV_JSON_FIELDS(SkuIdData, aptoideSkuId, iOSSkuId, androidSkuId, defaultPriceInUSD)
  std::string aptoideSkuId;
  std::string iOSSkuId;
  // The platform store's id: the key of the lookups.
  std::string androidSkuId;
  float defaultPriceInUSD = 0.0f;
};

// The sheet: {"config":[...]}.
struct SkuIdConfigData {
  TRV_JSON_FIELDS(SkuIdConfigData, config)
  std::vector<SkuIdData> config;
};

// The remote record of "TRV_SkuIDConfig".
struct SkuIDMapperFirebaseData {
  TRV_JSON_FIELDS(SkuIDMapperFirebaseData, dataVersion)
  std::string dataVersion = "V_1.0";
};

// The sheet's text as its record; nothing for a text that is not one (a
// "config" that is not a list of product objects included).
std::optional<SkuIdConfigData> ReadSkuIdSheet(std::string_view text);

class SkuIDMapperFirebaseHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<SkuIDMapperFirebaseData,
                                                                         ::SkuIDMapperFirebaseHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_SkuIDConfig";
  static constexpr std::string_view SkuIDFirebaseDataPP = "SkuIDFirebaseData";

  SkuIDMapperFirebaseHandler() : RemoteConfigRecordHandler(std::string(SkuIDFirebaseDataPP)) {}

  std::string FirebaseSkuIdData() const { return firebaseData(); }
  void set_FirebaseSkuIdData(std::string_view json) { set_firebaseData(json); }
  void SetSkuIdData() { ApplyData(); }
  const SkuIDMapperFirebaseData& FirebaseRecord() const { return record(); }
  // Stores and applies the text, with a log line when it does not read.
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class SkuIDMapperDataHandler : public ::SkuIDMapperDataHandler {
 public:
  // Reads the stored sheet, else the packaged one. A text that does not read
  // is logged and the sheet already held stays; with none held the packaged
  // copy is tried once more. Returns whether a sheet is held.
  bool LoadData() override;
  bool loaded() const { return SkuIdIapConfigData.has_value(); }

  std::optional<SkuIdConfigData> SkuIdIapConfigData;

  // The saved sheet version ("skuIDdataversion", "V_1.0" while none).
  static std::string SkuIdDataVersion();
  static void set_SkuIdDataVersion(const std::string& version);
};

class SkuIDMapperDataDownloader : public ::SkuIDMapperDataDownloader {
 public:
  // The version check and, for a new version, the fetch; a fetched sheet that
  // reads is loaded at once.
  void DownloadData() override;

  std::string EosDataVersion;
  std::string EosDataUrl;
};

class SkuIDMapperManager : public ::SkuIDMapperManager {
 public:
  // The first entry whose platform id is skuId (exact); 0 with an error log
  // when there is none or no sheet could be read. Reads the sheet on first
  // use when nobody loaded it yet.
  float GetDefaultValueForSkuId(const std::string& skuId) override;
};

class SkuIdDependencies {
 public:
  // Re-maps the registry's four stand-ins to the classes above.
  static void Initialize();
  // The shared objects; null before the registries know them.
  static std::shared_ptr<::liveops::skuids::SkuIDMapperFirebaseHandler> SkuIDMapperFirebaseHandler();
  static std::shared_ptr<::liveops::skuids::SkuIDMapperDataHandler> SkuIDMapperDataHandler();
  static std::shared_ptr<::liveops::skuids::SkuIDMapperDataDownloader> SkuIDMapperDataDownloader();
  static std::shared_ptr<::liveops::skuids::SkuIDMapperManager> SkuIDMapperManager();
};

}  // namespace liveops::skuids
