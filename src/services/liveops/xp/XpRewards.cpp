/*
 * Brings two remotely versioned XP sources into the running game: coin and gem rewards per player
 * level, and a document with three variants of product, ingredient and player XP. Both texts go
 * through strict readers that return nothing on a bad shape, so held data is replaced only after a
 * complete parse. CheckVersion takes the wanted version from the remote record, then either reads
 * the stored document or fetches a new one, and hands the result to SetXpData, which writes the
 * catalogues. For low player levels SetXpData also asks the reward table's handler for its coin
 * and gem lists and merges them in.
 */
#include "services/liveops/xp/XpRewards.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/DownloadHandler.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/liveops/skuids/CheckedDataFile.h"
#include "state/experience/PlayerExperience.h"

namespace liveops::xp {

namespace {

const std::string kRewardFileName(XpRewardDataHandler::XpRewardDataFileName);
// Where a fetched document waits until it has been read.
constexpr const char* kFetchedDocument = "XpRebalancing/XpRebalancingData.fetched";
constexpr const char* kTag = "[Xp Rebalancing] ";

// Ties one document name to the member of ProductXp holding the variant's value and to the address
// of the catalogue variable it overwrites. The pointer to member lets SetXpData copy all the
// values in one loop without naming them.
struct ProductXpField {
  std::string_view name;
  int32_t ProductXp::*record;
  int* catalogue;
};

// The variant's value of each of the product catalogue's XP values it sets.
const std::vector<ProductXpField>& ProductXpFields() {
// Makes one row per listed name: mainBeverageXP becomes {"mainBeverageXP",
// &ProductXp::mainBeverageXP, &Products::mainBeverageXP}. A name that Products lacks fails to
// compile, so list, record and catalogue cannot drift apart.
#define XP_FIELD(name) ProductXpField{#name, &ProductXp::name, &Products::name},
  static const std::vector<ProductXpField> fields = {TRV_PRODUCT_XP_FIELDS(XP_FIELD)};
#undef XP_FIELD
  return fields;
}

// The variant's player XP table as the upgrade catalogue reads it.
std::string PlayerXpText(const PlayerXpData& table) { return "{\"PlayerXP\":[" + engine::ToJson(table) + "]}"; }

// Whether the upgrade catalogue reads the table; the reason in *why.
bool PlayerXpReads(const PlayerXpData& table, std::string* why) {
  // The catalogue's own reader is the test: it throws on a text it cannot take, and its message
  // becomes the reason. SetXpData builds the text for ParsePlayerData the same way, so what passes
  // here is what the catalogue is given.
  try {
    UpgradeCatalogueData::ReadPlayerXP(engine::JsonNode::Parse(PlayerXpText(table)));
    return true;
  } catch (const std::exception& e) {
    // A caller that needs only yes or no passes null, as ReadXpRebalancingDocument does.
    if (why) *why = e.what();
    return false;
  }
}

// True for an empty list, so {"XpData":[]} passes this check; LoadXpRewardData then treats a table
// without rows as no table.
bool AllObjects(const engine::JsonNode& list) {
  for (const engine::JsonNode& item : list.items())
    if (!item.IsObject()) return false;
  return true;
}

}  // namespace

const std::vector<std::string_view>& ProductXpNames() {
  // Built once from ProductXpFields. The views point at the string literals made by the macro, so
  // they stay valid for the whole process.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const ProductXpField& f : ProductXpFields()) out.push_back(f.name);
    return out;
  }();
  return names;
}

std::optional<XpRewardData> ReadXpRewardTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* rows = root.Find("XpData");
  if (!rows || !rows->IsArray() || !AllObjects(*rows)) return std::nullopt;
  // One row that fails the kind check rejects the whole table, so no level is left with a partly
  // read reward.
  for (const engine::JsonNode& row : rows->items()) {
    if (!MembersOfKinds(row, {{"Level", JsonKind::Number},
                              {"PlayerXp", JsonKind::Number},
                              {"GemReward", JsonKind::Number},
                              {"CoinReward", JsonKind::Number}}))
      return std::nullopt;
  }
  XpRewardData table;
  if (!engine::FromJsonNode(root, table)) return std::nullopt;
  return table;
}

std::optional<XpRebalancingJson> ReadXpRebalancingDocument(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  // Presence is checked before the conversion because the record has a default for each variant:
  // without this, a document lacking variant_b could pass with built-in values in its place.
  for (const char* name : {"variant_a", "variant_b", "variant_c"}) {
    const engine::JsonNode* variant = root.Find(name);
    if (!variant || !variant->IsObject()) return std::nullopt;
  }
  XpRebalancingJson document;
  if (!engine::FromJsonNode(root, document)) return std::nullopt;
  // All three player tables are tried, not just the one for this player's variant, so an accepted
  // document serves whichever variant SetXpData is later given.
  for (const XpRebalancingVariant* v : {&document.variant_a, &document.variant_b, &document.variant_c}) {
    if (!PlayerXpReads(v->PlayerXP, nullptr)) return std::nullopt;
  }
  return document;
}

std::string XpRewardDataURL::GetSubFolderName() const {
  return Corvane::Tarvello::AWS::AwsConstants::URLSubFolderSheets;
}

// ------------------------------------------------------------------ the reward table

void XpRewardFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // This check only logs. Its outcome is not used, and the base class receives the text either
  // way.
  LogUnreadRemoteValue(RemoteConfigKey, rawJson,
                       {{"killSwitch", JsonKind::Flag},
                        {"useUpdatedValues", JsonKind::Flag},
                        {"version", JsonKind::Text},
                        {"xpDataVersion", JsonKind::Number}});
  RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
}

void XpRewardDataHandler::LoadData() {
  // Set before the read, so a text that fails is not read again by each LoadXpRewardData; a direct
  // call to LoadData still reads anew.
  loaded_ = true;
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kRewardFileName, true);
  std::optional<XpRewardData> table = ReadXpRewardTable(text);
  if (!table) {
    engine::Log::Error("XPR:: " + kRewardFileName + " does not read as the XP reward table" +
                       (XpData ? "; the table already read stays" : "; the variant's own rewards stay"));
    return;
  }
  XpData = std::move(table);
  engine::Log::Warning("XPR:: XPRewardData  : " + engine::ToJson(*XpData));
}

void XpRewardDataHandler::LoadXpRewardData() {
  if (!loaded_) LoadData();
  // Cleared first so that a repeated call does not append to the old lists, and so that a missing
  // table leaves both empty, which SetXpData takes as a sign to keep the variant's own lists.
  XpCoinReward.clear();
  XpGemReward.clear();
  if (!XpData || XpData->XpData.empty()) {
    engine::Log::Warning("XRP:: XP reward data is null, not going ahead!");
    return;
  }
  // The row's position counts here, not its Level member. Rows with CoinReward 0, 50 and 75 give
  // "50,75": row 0 is skipped and the comma goes in front of each entry after the first. A table
  // with a single row leaves both lists empty.
  for (size_t i = 1; i < XpData->XpData.size(); ++i) {
    if (i > 1) {
      XpCoinReward += ",";
      XpGemReward += ",";
    }
    XpCoinReward += std::to_string(XpData->XpData[i].CoinReward);
    XpGemReward += std::to_string(XpData->XpData[i].GemReward);
  }
}

std::string XpRewardDataHandler::XpRewardDataVersion() {
  // With nothing saved this gives V_0.1, while the record's built-in version is V_1.0, so the two
  // defaults differ.
  return SavedKeyName(std::string(XpRewardDataVersionPP)).GetString("V_0.1");
}

void XpRewardDataHandler::set_XpRewardDataVersion(const std::string& version) {
  SavedKeyName(std::string(XpRewardDataVersionPP)).SetString(version);
}

void XpRewardDataDownloader::DownloadXpRewardData() {
  auto remote = XpDependencies::XpRewardFirebaseDataHandler();
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  // Both are needed, since each supplies one of the versions compared below; without them the
  // check is skipped and the stored table stays in use.
  if (!remote || !versions) {
    engine::Log::Error("XPR:: the XP reward table cannot be checked before the data handlers are registered");
    return;
  }
  // The versions go in as asset version, remote record's version, saved version. The acceptance
  // test is the reader that LoadData uses, so a text is judged by the same rules when fetched and
  // when loaded. The last callback only logs the source and leaves XpData alone.
  SyncCheckedDataFile(
      kRewardFileName, XpRewardDataURL(),
      {versions->AssetVersioning.XpRewardDataVersion(), remote->FirebaseRecord().version,
       XpRewardDataHandler::XpRewardDataVersion()},
      [](const std::string& text) { return ReadXpRewardTable(text).has_value(); },
      [](const std::string& v) { XpRewardDataHandler::set_XpRewardDataVersion(v); },
      [](bool, Utilities::VersioningTools::AssetCacheType source) {
        engine::Log::Warning(std::string("XpReward data  > ") +
                             std::string(Corvane::Tarvello::DataVersioning::VersionedDataFile::AnswerName(source)));
      });
}

// ------------------------------------------------------------------ the rebalancing document

XpRebalancing* XpRebalancing::Instance() {
  // Null when no engine is current or the service is not installed, so callers must test the
  // result.
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<XpRebalancing>() : nullptr;
}

void XpRebalancing::InstallForRun(engine::Engine& engine) {
  // A second install keeps the existing holder, and with it the document already read and the
  // checked flag.
  if (engine.FindService<XpRebalancing>()) return;
  engine.SetService<XpRebalancing>(std::make_shared<XpRebalancing>());
}

// With nothing saved this is 1, while the record's default xpDataVersion is 2, so under the
// defaults a new player goes to the fetch in CheckVersion.
int32_t XpRebalancing::SavedVersion() { return SavedKeyName(std::string(SavedVersionPP)).GetInt(1); }

void XpRebalancing::CheckVersion() {
  if (checked) return;
  // Marked before any work is done, so a failed fetch is not tried again by a later call in the
  // same run.
  checked = true;
  auto remote = XpDependencies::XpRewardFirebaseDataHandler();
  xpRebalancingVersion = remote ? remote->FirebaseRecord().xpDataVersion : XpRewardFirebaseData{}.xpDataVersion;
  // For version 2 the address ends in "XpRebalancing/V2/XpRebalancingData.txt".
  fileDownloadingPath = Corvane::Tarvello::AWS::AwsConstants::BaseUrl() +
                        Corvane::Tarvello::AWS::AwsConstants::URLSubFolderSheets + "XpRebalancing/V" +
                        std::to_string(xpRebalancingVersion) + "/" + std::string(LocalFileName);
  engine::Log::Info(std::string(kTag) + "Data version downloaded is - " + std::to_string(xpRebalancingVersion));

  const std::string local(LocalFileName);
  // Versions are compared for equality, not order, so a lower remote version also leads to a
  // fetch. The file is tested too, because the saved number alone says nothing once the file is
  // gone.
  if (xpRebalancingVersion == SavedVersion() && Utilities::BasicUtilities::CheckIfFileExist(local)) {
    xpRebalancingData = Utilities::BasicUtilities::ReadTextFile(local, false);
    if (std::optional<XpRebalancingJson> document = ReadXpRebalancingDocument(xpRebalancingData)) {
      xpRebalancingJson = std::move(document);
      ApplyHeld();
      return;
    }
    // No return here: an unreadable stored file falls through to the download below, although its
    // version matches.
    engine::Log::Error(std::string(kTag) + local + " does not read as the rebalancing document; fetching it again");
  } else if (xpRebalancingVersion != SavedVersion()) {
    engine::Log::Info(std::string(kTag) + "Data version downloading now");
  }
  DownloadXpRebalancingData();
}

void XpRebalancing::DownloadXpRebalancingData() {
  // Copied for the callback, which runs later: the version saved there must be that of the file
  // fetched, whatever the member holds by then.
  const int32_t wanted = xpRebalancingVersion;
  Utilities::DownloadHandler::DownloadFile(
      kFetchedDocument, fileDownloadingPath, Utilities::DownloadHandler::FileType::Other, nullptr,
      [wanted](bool success, const std::shared_ptr<engine::WebRequest>&) {
        // Looked up again instead of captured, since the fetch may finish after the holder that
        // started it is gone.
        XpRebalancing* self = Instance();
        const std::string fetchedPath = Utilities::BasicUtilities::PersistentPath(kFetchedDocument);
        std::optional<std::string> body = success ? engine::File::TryReadAllText(fetchedPath) : std::nullopt;
        // Deleted whatever the outcome and before the holder is tested, so no temporary file is
        // left behind. The body is already in memory by now.
        engine::File::Delete(fetchedPath);
        if (!self) return;
        std::optional<XpRebalancingJson> document;
        if (body && !body->empty()) document = ReadXpRebalancingDocument(*body);
        if (!document) {
          if (success)
            engine::Log::Error(std::string(kTag) + "the fetched " + std::string(LocalFileName) +
                               " does not read as the rebalancing document; the stored one is kept");
          // Does nothing when no document has been read in this run; the catalogues then keep
          // their current values.
          self->ApplyHeld();
          return;
        }
        const std::string local = Utilities::BasicUtilities::PersistentPath(LocalFileName);
        // The version is saved only after the file is written. Otherwise the next start would take
        // the older file for the new version. When writing fails, the fetched document still
        // serves this run and the saved version stays as it was.
        if (local.empty() || !engine::File::WriteAllText(local, *body)) {
          engine::Log::Error(std::string(kTag) + "the rebalancing document could not be stored");
        } else {
          SavedKeyName(std::string(SavedVersionPP)).SetInt(wanted);
        }
        // The body is moved only now, because the write above still needs it.
        self->xpRebalancingData = *std::move(body);
        self->xpRebalancingJson = std::move(document);
        self->ApplyHeld();
      });
}

void XpRebalancing::ApplyHeld() {
  if (!xpRebalancingJson) return;
  const analytics::variants::SwrveManager* variants = analytics::variants::SwrveManager::Instance();
  // Without a variant manager the player gets variant 0, which is variant_a.
  SetXpData(variants ? static_cast<int>(variants->xpRebalancingVariant) : 0);
}

void XpRebalancing::SetXpData(int variant) {
  if (!xpRebalancingJson) return;
  // The catalogue's own load writes the ingredient XP: it comes first.
  UpgradeManager::EnsureLoaded();
  const XpRebalancingVariant& chosen = variant == 1   ? xpRebalancingJson->variant_b
                                       : variant == 2 ? xpRebalancingJson->variant_c
                                                      : xpRebalancingJson->variant_a;
  for (const ProductXpField& field : ProductXpFields()) *field.catalogue = chosen.productXp.*field.record;
  // The document's list from the first ingredient on; ingredients past its end
  // (the catalogue has one more than the document's 164) keep their XP rather
  // than earning nothing.
  const std::vector<int>& documentXp = chosen.ingredientXp.ingredientXP;
  // Only ever grows the list. With fewer entries than the document, the copy below would run past
  // the end; with more, nothing is cut off.
  if (Ingredients::IngredientXP.size() < documentXp.size()) Ingredients::IngredientXP.resize(documentXp.size());
  std::copy(documentXp.begin(), documentXp.end(), Ingredients::IngredientXP.begin());

  // Worked on as a copy, so the held document keeps the variant's own reward lists for a later
  // call.
  PlayerXpData table = chosen.PlayerXP;
  // Level 19 takes the reward table's lists; level 20 and above keep the variant's.
  if (PlayerExperience::PL() < XpLevelTillUpdatedValueCanBeUsed) {
    try {
      auto rewards = XpDependencies::XpRewardDataHandler();
      // Thrown only to reach the catch below, so each failure in this block ends the same way: a
      // log line, and the variant's own lists.
      if (!rewards) throw std::runtime_error("the XP reward table's handler is not registered");
      rewards->LoadXpRewardData();
      // A second copy takes the new lists and replaces the table only once it reads, so a failed
      // merge leaves nothing half changed.
      PlayerXpData withRewards = table;
      if (!rewards->XpCoinReward.empty()) withRewards.xp_coinreward = rewards->XpCoinReward;
      if (!rewards->XpGemReward.empty()) withRewards.xp_gemreward = rewards->XpGemReward;
      std::string why;
      if (!PlayerXpReads(withRewards, &why)) throw std::runtime_error(why);
      table = std::move(withRewards);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("XPR:: Exception converting xp reward data  > ") + e.what());
    }
  }
  std::string why;
  // The product and ingredient XP are already written by this point; a failure here holds back
  // only the player table.
  if (!PlayerXpReads(table, &why)) {
    engine::Log::Error(std::string(kTag) + "the player XP table does not read (" + why + "); the table held stays");
    return;
  }
  UpgradeManager::ParsePlayerData(PlayerXpText(table), true);
}

// ------------------------------------------------------------------ registry

void XpDependencies::Initialize() {
  ::DependencyResolver::Register<::XpRewardFirebaseDataHandler, xp::XpRewardFirebaseDataHandler>();
  ::DependencyResolver::Register<::XpRewardDataHandler, xp::XpRewardDataHandler>();
  ::DependencyResolver::Register<::XpRewardDataDownloader, xp::XpRewardDataDownloader>();
}

std::shared_ptr<XpRewardFirebaseDataHandler> XpDependencies::XpRewardFirebaseDataHandler() {
  // The registry is keyed by the global type of the same name. The cast gives this namespace's
  // class, or null when another object is registered. The xp:: prefix is needed because inside
  // XpDependencies the bare name means this function.
  return std::dynamic_pointer_cast<xp::XpRewardFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::XpRewardFirebaseDataHandler>());
}

std::shared_ptr<XpRewardDataHandler> XpDependencies::XpRewardDataHandler() {
  return std::dynamic_pointer_cast<xp::XpRewardDataHandler>(::DependencyResolver::Resolve<::XpRewardDataHandler>());
}

std::shared_ptr<XpRewardDataDownloader> XpDependencies::XpRewardDataDownloader() {
  return std::dynamic_pointer_cast<xp::XpRewardDataDownloader>(
      ::DependencyResolver::Resolve<::XpRewardDataDownloader>());
}

}  // namespace liveops::xp
