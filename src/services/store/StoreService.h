#pragma once
// The one object answering contracts::Store for the run. It owns no state of
// its own: each question goes to the part that keeps the answer, the older
// store controller (InAppPurchaseScript), the purchase facade (Purchaser) or
// the catalogue's services (IAPDependency). The store screens, the seasonal
// offers and the accounts extend this object; until then their members keep
// the contract's answers.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Store.h"

namespace engine {
class Engine;
}

namespace store {

class StoreService final : public contracts::Store {
 public:
  // The controller's members, in the contract's order.
  bool isInApp() override;
  bool isGoldHUDAnim() override;
  bool isCoinHUDAnim() override;
  void UpdateCoinsAndGoldAfterAnim() override;
  void set_operationTimeOutValue(int value) override;
  void SetTypeOfPayer() override;
  contracts::TypeOfPayer typeOfPayer() override;
  void set_typeOfPayer(contracts::TypeOfPayer type) override;
  std::optional<engine::Vector3> coinTargetPos() override;
  engine::GameObject* thanksGivingLoadingScreen() override;
  void set_isOperationTimerStart(bool value) override;

  // The store panel's pack lists and special-offer tiles (slots/).
  std::vector<engine::Ref<engine::GameObject>>& offerStackList() override;
  bool hasIAPMenuUIElements() override;
  void SetGrid() override;
  void ReArrangeIAPStack(int iapType) override;

  // The store screen (screen/) and its free rewards (freerewards/). The HUD's
  // plus opens the store screen.
  void OnClickStoreState() override;
  void OnClickChooseInApp(int buttonIndex) override;
  void HeadStoreWith(const std::string& key) override;
  void CheckTwitterFollowed() override;
  bool isFBPageLiked() override;
  bool fbLikePopShown() override;
  bool isTwitterFollowed() override;
  bool twitterFollowedPopShown() override;
  void set_isFBPageLiked(bool value) override;
  void set_fbLikePopShown(bool value) override;
  void set_isTwitterFollowed(bool value) override;
  void set_twitterFollowedPopShown(bool value) override;

  // The in-level mini store (ministore/).
  bool MiniStoreExists() override;
  bool IsMiniStoreShown() override;
  void DisableMiniStore(bool playSound) override;
  bool IsMiniStoreEnabled() override;
  void DisplayMiniStore() override;

  // The server-controlled store files (serverfiles/).
  void set_serverControlFileLiveVersion(const std::string& version) override;
  bool HandlerExists() override;
  void CreateHandler() override;
  void RestartFromLocal() override;
  void set_isRunning(bool running) override;
  void LocalizeData() override;

  // The server offers' counters (offers/).
  std::optional<std::vector<contracts::IAPElementData>> offerElementDataList() override;
  void set_offerElementDataList(const std::vector<contracts::IAPElementData>& list) override;

  bool HasValidatedPurchase(const std::string& productId) override;
  const IapData* PurchaserIapData() override;
  void set_PurchaserIapData(const IapData& data) override;
  const IapData* SwrveIapData() override;
  void set_SwrveIapData(const IapData& data) override;

  void InitializeDependencies() override;
  void LoadData() override;
  void LoadSkuIDMapperData() override;

  std::optional<int> freePackCoinValue(int index) override;
  std::optional<int> freePackGemValue(int index) override;
  std::string serverControlFileLocalVersion() override;
  std::string serverControlFileLiveVersion() override;
  void StartServerControlDownload() override;
  // The Play Points announcement (playpoints/).
  void LoadGooglePlayPointsAutoPopPrefabsToScene() override;
  void OpenGooglePlayPointsAnnouncementScreen() override;
  void InitializeGooglePlayPointsDependencies() override;
  // The web shop's orders (webshop/).
  bool IsGetPurchaseDataApiInitiated() override;
  void set_IsGetPurchaseDataApiInitiated(bool value) override;
  void InvokeGetPurchaseAPI() override;
  void set_isHudIntroDone(bool value) override;
  void set_isPackIntroDone(bool value) override;
  void InvokeGetTokenAPIOnce() override;
  // The web shop's screens and art bundle (webshopui/).
  void PreLoadAutoPopup() override;
  std::vector<PopUp*> GetXsollaPopUpForAutoPopup() override;
  void ShowXsollaPopup(contracts::XsollaPopup popup) override;
  void CheckForXsollaBundle() override;
  bool WebShopOnBack() override;
};

// Puts the store's run objects and this object in.
void InstallStoreForRun(engine::Engine& engine);

}  // namespace store
