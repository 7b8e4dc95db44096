#pragma once
// Dynamic data: the streets' level data ("LevelData/CityLevelData", held
// version "LevelDataVersion") and the game data document
// ("ProductData/ServerData", "ProductDataVersion") fetched from the content
// delivery network in place of the packaged copies, in the version the
// remote record (cached under "DynamicDataFirebase", taking over the
// registry's stand-in ::DynamicDataFirebaseHandler) names. The dispatch pass
// calls DownloadData on both downloaders after the carnival's; each goes
// through VersionedDataFile, so a held version is saved only once its file is
// in place, and the readers (the loading scene's level data, the game data
// document) pick a new file up the next time they read.
//
//   DynamicDataDependency::Initialize();   // the session's dependency set-up
//   DynamicDataDependency::DynamicLevelDataDownloader()->DownloadData();

#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace liveops::dynamicdata {

struct DynamicDataConstants {
  static constexpr const char* LevelDataVersionPP = "LevelDataVersion";
  static constexpr const char* ProductDataVersionPP = "ProductDataVersion";
  static constexpr const char* LevelDataFolderName = "LevelData/";
  static constexpr const char* LevelDataFileName = "LevelData/CityLevelData";
  static constexpr const char* ProductDataFolderName = "ProductData/";
  static constexpr const char* ProductDataFileName = "ProductData/ServerData";
};

struct DynamicDataFirebaseData {
  TRV_JSON_FIELDS(DynamicDataFirebaseData, levelDataVersion, productDataVersion)
  std::string levelDataVersion = "V_1.0";
  std::string productDataVersion = "V_1.0";
};

class DynamicDataFirebaseHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<DynamicDataFirebaseData,
                                                                       ::DynamicDataFirebaseHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "DynamicDataFirebase";

  DynamicDataFirebaseHandler();
  DynamicDataFirebaseHandler(const DynamicDataFirebaseHandler&) = delete;
  DynamicDataFirebaseHandler& operator=(const DynamicDataFirebaseHandler&) = delete;

  // The cached text, the default record's JSON while nothing is cached.
  std::string LevelDataFirebase() const { return firebaseData(); }
  void set_LevelDataFirebase(std::string_view json) { set_firebaseData(json); }
  // Parses the cached text into firebaseLevelData (defaults when it gives none).
  void SetLevelData() { ApplyData(); }

  const std::string& rawDefaultData = defaultText();
  const DynamicDataFirebaseData& firebaseLevelData = record();
};

// The held versions.
class DynamicLevelDataHandler {
 public:
  std::string LevelDataVersion() const;
  void set_LevelDataVersion(const std::string& version);
};
class DynamicProductDataHandler {
 public:
  std::string ProductDataVersion() const;
  void set_ProductDataVersion(const std::string& version);
};

class DynamicLevelDataDownloader {
 public:
  void DownloadData() { DownloadLevelData(); }
  void DownloadLevelData();
  void InitLevelData();

  std::string LevelDataVersion;
  std::string LevelDataUrl;
};

class DynamicProductDataDownloader {
 public:
  void DownloadData() { DownloadLevelData(); }
  void DownloadLevelData();
  void InitLevelData();

  std::string ProductDataVersion;
  std::string productDataUrl;
};

class DynamicDataDependency {
 public:
  // Maps the record's stand-in to the handler here and registers the two
  // held-version handlers and the two downloaders. Runs after
  // DataDependencies::Initialize.
  static void Initialize();
  // Null before Initialize.
  static std::shared_ptr<DynamicDataFirebaseHandler> FirebaseHandler();
  static std::shared_ptr<liveops::dynamicdata::DynamicLevelDataHandler> LevelDataHandler();
  static std::shared_ptr<liveops::dynamicdata::DynamicProductDataHandler> DynamicProductDataHandler();
  static std::shared_ptr<liveops::dynamicdata::DynamicLevelDataDownloader> DynamicLevelDataDownloader();
  static std::shared_ptr<liveops::dynamicdata::DynamicProductDataDownloader> DynamicProductDataDownloader();
};

// The session's set-up of the data downloads: DynamicDataDependency's, and
// the carnival's (CarnivalDependency), whose own feature lies below the
// live-ops layer and cannot reach it.
void InitializeDataDownloads();

}  // namespace liveops::dynamicdata
