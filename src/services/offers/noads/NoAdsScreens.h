#pragma once
// The no-ads offer's screens: the registry that loads and shows its popups
// (NoAdsUIManager), the popups (the main popup selling both products and the
// success popup), the store's two slots (NoAdsSlotPackHandler), and the HUD
// icon (NoAdsIconHandler). Each screen reads the offer through the manager
// and only shows what happened: a buy tap starts the store's purchase, the
// manager grants it, and the screens then show the outcome.
//
// The object trees are the scenes' (scenes/ads), made when first shown: the
// registry's buildPopup, the slot handler's buildSlot and the icon handler's
// buildIcon make them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/offers/noads/NoAdsRecords.h"

namespace store {
struct PurchaserInitializedSignal;
}
namespace contracts {
struct SetHUDIconState;
}

namespace offers::noads {

class NoAdsManager;

// The base of every no-ads popup and slot (never made on its own).
class NoAdsUIView : public engine::Behaviour {
 public:
  // The close button, when the view has one, is wired to OnCloseTapped by
  // the scene that builds it.
  engine::Ref<engine::ui::Button> closeBtn;

  void OnEnable() override;
  void OnDisable() override;
  // Keeps onDone for the close and shows the popup.
  void ShowPopup(std::function<void()> onDone);
  // Hides it, takes it off the shown list and runs the close action once.
  void DisablePopup();
  // The back key or the close button: false while hidden or while the back
  // key is blocked, else the popup closes.
  bool OnBack();
  void OnCloseTapped() { OnBack(); }

 protected:
  virtual void SetUI() {}
  virtual void OnPurchaseCallback(const OnPurchaseCallbackSignal& /*signal*/) {}
  // "X {0}" into each reward group, hidden for a kind the bundle lacks.
  static void SetRewardUI(engine::GameObject* group, engine::ui::Text* text, int amount);
  void ShowSuccessPopup();

 private:
  void OnPurchaseCallbackSignalistener(const OnPurchaseCallbackSignal& signal);
  void OnStoreStarted(const store::PurchaserInitializedSignal& signal);
  std::function<void()> onClosePopUp_;
  bool subscribed_ = false;
};

// The main popup: the primary and the bonus product with their prices and
// the bonus bundle's coins and gems.
class NoAdsMainPopupUIView : public NoAdsUIView {
  TRV_COMPONENT(NoAdsMainPopupUIView, "Corvane.NoAds.View.NoAdsMainPopupUIView")
 public:
  engine::Ref<engine::ui::Button> primaryOfferBuyButton;
  engine::Ref<engine::ui::Text> primaryOfferPriceText;
  engine::Ref<engine::ui::Button> bonusOfferBuyButton;
  engine::Ref<engine::ui::Text> bonusOfferPriceText;
  engine::Ref<engine::GameObject> coinParentObj;
  engine::Ref<engine::ui::Text> rewardCoinValue;
  engine::Ref<engine::GameObject> gemParentObj;
  engine::Ref<engine::ui::Text> rewardGemValue;

  void OnPrimaryOfferBuyButtonClicked();
  void OnBonusOfferBuyButtonClicked();

 protected:
  void SetUI() override;
  void OnPurchaseCallback(const OnPurchaseCallbackSignal& signal) override;
};

// The success popup, closed by its button or the back key.
class NoAdsSuccessfulPopupUIView : public NoAdsUIView {
  TRV_COMPONENT(NoAdsSuccessfulPopupUIView, "Corvane.NoAds.View.NoAdsSuccessfulPopupUIView")
};

// One store slot (PrimaryOfferIAPUIView or BonusOfferIAPUIView).
class NoAdsSlotUIView : public NoAdsUIView {
  TRV_COMPONENT(NoAdsSlotUIView, "Corvane.NoAds.View.NoAdsSlotUIView")
 public:
  bool isBonus = false;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::GameObject> coinParentObj;
  engine::Ref<engine::ui::Text> rewardCoinValue;
  engine::Ref<engine::GameObject> gemParentObj;
  engine::Ref<engine::ui::Text> rewardGemValue;

  void OnBuyButtonClicked();
  const std::string& SkuId() const;

 protected:
  void SetUI() override;
  void OnPurchaseCallback(const OnPurchaseCallbackSignal& signal) override;
};

// The registry of the scene's no-ads popups: each kind made once, on first
// need, and reused; the back key serves the last one shown.
class NoAdsUIManager : public engine::Behaviour {
  TRV_COMPONENT(NoAdsUIManager, "NoAdsUIManager")
 public:
  static NoAdsUIManager* Instance();

  // Makes a kind's popup (hidden) and returns its view; null for a kind the
  // scene has no popup for.
  std::function<NoAdsUIView*(NoAdsPopup kind)> buildPopup;
  std::vector<NoAdsPopup> autoPopups = {NoAdsPopup::MainPopup};

  void LoadPopup(NoAdsPopup kind);
  bool HasPopupLoaded(NoAdsPopup kind) const;
  void ShowPopup(NoAdsPopup kind, std::function<void()> onDone);
  NoAdsUIView* GetPopUp(NoAdsPopup kind) const;
  void RemovePopupFromShown(NoAdsUIView* view);
  void PreLoadAutoPopups();
  bool IsAnyPopupActive() const;
  bool OnBack();
  engine::GameObject* noAdsAutoPopupObj() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<NoAdsPopup, engine::Ref<NoAdsUIView>> dictEventPopups_;
  std::vector<engine::Ref<NoAdsUIView>> shownPopups_;
  engine::Ref<NoAdsUIView> noAdsAutoPopupObj_;
};

// The store's two slots, made in the container the first time they show.
class NoAdsSlotPackHandler : public engine::Behaviour {
  TRV_COMPONENT(NoAdsSlotPackHandler, "NoAdsSlotPackHandler")
 public:
  engine::Ref<engine::GameObject> iapStoreContainer;
  // Makes a slot (hidden) in the container.
  std::function<NoAdsSlotUIView*(bool bonus, engine::GameObject* container)> buildSlot;

  // The main store's fill: the slots the offer may show, each when its
  // product is enabled in the store.
  void InitPacks();
  void DisableAllSlots();
  void CheckAndDisableSLots();
  NoAdsSlotUIView* Slot(bool bonus) const { return bonus ? bonusOfferObj_.get() : primaryOfferObj_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHudIconState(const contracts::SetHUDIconState& signal);
  void ShowSlot(bool bonus);
  engine::Ref<NoAdsSlotUIView> primaryOfferObj_;
  engine::Ref<NoAdsSlotUIView> bonusOfferObj_;
};

// The HUD icon: shown on the allowed screens while the offer may show,
// checked again on every screen change and whenever the no-ads state may
// have changed; never asked per frame. A tap opens the main popup.
class NoAdsIconHandler : public engine::Behaviour {
  TRV_COMPONENT(NoAdsIconHandler, "NoAdsIconHandler")
 public:
  std::vector<StateID> allowedStates = {StateID::MainMenuState, StateID::CitySelectionState,
                                        StateID::LevelSelectionState};
  // Makes the icon's button (hidden) on the HUD.
  std::function<engine::ui::Button*()> buildIcon;
  engine::GameObject* noAdsIconObj() const { return noAdsIconObj_.get(); }

  void OnStateChanged(StateID id);
  void OnNoAdsButtonClicked();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHudIconState(const contracts::SetHUDIconState& signal);
  void Refresh();
  StateID state_ = StateID::NullStateID;
  engine::Ref<engine::GameObject> noAdsIconObj_;
};

}  // namespace offers::noads
