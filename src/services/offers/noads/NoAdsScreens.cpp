/*
 * Puts the no-ads offer on screen and shows the outcome of a purchase. A buy tap ends in the
 * manager's InitiatePurchase; the result returns as OnPurchaseCallbackSignal, which the base view
 * filters for failures before a popup or slot matches the product id, plays the bonus bundle's
 * flight and opens the success popup. Popups come from one shared registry that builds them on
 * demand and keeps the open ones in show order for the back key, while slots never join that list.
 * Views listen only between OnEnable and OnDisable, so one that was hidden catches up by
 * repainting when enabled. The slot and icon handlers ask the offer again on each SetHUDIconState.
 */
#include "services/offers/noads/NoAdsScreens.h"

#include <algorithm>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Offers.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "services/offers/noads/NoAdsManager.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/trails/RewardTrails.h"

namespace offers::noads {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

NoAdsManager* OfferManager() { return NoAdsManager::Instance(); }

// Binding members are std::functions that may be empty, and calling an empty one throws, so each
// is tested before its call here and in the handlers below.
void PlaySfx() {
  if (NoAdsManager* m = OfferManager(); m && m->binding().playButtonPressSfx) m->binding().playButtonPressSfx();
}

// The bundle's flight from a buy button: decoration only, the bundle was
// paid before the screens heard of the purchase.
void FlyBundleFrom(const engine::ui::Button* button) {
  NoAdsManager* m = OfferManager();
  // Without a manager or a live button there is no place to fly from; the flight is skipped and
  // the caller still goes on to the success popup.
  if (!m || !engine::IsAlive(button)) return;
  store::trails::PlayTrailEffect(m->liveOpsData().bonusOfferData.rewardId, store::slots::SlotScreenRect(*button),
                                 nullptr);
}

// A text that is not alive is left alone, so the SetUI methods can pass their fields without
// checking them.
void SetText(engine::ui::Text* text, const std::string& value) {
  if (engine::IsAlive(text)) text->set_text(value);
}

// The one reference behind NoAdsUIManager::Instance(), created on first use and set and cleared by
// the registry's Awake and OnDestroy.
engine::Ref<NoAdsUIManager>& Current() {
  static engine::Ref<NoAdsUIManager> current;
  return current;
}

}  // namespace

// --- NoAdsUIView ------------------------------------------------------------------------------------------------

void NoAdsUIView::OnEnable() {
  // The flag keeps a repeated enable from subscribing twice, which would handle one purchase
  // twice.
  if (!subscribed_) {
    Hub::Me().SubscribeSignal(this, &NoAdsUIView::OnPurchaseCallbackSignalistener);
    Hub::Me().SubscribeSignal(this, &NoAdsUIView::OnStoreStarted);
    subscribed_ = true;
  }
  // Runs on each enable, so a view shown again picks up a record, price or bundle that changed
  // while it was not listening.
  SetUI();
}

void NoAdsUIView::OnDisable() {
  if (subscribed_) {
    Hub::Me().UnsubscribeSignal(this, &NoAdsUIView::OnPurchaseCallbackSignalistener);
    Hub::Me().UnsubscribeSignal(this, &NoAdsUIView::OnStoreStarted);
    subscribed_ = false;
  }
}

void NoAdsUIView::ShowPopup(std::function<void()> onDone) {
  onClosePopUp_ = std::move(onDone);
  gameObject()->SetActive(true);
}

// The view leaves the shown list and is hidden before the close action runs, so that action may
// open this same popup again. The exchange empties onClosePopUp_ first: the action runs once, and
// a new one stored during the call is not wiped.
void NoAdsUIView::DisablePopup() {
  if (NoAdsUIManager* manager = NoAdsUIManager::Instance()) manager->RemovePopupFromShown(this);
  gameObject()->SetActive(false);
  if (std::function<void()> done = std::exchange(onClosePopUp_, nullptr)) done();
}

bool NoAdsUIView::OnBack() {
  PlaySfx();
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  // A popup opened over this one takes the key first.
  if (popups::IsUnderAnotherPopup(gameObject())) return false;
  DisablePopup();
  return true;
}

// An amount of 0 hides the group and leaves its text untouched; 250 shows the group with "X 250".
void NoAdsUIView::SetRewardUI(engine::GameObject* group, engine::ui::Text* text, int amount) {
  engine::SetShown(group, amount != 0);
  if (amount != 0) SetText(text, "X " + std::to_string(amount));
}

void NoAdsUIView::ShowSuccessPopup() {
  if (NoAdsUIManager* manager = NoAdsUIManager::Instance()) manager->ShowPopup(NoAdsPopup::SuccessfulPopup, nullptr);
}

void NoAdsUIView::OnPurchaseCallbackSignalistener(const OnPurchaseCallbackSignal& signal) {
  // An error text counts as a failure even with isPurchaseSuccess set. Failures are only logged
  // and leave the view as it is, so overrides of OnPurchaseCallback see successes alone.
  if (!signal.errorMessage.empty() || !signal.isPurchaseSuccess) {
    engine::Log::Error("[No Ads] IAP Failed. Reason - " + signal.errorMessage);
    return;
  }
  OnPurchaseCallback(signal);
}

// Prices painted before the store started may be the offer's default texts; painting again lets
// PriceFor replace them with the store's own.
void NoAdsUIView::OnStoreStarted(const store::PurchaserInitializedSignal& /*signal*/) { SetUI(); }

// --- The main popup -------------------------------------------------------------------------------------------

void NoAdsMainPopupUIView::OnPrimaryOfferBuyButtonClicked() {
  PlaySfx();
  if (NoAdsManager* m = OfferManager()) m->InitiatePurchase(m->liveOpsData().primaryOfferData.skuId);
}

void NoAdsMainPopupUIView::OnBonusOfferBuyButtonClicked() {
  PlaySfx();
  if (NoAdsManager* m = OfferManager()) m->InitiatePurchase(m->liveOpsData().bonusOfferData.skuId);
}

void NoAdsMainPopupUIView::SetUI() {
  NoAdsManager* m = OfferManager();
  if (!m) return;
  const LiveOpsData& data = m->liveOpsData();
  SetText(primaryOfferPriceText.get(), m->PriceFor(data.primaryOfferData.skuId, data.primaryOfferData.defaultValue));
  SetText(bonusOfferPriceText.get(), m->PriceFor(data.bonusOfferData.skuId, data.bonusOfferData.defaultValue));
  const auto [coins, gems] = m->GetRewardValues();
  SetRewardUI(coinParentObj.get(), rewardCoinValue.get(), coins);
  SetRewardUI(gemParentObj.get(), rewardGemValue.get(), gems);
}

void NoAdsMainPopupUIView::OnPurchaseCallback(const OnPurchaseCallbackSignal& signal) {
  NoAdsManager* m = OfferManager();
  if (!m) return;
  const LiveOpsData& data = m->liveOpsData();
  // The signal reaches each enabled view for whichever product was granted; ids that are neither
  // of this popup's two are ignored.
  if (signal.skuId != data.primaryOfferData.skuId && signal.skuId != data.bonusOfferData.skuId) return;
  // The flight reads the button's screen rectangle, so it starts before the popup is hidden.
  if (signal.skuId == data.bonusOfferData.skuId) FlyBundleFrom(bonusOfferBuyButton.get());
  // Closed at once: nothing here waits for the flight.
  DisablePopup();
  // Opened after the close, so the main popup's close action has already run and the success popup
  // is the last entry on the shown list. If an enabled store slot asks for it too, the registry
  // ignores the second request.
  ShowSuccessPopup();
}

// --- A store slot ---------------------------------------------------------------------------------------------

const std::string& NoAdsSlotUIView::SkuId() const {
  // The method returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  NoAdsManager* m = OfferManager();
  if (!m) return none;
  return isBonus ? m->liveOpsData().bonusOfferData.skuId : m->liveOpsData().primaryOfferData.skuId;
}

void NoAdsSlotUIView::OnBuyButtonClicked() {
  PlaySfx();
  NoAdsManager* m = OfferManager();
  if (!m) return;
  // The tap is tracked only when the connection check says online. InitiatePurchase is called
  // either way, since it is what refuses an offline tap and shows the no-internet popup.
  if (m->binding().hasInternetConnection && m->binding().hasInternetConnection() && m->binding().trackAnalytics)
    m->binding().trackAnalytics("store_screen");
  m->InitiatePurchase(SkuId());
}

void NoAdsSlotUIView::SetUI() {
  NoAdsManager* m = OfferManager();
  if (!m) return;
  const LiveOpsData& data = m->liveOpsData();
  SetText(priceText.get(), isBonus ? m->PriceFor(data.bonusOfferData.skuId, data.bonusOfferData.defaultValue)
                                   : m->PriceFor(data.primaryOfferData.skuId, data.primaryOfferData.defaultValue));
  // The button object's name is derived from the product id and set again on each repaint, so it
  // follows a record that brings another id. An empty id leaves the name alone.
  if (buyButton && !SkuId().empty()) buyButton->gameObject()->set_name(store::slots::BuyButtonName(SkuId()));
  if (!isBonus) return;
  const auto [coins, gems] = m->GetRewardValues();
  SetRewardUI(coinParentObj.get(), rewardCoinValue.get(), coins);
  SetRewardUI(gemParentObj.get(), rewardGemValue.get(), gems);
}

void NoAdsSlotUIView::OnPurchaseCallback(const OnPurchaseCallbackSignal& signal) {
  // SkuId() is empty without a manager or a configured product, so an empty signal id is refused
  // first; otherwise the two empty strings would match.
  if (signal.skuId.empty() || signal.skuId != SkuId()) return;
  if (isBonus) FlyBundleFrom(buyButton.get());
  ShowSuccessPopup();
}

// --- NoAdsUIManager -------------------------------------------------------------------------------------------

NoAdsUIManager* NoAdsUIManager::Instance() { return Current().get(); }

void NoAdsUIManager::Awake() { Current() = engine::Ref<NoAdsUIManager>(this); }

// Clears the reference only while it still points here: if another registry woke before this one
// was destroyed, that one stays current.
void NoAdsUIManager::OnDestroy() {
  if (Current().get() == this) Current() = nullptr;
}

// Builds a kind only when no live view of it is held, so a destroyed popup is built again and
// replaces its entry. A failed build stores nothing, and the next request tries again.
void NoAdsUIManager::LoadPopup(NoAdsPopup kind) {
  if (HasPopupLoaded(kind)) return;
  NoAdsUIView* view = buildPopup ? buildPopup(kind) : nullptr;
  if (!view) {
    engine::Log::Error("[No Ads] No popup of kind " + std::to_string(static_cast<int>(kind)) + " in this scene");
    return;
  }
  // Loading must not show the popup, and ShowPopup takes an active view as already open and would
  // return early.
  view->gameObject()->SetActive(false);
  dictEventPopups_[kind] = engine::Ref<NoAdsUIView>(view);
}

bool NoAdsUIManager::HasPopupLoaded(NoAdsPopup kind) const {
  auto it = dictEventPopups_.find(kind);
  return it != dictEventPopups_.end() && engine::IsAlive(it->second);
}

// When the kind has no view or its popup is already open, the call does nothing and its onDone is
// neither kept nor run. Otherwise the view goes to the end of the list, which makes it the first
// to get the back key.
void NoAdsUIManager::ShowPopup(NoAdsPopup kind, std::function<void()> onDone) {
  LoadPopup(kind);
  NoAdsUIView* view = GetPopUp(kind);
  if (!view || view->gameObject()->activeSelf()) return;
  view->ShowPopup(std::move(onDone));
  shownPopups_.emplace_back(view);
}

// Only looks up; null for a kind that was not loaded.
NoAdsUIView* NoAdsUIManager::GetPopUp(NoAdsPopup kind) const {
  auto it = dictEventPopups_.find(kind);
  return it == dictEventPopups_.end() ? nullptr : it->second.get();
}

void NoAdsUIManager::RemovePopupFromShown(NoAdsUIView* view) {
  // Drops entries whose view is gone along with the one asked for.
  std::erase_if(shownPopups_, [view](const engine::Ref<NoAdsUIView>& r) { return !r || r.get() == view; });
}

void NoAdsUIManager::PreLoadAutoPopups() {
  for (NoAdsPopup kind : autoPopups) {
    LoadPopup(kind);
    // One reference serves the whole list, so with several kinds in autoPopups the last one that
    // has a view wins.
    if (NoAdsUIView* view = GetPopUp(kind)) noAdsAutoPopupObj_ = engine::Ref<NoAdsUIView>(view);
  }
}

bool NoAdsUIManager::IsAnyPopupActive() const { return !shownPopups_.empty(); }

// Dead entries are trimmed from the end so the key reaches the latest popup that still exists.
// Only that one is asked: if it refuses, the key is reported as unhandled and popups below it stay
// open.
bool NoAdsUIManager::OnBack() {
  while (!shownPopups_.empty() && !shownPopups_.back()) shownPopups_.pop_back();
  return !shownPopups_.empty() && shownPopups_.back()->OnBack();
}

engine::GameObject* NoAdsUIManager::noAdsAutoPopupObj() const {
  return noAdsAutoPopupObj_ ? noAdsAutoPopupObj_->gameObject() : nullptr;
}

// --- The store's slots ----------------------------------------------------------------------------------------

void NoAdsSlotPackHandler::OnEnable() { Hub::Me().SubscribeSignal(this, &NoAdsSlotPackHandler::OnHudIconState); }

void NoAdsSlotPackHandler::OnDisable() {
  Hub::Me().UnsubscribeSignal(this, &NoAdsSlotPackHandler::OnHudIconState);
  DisableAllSlots();
}

void NoAdsSlotPackHandler::OnHudIconState(const contracts::SetHUDIconState& /*signal*/) { CheckAndDisableSLots(); }

// Only ever hides. Slots come back through InitPacks, so an offer that becomes available again
// shows nothing until the store is filled.
void NoAdsSlotPackHandler::CheckAndDisableSLots() {
  NoAdsManager* m = OfferManager();
  if (!m || !m->CanShowNoAds()) DisableAllSlots();
}

void NoAdsSlotPackHandler::DisableAllSlots() {
  if (primaryOfferObj_) primaryOfferObj_->gameObject()->SetActive(false);
  if (bonusOfferObj_) bonusOfferObj_->gameObject()->SetActive(false);
  engine::SetShown(iapStoreContainer.get(), false);
}

// The slot is a reference to the member, so the first call builds and stores it and later calls
// reuse it. If the build gives nothing, the container's visibility is left as it was.
void NoAdsSlotPackHandler::ShowSlot(bool bonus) {
  engine::Ref<NoAdsSlotUIView>& slot = bonus ? bonusOfferObj_ : primaryOfferObj_;
  if (!slot) {
    NoAdsSlotUIView* made = buildSlot ? buildSlot(bonus, iapStoreContainer.get()) : nullptr;
    if (!made) return;
    // Set before the slot is activated, because SetUI and SkuId choose the product by it.
    made->isBonus = bonus;
    slot = engine::Ref<NoAdsSlotUIView>(made);
  }
  engine::Transform* t = slot->transform();
  if (engine::Transform* parent = t->parent()) {
    // Places the slot last but one among its siblings: with 5 children the index is 3. A lone
    // child would give -1, which is raised to 0.
    const int at = parent->childCount() - 2;
    t->SetSiblingIndex(at < 0 ? 0 : at);
  }
  slot->gameObject()->SetActive(true);
  engine::SetShown(iapStoreContainer.get(), true);
}

// The offer check covers both slots, then each product's own store switch decides. A product
// switched off is skipped, not hidden, so a slot shown earlier stays as it is.
void NoAdsSlotPackHandler::InitPacks() {
  NoAdsManager* m = OfferManager();
  if (!m || !m->CanShowNoAds()) return;
  if (m->liveOpsData().primaryOfferData.isEnabledInStore) ShowSlot(false);
  if (m->liveOpsData().bonusOfferData.isEnabledInStore) ShowSlot(true);
}

// --- The HUD icon ---------------------------------------------------------------------------------------------

void NoAdsIconHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &NoAdsIconHandler::OnStateChanged));
  Hub::Me().SubscribeSignal(this, &NoAdsIconHandler::OnHudIconState);
  // A state change from before this subscription was not heard, so the current state is read once
  // here; without a menu system state_ keeps its last value.
  if (MenuSystem* host = MenuSystem::instance()) state_ = host->CurrentStateID();
  Refresh();
}

void NoAdsIconHandler::OnDisable() {
  // Binds the same object and method as OnEnable so that the removal names the same delegate.
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &NoAdsIconHandler::OnStateChanged));
  Hub::Me().UnsubscribeSignal(this, &NoAdsIconHandler::OnHudIconState);
}

void NoAdsIconHandler::OnStateChanged(StateID id) {
  state_ = id;
  Refresh();
}

void NoAdsIconHandler::OnHudIconState(const contracts::SetHUDIconState& /*signal*/) { Refresh(); }

void NoAdsIconHandler::Refresh() {
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), state_) != allowedStates.end();
  NoAdsManager* m = OfferManager();
  // The manager is asked only when the current screen is an allowed one.
  const bool show = allowed && m && m->CanShowNoAds();
  // The icon is built the first time it has to show, and the tap listener is added in that same
  // step, so later refreshes do not add it again.
  if (show && !noAdsIconObj_ && buildIcon) {
    if (engine::ui::Button* icon = buildIcon()) {
      icon->onClick.AddPersistentListener(this, &NoAdsIconHandler::OnNoAdsButtonClicked);
      noAdsIconObj_ = engine::Ref<engine::GameObject>(icon->gameObject());
    }
  }
  engine::SetShown(noAdsIconObj_.get(), show);
}

void NoAdsIconHandler::OnNoAdsButtonClicked() {
  PlaySfx();
  NoAdsManager* m = OfferManager();
  if (m && m->binding().trackAnalytics) m->binding().trackAnalytics("world_map_screen");
  // The first tap may build the popup; a tap while it is open changes nothing.
  if (NoAdsUIManager* manager = NoAdsUIManager::Instance()) manager->ShowPopup(NoAdsPopup::MainPopup, nullptr);
}

}  // namespace offers::noads
