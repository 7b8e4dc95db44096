/*
 * Replaces the built-in refill prices with a remotely versioned table. The same reader checks a
 * text when it is fetched and when it is loaded, so a table is taken whole or not at all. LoadData
 * fills RefillData, and SetupSpecialItemRefillCostData later pushes its rows into the catalogue if
 * the remote record permits; the downloader only brings the stored file up to date and does not
 * touch RefillData. The three objects find each other through RefillDependencies, so Initialize
 * has to run before they are used.
 */
#include "services/liveops/refills/SpecialItemRefill.h"

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/liveops/skuids/CheckedDataFile.h"

namespace liveops::refills {

namespace {

const std::string kFileName(SpecialItemRefillCostDataHandler::RefillCostDataFileName);
// This id lies above kLastLocation, so without its own test it would be logged as an unknown
// location.
constexpr int kSkippedLocation = 24;
constexpr int kLastLocation = 20;

}  // namespace

// One bad row rejects the whole table, which keeps a street from getting new prices while another
// silently loses its own.
std::optional<RefillCostData> ReadRefillCostTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* rows = root.Find("SpecialItemsRefillCost");
  if (!rows || !rows->IsArray()) return std::nullopt;
  for (const engine::JsonNode& row : rows->items()) {
    // This tests the kinds of members; whether the required ones are present is tested separately
    // below. An Upgrade3 of the wrong kind rejects the table even for a location that does not use
    // it.
    if (!row.IsObject() || !MembersOfKinds(row, {{"Location", JsonKind::Number},
                                                 {"Item", JsonKind::Text},
                                                 {"Default", JsonKind::Number},
                                                 {"Upgrade1", JsonKind::Number},
                                                 {"Upgrade2", JsonKind::Number},
                                                 {"Upgrade3", JsonKind::Number}}))
      return std::nullopt;
    const engine::JsonNode* location = row.Find("Location");
    if (!location || !row.Find("Default") || !row.Find("Upgrade1") || !row.Find("Upgrade2")) return std::nullopt;
    // Location 0 takes four prices, so it alone needs Upgrade3; a row for location 7 may leave it
    // out.
    if (location->AsInt() == 0 && !row.Find("Upgrade3")) return std::nullopt;
  }
  RefillCostData table;
  if (!engine::FromJsonNode(root, table)) return std::nullopt;
  return table;
}

std::string SpecialItemRefillCostURL::GetSubFolderName() const {
  return Corvane::Tarvello::AWS::AwsConstants::URLSubFolderSheets;
}

void SpecialItemFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // The kind check serves the log only: the text goes on to the base handler whatever it finds.
  LogUnreadRemoteValue(
      RemoteConfigKey, rawJson,
      {{"killSwitch", JsonKind::Flag}, {"useUpdatedValues", JsonKind::Flag}, {"version", JsonKind::Text}});
  RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
}

void SpecialItemRefillCostDataHandler::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kFileName, true);
  // With no text at all, RefillData keeps what it held, which is nothing on a first load.
  if (text.empty()) {
    engine::Log::Warning("SIRC:: RefillCostData  : Is NULL pls check it up");
    return;
  }
  std::optional<RefillCostData> table = ReadRefillCostTable(text);
  if (!table) {
    engine::Log::Error("SIRC:: " + kFileName + " does not read as the refill-cost table" +
                       (RefillData ? "; the table already read stays" : "; the built-in prices stay"));
    return;
  }
  // Assigned only after a successful read, so a bad file cannot clear a table that is already in
  // use.
  RefillData = std::move(table);
  engine::Log::Warning("SIRC:: RefillCostData  : " + engine::ToJson(*RefillData));
}

void SpecialItemRefillCostDataHandler::SetupSpecialItemRefillCostData() {
  auto remote = RefillDependencies::SpecialItemFirebaseDataHandler();
  // A missing handler counts as a kill switch that is on. The record's own default is also on, so
  // built-in prices hold until a remote record says otherwise.
  if (!remote || remote->IsKillSwitchOn()) {
    engine::Log::Warning("SIRC:: Refill cost Kill switch is on, not going ahead!");
    return;
  }
  if (!remote->UseUpdatedValue()) {
    engine::Log::Warning("SIRC:: UseUpdatedValue is off, not going ahead!");
    return;
  }
  // Reached with no table when LoadData has not run or has not yet read a valid one.
  if (!RefillData) {
    engine::Log::Warning("SIRC:: Refill cost data is null, not going ahead!");
    return;
  }
  for (const RefillCostData::Data& row : RefillData->SpecialItemsRefillCost) {
    if (row.Location == kSkippedLocation) continue;
    // An unknown location drops its own row only; the rows after it are still applied.
    if (row.Location < 0 || row.Location > kLastLocation) {
      engine::Log::Warning("SIRC:: Locations  : " + std::to_string(row.Location));
      continue;
    }
    // The number of prices depends on the street. A row for location 3 with 10, 20 and 30 passes
    // {10, 20, 30}; the same row for location 0 with an Upgrade3 of 40 passes {10, 20, 30, 40}.
    std::vector<int> prices{row.Default, row.Upgrade1, row.Upgrade2};
    if (row.Location == 0) prices.push_back(row.Upgrade3);
    SpecialItemLimits::SetRefillCosts(row.Location, prices);
  }
}

std::string SpecialItemRefillCostDataHandler::SpecialItemRefillDataVersion() {
  // The saved version belongs to the stored file, while the version in the remote record names the
  // one wanted.
  return SavedKeyName(std::string(SpecialItemRefillCostDataVersionPP)).GetString("V_0.1");
}

void SpecialItemRefillCostDataHandler::set_SpecialItemRefillDataVersion(const std::string& version) {
  SavedKeyName(std::string(SpecialItemRefillCostDataVersionPP)).SetString(version);
}

void SpecialItemRefillDataDownloader::DownloadRefillCostRewardData() {
  auto remote = RefillDependencies::SpecialItemFirebaseDataHandler();
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  // Both are needed: one names the wanted version, the other holds the app's own asset version for
  // the comparison.
  if (!remote || !versions) {
    engine::Log::Error("SIRC:: the refill-cost table cannot be checked before the data handlers are registered");
    return;
  }
  const SpecialItemRefillCostURL address;
  // The version is copied first because the URL is built from it; both members then show what the
  // last check asked for.
  RefillCostDataVersion = remote->FirebaseRecord().version;
  RefillCostDataUrl = address.GetURL(RefillCostDataVersion);
  // The sync gets three versions in this order: the app's asset version, the remote one and the
  // saved one. The first callback accepts a text by the same test LoadData applies, the second
  // stores a version under the saved key, and the third only logs the source.
  SyncCheckedDataFile(
      kFileName, address,
      {versions->AssetVersioning.SpecialItemRefillCostDataVersion(), RefillCostDataVersion,
       SpecialItemRefillCostDataHandler::SpecialItemRefillDataVersion()},
      [](const std::string& text) { return ReadRefillCostTable(text).has_value(); },
      [](const std::string& v) { SpecialItemRefillCostDataHandler::set_SpecialItemRefillDataVersion(v); },
      [](bool, Utilities::VersioningTools::AssetCacheType source) {
        engine::Log::Warning(std::string("Refill cost data  > ") +
                             std::string(Corvane::Tarvello::DataVersioning::VersionedDataFile::AnswerName(source)));
      });
}

void RefillDependencies::Initialize() {
  ::DependencyResolver::Register<::SpecialItemFirebaseDataHandler, refills::SpecialItemFirebaseDataHandler>();
  ::DependencyResolver::Register<::SpecialItemRefillCostDataHandler, refills::SpecialItemRefillCostDataHandler>();
  ::DependencyResolver::Register<::SpecialItemRefillDataDownloader, refills::SpecialItemRefillDataDownloader>();
}

// The cast gives null when the registry's object is of another class, which is why callers test
// the result. The method has the same name as the class, so the type has to be written with its
// namespace.
std::shared_ptr<SpecialItemFirebaseDataHandler> RefillDependencies::SpecialItemFirebaseDataHandler() {
  return std::dynamic_pointer_cast<refills::SpecialItemFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::SpecialItemFirebaseDataHandler>());
}

std::shared_ptr<SpecialItemRefillCostDataHandler> RefillDependencies::SpecialItemRefillCostDataHandler() {
  return std::dynamic_pointer_cast<refills::SpecialItemRefillCostDataHandler>(
      ::DependencyResolver::Resolve<::SpecialItemRefillCostDataHandler>());
}

std::shared_ptr<SpecialItemRefillDataDownloader> RefillDependencies::SpecialItemRefillDataDownloader() {
  return std::dynamic_pointer_cast<refills::SpecialItemRefillDataDownloader>(
      ::DependencyResolver::Resolve<::SpecialItemRefillDataDownloader>());
}

}  // namespace liveops::refills
