/*
 * Brings the server-controlled store files into use: a configuration, a text table and a sprite
 * bundle. StartProcess either downloads all three or goes to LoadStored, and a download that fails
 * a check falls back to LoadStored too. Both ways meet in UseFiles, which picks the player's
 * group, hides entries the game cannot serve, rebuilds the analytics tables, the product list and
 * the localised texts, and ends in FinishProcess, where listeners are told. One run goes at a
 * time; a request made meanwhile is remembered and follows. The live version, the guards and the
 * id checks are statics that exist without the handler.
 */
#include "services/store/serverfiles/ServerIAPHandler.h"

#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Rewards.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/json/Csv.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/serverfiles/ServerAutoPopup.h"
#include "services/store/serverfiles/ServerControlLocalization.h"
#include "services/store/serverfiles/ServerFilesKeys.h"
#include "state/global/Global.h"

namespace store::serverfiles {
namespace {

constexpr std::string_view kTag = "[LiveOps] ";
// The order counts: ConfigurationProblem compares these with the document's members 0 and 1, and
// GetSKUs reads the two groups by index.
constexpr std::string_view kGroups[] = {"NonPayer", "Payer"};
// Both groups must hold each of these as an array, even an empty one, or ConfigurationProblem
// refuses the file.
constexpr std::string_view kSections[] = {"iapMSData",       "miniStoreTitle", "iapCoinsData", "iapGemsData",
                                          "iapSlotTextData", "offerData",      "autoPopupData"};
constexpr std::string_view kRewardFields[] = {"rewardId", "coinRewardId", "gemRewardId"};

// The run's statics: they outlive the handler, as the session sets the live
// version before the handler exists.
struct RunState {
  std::string liveVersion{ServerIAPHandler::kNoLiveVersion};
  bool checkOfferInNextSession = false;
  // True until the first StartCustom of the run, which uses it to clear the finished mark once.
  bool callOnce = true;
  bool isRunning = false;
  // When set, these replace the game's own lookups in ProductKnown, OfferProductKnown and
  // RewardKnown.
  ServerIAPHandler::IdKnown productKnown;
  ServerIAPHandler::IdKnown rewardKnown;
};

RunState& Run() {
  static RunState state;
  return state;
}

std::unique_ptr<ServerIAPHandler>& TheHandler() {
  static std::unique_ptr<ServerIAPHandler> handler;
  return handler;
}

bool ProductKnown(const std::string& sku) {
  if (Run().productKnown) return Run().productKnown(sku);
  // Before the controller exists nothing can be paid yet, and nothing is
  // hidden on that account.
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  return !controller || controller->PaysFor(sku);
}

// A server offer sells a product of its own, which no other feature sells
// or pays: the offer's tile pays it.
bool OfferProductKnown(const std::string& sku) {
  if (Run().productKnown) return Run().productKnown(sku);
  return !offers::ServerOffers::IsOtherFeaturesProduct(sku);
}

bool RewardKnown(const std::string& id) {
  if (Run().rewardKnown) return Run().rewardKnown(id);
  // A reward counts as known when its data is not empty.
  return !contracts::Get<contracts::Rewards>().GetRewardData(id).empty();
}

std::string LocalPath(std::string_view name) { return engine::Paths::persistentDataPath() + std::string(name); }

// Takes the whole text or nothing: "250" gives 250, while "2.5", "250 " and "" give no value. No
// spaces are trimmed.
std::optional<long long> Integer(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The bundle's sprites, or nothing when the bytes are no bundle holding "Bg".
std::optional<std::vector<engine::SpritePtr>> SpritesOf(std::vector<std::uint8_t> bytes, std::string* why) {
  // The bytes are consumed here, so a caller that still needs them passes a copy, as OnDownloaded
  // and LoadStored do when they only test a bundle.
  engine::BundleLoadResult opened = engine::AssetBundle::Open(std::move(bytes));
  if (!opened) {
    if (why) *why = opened.message.empty() ? engine::ToString(opened.error) : opened.message;
    return std::nullopt;
  }
  std::vector<engine::SpritePtr> sprites;
  for (engine::BundleAsset& asset : opened.bundle->LoadAllAssets(engine::BundleEntryKind::Sprite))
    if (asset.sprite) sprites.push_back(std::move(asset.sprite));
  // The sprites have been moved into the list and are returned after this unload.
  opened.bundle->Unload(false);
  // The popup layout looks its background up by the fixed name "Bg", so a bundle without it is
  // refused as a whole.
  bool background = false;
  for (const engine::SpritePtr& sprite : sprites) background = background || sprite->name() == "Bg";
  if (!background) {
    if (why) *why = "it has no sprite \"Bg\"";
    return std::nullopt;
  }
  return sprites;
}

void LocalizeField(engine::JsonNode& entry, std::string_view key) {
  if (engine::JsonNode* value = entry.IsObject() ? entry.Find(key) : nullptr)
    *value = engine::JsonNode(ServerControlLocalization::Get(value->Value()));
}

// Replaces text keys by their texts, in the first entry alone when firstOnly is set. A section
// that is absent or no array is left as it is.
void LocalizeSection(engine::JsonNode& group, std::string_view section, std::initializer_list<std::string_view> keys,
                     bool firstOnly = false) {
  engine::JsonNode* entries = group.Find(section);
  if (!entries || !entries->IsArray()) return;
  for (std::size_t i = 0; i < entries->Count() && (!firstOnly || i == 0); ++i)
    for (std::string_view key : keys) LocalizeField((*entries)[i], key);
}

}  // namespace

// --- The purchaser ----------------------------------------------------------

ServerControlPurchaser::ServerControlPurchaser(std::vector<std::string> skus) : skus_(std::move(skus)) {
  // The store declares these products through its product registration
  // (AddServerIAPProducts reads the same list); a start that is already done
  // or under way is not asked again.
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (purchaser && !purchaser->IsInitialized() && !purchaser->isInitializing) purchaser->InitializePurchasing();
}

void ServerControlPurchaser::BuyProductID(const std::string& productId) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Without a started purchaser the request is dropped: nothing is queued for later and the caller
  // gets no answer.
  if (!purchaser || !purchaser->IsInitialized()) return;
  // The billing system reports the transaction's start to analytics.
  purchaser->BuyConsumable(productId, IapPurchaseSource::Others);
}

// --- The handler ------------------------------------------------------------

struct ServerIAPHandler::Files {
  // One file to fetch. The seconds serve both as the request's bound and as its timeout.
  struct Step {
    std::string url;
    double seconds = 0;
  };
  // Shared by the callbacks of one download. Step 0 fills configuration, step 1 localisation and
  // step 2 bundle, so the order of the steps is part of the contract with Fetch.
  std::vector<Step> steps;
  std::string configuration;
  std::string localisation;
  std::vector<std::uint8_t> bundle;
  // Empty while nothing has failed. Fetch sets it for a file that does not arrive, and
  // OnDownloaded then skips its checks and uses the stored files.
  std::string problem;
};

ServerIAPHandler* ServerIAPHandler::Instance() { return TheHandler().get(); }

void ServerIAPHandler::Create() {
  if (TheHandler()) return;
  // The handler is stored before its first run starts. A run from stored files can finish inside
  // StartProcess, and listeners called then already find it through Instance().
  TheHandler() = std::make_unique<ServerIAPHandler>();
  TheHandler()->StartProcess(false);
}

void ServerIAPHandler::ResetForRun() {
  // The handler goes first, then the statics it reads, so the next Create starts with no live
  // version and no id checks.
  TheHandler().reset();
  Run() = RunState{};
  ServerControlLocalization::ResetForTests();
}

ServerIAPHandler::ServerIAPHandler() {
  // Compared once, when the handler is built; a live version set later does not change the flag.
  if (serverControlFileLiveVersion() != serverControlFileLocalVersion()) Run().checkOfferInNextSession = true;
}

ServerIAPHandler::~ServerIAPHandler() { *alive_ = false; }

std::string ServerIAPHandler::serverControlFileLiveVersion() { return Run().liveVersion; }

void ServerIAPHandler::set_serverControlFileLiveVersion(std::string version) {
  // The version names folders of the download addresses: only a plain name
  // ("1.0.1") is taken.
  const bool plain = !version.empty() && version.find("..") == std::string::npos &&
                     version.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._-") ==
                         std::string::npos;
  // An empty version and kNoLiveVersion are ordinary ways to say there is none, so they pass
  // without a warning. "1.0.1" is plain; "1..0" and "a/b" are not.
  if (!plain && version != kNoLiveVersion && !version.empty())
    engine::Log::Warning(std::string(kTag) + "The store files' live version \"" + version +
                         "\" is not a version name; none is taken");
  // Everything that is not plain becomes kNoLiveVersion, which keeps StartProcess from
  // downloading.
  Run().liveVersion = plain ? std::move(version) : std::string(kNoLiveVersion);
}

std::string ServerIAPHandler::serverControlFileLocalVersion() {
  return kServerFilesKeys["ServerControlVersion"].GetString(kDefaultLocalVersion);
}

bool ServerIAPHandler::checkOfferInNextSession() { return Run().checkOfferInNextSession; }

// The guard of LocalizeData, separate from isProcessRunning_. It has to be set to false before
// LocalizeData works again.
void ServerIAPHandler::set_isRunning(bool running) { Run().isRunning = running; }
bool ServerIAPHandler::isRunning() { return Run().isRunning; }

void ServerIAPHandler::set_idChecks(IdKnown productKnown, IdKnown rewardKnown) {
  Run().productKnown = std::move(productKnown);
  Run().rewardKnown = std::move(rewardKnown);
}

// Gives the first thing that does not fit, worded to follow "is not the store's: " in the log, or
// nothing when the shape is right. It checks the shape only; ids are checked by UnknownIdIn.
std::optional<std::string> ServerIAPHandler::ConfigurationProblem(const engine::JsonNode& document) {
  if (!document.IsObject()) return "it is not a JSON object";
  // Position counts as well as name: "Payer" before "NonPayer" is refused. Further members after
  // these two are accepted.
  if (document.Count() < 2 || document.KeyAt(0) != kGroups[0] || document.KeyAt(1) != kGroups[1])
    return "its first two members are not \"NonPayer\" and \"Payer\"";
  for (std::string_view name : kGroups) {
    const engine::JsonNode& group = document[name];
    if (!group.IsObject()) return "\"" + std::string(name) + "\" is not an object";
    for (std::string_view section : kSections) {
      const engine::JsonNode* entries = group.Find(section);
      if (!entries || !entries->IsArray())
        return "\"" + std::string(name) + "\" has no array \"" + std::string(section) + "\"";
      for (const engine::JsonNode& entry : entries->items())
        if (!entry.IsObject()) return "an entry of \"" + std::string(section) + "\" is not an object";
    }
  }
  return std::nullopt;
}

// Gives the first product or reward the game does not know. Absent sections are passed over, which
// lets UseFiles ask about a single entry wrapped in an otherwise empty group.
std::optional<std::string> ServerIAPHandler::UnknownIdIn(const engine::JsonNode& group) {
  for (std::string_view section : kProductSections) {
    const engine::JsonNode* entries = group.IsObject() ? group.Find(section) : nullptr;
    if (!entries || !entries->IsArray()) continue;
    for (const engine::JsonNode& entry : entries->items()) {
      const std::string sku = EntryText(entry, "skuName");
      // An offer's product must belong to no other feature, while products of the other sections
      // must be ones the store pays for, so the section decides the check.
      const bool known = section == "offerData" ? OfferProductKnown(sku) : ProductKnown(sku);
      // An entry without a product name is accepted; only a name that is given must be known.
      if (!sku.empty() && !known) return "the product " + sku;
      for (std::string_view field : kRewardFields)
        if (const std::string id = EntryText(entry, field); !id.empty() && !RewardKnown(id)) return "the reward " + id;
    }
  }
  return std::nullopt;
}

void ServerIAPHandler::StartProcess(bool shouldReadFromLocal) {
  if (isProcessRunning_) {
    // One run at a time: this one follows from the stored files.
    engine::Log::Info(std::string(kTag) + "A store files run is under way; the next one follows it");
    // A flag, not a count: three requests during one run lead to one further run, and that run
    // does not download.
    rerunFromLocal_ = true;
    return;
  }
  // Set before the work begins and cleared in FinishProcess, so each way through a run has to end
  // there.
  isProcessRunning_ = true;
  const std::string local = serverControlFileLocalVersion();
  const std::string live = serverControlFileLiveVersion();
  engine::Log::Info("serverControlFileLocalVersion:\t" + local);
  // With "1.0.0" stored and "1.0.1" live, an online player downloads. Equal versions, no live
  // version, no connection or a forced local read all go to the stored files.
  if (!shouldReadFromLocal && local != live && live != kNoLiveVersion && MenuSystem::CheckInternetConnection()) {
    isDownloadDone_ = false;
    Download();
    return;
  }
  LoadStored();
}

void ServerIAPHandler::StartCustom() {
  // The first call of a run of the game clears the finished mark, so it can start the process
  // again although Create has already done so. Later calls return once a run has finished.
  if (Run().callOnce) {
    Run().callOnce = false;
    isDownloadDone_ = false;
  }
  // If a run is still going, this call starts nothing and queues nothing.
  if (isDownloadDone_ || isProcessRunning_) return;
  engine::Log::Info("CUSTOM CALL--" + std::string(isDownloadDone_ ? "True" : "False"));
  StartProcess(false);
}

void ServerIAPHandler::Download() {
  const std::string v = serverControlFileLiveVersion();
  const std::string root = std::string(Corvane::Tarvello::AWS::AwsConstants::BaseUrl()) +
                           Corvane::Tarvello::AWS::AwsConstants::URLSubFolderSheets;
  auto files = std::make_shared<Files>();
  // Fetch tells the files apart by their index here, so reordering these lines would put a reply
  // in the wrong field. The version is part of each address.
  files->steps = {{root + "IAP/Android_" + v + "/ServerIAPConfigLive.txt", kTextWaitSeconds},
                  {root + "Localisation/V" + v + "/ServerControlLocalizedDataLive.txt", kTextWaitSeconds},
                  {root + "IAPAssets/Android_" + v + "/servercontrolassetbundleLive", kBundleWaitSeconds}};
  engine::Log::Info("serverControlAssetBundleLivePath:\t" + files->steps[2].url);
  Fetch(files, 0);
}

// Each file in turn; the first that does not arrive ends the download.
void ServerIAPHandler::Fetch(std::shared_ptr<Files> files, std::size_t index) {
  // Past the last step all three files have arrived. Each success calls Fetch again with the next
  // index, so there is one request at a time and one staging file is enough.
  if (index == files->steps.size()) return OnDownloaded(std::move(files));
  const Files::Step& step = files->steps[index];
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(step.url);
  request->set_bounds({step.seconds, engine::WebRequest::kDataFile.bytes});
  request->set_timeout(step.seconds);
  // Each file streams to a staging file, so a reply far larger than any of
  // them costs no memory before it is refused; it is read once whole.
  const std::string staging = LocalPath(kDownloadStaging);
  request->set_downloadHandler(std::make_shared<engine::DownloadHandlerFile>(staging));
  // The callback holds files and request by shared pointer, so both last until the reply comes.
  // The handler is watched through a weak pointer, as it may be destroyed while the request is
  // under way.
  auto done = [this, alive = std::weak_ptr<bool>(alive_), files, request, index, staging](engine::AsyncOperation&) {
    std::optional<std::vector<std::uint8_t>> read;
    if (request->result() == engine::WebRequestResult::Success) read = engine::File::TryReadAllBytes(staging);
    // Removed after success and failure alike, and before the check below, so that a handler that
    // is gone leaves no staging file behind.
    if (engine::File::Exists(staging)) engine::File::Delete(staging);
    // From here on members are used through this, so the check must come before them.
    if (alive.expired()) return;
    const std::vector<std::uint8_t> body = read.value_or(std::vector<std::uint8_t>{});
    // A transfer can succeed and still carry an error page, so the status must be 200 and the body
    // must not be empty.
    if (request->result() != engine::WebRequestResult::Success || request->responseCode() != 200 || body.empty()) {
      files->problem = files->steps[index].url + " did not arrive (" +
                       (request->error().empty() ? std::string("an empty reply") : request->error()) + ")";
      return OnDownloaded(files);
    }
    if (index == 0) files->configuration = engine::File::DecodeText(body);
    if (index == 1) files->localisation = engine::File::DecodeText(body);
    if (index == 2) files->bundle = body;
    Fetch(files, index + 1);
  };
  // A request that throws while starting ends like one that fails later: with a problem set and
  // OnDownloaded called. Otherwise isProcessRunning_ would stay true and block later runs.
  try {
    request->SendWebRequest()->OnCompleted(done);
  } catch (const std::exception& e) {
    files->problem = std::string("the download could not start: ") + e.what();
    OnDownloaded(std::move(files));
  }
}

// Checks all three files before one is written, so a bad file cannot replace a good stored set.
// The checks run in order and stop at the first problem, which is the one logged.
void ServerIAPHandler::OnDownloaded(std::shared_ptr<Files> files) {
  isDownloadDone_ = true;
  std::string problem = files->problem;
  engine::JsonNode document;
  if (problem.empty()) {
    std::string why;
    if (!engine::JsonNode::TryParse(files->configuration, document, &why))
      problem = "the configuration is not JSON (" + why + ")";
    else if (std::optional<std::string> wrong = ConfigurationProblem(document))
      problem = "the configuration is not the store's: " + *wrong;
    else
      for (std::string_view name : kGroups)
        if (std::optional<std::string> unknown = UnknownIdIn(document[name]); unknown && problem.empty())
          problem = "the configuration's group " + std::string(name) + " names " + *unknown + ", which the game lacks";
  }
  // The same least size as LoadCSV asks for, header and one row, tested here without changing the
  // table in use.
  if (problem.empty() && engine::ParseCsv(files->localisation).size() < 2)
    problem = "the text table has no header and key rows";
  std::string why;
  if (problem.empty() && !SpritesOf(files->bundle, &why)) problem = "the sprite bundle does not read: " + why;
  if (!problem.empty()) {
    engine::Log::Warning(std::string(kTag) + "The store files of version " + serverControlFileLiveVersion() +
                         " were not taken: " + problem + ". The stored files stay in use");
    // LoadStored finishes the run, so a refused download still ends with data and a call to the
    // listeners.
    return LoadStored();
  }
  // Failing to save does not stop the files from being used: they have passed the checks and are
  // still in memory.
  if (!WriteFilesToLocal(*files))
    engine::Log::Warning(std::string(kTag) + "The store files of version " + serverControlFileLiveVersion() +
                         " are used this run; the next start downloads them again");
  UseFiles(std::move(files->configuration), std::move(files->localisation), std::move(files->bundle), true);
}

bool ServerIAPHandler::WriteFilesToLocal(const Files& files) {
  const auto bytes = [](std::string_view text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  // Each file is replaced whole; the version goes last, so a kill between
  // two writes leaves the older version saved and the next start downloads.
  const bool written = engine::File::WriteAllBytes(LocalPath(kConfigurationLocal), bytes(files.configuration)) &&
                       engine::File::WriteAllBytes(LocalPath(kLocalisationLocal), bytes(files.localisation)) &&
                       engine::File::WriteAllBytes(LocalPath(kBundleLocal), files.bundle);
  // The && chain stops at the first failed write. The saved version then still differs from the
  // live one, and that difference makes the next start download again.
  if (!written) {
    engine::Log::Error(
        "WriteFilesToLocal=====================+ a store file could not be written; the saved "
        "version stays " +
        serverControlFileLocalVersion());
    return false;
  }
  kServerFilesKeys["ServerControlVersion"].SetString(serverControlFileLiveVersion());
  // A newly stored version starts the count of bought offers at zero. A failed write returns above
  // and keeps the count.
  InAppPurchaseScript::set_OfferBuyCount(0);
  engine::Log::Info("----- - - - -  - All 3 file are written in PersistentData Path");
  return true;
}

// Chooses a source for each file by itself: the stored copy if it reads, else the built-in one.
// One damaged file therefore does not discard the other two.
void ServerIAPHandler::LoadStored() {
  isDownloadDone_ = true;
  bool storedCopyFailed = false;
  std::string configuration;
  // No stored file is the normal state before a first download. It falls through to the built-in
  // copy without marking a failure.
  if (std::optional<std::string> stored = engine::File::TryReadAllText(LocalPath(kConfigurationLocal))) {
    engine::JsonNode document;
    std::string why;
    if (!engine::JsonNode::TryParse(*stored, document, &why)) {
      why = "not JSON (" + why + ")";
    } else if (std::optional<std::string> wrong = ConfigurationProblem(document)) {
      why = *wrong;
    } else {
      configuration = std::move(*stored);
    }
    // Still empty here means the stored text failed one of the two checks, and why says which.
    if (configuration.empty()) {
      engine::Log::Error(
          "**** IN Error After loading and staring loading again :( The stored store configuration "
          "does not read (" +
          why + "); the built-in one is used");
      storedCopyFailed = true;
    }
  }
  if (configuration.empty()) configuration = engine::Resources::LoadText(kConfigurationBuiltIn).value_or("");

  std::string localisation;
  if (std::optional<std::string> stored = engine::File::TryReadAllText(LocalPath(kLocalisationLocal))) {
    if (engine::ParseCsv(*stored).size() >= 2) {
      localisation = std::move(*stored);
    } else {
      engine::Log::Error(std::string(kTag) + "The stored store text table does not read; the built-in one is used");
      storedCopyFailed = true;
    }
  }
  if (localisation.empty()) localisation = engine::Resources::LoadText(kLocalisationBuiltIn).value_or("");

  std::vector<std::uint8_t> bundle;
  if (std::optional<std::vector<std::uint8_t>> stored = engine::File::TryReadAllBytes(LocalPath(kBundleLocal))) {
    std::string why;
    // Tested on a copy, since SpritesOf consumes its bytes and the originals are passed on to
    // UseFiles.
    if (SpritesOf(*stored, &why)) {
      bundle = std::move(*stored);
    } else {
      engine::Log::Error("-->> Error:    the stored store sprite bundle does not read (" + why +
                         "); the built-in one is used");
      storedCopyFailed = true;
    }
  }
  if (bundle.empty()) bundle = engine::Resources::LoadBytes(kBundleBuiltIn).value_or(std::vector<std::uint8_t>{});

  // A stored copy that does not read is downloaded again at the next start.
  if (storedCopyFailed) kServerFilesKeys["ServerControlVersion"].SetString(kFailedVersion);
  // A built-in file that cannot be loaded arrives as an empty text or empty bytes, and UseFiles
  // handles each of these without stopping.
  UseFiles(std::move(configuration), std::move(localisation), std::move(bundle), false);
}

void ServerIAPHandler::UseFiles(std::string configuration, std::string localisation, std::vector<std::uint8_t> bundle,
                                bool /*fromDownload*/) {
  engine::JsonNode document;
  std::string why;
  // Parsed again, because a built-in configuration has not been checked yet. An empty object lets
  // the rest of the run go on to its end.
  if (!engine::JsonNode::TryParse(configuration, document, &why) || !document.IsObject()) {
    engine::Log::Error(std::string(kTag) + "No store configuration reads (" + why +
                       "); the store shows no server-controlled packs");
    document = engine::JsonNode::Object();
  }
  fullJson_ = document.Dump();

  // The player's group; without it, the whole file.
  const bool payer = Global::noOfPurchasesDone() != 0;
  const std::string_view wanted = payer ? "Payer" : "NonPayer";
  // The fallback to the whole document covers a file without the group's name, such as the empty
  // object set above.
  engine::JsonNode group = document.HasKey(wanted) ? document[wanted] : document;

  // Entries naming what the game cannot sell or pay are hidden.
  for (std::string_view section : kProductSections) {
    engine::JsonNode* entries = group.IsObject() ? group.Find(section) : nullptr;
    if (!entries || !entries->IsArray()) continue;
    // Rebuilt as a new array, so the entries that stay keep their order and nothing is removed
    // while it is being walked.
    engine::JsonNode kept = engine::JsonNode::Array();
    for (const engine::JsonNode& entry : entries->items()) {
      // UnknownIdIn expects a group, so the entry is wrapped as {section: [entry]}. Keeping the
      // section name matters, as "offerData" has a product check of its own.
      engine::JsonNode one = engine::JsonNode::Object();
      one.Set(section, engine::JsonNode::Array());
      one[section].Add(entry);
      if (std::optional<std::string> unknown = UnknownIdIn(one)) {
        engine::Log::Error(std::string(kTag) + "A store files entry of \"" + std::string(section) + "\" (" +
                           EntryText(entry, "skuName") + ") names " + *unknown +
                           ", which the game lacks; the item is hidden");
        continue;
      }
      kept.Add(entry);
    }
    *entries = std::move(kept);
  }
  // Kept with its text keys untranslated. Localize starts from this text each time, so a change of
  // language does not try to look up words already translated.
  groupJson_ = group.Dump();

  // The analytics tables.
  originalPriceInUsd_.clear();
  popupIds_.clear();
  skuData_.clear();
  for (std::string_view section : kProductSections) {
    const engine::JsonNode* entries = group.IsObject() ? group.Find(section) : nullptr;
    if (!entries || !entries->IsArray()) continue;
    for (const engine::JsonNode& entry : entries->items()) {
      const std::string sku = EntryText(entry, "skuName");
      const std::string usd = EntryText(entry, "usdPrice");
      if (!usd.empty() && !originalPriceInUsd_.contains(sku)) {
        try {
          // stof throws on a text that is no number. The right side is evaluated before the map's
          // operator[], so a failed read adds no zero price.
          originalPriceInUsd_[sku] = std::stof(usd);
        } catch (const std::exception& e) {
          engine::Log::Warning(std::string("Error while getting usd pricing  : ") + e.what());
        }
      }
      if (const std::string popup = EntryText(entry, "popUpId"); !popup.empty() && !popupIds_.contains(sku))
        popupIds_[sku] = popup;
      const std::string id = EntryText(entry, "id");
      const std::string type = EntryText(entry, "type");
      // Both an id and a type are needed for an analytics row; entries with just one of them are
      // left out.
      if (!id.empty() && !type.empty()) skuData_.push_back({sku, id, type});
    }
  }
  // The store catalogue's packs (AddIAPSkuID); the starter-pack and
  // limited-time-deal offers add theirs once the game keeps them.
  if (std::shared_ptr<catalogue::IAPDataHandler> catalogueHandler = catalogue::IAPDependency::IAPDataHandler())
    if (std::shared_ptr<const catalogue::IapBundleData> packs = catalogueHandler->bundleData())
      for (const auto& [sku, pack] : packs->allBundleData)
        skuData_.push_back({pack.GetSkuID(), pack.GetSkuID(), pack.GetPackTypeForAnalytics()});
  // The location purchases are in neither the files nor the catalogue, so their rows are added by
  // hand, all with one id and type.
  for (std::string_view location : {"location_purchase_non_payer", "location_purchase_payer", "location_earlyunlock"})
    skuData_.push_back({std::string(location), "LocationUnlock", "LocationUnlock"});

  // The text table; one that does not read leaves the one in use.
  if (!ServerControlLocalization::LoadCSV(localisation))
    engine::Log::Warning(std::string(kTag) + "The store text table does not read; the texts in use stay");

  // One list of sprites, replaced.
  std::string bundleWhy;
  // Replaced only when the new bundle reads. A failed one leaves the earlier sprites, so popups
  // can still draw.
  if (std::optional<std::vector<engine::SpritePtr>> sprites = SpritesOf(std::move(bundle), &bundleWhy))
    sprites_ = std::move(*sprites);
  else
    engine::Log::Error("-->> Error:    the store sprite bundle does not read (" + bundleWhy +
                       "); the sprites in use stay");

  std::vector<std::string> sections(std::begin(kProductSections), std::end(kProductSections));
  // Reads the whole document rather than the player's group, so the products of both groups are
  // declared and a first purchase, which changes the group, needs no new list.
  purchaser_ = std::make_unique<ServerControlPurchaser>(GetSKUs(document, sections));
  // Must come after groupJson_ is set and the text table is loaded, since it combines the two.
  Localize();
  FinishProcess();
}

void ServerIAPHandler::FinishProcess() {
  // Cleared before the listeners are called, so a listener that calls StartProcess starts a run
  // instead of queueing one.
  isProcessRunning_ = false;
  ++processRuns_;
  onDataReady.Invoke();
  if (rerunFromLocal_) {
    // Cleared before the start, as the run that follows ends in this method again and would
    // otherwise repeat without end.
    rerunFromLocal_ = false;
    StartProcess(true);
  }
}

// Adds to skus_ and returns the whole list, so products of earlier runs stay in it. If "a" is
// listed already and the file names "a", "b", "b", the result is "a", "b".
std::vector<std::string> ServerIAPHandler::GetSKUs(const engine::JsonNode& node, const std::vector<std::string>& keys) {
  std::set<std::string> known(skus_.begin(), skus_.end());
  // Takes the first two members by index, whatever their names, and stops early if the document
  // has fewer or is no object.
  for (std::size_t g = 0; g < 2 && g < node.Count() && node.IsObject(); ++g) {
    const engine::JsonNode& group = node[g];
    for (const std::string& key : keys) {
      const engine::JsonNode* entries = group.IsObject() ? group.Find(key) : nullptr;
      if (!entries || !entries->IsArray()) continue;
      for (const engine::JsonNode& entry : entries->items())
        if (std::string sku = EntryText(entry, "skuName"); !sku.empty() && known.insert(sku).second)
          skus_.push_back(std::move(sku));
    }
  }
  return skus_;
}

void ServerIAPHandler::LocalizeData() {
  if (Run().isRunning) return;
  // Set and not cleared here, so repeated calls do nothing until set_isRunning(false).
  Run().isRunning = true;
  Localize();
  onDataReady.Invoke();
}

void ServerIAPHandler::Localize() {
  engine::JsonNode group;
  // Before the first run has filled groupJson_ there is nothing to translate, and localizedJson_
  // stays as it was.
  if (groupJson_.empty() || !engine::JsonNode::TryParse(groupJson_, group)) return;
  ServerControlLocalization::set_language(Localization::language());
  // These two sections are translated together or not at all. Only the first "miniStoreTitle"
  // entry is translated.
  if (group.HasKey("iapMSData") && group.HasKey("miniStoreTitle")) {
    LocalizeSection(group, "iapMSData", {"titleKey"});
    LocalizeSection(group, "miniStoreTitle", {"Title", "Description", "OfferInfo"}, true);
  }
  LocalizeSection(group, "iapSlotTextData", {"Title", "SubTitle", "ButtonText"});
  LocalizeSection(group, "autoPopupData", {"Title", "SubTitle", "ButtonText", "EndingInText"});
  LocalizeSection(group, "offerData", {"offerEndPopup"});
  localizedJson_ = group.Dump();
}

engine::SpritePtr ServerIAPHandler::SpriteNamed(std::string_view name) const {
  // No null check is needed: SpritesOf puts only non-null sprites in the list that becomes
  // sprites_.
  for (const engine::SpritePtr& sprite : sprites_)
    if (sprite->name() == name) return sprite;
  return nullptr;
}

void ServerIAPHandler::BuyConsumable(const std::string& sku) {
  // Set before the purchase begins, and also when there is no purchaser yet and nothing is bought.
  Global::iap_purchase_source = IapPurchaseSource::Others;
  if (purchaser_) purchaser_->BuyProductID(sku);
}

// Searches every array section of the player's filtered group, not just the product sections. The
// first entry with the product's name decides; a hidden or unknown product gives nothing.
std::optional<PurchasedProduct> ServerIAPHandler::PurchasedProductFor(const std::string& sku) const {
  engine::JsonNode group;
  if (!engine::JsonNode::TryParse(groupJson_, group) || !group.IsObject()) return std::nullopt;
  for (const engine::JsonNode& section : group.items()) {
    if (!section.IsArray()) continue;
    for (const engine::JsonNode& entry : section.items()) {
      if (EntryText(entry, "skuName") != sku) continue;
      // Works out extra + base * multiplier. An extra of 50, a base of 100 and a multiplier of 2
      // give 250. Empty amounts count as 0 and an empty multiplier as 1, so a plain entry gives
      // its base.
      const auto amount = [&](std::string_view extra, std::string_view base) -> std::optional<long long> {
        const std::optional<long long> e = Integer(EntryText(entry, extra).empty() ? "0" : EntryText(entry, extra));
        const std::optional<long long> b = Integer(EntryText(entry, base).empty() ? "0" : EntryText(entry, base));
        const std::optional<long long> m =
            Integer(EntryText(entry, "offerMultipier").empty() ? "1" : EntryText(entry, "offerMultipier"));
        if (!e || !b || !m) return std::nullopt;
        return *e + *b * *m;
      };
      const std::optional<long long> coins = amount("offerCoinRewarded", "coinRewarded");
      const std::optional<long long> gems = amount("offerGemRewarded", "gemRewarded");
      // One unreadable amount refuses the whole purchase report, even if the other reads, rather
      // than reporting it as 0. The search does not go on to a later entry of the same product.
      if (!coins || !gems) {
        engine::Log::Error(std::string(kTag) + "The store files entry of " + sku +
                           " has amounts that are not whole numbers; it reports no purchase");
        return std::nullopt;
      }
      return PurchasedProduct{EntryText(entry, "id"),   sku,
                              std::to_string(*coins),   std::to_string(*gems),
                              EntryText(entry, "type"), EntryText(entry, "price")};
    }
  }
  return std::nullopt;
}

}  // namespace store::serverfiles
