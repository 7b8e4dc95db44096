#pragma once
// The in-level mini store (MiniStoreScript) and its pack views
// (MiniStorePackUIView): a small overlay of real-money packs that opens where
// the player lacks coins or gems, picked for the player's payer type from the
// live-ops record (MiniStoreLiveOps.h).
//
// The road of one mini-store purchase:
//   a pack's buy tap -> the shared loading cover and the store's no-answer
//   guard -> Purchaser.BuyConsumable(sku, "mini_store") -> receipt check ->
//   the purchase routing asks PurchaseSuccess(sku) after the catalogue: the
//   view whose last tap was that product pays its rewards at once, the cover
//   goes and the mini store closes; the level goes on.
// Every other end gives the level back as well: a failure or a cancel hides
// the cover and leaves the mini store open to close; the guard's time-out
// hides the cover; closing restores the level's speed (DisableMiniStore).
//
// The overlay's objects are the scene's view's (scenes/store/MiniStoreViews):
// it hands buildView, which makes them the first time the mini store opens.

#include <functional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/ministore/MiniStoreLiveOps.h"
#include "state/global/GlobalTypes.h"

namespace store {
struct IapFailSignal;
struct PurchaserInitializedSignal;
}  // namespace store

namespace store::ministore {

class MiniStorePackUIView : public engine::Behaviour {
  TRV_COMPONENT(MiniStorePackUIView, "Corvane.MiniStore.View.MiniStorePackUIView")
 public:
  engine::Ref<engine::ui::Text> packHeaderText;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::ui::Text> buyButtonText;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::ui::Text> coinValText;
  engine::Ref<engine::GameObject> gemParent;
  engine::Ref<engine::ui::Text> gemValText;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  // The product of the last buy tap on this view; empty until then.
  std::string skuId;
  std::vector<contracts::RewardsData> rewardData;
  double coinValue = 0;
  double gemValue = 0;
  MiniStoreConfig configData;

  // Fills the view: price, header, and the coin and gem amounts of the pack's
  // rewards (an amount of 0 hides its part). The buy button is named
  // "MiniStoreBuy_" followed by the product.
  void InitUI(const MiniStoreConfig& config);
  // The store's localised price, else the config's default price.
  void SetButtonUI();
  // Completes a purchase of the product of this view's last tap; false (and
  // nothing done) for any other product.
  bool TryProcessPurchase(const std::string& sku);
  const std::string& GetSkuBasedOnPlatform() const { return configData.skuId; }
  void OnBuyButtonClicked();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPurchase();
  // The tap's reports (the pack's amounts, the three tap events and the
  // button's "IAPMinistore" click) and the paid pack's "pitch_action_taken".
  void SendTapAnalytics() const;
  void SendPurchaseAnalytics(const std::string& tappedSku) const;
  void OnPurchaserInitialized(const PurchaserInitializedSignal& signal);
};

class MiniStoreScript : public engine::Behaviour {
  TRV_COMPONENT(MiniStoreScript, "MiniStoreScript")
 public:
  static MiniStoreScript* instance();

  std::vector<engine::Ref<MiniStorePackUIView>> packsUI;
  // Shown together when the mini store opens; the first is the overlay's root.
  std::vector<engine::Ref<engine::GameObject>> childObjectsToEnable;
  engine::Ref<engine::ui::Image> parentImg;
  // The overlay's heading: what the player is short of, which every way to
  // the mini store names in Global::packType before it opens it.
  engine::Ref<engine::ui::Text> title;
  int32_t prePurchaseCount = 0;
  MiniSoreLiveOpsData liveOpsData;
  static constexpr std::string_view BOTH_ACCESS = kBothAccess;

  // Makes the overlay's objects and fills the lists above; run the first time
  // the mini store opens.
  std::function<void(MiniStoreScript&)> buildView;

  bool IsMiniStoreEnabled() const { return !liveOpsData.killSwitch; }
  // The overlay's root shows.
  bool IsMiniStoreShown() const;
  // Opens the overlay headed by what the player lacks (ShortageHeading).
  void DisplayMiniStore();
  // "Not enough coins!", "Not enough gems!" or both, by the pack the way
  // here asked for; the store's name for any other pack.
  static std::string ShortageHeading(::PackType pack);
  void DisableMiniStore(bool playSound);
  // Lets the server offer popup be prepared again (its shown-once flag).
  static void ResetOfferState();
  bool PurchaseSuccess(const std::string& sku);
  // The product is one of the record's packs with rewards to pay.
  bool SellsProduct(const std::string& sku) const;
  void ProcessComplete();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  void SetupPacks();
  void OnPurchaseFailed(const IapFailSignal& signal);
  // A level paused for the mini store is given back when it closes.
  bool PausesTheLevel() const;
  static inline engine::Ref<MiniStoreScript> instance_;
};

// Hides the shared purchase loading cover and ends the store's no-answer guard.
void EndPurchaseWait();

}  // namespace store::ministore
