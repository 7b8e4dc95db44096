#pragma once
// The catalogue's services, each built once by the registry:
//  - IAPDataHandler: the catalogue in use and the saved version of the
//    catalogue file in the persistent folder;
//  - IAPDataDownloader: the version decision against the remote record and
//    the fetch of a newer catalogue (kept only when it reads; read at the next
//    start);
//  - IAPFirebaseDataHandler: the remote store record "TRV_IAPData";
//  - IAPPurchaseEventHandler: the SKU and amounts of the pack about to be bought;
//  - IAPCallBackManager: grants a bought catalogue pack.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Event.h"
#include "engine/json/JsonRecord.h"
#include "services/store/catalogue/IapBundleData.h"
#include "services/store/controller/PackIdentifiers.h"

namespace store::catalogue {

struct IAPConstants {
  static constexpr std::string_view IAPDataVersionPP = "IAPNewDataVersion";
  static constexpr std::string_view IAPDataFileName = "IAP/NewIAPConfig";
  static constexpr std::string_view IAPFolderName = "IAP/";
  static constexpr std::string_view IAPExtrapercentTxt = "{0}% Extra";
  static constexpr std::string_view IAPFirebaseDataPp = "IAPFirebaseData";
};

// The catalogue's saved keys: both are the device's own (the remote text and
// the version of the downloaded file come again on any device).
inline constexpr SavedKey kCatalogueKeyList[] = {
    {IAPConstants::IAPDataVersionPP, SavedKeyScope::DeviceOnly},
    {IAPConstants::IAPFirebaseDataPp, SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kCatalogueKeys{"StoreCatalogue", kCatalogueKeyList};

struct PopularTagSKUIdFirebaseData {
  TRV_JSON_FIELDS(PopularTagSKUIdFirebaseData, gemsSKUId, coinsSKUId)
  std::vector<std::string> gemsSKUId;
  std::vector<std::string> coinsSKUId;
};

struct IAPFirebaseData {
  TRV_JSON_FIELDS(IAPFirebaseData, enableFeature, gemsExtraPercent, coinsExtraPercent, coinsStrikeOutEnable,
                  gemsStrikeOutEnable, battlePassStrikeOutEnable, coinsStrikeOutPercent, gemsStrikeOutPercent,
                  battlePassStrikeOutPercent, iapDataVersion, popularTagSKUIdData)
  bool enableFeature = false;
  int32_t gemsExtraPercent = 25;
  int32_t coinsExtraPercent = 25;
  bool coinsStrikeOutEnable = false;
  bool gemsStrikeOutEnable = false;
  bool battlePassStrikeOutEnable = false;
  int32_t coinsStrikeOutPercent = 5;
  int32_t gemsStrikeOutPercent = 5;
  int32_t battlePassStrikeOutPercent = 5;
  std::string iapDataVersion = "V_1.0";
  std::vector<PopularTagSKUIdFirebaseData> popularTagSKUIdData;
};

class IAPFirebaseDataHandler : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<
                                   IAPFirebaseData, ::Corvane::Tarvello::IAPFirebase::Manager::IAPFirebaseDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_IAPData";

  IAPFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(IAPConstants::IAPFirebaseDataPp)) {}

  const std::string& rawDefaultDataForIAP() const { return defaultText(); }
  std::string FirebaseIAPData() const { return firebaseData(); }
  void set_FirebaseIAPData(std::string_view json) { set_firebaseData(json); }
  void SetFirebaseIAPData() { ApplyData(); }
  const IAPFirebaseData& iapFirebaseData() const { return record(); }
  // Stores and applies the text, with a log line when it does not read.
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class IAPDataHandler {
 public:
  // Reads the persistent copy of the catalogue, else the built-in one. A
  // downloaded copy that does not read is logged and the built-in one is used;
  // a built-in one that does not read is logged and the catalogue held stays.
  // Packs whose reward id does not resolve are logged: they are never sold.
  void LoadData();

  std::shared_ptr<const IapBundleData> bundleData() const { return bundleData_; }
  void set_bundleData(IapBundleData data) { bundleData_ = std::make_shared<const IapBundleData>(std::move(data)); }

  static std::string IAPDataVersion();
  static void set_IAPDataVersion(const std::string& version);

 private:
  std::shared_ptr<const IapBundleData> bundleData_ = std::make_shared<const IapBundleData>();
};

class IAPDataDownloader : public ::IAPDataDownloader {
 public:
  // The version decision against the remote record and, for a newer version,
  // the fetch; the fetched copy is read by the next start's LoadData.
  void DownloadData() override;
  void DownloadIAPData() { DownloadData(); }

  std::string IAPDataVersion;
  std::string IAPDataUrl;
};

class IAPPurchaseEventHandler {
 public:
  // Names the SKU of the next purchase and the coins and gems its analytics
  // report; nothing changes without rewards or a SKU.
  void SetPackData(const std::string& skuId, const std::vector<contracts::RewardsData>& rewards);
  // The pack the player tapped (a catalogue pack, else a limited-time deal's pack).
  void OnPurchasePack(const std::string& index);
  void OnPurchaseCoinPack(const std::string& index);
};

// The store's own pack (coinpack1 to coinpack6, gempack1 to gempack6) of a
// catalogue coin or gem pack: its place among the catalogue's store packs of
// its kind. Nothing for other packs and places past the sixth.
std::optional<PackRequested> StorePackOf(const IapBundleData& catalogue, const BundleData& pack);

class IAPCallBackManager : public ::IAPCallBackManager {
 public:
  // Grants a bought catalogue pack at once; false (nothing done) when the SKU
  // is not the catalogue's.
  bool OnProcessIAPPurchase(const std::string& skuId);
  // Pays a bought pack's rewards as a store purchase pays them: the rewards
  // given, the purchase marked as in-app and above the starter pack, and the
  // coins and gems the wallet credited noted for the purchase's report. The
  // limited-time deal's packs are paid the same way.
  static void PayBoughtPack(const std::vector<contracts::RewardsData>& rewards);
  // What the seasonal offers add to a bought coin or gem pack of the store
  // (the store controller's seasonalExtra), given as rewards of the pack and
  // added to what the purchase's report names.
  static void PaySeasonalExtra(const IapBundleData& catalogue, const BundleData& pack,
                               const std::vector<contracts::RewardsData>& rewards);

  // After a catalogue pack was granted (with its SKU), and after every
  // catalogue purchase.
  static engine::Event<std::string> onPurchaseCallback;
  static engine::Event<> updateUI;
};

// Fired by the web-shop pack's claim button before it opens the web shop; the
// store menu closes the store when it hears it.
struct OnCloseIAPStoreSignal {
  static constexpr std::string_view StaticTypeName = "OnCloseIAPStoreSignal";
};

}  // namespace store::catalogue
