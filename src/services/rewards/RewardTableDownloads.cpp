/*
 * Brings the two reward tables to their published versions. Each DownloadData takes the version
 * from the live-ops record, keeps it and its address in its own fields, and hands a TableDownload
 * to the shared Download. That function turns away a malformed version, then leaves the choice of
 * copy to VersionedDataFile::Sync, giving it callbacks that save the held version, reload the
 * table and test a text.
 */
#include "services/rewards/RewardTableDownloads.h"

#include <functional>
#include <memory>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/rewards/RewardTables.h"

namespace rewards {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// What differs between the two tables.
struct TableDownload {
  const char* name;  // the packaged resource and the persistent copy
  const SavedKey& held;
  const Corvane::Tarvello::AWS::AwsUrl& address;
  std::string shipped;
  std::string published;
  std::function<bool(const std::string& text)> reads;
  void (contracts::Rewards::*reload)();
};

void Download(const TableDownload& table) {
  const std::string name(table.name);
  // A refused version returns before Sync, so nothing is fetched and the held version is not
  // touched.
  if (!VersionedDataFile::IsEventVersion(table.published)) {
    engine::Log::Error("[Rewards] " + name + ": the published version \"" + table.published +
                       "\" is not a version; the table held stays");
    return;
  }
  // The save callback captures this reference rather than table, which is the caller's temporary
  // and ends with the call. The keys have static storage, so the reference also holds for a later
  // answer.
  const SavedKey& held = table.held;
  VersionedDataFile::Sync(
      name, table.address, {table.shipped, table.published, held.GetString(VersionedDataFile::kDefaultVersion)},
      [&held](const std::string& version) { held.SetString(version); },
      [name, reload = table.reload](bool success, VersionedDataFile::AssetCacheType answer) {
        engine::Log::Warning("Reward data  > " + std::string(VersionedDataFile::AnswerName(answer)));
        if (!success) {
          engine::Log::Warning("[Rewards] " + name + " was not updated; the table held stays");
          return;
        }
        // Any answer but Old reloads, so a new copy counts in this run. The service is looked up
        // when the answer comes, not captured beforehand.
        if (answer != VersionedDataFile::AssetCacheType::Old) (contracts::Get<contracts::Rewards>().*reload)();
      },
      [reads = table.reads](const std::string& text, std::string& why) {
        // The test is the same parser the reload uses: a text with some bad rows passes, one with
        // no readable row does not.
        if (reads(text)) return true;
        why = "no reward row reads";
        return false;
      });
}

std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string(VersionedDataFile::kDefaultVersion));
}

// With no record the result is a default-constructed value, so callers need no null check and its
// version meets the same test in Download.
liveops::handlers::RewardFirebaseData Published() {
  auto* record = liveops::handlers::Reward();
  return record ? record->rewardFirebaseData() : liveops::handlers::RewardFirebaseData{};
}

}  // namespace

// Falls back to the same default that Download gives Sync, so both agree on a device with nothing
// saved.
std::string HeldRewardDataVersion() { return kCommonRewardDataVersion.GetString(VersionedDataFile::kDefaultVersion); }
std::string HeldRewardGroupDataVersion() {
  return kCommonRewardGroupDataVersion.GetString(VersionedDataFile::kDefaultVersion);
}

void RewardDataDownloadHandler::DownloadData() {
  // Static, so that the reference passed on to Sync outlives this call.
  static const Corvane::Tarvello::AWS::RewardDataURL kAddress;
  // Both fields are set before the version is checked, so they can name a version that Download
  // then refuses.
  RewardDataVersion = Published().rewardDataVersion;
  RewardsDataUrl = kAddress.GetURL(RewardDataVersion);
  Download({"Rewards/RewardData", kCommonRewardDataVersion, kAddress, Shipped(&AssetVersioning::RewardDataVersion),
            RewardDataVersion, [](const std::string& text) { return ReadRewardTable(text).has_value(); },
            &contracts::Rewards::LoadData});
}

void RewardGroupDataDownloader::DownloadData() {
  static const Corvane::Tarvello::AWS::RewardGroupDataURL kAddress;
  // Here the field holds the group table's version, despite its name.
  RewardDataVersion = Published().rewardGroupDataVersion;
  RewardsDataUrl = kAddress.GetURL(RewardDataVersion);
  Download({"Rewards/RewardGroupData", kCommonRewardGroupDataVersion, kAddress,
            Shipped(&AssetVersioning::RewardGroupDataVersion), RewardDataVersion,
            [](const std::string& text) { return ReadRewardGroupTable(text).has_value(); },
            &contracts::Rewards::LoadGroupData});
}

// The leading :: picks the global base class; the second name, looked up inside this namespace, is
// the derived class.
void RegisterRewardDownloaders() {
  ::DependencyResolver::Register<::RewardDataDownloadHandler, RewardDataDownloadHandler>();
  ::DependencyResolver::Register<::RewardGroupDataDownloader, RewardGroupDataDownloader>();
}

}  // namespace rewards
