#include "events/festival/FestivalDownloads.h"

#include <functional>
#include <optional>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

constexpr const char* kFirstHeldVersion = "V_0.1";

// What differs between the two files.
struct FestivalFile {
  std::string name;   // the packaged resource and the device's copy
  std::string label;  // the log's name of the file
  const Corvane::Tarvello::AWS::AwsUrl& address;
  std::string shipped;
  std::string wanted;
  std::string held;
  std::function<void(const std::string&)> saveHeld;
  // Why the run's copy cannot be used, or nothing.
  std::function<std::optional<std::string>()> fault;
  std::function<bool(const std::string& text, std::string& why)> reads;
  // After the copy changed.
  std::function<void()> changed;
};

void Download(FestivalFile file) {
  if (!VersionedDataFile::IsEventVersion(file.wanted)) {
    engine::Log::Error("[Festival] " + file.name + ": the remote record names the version \"" + file.wanted +
                       "\", which is not one; the copy held stays");
    return;
  }
  std::string held = file.held;
  if (!VersionedDataFile::IsEventVersion(held)) {
    engine::Log::Error("[Festival] " + file.name + ": the held version \"" + held + "\" is not one; counted as " +
                       kFirstHeldVersion);
    held = kFirstHeldVersion;
  }
  // An unusable copy is not held: the shipped file takes its place.
  if (file.fault()) held = kFirstHeldVersion;
  const std::string name = file.name;
  VersionedDataFile::Sync(
      name, file.address, {file.shipped, file.wanted, held}, file.saveHeld,
      [name, label = file.label, changed = file.changed](bool success, VersionedDataFile::AssetCacheType answer) {
        engine::Log::Warning(label + "  > " + std::string(VersionedDataFile::AnswerName(answer)));
        if (!success) {
          engine::Log::Warning("[Festival] " + name + " was not updated; the copy held stays");
          return;
        }
        if (answer != VersionedDataFile::AssetCacheType::Old) changed();
      },
      file.reads);
}

std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  auto versions = DataVersionDependency::DataVersionHandler();
  return versions ? (versions->AssetVersioning.*version)() : std::string(VersionedDataFile::kDefaultVersion);
}

}  // namespace

std::string HeldCaribbeanLevelDataVersion() { return kCaribbeanLevelDataVersionKey.GetString(kFirstHeldVersion); }

void RvfDataDownloader::DownloadRewardData() {
  static const Corvane::Tarvello::AWS::RvfRewardDataURL kAddress;
  RewardDataVersion = RvfFirebaseDataHandler::Current().rewardDataVersion;
  RvfRewardsDataUrl = kAddress.GetURL(RewardDataVersion);
  Download({std::string(FestivalRewardData::kFileName), "Rvf reward data", kAddress,
            Shipped(&AssetVersioning::RvfRewardDataVersion), RewardDataVersion, FestivalProgress::RewardDataVersion(),
            [](const std::string& v) { FestivalProgress::SetRewardDataVersion(v); },
            [] { return FestivalRewardData::Fault(); },
            [](const std::string& text, std::string& why) { return FestivalRewardData::Read(text, why).has_value(); },
            // The table is paid from as the run read it; only one that could
            // not be used is read again, so a repaired copy opens the festival.
            [] {
              if (FestivalRewardData::Fault()) FestivalRewardData::Load();
            }});
}

void RvfCaribbeanLevelDataDownloader::DownloadLevelData() {
  static const Corvane::Tarvello::AWS::RvfCaribbeanLevelDataURL kAddress;
  CaribbeanLevelDataVersion = RvfFirebaseDataHandler::Current().caribbeanDataVersion;
  RvfCaribbeanLevelDataUrl = kAddress.GetURL(CaribbeanLevelDataVersion);
  Download({std::string(FestivalLevelFile::kFileName), "Rvf level data", kAddress,
            Shipped(&AssetVersioning::RvfCaribbeanLevelDataVersion), CaribbeanLevelDataVersion,
            HeldCaribbeanLevelDataVersion(), [](const std::string& v) { kCaribbeanLevelDataVersionKey.SetString(v); },
            [] { return FestivalLevelFile::Fault(); },
            [](const std::string& text, std::string& why) { return FestivalLevelFile::Reads(text, why); },
            // Each level start reads the file; the check follows the copy.
            [] { FestivalLevelFile::Check(); }});
}

RvfLevelDataDownloadHandler::RvfLevelDataDownloadHandler() {
  levelDataDownloaders.push_back(std::make_unique<RvfCaribbeanLevelDataDownloader>());
}

void RvfLevelDataDownloadHandler::DownloadLevelData() {
  for (const std::unique_ptr<RvfLevelDataDownloader>& downloader : levelDataDownloaders)
    if (downloader) downloader->DownloadLevelData();
}

void RegisterFestivalDownloaders() {
  ::DependencyResolver::Register<::RvfDataDownloader, RvfDataDownloader>();
  ::DependencyResolver::Register<::RvfLevelDataDownloadHandler, RvfLevelDataDownloadHandler>();
}

}  // namespace events::festival
