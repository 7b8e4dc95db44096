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
enum class XsollaPopup { RewardScreen = 0 };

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
  virtual bool isInApp() { return false; }
  virtual bool isGoldHUDAnim() { return false; }
  virtual bool isCoinHUDAnim() { return false; }
  // UpdateCoinsAndGoldAfterAnim(packRequested): grants the pending pack.
  virtual void UpdateCoinsAndGoldAfterAnim() {}
  // The static operationTimeOutValue.
  virtual void set_operationTimeOutValue(int value) {}
  // Sets typeOfPayer from the purchases made.
  virtual void SetTypeOfPayer() {}
  virtual TypeOfPayer typeOfPayer() { return TypeOfPayer::NonPayer; }
  virtual void set_typeOfPayer(TypeOfPayer type) {}
  // Where flying coins end on the HUD; nothing when unknown.
  virtual std::optional<engine::Vector3> coinTargetPos() { return std::nullopt; }
  // iAPMenuUIElements.offerStackList; empty without a store.
  virtual std::vector<engine::Ref<engine::GameObject>>& offerStackList() { return noOffers_; }
  // thanksGivingEvent.loadingScreen, the store's loading cover; null when none.
  virtual engine::GameObject* thanksGivingLoadingScreen() { return nullptr; }
  virtual void set_isOperationTimerStart(bool value) {}
  // iAPMenuUIElements is set.
  virtual bool hasIAPMenuUIElements() { return false; }
  // IAPMenuUIElements.SetGrid and ReArrangeIAPStack(IAP_type, as its number).
  virtual void SetGrid() {}
  virtual void ReArrangeIAPStack(int iapType) {}

  // --- The store screen (StoreMenuState.instance) ---
  virtual void OnClickStoreState() {}
  // The store's tab buttons by index; 1 is the in-app tab.
  virtual void OnClickChooseInApp(int buttonIndex) {}
  virtual void CheckTwitterFollowed() {}
  // The saved social rewards.
  virtual bool isFBPageLiked() { return false; }
  virtual bool fbLikePopShown() { return false; }
  virtual bool isTwitterFollowed() { return false; }
  virtual bool twitterFollowedPopShown() { return false; }

  // --- The mini store (MiniStoreScript) ---
  // MiniStoreScript.instance exists. Without it the slot machine's back key
  // leaves the notification popup open as well.
  virtual bool MiniStoreExists() { return false; }
  // The mini store is open (its first child object is active).
  virtual bool IsMiniStoreShown() { return false; }
  // Hides the mini store and restores the level's time scale.
  virtual void DisableMiniStore(bool playSound) {}
  // The mini store's live-ops kill switch is off.
  virtual bool IsMiniStoreEnabled() { return false; }
  virtual void DisplayMiniStore() {}

  // --- The server-controlled store configuration (ServerIAPHandler) ---
  // The static serverControlFileLiveVersion.
  virtual void set_serverControlFileLiveVersion(const std::string& version) {}
  // Whether ServerIAPHandler.Instance exists.
  virtual bool HandlerExists() { return false; }
  // Creates the handler's scene object "ServerIAPHandler", which starts loading.
  virtual void CreateHandler() {}
  // Clears the handler's running routine and restarts its processing from the
  // configuration saved on the device (StartProcessRef(true)).
  virtual void RestartFromLocal() {}
  // The static once-per-run guard isRunning.
  virtual void set_isRunning(bool running) {}
  virtual void LocalizeData() {}

  // --- The web shop (XsollaManager and XsollaUIManager) ---
  virtual bool IsGetPurchaseDataApiInitiated() { return false; }
  virtual void set_IsGetPurchaseDataApiInitiated(bool value) {}
  virtual void InvokeGetPurchaseAPI() {}
  virtual void PreLoadAutoPopup() {}
  virtual std::vector<PopUp*> GetXsollaPopUpForAutoPopup() { return {}; }
  virtual void ShowXsollaPopup(XsollaPopup popup) {}

  // The store holds a purchase of the product that its validation accepted;
  // never true without a store.
  virtual bool HasValidatedPurchase(const std::string& /*productId*/) { return false; }
  // The web shop's progress (XsollaProgress.ProgressionData): its HUD-icon and
  // pack tutorials are over; each write is saved with the cloud copy
  // (SaveData(true)).
  virtual void set_isHudIntroDone(bool value) {}
  virtual void set_isPackIntroDone(bool value) {}

  // --- Google Play Points (GooglePlayPointsUiManager) ---
  virtual void LoadGooglePlayPointsAutoPopPrefabsToScene() {}
  virtual void OpenGooglePlayPointsAnnouncementScreen() {}

  // --- The purchase records ---
  // The Purchaser's saved history (Purchaser.IapData); null without a store.
  virtual const IapData* PurchaserIapData() { return nullptr; }
  // The analytics player properties' copy (SwrveManager.propertiesData.iapData);
  // null without one, and writing it back then does nothing.
  virtual const IapData* SwrveIapData() { return nullptr; }
  virtual void set_SwrveIapData(const IapData& data) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // GooglePlayPointsDependency.Initialize.
  virtual void InitializeGooglePlayPointsDependencies() {}
  // IAPDependency.Initialize: registers the store's services.
  virtual void InitializeDependencies() {}
  // IAPDataHandler.LoadData.
  virtual void LoadData() {}
  // SkuIDMapperDataHandler.LoadData: the store's product id table.
  virtual void LoadSkuIDMapperData() {}

  // --- Asked by the city map on each entry and by its back key ---
  // StoreMenuState.freePackCoinValues / freePackGemValues; none outside the tables.
  virtual std::optional<int> freePackCoinValue(int /*index*/) { return std::nullopt; }
  virtual std::optional<int> freePackGemValue(int /*index*/) { return std::nullopt; }
  // ServerIAPHandler's server-control files: the stored and the live version
  // ("-1" while the live one is unknown), and their download (StartCustom).
  virtual std::string serverControlFileLocalVersion() { return ""; }
  virtual std::string serverControlFileLiveVersion() { return "-1"; }
  virtual void StartServerControlDownload() {}
  // The web shop (XsollaManager, XsollaUIManager).
  virtual void InvokeGetTokenAPIOnce() {}
  virtual void CheckForXsollaBundle() {}
  virtual bool WebShopOnBack() { return false; }

 private:
  std::vector<engine::Ref<engine::GameObject>> noOffers_;
};

}  // namespace contracts
