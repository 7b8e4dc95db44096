#include "services/liveops/carnival/CarnivalDownloads.h"

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"

namespace liveops::carnival {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// The carnival record as it stands (its defaults before the registry has it).
CarnivalFirebaseData Record() {
  // The shared pointer keeps the handler alive while its record is copied out, so callers hold
  // nothing that points into it.
  std::shared_ptr<CarnivalFirebaseDataHandler> handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  return handler ? handler->carnivalFirebaseData : CarnivalFirebaseData{};
}

// Takes the AssetVersioning getter as a member pointer, so one helper serves both files and the
// caller picks which packaged version is meant.
std::string BuiltIn(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string());
}

constexpr const char* kLogLabel = "IAPConfig data";

}  // namespace

std::string CarnivalDataHandler::carnivalDataVersion() {
  return VersionedDataFile::HeldVersion(CarnivalConstants::CarnivalDataVersionPP);
}
// Changes the saved version without touching the file. The sync compares against this key, so a
// value that does not match the file on the device can make it skip or repeat a fetch.
void CarnivalDataHandler::set_carnivalDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(CarnivalConstants::CarnivalDataVersionPP, version);
}
std::string CarnivalDataHandler::carnivalLevelDataVersion() {
  return VersionedDataFile::HeldVersion(CarnivalConstants::CarnivalLevelDataVersionPP);
}
void CarnivalDataHandler::set_carnivalLevelDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(CarnivalConstants::CarnivalLevelDataVersionPP, version);
}

// Reads the record anew on every call, so a record applied since the last download counts. The
// version has to be set first, because the address is built from it.
void CarnivalDataDownloader::InitCarnivalData() {
  carnivalDataVersion = Record().carnivalDataVersion;
  carnivalDataUrl = Corvane::Tarvello::AWS::CarnivalConfigDataURL().GetURL(carnivalDataVersion);
}

void CarnivalDataDownloader::DownloadCarnivalData() {
  InitCarnivalData();
  // SyncHeld gets the address object and the wanted version, not carnivalDataUrl, so changing that
  // member does not change what is synced.
  VersionedDataFile::SyncHeld(CarnivalConstants::CarnivalDataFileName, CarnivalConstants::CarnivalDataVersionPP,
                              kLogLabel, Corvane::Tarvello::AWS::CarnivalConfigDataURL(),
                              BuiltIn(&AssetVersioning::CarnivalDataVersion), carnivalDataVersion);
}

void CarnivalLevelDataDownloader::InitCarnivalLevelData() {
  carnivalLevelDataVersion = Record().carnivalLevelDataVersion;
  carnivalLevelDataUrl = Corvane::Tarvello::AWS::CarnivalLevelDataURL().GetURL(carnivalLevelDataVersion);
}

// Follows the same steps as the configuration file, but under its own file name and held-version
// key, so either file can move to a new version without the other.
void CarnivalLevelDataDownloader::DownloadCarnivalLevelData() {
  InitCarnivalLevelData();
  VersionedDataFile::SyncHeld(CarnivalConstants::CarnivalLevelDataFileName,
                              CarnivalConstants::CarnivalLevelDataVersionPP, kLogLabel,
                              Corvane::Tarvello::AWS::CarnivalLevelDataURL(),
                              BuiltIn(&AssetVersioning::CarnivalLevelDataVersion), carnivalLevelDataVersion);
}

void CarnivalDependency::Initialize() {
  ::DependencyResolver::Register<::CarnivalFirebaseDataHandler, liveops::carnival::CarnivalFirebaseDataHandler>();
  ::DependencyResolver::Register<::CarnivalDataDownloader, liveops::carnival::CarnivalDataDownloader>();
  ::DependencyResolver::Register<::CarnivalLevelDataDownloader, liveops::carnival::CarnivalLevelDataDownloader>();
}

// The cast gives null for an object of another class, so callers test the result. Inside this
// class the bare name means this method, hence the qualified type in the cast.
std::shared_ptr<CarnivalFirebaseDataHandler> CarnivalDependency::CarnivalFirebaseDataHandler() {
  return std::dynamic_pointer_cast<liveops::carnival::CarnivalFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::CarnivalFirebaseDataHandler>());
}

std::shared_ptr<CarnivalDataDownloader> CarnivalDependency::CarnivalDataDownloader() {
  return std::dynamic_pointer_cast<liveops::carnival::CarnivalDataDownloader>(
      ::DependencyResolver::Resolve<::CarnivalDataDownloader>());
}

std::shared_ptr<CarnivalLevelDataDownloader> CarnivalDependency::CarnivalLevelDataDownloader() {
  return std::dynamic_pointer_cast<liveops::carnival::CarnivalLevelDataDownloader>(
      ::DependencyResolver::Resolve<::CarnivalLevelDataDownloader>());
}

}  // namespace liveops::carnival
