/*
 * Keeps the level data and the game data document at the versions the remote record names. A
 * downloader first copies its version from the record and builds the address, then lets
 * VersionedDataFile::SyncHeld compare, fetch and save under that file's own key. Everything is
 * looked up through DynamicDataDependency, whose Initialize has to run before the downloaders can
 * be resolved. The two files share one record but have separate held versions, so they update
 * independently.
 */
#include "services/liveops/dynamicdata/DynamicData.h"

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/savedkeys/SavedKeys.h"
#include "services/liveops/carnival/CarnivalDownloads.h"

namespace liveops::dynamicdata {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// Returns a copy. While the registry gives no handler of this namespace's class, both wanted
// versions are the default "V_1.0".
DynamicDataFirebaseData Record() {
  std::shared_ptr<DynamicDataFirebaseHandler> handler = DynamicDataDependency::FirebaseHandler();
  return handler ? handler->firebaseLevelData : DynamicDataFirebaseData{};
}

// The getter passed in decides which file's packaged version is asked for.
std::string BuiltIn(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string());
}

constexpr const char* kLogLabel = "Reward data";

}  // namespace

// The key given to the base is the one the record's text is cached under; changing it would leave
// an already cached record unread.
DynamicDataFirebaseHandler::DynamicDataFirebaseHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

std::string DynamicLevelDataHandler::LevelDataVersion() const {
  return VersionedDataFile::HeldVersion(DynamicDataConstants::LevelDataVersionPP);
}
// Overwrites the saved version only. DownloadLevelData passes the same key to SyncHeld, so the
// value bears on whether the next sync fetches the file.
void DynamicLevelDataHandler::set_LevelDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(DynamicDataConstants::LevelDataVersionPP, version);
}
std::string DynamicProductDataHandler::ProductDataVersion() const {
  return VersionedDataFile::HeldVersion(DynamicDataConstants::ProductDataVersionPP);
}
void DynamicProductDataHandler::set_ProductDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(DynamicDataConstants::ProductDataVersionPP, version);
}

// Can be called on its own to see the wanted version and address without starting a download. The
// address is built from the version set just before it.
void DynamicLevelDataDownloader::InitLevelData() {
  LevelDataVersion = Record().levelDataVersion;
  LevelDataUrl = Corvane::Tarvello::AWS::LevelDataURL().GetURL(LevelDataVersion);
}

// The record is read again right before the sync, so a downloader kept for the whole run still
// asks for the latest version named.
void DynamicLevelDataDownloader::DownloadLevelData() {
  InitLevelData();
  VersionedDataFile::SyncHeld(DynamicDataConstants::LevelDataFileName, DynamicDataConstants::LevelDataVersionPP,
                              kLogLabel, Corvane::Tarvello::AWS::LevelDataURL(),
                              BuiltIn(&AssetVersioning::LevelDataVersion), LevelDataVersion);
}

// Despite its name, this fills in the product data's version and address; the level data has its
// own method in the other downloader.
void DynamicProductDataDownloader::InitLevelData() {
  ProductDataVersion = Record().productDataVersion;
  productDataUrl = Corvane::Tarvello::AWS::ProductDataURL().GetURL(ProductDataVersion);
}

void DynamicProductDataDownloader::DownloadLevelData() {
  InitLevelData();
  // The key, address object, packaged version and wanted version must all belong to the product
  // data. A level data value among them would compare or save the wrong file's version.
  VersionedDataFile::SyncHeld(DynamicDataConstants::ProductDataFileName, DynamicDataConstants::ProductDataVersionPP,
                              kLogLabel, Corvane::Tarvello::AWS::ProductDataURL(),
                              BuiltIn(&AssetVersioning::ProductDataVersion), ProductDataVersion);
}

void DynamicDataDependency::Initialize() {
  ::DependencyResolver::Register<::DynamicDataFirebaseHandler, liveops::dynamicdata::DynamicDataFirebaseHandler>();
  ::DependencyResolver::Register<liveops::dynamicdata::DynamicLevelDataHandler>();
  ::DependencyResolver::Register<liveops::dynamicdata::DynamicProductDataHandler>();
  ::DependencyResolver::Register<liveops::dynamicdata::DynamicLevelDataDownloader>();
  ::DependencyResolver::Register<liveops::dynamicdata::DynamicProductDataDownloader>();
}

std::shared_ptr<DynamicDataFirebaseHandler> DynamicDataDependency::FirebaseHandler() {
  return std::dynamic_pointer_cast<DynamicDataFirebaseHandler>(
      ::DependencyResolver::Resolve<::DynamicDataFirebaseHandler>());
}
std::shared_ptr<DynamicLevelDataHandler> DynamicDataDependency::LevelDataHandler() {
  return ::DependencyResolver::Resolve<liveops::dynamicdata::DynamicLevelDataHandler>();
}
// The template argument is qualified because inside this class the bare name means this method.
std::shared_ptr<DynamicProductDataHandler> DynamicDataDependency::DynamicProductDataHandler() {
  return ::DependencyResolver::Resolve<liveops::dynamicdata::DynamicProductDataHandler>();
}
std::shared_ptr<DynamicLevelDataDownloader> DynamicDataDependency::DynamicLevelDataDownloader() {
  return ::DependencyResolver::Resolve<liveops::dynamicdata::DynamicLevelDataDownloader>();
}
std::shared_ptr<DynamicProductDataDownloader> DynamicDataDependency::DynamicProductDataDownloader() {
  return ::DependencyResolver::Resolve<liveops::dynamicdata::DynamicProductDataDownloader>();
}

// Both set-ups have to be done before the dispatch pass asks for a downloader.
void InitializeDataDownloads() {
  DynamicDataDependency::Initialize();
  carnival::CarnivalDependency::Initialize();
}

}  // namespace liveops::dynamicdata
