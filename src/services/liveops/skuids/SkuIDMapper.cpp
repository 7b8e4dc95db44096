/*
 * Looks up a product's reference dollar price in a sheet that remote configuration can replace
 * while the game runs. The remote record names a version, the downloader passes it to the shared
 * sync, and once a new copy is stored the data handler parses it again. That handler owns the one
 * parsed sheet, which the lookup reads and fills on demand if nothing has loaded it.
 * ReadSkuIdSheet judges both a fetched reply and a stored or packaged text, so what the sync
 * accepts is also what LoadData can read. DownloadData needs the remote record applied beforehand,
 * because it takes the wanted version from there.
 */
#include "services/liveops/skuids/SkuIDMapper.h"

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "services/liveops/skuids/CheckedDataFile.h"

namespace liveops::skuids {

namespace {

const std::string kFileName(SkuIDConstant::SKUID_DATA_FILE_NAME);

}  // namespace

// One bad entry rejects the whole sheet. With "defaultPriceInUSD":"0.99" the member is text, not a
// number, so the result is nullopt rather than a product priced at 0. An entry that lacks the
// price passes and keeps 0.0, and an empty "config" list gives a valid sheet without products.
std::optional<SkuIdConfigData> ReadSkuIdSheet(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* list = root.Find("config");
  if (!list || !list->IsArray()) return std::nullopt;
  for (const engine::JsonNode& item : list->items()) {
    if (!item.IsObject() || !MembersOfKinds(item, {{"aptoideSkuId", JsonKind::Text},
                                                   {"iOSSkuId", JsonKind::Text},
                                                   {"androidSkuId", JsonKind::Text},
                                                   {"defaultPriceInUSD", JsonKind::Number}}))
      return std::nullopt;
  }
  SkuIdConfigData sheet;
  if (!engine::FromJsonNode(root, sheet)) return std::nullopt;
  return sheet;
}

void SkuIDMapperFirebaseHandler::ReceiveRemoteData(std::string_view rawJson) {
  // This check only logs. The base class gets the same text whatever the outcome.
  LogUnreadRemoteValue(RemoteConfigKey, rawJson, {{"dataVersion", JsonKind::Text}});
  RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
}

bool SkuIDMapperDataHandler::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kFileName, true);
  if (std::optional<SkuIdConfigData> sheet = ReadSkuIdSheet(text)) {
    SkuIdIapConfigData = std::move(sheet);
    return true;
  }
  // The message is chosen by whether a sheet is already held, and the code below takes the same
  // branch. A held sheet counts as success, so true does not prove that the stored file was read.
  engine::Log::Error("[SkuIDMapper] " + kFileName + " does not read as the product id sheet" +
                     (SkuIdIapConfigData ? "; the sheet already read stays" : "; the packaged sheet is used"));
  if (SkuIdIapConfigData) return true;
  if (std::optional<std::string> packaged = engine::Resources::LoadText(kFileName)) {
    // If the packaged text does not read either, this assigns nullopt, so loaded() stays false and
    // the next price lookup tries the whole load again.
    SkuIdIapConfigData = ReadSkuIdSheet(*packaged);
  }
  return SkuIdIapConfigData.has_value();
}

std::string SkuIDMapperDataHandler::SkuIdDataVersion() {
  return SavedKeyName(std::string(SkuIDConstant::SKUID_DATA_VERSION_PP)).GetString("V_1.0");
}

void SkuIDMapperDataHandler::set_SkuIdDataVersion(const std::string& version) {
  SavedKeyName(std::string(SkuIDConstant::SKUID_DATA_VERSION_PP)).SetString(version);
}

void SkuIDMapperDataDownloader::DownloadData() {
  // Both objects are needed for the version triple below. Without them nothing is fetched and the
  // saved version is untouched.
  auto remote = SkuIdDependencies::SkuIDMapperFirebaseHandler();
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  if (!remote || !versions) {
    engine::Log::Error("[SkuIDMapper] the product id sheet cannot be checked before the data handlers are registered");
    return;
  }
  const Corvane::Tarvello::AWS::SkuIDConfigDataURL address;
  EosDataVersion = remote->FirebaseRecord().dataVersion;
  EosDataUrl = address.GetURL(EosDataVersion);
  SyncCheckedDataFile(
      kFileName, address,
      {versions->AssetVersioning.SkuIdDataVerison(), EosDataVersion, SkuIDMapperDataHandler::SkuIdDataVersion()},
      [](const std::string& text) { return ReadSkuIdSheet(text).has_value(); },
      [](const std::string& v) { SkuIDMapperDataHandler::set_SkuIdDataVersion(v); },
      [](bool success, Utilities::VersioningTools::AssetCacheType source) {
        engine::Log::Warning(std::string("EOS data  > ") +
                             std::string(Corvane::Tarvello::DataVersioning::VersionedDataFile::AnswerName(source)));
        // With Old as the source the stored copy has not changed, so parsing it again would gain
        // nothing.
        if (!success || source == Utilities::VersioningTools::AssetCacheType::Old) return;
        if (auto handler = SkuIdDependencies::SkuIDMapperDataHandler()) handler->LoadData();
      });
}

// The scan runs in sheet order and stops at the first match, so of two entries with the same
// androidSkuId the later one is never returned. A product listed at 0 also returns 0, but without
// the error line.
float SkuIDMapperManager::GetDefaultValueForSkuId(const std::string& skuId) {
  auto handler = SkuIdDependencies::SkuIDMapperDataHandler();
  if (handler && !handler->loaded()) handler->LoadData();
  if (handler && handler->SkuIdIapConfigData) {
    for (const SkuIdData& entry : handler->SkuIdIapConfigData->config)
      if (entry.androidSkuId == skuId) return entry.defaultPriceInUSD;
  }
  engine::Log::Error(skuId + " id not found in the config sheet");
  return 0.0f;
}

// The names with a leading :: are the registry's own types and those under skuids:: are the
// classes that answer for them. Until this has run, the casts in the getters below have no such
// class to find.
void SkuIdDependencies::Initialize() {
  ::DependencyResolver::Register<::SkuIDMapperFirebaseHandler, skuids::SkuIDMapperFirebaseHandler>();
  ::DependencyResolver::Register<::SkuIDMapperDataHandler, skuids::SkuIDMapperDataHandler>();
  ::DependencyResolver::Register<::SkuIDMapperDataDownloader, skuids::SkuIDMapperDataDownloader>();
  ::DependencyResolver::Register<::SkuIDMapperManager, skuids::SkuIDMapperManager>();
}

// The cast gives null both when nothing is resolved and when the resolved object is another class,
// so callers test the result. The skuids:: prefix is needed because the bare name means this
// function here.
std::shared_ptr<SkuIDMapperFirebaseHandler> SkuIdDependencies::SkuIDMapperFirebaseHandler() {
  return std::dynamic_pointer_cast<skuids::SkuIDMapperFirebaseHandler>(
      ::DependencyResolver::Resolve<::SkuIDMapperFirebaseHandler>());
}

std::shared_ptr<SkuIDMapperDataHandler> SkuIdDependencies::SkuIDMapperDataHandler() {
  return std::dynamic_pointer_cast<skuids::SkuIDMapperDataHandler>(
      ::DependencyResolver::Resolve<::SkuIDMapperDataHandler>());
}

std::shared_ptr<SkuIDMapperDataDownloader> SkuIdDependencies::SkuIDMapperDataDownloader() {
  return std::dynamic_pointer_cast<skuids::SkuIDMapperDataDownloader>(
      ::DependencyResolver::Resolve<::SkuIDMapperDataDownloader>());
}

std::shared_ptr<SkuIDMapperManager> SkuIdDependencies::SkuIDMapperManager() {
  return std::dynamic_pointer_cast<skuids::SkuIDMapperManager>(::DependencyResolver::Resolve<::SkuIDMapperManager>());
}

}  // namespace liveops::skuids
