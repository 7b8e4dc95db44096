/*
 * Reads the daily reward's settings from remote configuration and keeps the reward table current
 * by version. Initialize must run before the accessors are used, since they resolve from the
 * registry what it maps. DownloadData then gives VersionedDataFile::Sync three versions to
 * compare: the built-in one, the one the remote record wants and the one saved for the held copy.
 * The sync reports back through callbacks, one of which writes the saved version through the data
 * handler.
 */
#include "progression/dailyreward/DailyRewardsConfig.h"

#include <utility>

#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "progression/dailyreward/DailyRewardTable.h"

namespace dailyreward {

namespace {

using Corvane::Tarvello::DataVersioning::VersionedDataFile;

}  // namespace

int32_t DailyRewardsFirebaseDataHandler::MultiplyWith() const {
  const int32_t m = record().dailyRewardMultiplyWith;
  if (m >= 1) return m;
  engine::Log::Warning("Daily reward: the doubling factor " + std::to_string(m) + " of \"" +
                       std::string(RemoteConfigKey) + "\" is below 1; using 2");
  // The fallback comes from a freshly built record and so follows the initializer in the header,
  // while the message above spells its 2 out; change both together. A received 0 or -3 ends here,
  // a 1 does not.
  return DailyRewardsFirebaseData{}.dailyRewardMultiplyWith;
}

// The parse here only decides on the warning: node is dropped afterwards and the base class gets
// the raw text whatever the outcome. Empty text skips the warning.
void DailyRewardsFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  engine::JsonNode node;
  if (!rawJson.empty() && (!engine::JsonNode::ParseStrict(rawJson, node) || !node.IsObject()))
    engine::Log::Warning("Daily reward: the value of \"" + std::string(RemoteConfigKey) +
                         "\" is not a JSON object; the defaults apply");
  RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
}

std::string DailyRewardsDataHandler::DailyRewardsDataVersion() {
  return VersionedDataFile::HeldVersion(DailyRewardsConstants::DailyRewardsDataVersionPP);
}

void DailyRewardsDataHandler::set_DailyRewardsDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(DailyRewardsConstants::DailyRewardsDataVersionPP, version);
}

void DailyRewardsDataDownloader::DownloadData() {
  auto remote = DailyRewardsDependency::DailyRewardsFirebaseDataHandler();
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  if (!remote || !versions) {
    engine::Log::Error("Daily reward: the reward table cannot be checked before the data handlers are registered");
    return;
  }
  // The braces hold the versions in the order built-in, wanted, saved. The last callback accepts a
  // text only if it parses as a reward table; the parsed rows are dropped.
  VersionedDataFile::Sync(
      std::string(DailyRewardsConstants::DailyRewardsDataFileName), DailyRewardsURL(),
      {versions->AssetVersioning.DailyRewardDataVersion(), remote->dailyRewardsFirebaseData().dailyRewardDataVersion,
       DailyRewardsDataHandler::DailyRewardsDataVersion()},
      [](const std::string& version) { DailyRewardsDataHandler::set_DailyRewardsDataVersion(version); },
      [](bool success, VersionedDataFile::AssetCacheType source) {
        engine::Log::Info("Reward data => " + std::string(VersionedDataFile::AnswerName(source)));
        if (!success)
          engine::Log::Warning(
              "Daily reward: the reward table was not updated; the copy held stays and the next "
              "start asks again");
      },
      [](const std::string& text, std::string& why) { return ParseDailyRewardDataLite(text, &why).has_value(); });
}

void DailyRewardsDependency::Initialize() {
  ::DependencyResolver::Register<::DailyRewardsFirebaseDataHandler, dailyreward::DailyRewardsFirebaseDataHandler>();
  ::DependencyResolver::Register<dailyreward::DailyRewardsDataHandler>();
  ::DependencyResolver::Register<dailyreward::DailyRewardsDataDownloader>();
}

// Initialize registers the handler under the global type, so it is resolved as that and cast back.
// The cast gives null when the registry holds some other implementation, which DownloadData
// checks.
std::shared_ptr<DailyRewardsFirebaseDataHandler> DailyRewardsDependency::DailyRewardsFirebaseDataHandler() {
  return std::dynamic_pointer_cast<dailyreward::DailyRewardsFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::DailyRewardsFirebaseDataHandler>());
}

std::shared_ptr<DailyRewardsDataHandler> DailyRewardsDependency::DailyRewardsDataHandler() {
  return ::DependencyResolver::Resolve<dailyreward::DailyRewardsDataHandler>();
}

std::shared_ptr<DailyRewardsDataDownloader> DailyRewardsDependency::DailyRewardsDataDownloader() {
  return ::DependencyResolver::Resolve<dailyreward::DailyRewardsDataDownloader>();
}

}  // namespace dailyreward
