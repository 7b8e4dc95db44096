/*
 * Tells the shared file sync what it needs for each of the festival's two data files: the address,
 * the shipped, named and held versions, whether the present copy is unusable, and the callbacks
 * that save a version, judge a text and react to a new copy. The remote record names the versions,
 * and FestivalData's readers do the judging. Registration puts these downloaders where the
 * registry's users find them.
 */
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

void Download(VersionedDataFile::EventFile file) { VersionedDataFile::SyncEventFile("[Festival]", std::move(file)); }

// Takes the version getter as a member pointer, so both files share one lookup and differ only in
// the getter they name.
std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string(VersionedDataFile::kDefaultVersion));
}

}  // namespace

std::string HeldCaribbeanLevelDataVersion() { return kCaribbeanLevelDataVersionKey.GetString(kFirstHeldVersion); }

// The version and address fields are set before the sync decides anything, so they show what was
// named even when nothing is fetched. Asking for the fault loads the table if the run has not read
// it yet. The callbacks capture nothing, so they do not depend on this object staying alive.
void RvfDataDownloader::DownloadRewardData() {
  static const Corvane::Tarvello::AWS::RvfRewardDataURL kAddress;
  RewardDataVersion = RvfFirebaseDataHandler::Current().rewardDataVersion;
  RvfRewardsDataUrl = kAddress.GetURL(RewardDataVersion);
  Download({std::string(FestivalRewardData::kFileName), "Rvf reward data", kAddress,
            Shipped(&AssetVersioning::RvfRewardDataVersion), RewardDataVersion, FestivalProgress::RewardDataVersion(),
            [](const std::string& v) { FestivalProgress::SetRewardDataVersion(v); },
            FestivalRewardData::Fault().has_value(),
            [](const std::string& text, std::string& why) { return FestivalRewardData::Read(text, why).has_value(); },
            // The table is paid from as the run read it; only one that could
            // not be used is read again, so a repaired copy opens the festival.
            [] {
              // The fault is asked for again here, not taken from the value passed above, since
              // the table's state may have changed in between.
              if (FestivalRewardData::Fault()) FestivalRewardData::Load();
            }});
}

// Unlike the reward table's, this file's fault is only the last Check's answer, so a bad copy
// counts as unusable here only if Check has already run. The closing callback checks without a
// condition: no levels are kept in memory that a new copy could contradict.
void RvfCaribbeanLevelDataDownloader::DownloadLevelData() {
  static const Corvane::Tarvello::AWS::RvfCaribbeanLevelDataURL kAddress;
  CaribbeanLevelDataVersion = RvfFirebaseDataHandler::Current().caribbeanDataVersion;
  RvfCaribbeanLevelDataUrl = kAddress.GetURL(CaribbeanLevelDataVersion);
  Download({std::string(FestivalLevelFile::kFileName), "Rvf level data", kAddress,
            Shipped(&AssetVersioning::RvfCaribbeanLevelDataVersion), CaribbeanLevelDataVersion,
            HeldCaribbeanLevelDataVersion(), [](const std::string& v) { kCaribbeanLevelDataVersionKey.SetString(v); },
            FestivalLevelFile::Fault().has_value(),
            [](const std::string& text, std::string& why) { return FestivalLevelFile::Reads(text, why); },
            // Each level start reads the file; the check follows the copy.
            [] { FestivalLevelFile::Check(); }});
}

// A further level file would need its own downloader added to this list.
RvfLevelDataDownloadHandler::RvfLevelDataDownloadHandler() {
  levelDataDownloaders.push_back(std::make_unique<RvfCaribbeanLevelDataDownloader>());
}

void RvfLevelDataDownloadHandler::DownloadLevelData() {
  // The list is public and may hold an empty pointer, which is skipped.
  for (const std::unique_ptr<RvfLevelDataDownloader>& downloader : levelDataDownloaders)
    if (downloader) downloader->DownloadLevelData();
}

void RegisterFestivalDownloaders() {
  ::DependencyResolver::Register<::RvfDataDownloader, RvfDataDownloader>();
  ::DependencyResolver::Register<::RvfLevelDataDownloadHandler, RvfLevelDataDownloadHandler>();
}

}  // namespace events::festival
