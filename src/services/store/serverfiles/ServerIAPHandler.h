#pragma once
// The server-controlled store files (ServerIAPHandler): the store
// configuration (two groups, "NonPayer" and "Payer", each with the sections
// "iapMSData", "miniStoreTitle", "iapCoinsData", "iapGemsData",
// "iapSlotTextData", "offerData" and "autoPopupData"), its text table
// (ServerControlLocalization) and its sprite bundle, each kept by version.
//
// Where each file comes from, first that applies:
//   a download of the live version, when the saved version differs from it,
//   the live version is known (not "-1") and the device is online;
//   the copy stored in the persistent data folder ("/ServerControlData.txt",
//   "/ServerControlLocalizedData.txt", "/servercontrolassetbundle");
//   the built-in copy ("ServerControlData_Android",
//   "ServerControlLocalizedData", "servercontrolassetbundle_Android").
// A download replaces the stored copies only when all three arrived and read
// (the configuration is the two groups with their sections and names only
// products the game pays and rewards the reward model holds, the table has a
// header and a key row, the bundle opens and holds the background "Bg");
// each file is written whole, and the saved version last. Anything less is
// logged, nothing stored changes, and the run goes on with the stored or
// built-in files. A stored copy that does not read is logged and the built-in
// one used, and the saved version becomes "0" so the next start downloads.
//
// A process run loads the files, selects the player's group (payer once a
// purchase was made), hides the entries that name an unknown product or
// reward (logged), fills the analytics tables, localises the group, keeps
// one list of the bundle's sprites (replaced on each load), and sets up the
// server-control purchaser. One run at a time: a start asked while one runs
// runs once after it, from the stored files. Every wait is bounded (the
// downloads' time-outs); answers come on later frames. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Sprite.h"

namespace store::serverfiles {

struct SkuDataForSwrve {
  std::string skuName;
  std::string id;
  std::string type;
  bool operator==(const SkuDataForSwrve&) const = default;
};

// What a bought product of the selected group pays, as the store reports it.
struct PurchasedProduct {
  std::string ID;
  std::string SKU;
  std::string RewardCoins;
  std::string RewardGems;
  std::string Type;
  std::string Price;
};

// The purchaser of the server-controlled products: starts the store when it
// is not started, and buys through the purchase road with the source
// "others". It grants nothing: a purchase is paid by the success road once
// the back end's receipt check accepted it.
class ServerControlPurchaser {
 public:
  explicit ServerControlPurchaser(std::vector<std::string> skus);
  // Buys when the store is started; otherwise nothing happens (the offer
  // tiles start the store first).
  void BuyProductID(const std::string& productId);
  const std::vector<std::string>& skus() const { return skus_; }

 private:
  std::vector<std::string> skus_;
};

class ServerIAPHandler {
 public:
  static constexpr std::string_view kDefaultLocalVersion = "1.0.0";
  static constexpr std::string_view kNoLiveVersion = "-1";
  static constexpr std::string_view kFailedVersion = "0";
  static constexpr std::string_view kConfigurationLocal = "/ServerControlData.txt";
  // Where each file's download streams until it is whole (then read and removed).
  static constexpr std::string_view kDownloadStaging = "/ServerControlFiles.download";
  static constexpr std::string_view kLocalisationLocal = "/ServerControlLocalizedData.txt";
  static constexpr std::string_view kBundleLocal = "/servercontrolassetbundle";
  static constexpr std::string_view kConfigurationBuiltIn = "ServerControlData_Android";
  static constexpr std::string_view kLocalisationBuiltIn = "ServerControlLocalizedData";
  static constexpr std::string_view kBundleBuiltIn = "servercontrolassetbundle_Android";
  static constexpr std::string_view kBackgroundSprite = "Bg";
  // The sections whose entries sell a product, in the order they are read.
  static constexpr std::string_view kProductSections[] = {"iapMSData", "iapCoinsData", "iapGemsData", "offerData"};
  // Each download's bound.
  static constexpr double kTextWaitSeconds = 20.0;
  static constexpr double kBundleWaitSeconds = 60.0;

  // The run's handler; null until CreateHandler.
  static ServerIAPHandler* Instance();
  // Makes the handler, which starts its first process run; nothing when one exists.
  static void Create();
  // Forgets the handler and the run's statics (a new run, tests).
  static void ResetForRun();

  // --- The versions ---
  static std::string serverControlFileLiveVersion();
  static void set_serverControlFileLiveVersion(std::string version);
  static std::string serverControlFileLocalVersion();
  // Set when the handler was made while the two versions differed: the store
  // skips its offer cascade this run.
  static bool checkOfferInNextSession();

  // --- Process runs ---
  void StartProcess(bool shouldReadFromLocal);
  // The payer type changed: run again from the stored files.
  void StartProcessRef(bool shouldReadFromLocal) { StartProcess(shouldReadFromLocal); }
  // The city map's once-per-run restart for a live version learnt late.
  void StartCustom();
  bool isProcessRunning() const { return isProcessRunning_; }
  bool isDownloadDone() const { return isDownloadDone_; }
  // Process runs finished this run, for tests.
  int processRuns() const { return processRuns_; }

  // --- Localisation ---
  // Localises the selected group once (the guard isRunning); the settings
  // screen clears the guard after a language change.
  void LocalizeData();
  static void set_isRunning(bool running);
  static bool isRunning();

  // --- Published state ---
  const std::string& serverControlFullJSON() const { return fullJson_; }
  const std::string& serverControlJSONData() const { return groupJson_; }
  const std::string& serverControlLocalizedJSON() const { return localizedJson_; }
  const std::vector<engine::SpritePtr>& AssetBundleSprites() const { return sprites_; }
  // The first sprite of that name, or null.
  engine::SpritePtr SpriteNamed(std::string_view name) const;
  const std::map<std::string, float>& originalPriceInUsd() const { return originalPriceInUsd_; }
  const std::map<std::string, std::string>& popupIdsForMonetizationSwrve() const { return popupIds_; }
  const std::vector<SkuDataForSwrve>& listSkuDataForSwrves() const { return skuData_; }
  const ServerControlPurchaser* Purchaser() const { return purchaser_.get(); }
  // Raised after each process run and each localisation pass.
  engine::Event<> onDataReady;

  // The distinct "skuName" values of the sections `keys` of the first two
  // members of `node`, collected into the run's list (never twice).
  std::vector<std::string> GetSKUs(const engine::JsonNode& node, const std::vector<std::string>& keys);
  // Buys a server-controlled product with the source "others".
  void BuyConsumable(const std::string& sku);
  // What the selected group's entry of that product pays: coins =
  // offerCoinRewarded + coinRewarded x offerMultipier, gems alike; nothing
  // (logged) when no entry sells it or its amounts are not integers.
  std::optional<PurchasedProduct> PurchasedProductFor(const std::string& sku) const;

  // Whether the game knows a product or reward id; the defaults ask the
  // store's success road (PaysFor) and the reward model. Tests replace them.
  using IdKnown = std::function<bool(const std::string& id)>;
  static void set_idChecks(IdKnown productKnown, IdKnown rewardKnown);

  // The first reason a configuration text is not the store files', or
  // nothing: two groups, "NonPayer" then "Payer", each an object whose seven
  // sections are arrays of objects.
  static std::optional<std::string> ConfigurationProblem(const engine::JsonNode& document);
  // The first unknown product or reward id an entry of a group names.
  static std::optional<std::string> UnknownIdIn(const engine::JsonNode& group);

  ServerIAPHandler();
  ~ServerIAPHandler();
  ServerIAPHandler(const ServerIAPHandler&) = delete;
  ServerIAPHandler& operator=(const ServerIAPHandler&) = delete;

 private:
  struct Files;
  void Download();
  void Fetch(std::shared_ptr<Files> files, std::size_t index);
  void OnDownloaded(std::shared_ptr<Files> files);
  void LoadStored();
  void UseFiles(std::string configuration, std::string localisation, std::vector<std::uint8_t> bundle,
                bool fromDownload);
  bool WriteFilesToLocal(const Files& files);
  void FinishProcess();
  void Localize();

  bool isProcessRunning_ = false;
  bool isDownloadDone_ = false;
  bool rerunFromLocal_ = false;
  int processRuns_ = 0;
  std::string fullJson_;
  std::string groupJson_;
  std::string localizedJson_;
  std::vector<engine::SpritePtr> sprites_;
  std::map<std::string, float> originalPriceInUsd_;
  std::map<std::string, std::string> popupIds_;
  std::vector<SkuDataForSwrve> skuData_;
  std::vector<std::string> skus_;
  std::unique_ptr<ServerControlPurchaser> purchaser_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace store::serverfiles
