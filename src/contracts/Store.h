#pragma once
// The store and its purchases: the store's controller (InAppPurchaseScript),
// the store screen (StoreMenuState), the mini store (MiniStoreScript), the
// server-controlled store configuration (ServerIAPHandler), the payer type,
// the web shop (XsollaManager and XsollaUIManager), Google Play Points, and
// the purchase records of the Purchaser and of the analytics player
// properties. Every answer below is the game's while there is no store: no
// purchase waits, no screen is shown, no handler exists, the player has paid
// nothing.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The purchase history record of the cloud copy (state/snapshot/PBGameData.h).
struct IapData;
// A popup-queue entry (app/popups/PopUp.h).
class PopUp;

namespace contracts {

// The payer type by which the store chooses its offers.
enum class TypeOfPayer { NonPayer = 0, OfferConvertedPayer = 1, Payer = 2 };

// The web shop's views (XsollaPopup).
enum class XsollaPopup { RewardScreen = 0, LoginRequiredScreen = 1 };

// Published when a store purchase has finished; SkuId is the product bought.
struct IapSuccessfulSignal {
  static constexpr std::string_view StaticTypeName = "IapSuccessfulSignal";
  std::string SkuId;
};

class Store {
 public:
  virtual ~Store() = default;

  // --- The store's controller (InAppPurchaseScript.instance) ---
  // A purchased pack waits for its coin and gem flight before it is granted.
  virtual bool isInApp() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isGoldHUDAnim() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isCoinHUDAnim() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // A purchase's reward flight has landed: closes the purchase (HUD refresh,
  // flags cleared). It pays nothing; the grant paid before the flight.
  virtual void UpdateCoinsAndGoldAfterAnim() { TARVELLO_DEFAULT_ANSWER(); }
  // The static operationTimeOutValue.
  virtual void set_operationTimeOutValue(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // Sets typeOfPayer from the purchases made.
  virtual void SetTypeOfPayer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual TypeOfPayer typeOfPayer() {
    TARVELLO_DEFAULT_ANSWER();
    return TypeOfPayer::NonPayer;
  }
  virtual void set_typeOfPayer(TypeOfPayer type) { TARVELLO_DEFAULT_ANSWER(); }
  // Where flying coins end on the HUD; nothing when unknown.
  virtual std::optional<engine::Vector3> coinTargetPos() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // iAPMenuUIElements.offerStackList; empty without a store.
  virtual std::vector<engine::Ref<engine::GameObject>>& offerStackList() {
    TARVELLO_DEFAULT_ANSWER();
    return noOffers_;
  }
  // thanksGivingEvent.loadingScreen, the store's loading cover; null when none.
  virtual engine::GameObject* thanksGivingLoadingScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void set_isOperationTimerStart(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // iAPMenuUIElements is set.
  virtual bool hasIAPMenuUIElements() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // IAPMenuUIElements.SetGrid and ReArrangeIAPStack(IAP_type, as its number).
  virtual void SetGrid() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ReArrangeIAPStack(int iapType) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The store screen (StoreMenuState.instance) ---
  virtual void OnClickStoreState() { TARVELLO_DEFAULT_ANSWER(); }
  // The store's tab buttons by index; 1 is the in-app tab.
  virtual void OnClickChooseInApp(int buttonIndex) { TARVELLO_DEFAULT_ANSWER(); }
  // The open store screen is headed by the text of `key` (what a purchase
  // the wallet could not pay lacks) until it closes.
  virtual void HeadStoreWith(const std::string& key) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckTwitterFollowed() { TARVELLO_DEFAULT_ANSWER(); }
  // The saved social rewards.
  virtual bool isFBPageLiked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool fbLikePopShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isTwitterFollowed() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool twitterFollowedPopShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The same flags written back (a cloud copy's restore).
  virtual void set_isFBPageLiked(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_fbLikePopShown(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isTwitterFollowed(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_twitterFollowedPopShown(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The mini store (MiniStoreScript) ---
  // MiniStoreScript.instance exists. Without it the slot machine's back key
  // leaves the notification popup open as well.
  virtual bool MiniStoreExists() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The mini store is open (its first child object is active).
  virtual bool IsMiniStoreShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Hides the mini store and restores the level's time scale.
  virtual void DisableMiniStore(bool playSound) { TARVELLO_DEFAULT_ANSWER(); }
  // The mini store's live-ops kill switch is off.
  virtual bool IsMiniStoreEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisplayMiniStore() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The server-controlled store configuration (ServerIAPHandler) ---
  // The static serverControlFileLiveVersion.
  virtual void set_serverControlFileLiveVersion(const std::string& version) { TARVELLO_DEFAULT_ANSWER(); }
  // Whether ServerIAPHandler.Instance exists.
  virtual bool HandlerExists() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Creates the handler's scene object "ServerIAPHandler", which starts loading.
  virtual void CreateHandler() { TARVELLO_DEFAULT_ANSWER(); }
  // Clears the handler's running routine and restarts its processing from the
  // configuration saved on the device (StartProcessRef(true)).
  virtual void RestartFromLocal() { TARVELLO_DEFAULT_ANSWER(); }
  // The static once-per-run guard isRunning.
  virtual void set_isRunning(bool running) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void LocalizeData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The web shop (XsollaManager and XsollaUIManager) ---
  virtual bool IsGetPurchaseDataApiInitiated() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_IsGetPurchaseDataApiInitiated(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void InvokeGetPurchaseAPI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void PreLoadAutoPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::vector<PopUp*> GetXsollaPopUpForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void ShowXsollaPopup(XsollaPopup popup) { TARVELLO_DEFAULT_ANSWER(); }

  // The store holds a purchase of the product that its validation accepted;
  // never true without a store.
  virtual bool HasValidatedPurchase(const std::string& /*productId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The web shop's progress (XsollaProgress.ProgressionData): its HUD-icon and
  // pack tutorials are over; each write is saved with the cloud copy
  // (SaveData(true)).
  virtual void set_isHudIntroDone(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isPackIntroDone(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Google Play Points (GooglePlayPointsUiManager) ---
  virtual void LoadGooglePlayPointsAutoPopPrefabsToScene() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenGooglePlayPointsAnnouncementScreen() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The purchase records ---
  // The Purchaser's saved history (Purchaser.IapData); null without a store.
  virtual const IapData* PurchaserIapData() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // A cloud copy's history in its place (stored); it records purchases made,
  // it grants nothing.
  virtual void set_PurchaserIapData(const IapData& data) { TARVELLO_DEFAULT_ANSWER(); }
  // The analytics player properties' copy (SwrveManager.propertiesData.iapData);
  // null without one, and writing it back then does nothing.
  virtual const IapData* SwrveIapData() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void set_SwrveIapData(const IapData& data) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The server offers' purchases-left counters (IAPMenuUIElements.elementDataList) ---
  // The cloud copy's "OFFER_DATA"; nothing without the store's offers.
  virtual std::optional<std::vector<IAPElementData>> offerElementDataList() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // A cloud copy's counters in place of the device's (stored on the device).
  virtual void set_offerElementDataList(const std::vector<IAPElementData>& /*list*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // GooglePlayPointsDependency.Initialize.
  virtual void InitializeGooglePlayPointsDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // IAPDependency.Initialize: registers the store's services.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // IAPDataHandler.LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
  // SkuIDMapperDataHandler.LoadData: the store's product id table.
  virtual void LoadSkuIDMapperData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // StoreMenuState.freePackCoinValues / freePackGemValues; none outside the tables.
  virtual std::optional<int> freePackCoinValue(int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> freePackGemValue(int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // ServerIAPHandler's server-control files: the stored and the live version
  // ("-1" while the live one is unknown), and their download (StartCustom).
  virtual std::string serverControlFileLocalVersion() {
    TARVELLO_DEFAULT_ANSWER();
    return "";
  }
  virtual std::string serverControlFileLiveVersion() {
    TARVELLO_DEFAULT_ANSWER();
    return "-1";
  }
  virtual void StartServerControlDownload() { TARVELLO_DEFAULT_ANSWER(); }
  // The web shop (XsollaManager, XsollaUIManager).
  virtual void InvokeGetTokenAPIOnce() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckForXsollaBundle() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool WebShopOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> noOffers_;
};

}  // namespace contracts
