/*
 * Each download gathers three versions of its file (shipped, named by the remote record, last
 * saved on the device) and gives them to VersionedDataFile::Sync with callbacks that save the new
 * version, log the answer and test the text. The remote record is looked up in the registry at the
 * time of the call. RegisterLeagueHandlers has to run first, or the downloads work from the
 * default record's versions.
 */
#include "events/leagues/LeagueConfig.h"

#include <memory>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeagueRecords.h"

namespace leagues {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// The member pointer selects which of AssetVersioning's versions is asked for, so both files share
// this one lookup.
std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, kDefaultFileVersion);
}

}  // namespace

LeaderboardFirebaseDataHandler::LeaderboardFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kRemoteCopyKey.name)) {}

LeaderboardCarnivalFirebaseDataHandler::LeaderboardCarnivalFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kCarnivalRemoteCopyKey.name)) {}

LbFirebaseData CurrentLeagueRecord() {
  auto handler = std::dynamic_pointer_cast<LeaderboardFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::LeaderboardFirebaseDataHandler>());
  return handler ? handler->lbFirebaseData() : LbFirebaseData{};
}

LbCarnivalFirebaseData CurrentCarnivalLeagueRecord() {
  auto handler = std::dynamic_pointer_cast<LeaderboardCarnivalFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::LeaderboardCarnivalFirebaseDataHandler>());
  return handler ? handler->lbCarnivalFirebaseData() : LbCarnivalFirebaseData{};
}

// The parsed rows are thrown away; only success counts. One bad row does not refuse a league list
// that still holds a good one, whereas a single bad band refuses a reward table.
bool LeagueDataTextReads(const std::string& text, std::string& why) { return LeaguesData::Read(text, why).has_value(); }

bool LeagueRewardTextReads(const std::string& text, std::string& why) {
  return LeagueRewardData::Read(text, why).has_value();
}

void LeaderboardDataDownloader::DownloadLeagueData() {
  static const Corvane::Tarvello::AWS::LeagueDataURL kAddress;
  // The order of the three versions matters: shipped, remote, held. They are all plain strings, so
  // the compiler would not notice a swap.
  VersionedDataFile::Sync(
      kLeagueDataFile, kAddress,
      {Shipped(&AssetVersioning::LeagueDataVersion), CurrentLeagueRecord().leagueDataVersion,
       kLeagueDataVersionKey.GetString(kDefaultFileVersion)},
      [](const std::string& version) { kLeagueDataVersionKey.SetString(version); },
      [](bool, VersionedDataFile::AssetCacheType answer) {
        // Each answer is logged as a warning, so this line alone does not mean that the sync
        // failed.
        engine::Log::Warning("League data  > " + std::string(VersionedDataFile::AnswerName(answer)));
      },
      LeagueDataTextReads);
}

void LeaderboardDataDownloader::DownloadLeagueRewardData() {
  static const Corvane::Tarvello::AWS::LeagueRewardDataURL kAddress;
  VersionedDataFile::Sync(
      kLeagueRewardDataFile, kAddress,
      {Shipped(&AssetVersioning::LeagueRewardDataVersion), CurrentLeagueRecord().leagueRewardDataVersion,
       kLeagueRewardDataVersionKey.GetString(kDefaultFileVersion)},
      [](const std::string& version) { kLeagueRewardDataVersionKey.SetString(version); },
      [](bool, VersionedDataFile::AssetCacheType answer) {
        engine::Log::Warning("League reward data  > " + std::string(VersionedDataFile::AnswerName(answer)));
      },
      LeagueRewardTextReads);
}

void RegisterLeagueHandlers() {
  ::DependencyResolver::Register<::LeaderboardFirebaseDataHandler, LeaderboardFirebaseDataHandler>();
  ::DependencyResolver::Register<::LeaderboardCarnivalFirebaseDataHandler, LeaderboardCarnivalFirebaseDataHandler>();
  ::DependencyResolver::Register<::LeaderboardDataDownloader, LeaderboardDataDownloader>();
}

}  // namespace leagues
