/*
 * Runs the mini store overlay: opening it fills the pack views for the player's payer type, a buy
 * tap starts a real-money purchase, and the delivered product comes back through PurchaseSuccess
 * to be paid. A view ties the delivery to its tap by skuId, which the tap sets and the payment
 * clears. The loading cover and its guard live in InAppPurchaseScript, and EndPurchaseWait ends
 * both together. Opening may stop the level's time and mute its sounds; DisableMiniStore undoes
 * this and must check that the overlay is open before hiding it.
 */
#include "services/store/ministore/MiniStoreScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/LevelScreen.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonText.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/trails/RewardTrails.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace store::ministore {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The festival truck street and the streets after it run no mini store pause.
constexpr int kLastStreetWithLevelPause = 23;

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::IsAlive(text)) text->set_text(value);
}

// Rounds to the nearest whole number, halves away from zero, so 2.5 is shown as 3.
std::string Amount(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

// The first reward of that kind, 0 without one.
double FirstOfKind(const std::vector<contracts::RewardsData>& rewards, contracts::RewardDataType kind) {
  // Only the first reward of the kind is shown as the amount, while a purchase hands the whole
  // list to GiveRewards.
  for (const contracts::RewardsData& r : rewards)
    if (r.rewardType == kind) return r.rewardValue;
  return 0;
}

}  // namespace

void EndPurchaseWait() {
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->HideLoadingScreen();
    controller->set_isOperationTimerStart(false);
  }
}

// --- MiniStorePackUIView ---------------------------------------------------------------------------------------

void MiniStorePackUIView::InitUI(const MiniStoreConfig& config) {
  configData = config;
  // Comes after configData is set, because the button's price is looked up by that config's
  // product and falls back to its default price.
  SetButtonUI();
  SetText(packHeaderText, config.packHeader);
  // Both parts are hidden first because a view is filled again at each opening and could otherwise
  // keep showing an amount the new pack lacks.
  engine::SetShown(coinParent.get(), false);
  engine::SetShown(gemParent.get(), false);
  // The list resolved here is the one a later purchase pays; the reward id is not looked up again
  // at payment. An empty list makes the view refuse both the tap and the payment.
  rewardData = contracts::Get<contracts::Rewards>().GetRewardData(config.rewardId);
  coinValue = FirstOfKind(rewardData, contracts::RewardDataType::Coins);
  gemValue = FirstOfKind(rewardData, contracts::RewardDataType::Gems);
  if (coinValue != 0) {
    engine::SetShown(coinParent.get(), true);
    SetText(coinValText, Amount(coinValue));
  }
  if (gemValue != 0) {
    engine::SetShown(gemParent.get(), true);
    SetText(gemValText, Amount(gemValue));
  }
  if (engine::IsAlive(buyButton)) buyButton->gameObject()->set_name("MiniStoreBuy_" + config.skuId);
}

void MiniStorePackUIView::SetButtonUI() {
  Purchaser* purchaser = Purchaser::Instance();
  const std::string price = purchaser ? purchaser->GetLocalizedIapStringValue(configData.skuId) : std::string();
  SetText(buyButtonText, price.empty() ? configData.defaultPrice : price);
}

// OnDisable takes off exactly what is added here. SetupPacks hides and shows the views at each
// opening, and a listener left behind would make one tap run the purchase twice.
void MiniStorePackUIView::OnEnable() {
  if (engine::IsAlive(buyButton))
    buyButton->onClick.AddListener(engine::Delegate<>::Bind(this, &MiniStorePackUIView::OnBuyButtonClicked));
  Hub::Me().SubscribeSignal(this, &MiniStorePackUIView::OnPurchaserInitialized);
}

void MiniStorePackUIView::OnDisable() {
  if (engine::IsAlive(buyButton))
    buyButton->onClick.RemoveListener(engine::Delegate<>::Bind(this, &MiniStorePackUIView::OnBuyButtonClicked));
  Hub::Me().UnsubscribeSignal(this, &MiniStorePackUIView::OnPurchaserInitialized);
}

// A view filled before the store was ready may show the default price; asking again now lets the
// localised one take its place.
void MiniStorePackUIView::OnPurchaserInitialized(const PurchaserInitializedSignal& /*signal*/) { SetButtonUI(); }

// Every check that can refuse the tap comes before the cover is shown and skuId is set. A refused
// tap therefore leaves no wait running and does not change which product this view will pay for.
void MiniStorePackUIView::OnBuyButtonClicked() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  const std::string sku = configData.skuId;
  // A pack without a product cannot be bought: nothing waits for an answer
  // that will not come.
  if (engine::jsontext::Trim(sku).empty()) {
    engine::Log::Error("[Mini Store] The pack \"" + configData.packHeader + "\" names no product; nothing is bought");
    return;
  }
  // A pack whose rewards do not resolve pays nothing: it is not sold.
  if (rewardData.empty()) {
    engine::Log::Error("[Mini Store] The rewards \"" + configData.rewardId + "\" of " + sku +
                       " are unknown; nothing is bought");
    return;
  }
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) {
    engine::Log::Error("[Mini Store] No store to buy " + sku + " from");
    return;
  }
  // The cover and the store's no-answer guard: the guard's time-out ends
  // the wait whatever the store does.
  if (!controller->isOperationTimerStart) {
    controller->set_isOperationTimerStart(true);
    controller->ShowLoadingScreen();
  }
  // Has to be set before the purchase is requested, since TryProcessPurchase pays only a product
  // equal to it. The controller's tapItemSKU is read again later, for the purchase report.
  skuId = sku;
  controller->productSKU = sku;
  controller->tapItemSKU = sku;
  SendTapAnalytics();
  // The store still starting: the facade buys the pack once it has started.
  if (!controller->facade.isInitialized()) {
    if (Purchaser* purchaser = Purchaser::Instance()) {
      // Product and source are stored before initializePurchasing is called, so they are in place
      // however soon the start completes.
      purchaser->skuIdForAutoPurchaseAfterInitSuccess = sku;
      purchaser->iapSourceForAutoPurchaseAfterInitSuccess = IapPurchaseSource::MiniStore;
    }
    controller->facade.initializePurchasing();
    return;
  }
  controller->facade.buyConsumable(sku, IapPurchaseSource::MiniStore);
}

void MiniStorePackUIView::SendTapAnalytics() const {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The globals are filled before the events go out. The cast drops any fraction, so an amount of
  // 2.5 becomes "2".
  Global::sKUGCValue = std::to_string(static_cast<int64_t>(coinValue));
  Global::sKUPCValue = std::to_string(static_cast<int64_t>(gemValue));
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::iap_gp_transaction_initated);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::iap_dia_iap_tapped);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::store_iap_cta_tapped);
  Global::ui_button_click = std::string("IAPMinistore");
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_ui_button_click, 0, 0, {}, {}, {}, {});
}

void MiniStorePackUIView::SendPurchaseAnalytics(const std::string& tappedSku) const {
  // The pack's own amounts, not the wallet's: the report reads what this
  // pack paid.
  Global::gcSourced = std::to_string(static_cast<int64_t>(coinValue));
  Global::pcSourced = std::to_string(static_cast<int64_t>(gemValue));
  Global::skuOfProduct = tappedSku;
  Global::offerID = "null";
  Global::pitchResult = "Purchase Successful";
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pitch_action_taken);
}

bool MiniStorePackUIView::TryProcessPurchase(const std::string& sku) {
  // The empty check matters because an untapped view has an empty skuId, which an empty product
  // would match. Answering false lets PurchaseSuccess go on to the next view.
  if (sku.empty() || sku != skuId || rewardData.empty()) return false;
  ProcessPurchase();
  return true;
}

void MiniStorePackUIView::ProcessPurchase() {
  EndPurchaseWait();
  // The payment comes before the trail, the reports and the closing, none of which decides what
  // the player gets.
  contracts::Get<contracts::Rewards>().GiveRewards(rewardData, false, engine::Vector3{}, true, 1);
  engine::Rect from;
  if (engine::IsAlive(rectTransform)) {
    const auto corners = rectTransform->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their difference is the size: (10, 20) and (110,
    // 70) give a rectangle at (10, 20), 100 wide and 50 high. Without a live rectTransform the
    // default rectangle is used.
    from = engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  }
  // The trail is decoration: the pack is paid and the level goes on now.
  trails::PlayTrailEffect(configData.rewardId, from, {});
  PlayerExperience::IncreaseXPForSourceAndSync();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  // SetupPacks reads this type, so the next opening picks from the Payer packs instead of the
  // NonPayer ones.
  if (controller) controller->typeOfPayer = contracts::TypeOfPayer::Payer;
  SendPurchaseAnalytics(controller ? controller->tapItemSKU : skuId);
  // Cleared only after the report, which falls back to it when there is no controller. Once it is
  // empty, this view does not pay a second delivery of the product without a new tap.
  skuId.clear();
  if (MiniStoreScript* store = MiniStoreScript::instance()) store->DisableMiniStore(true);
}

// --- MiniStoreScript -------------------------------------------------------------------------------------------

MiniStoreScript* MiniStoreScript::instance() { return instance_.get(); }

void MiniStoreScript::ResetForTests() { instance_ = {}; }

void MiniStoreScript::Awake() {
  // The first instance stays in charge and a later one destroys itself before it touches any
  // shared state.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(this);
    return;
  }
  instance_ = engine::Ref<MiniStoreScript>(this);
  // This is a copy, so a record received later does not change the packs or the kill switch of a
  // mini store already awake. Without a handler the member's defaults hold: switch off and the
  // built-in packs.
  if (auto handler = MiniStoreLiveOpsDataHandler::Resolve()) liveOpsData = handler->LiveOpsData();
}

void MiniStoreScript::OnDestroy() {
  // The check keeps a duplicate that Awake turned away from clearing the reference to the instance
  // in charge.
  if (instance_.get() == this) instance_ = {};
}

void MiniStoreScript::OnEnable() {
  prePurchaseCount = Global::noOfPurchasesDone();
  Hub::Me().SubscribeSignal(this, &MiniStoreScript::OnPurchaseFailed);
}

void MiniStoreScript::OnDisable() { Hub::Me().UnsubscribeSignal(this, &MiniStoreScript::OnPurchaseFailed); }

bool MiniStoreScript::IsMiniStoreShown() const {
  // Before the first opening the list may still be empty, which counts as closed; the empty test
  // also guards the call to front().
  return !childObjectsToEnable.empty() && engine::ShownSelf(childObjectsToEnable.front().get());
}

// Asked on opening and again on closing, so modes that get no pause here do not have their time
// scale or sounds changed on closing either.
bool MiniStoreScript::PausesTheLevel() const {
  // The limit itself is included: cityID 23 can still pause, 24 cannot.
  if (Global::cityID > kLastStreetWithLevelPause) return false;
  MenuSystem* host = MenuSystem::instance();
  if (!host || host->currentStateID != StateID::InGameState) return false;
  return !Global::isSuperChefGameMode && !Global::isPelbinEventGameMode;
}

void MiniStoreScript::DisplayMiniStore() {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.TrackEvent("cms_store_screen_shown", std::nullopt, false);
  analytics.SendFacebookEvents("cms_store_screen_shown");
  // Runs first because the lines below write to the objects it makes. Once the list is filled,
  // later openings reuse them.
  if (childObjectsToEnable.empty() && buildView) buildView(*this);
  for (const auto& child : childObjectsToEnable) engine::SetShown(child.get(), true);
  if (engine::IsAlive(parentImg)) parentImg->set_enabled(true);
  // A purchase the wallet could not pay brought the player here: the
  // heading says so, where the packs alone left the tap unexplained.
  SetText(title, ShortageHeading(Global::packType));
  SetupPacks();
  // The mini store sells what the refill popup lacked the gems for; the
  // popup does not stay open behind it.
  if (engine::GameObject* refill = contracts::Get<contracts::LevelScreen>().refillPopup(); engine::ShownSelf(refill))
    engine::SetShown(refill, false);
  // The level waits under the mini store.
  if (PausesTheLevel()) {
    // A time scale of 0 stops scaled game time; DisableMiniStore sets it back to 1.
    engine::Time::set_timeScale(0);
    if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(true);
  }
}

std::string MiniStoreScript::ShortageHeading(::PackType pack) {
  std::string text;
  switch (pack) {
    case ::PackType::CoinsPack:
      text = Localization::Get("notEnoughCoins");
      break;
    case ::PackType::GemsPack:
      text = Localization::Get("notEnoughGems");
      break;
    case ::PackType::Combo:
      text = Localization::Get("notEnoughCoins") + " " + Localization::Get("notEnoughGems");
      break;
    default:
      text = Localization::Get("store");
      break;
  }
  // The Arabic fix is applied last, to the finished heading, so the two sentences of the Combo
  // case are handled as one text.
  return Localization::IsArabicSelected() ? Localization::ArabicFix(text, true) : text;
}

void MiniStoreScript::SetupPacks() {
  // All views are hidden first, so those without a pack this time stay hidden: two packs for three
  // views leave the third one out.
  for (const auto& view : packsUI) engine::SetShown(view ? view->gameObject() : nullptr, false);
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  const contracts::TypeOfPayer payer = controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer;
  // The number of views is passed as the cap, which keeps every index of the loop below within
  // packsUI.
  const std::vector<MiniStoreConfig> shown = ChoosePacks(liveOpsData.configs, payer, packsUI.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    MiniStorePackUIView* view = packsUI[i].get();
    if (!view) continue;
    // Filled while still hidden, so the view does not appear with the previous pack's contents.
    view->InitUI(shown[i]);
    view->gameObject()->SetActive(true);
  }
}

void MiniStoreScript::DisableMiniStore(bool playSound) {
  if (playSound) PlaySfx(SoundState::SFX_BUTTON_TAP);
  // Only a mini store that was open gives the level its speed back: a late
  // purchase answer closing a closed one leaves a pause menu's pause alone.
  if (IsMiniStoreShown() && PausesTheLevel()) {
    // The level stays paused under the extra-time offer or a booster purchase.
    const bool offerOpen = engine::ShownSelf(contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp()) ||
                           engine::ShownSelf(contracts::Get<contracts::Boosters>().BoostPopUp());
    if (!offerOpen) engine::Time::set_timeScale(1.0f);
    // The sounds come back even when an open offer keeps the time stopped, but only if the player
    // has sound effects switched on.
    if (Global::isSfxOn())
      if (SoundManager* sound = SoundManager::instance()) sound->MuteAllSFXFromList(false);
  }
  // Hidden only after the check above, because IsMiniStoreShown reads the first of these objects;
  // hiding them earlier would leave the level paused and muted.
  for (const auto& child : childObjectsToEnable) engine::SetShown(child.get(), false);
  if (engine::IsAlive(parentImg)) parentImg->set_enabled(false);
  ResetOfferState();
}

void MiniStoreScript::ResetOfferState() {
  // The server offer popup may be prepared again after the mini store.
  if (offers::ServerOffers* serverOffers = offers::ServerOffers::Instance())
    serverOffers->popups.OfferShownOnce = false;
}

bool MiniStoreScript::PurchaseSuccess(const std::string& sku) {
  // Stops at the first view that pays, so one delivery is paid once even if two views were tapped
  // for the same product.
  for (const auto& view : packsUI)
    if (view && view->TryProcessPurchase(sku)) return true;
  return false;
}

bool MiniStoreScript::SellsProduct(const std::string& sku) const {
  // An empty product is never sold, even if a config in the record has an empty skuId itself.
  return std::any_of(liveOpsData.configs.begin(), liveOpsData.configs.end(),
                     [&](const MiniStoreConfig& c) { return !sku.empty() && c.skuId == sku; });
}

// The signal's contents are not read, so any failed purchase ends the wait. The tapped view keeps
// its skuId and can still pay if the product is delivered after all.
void MiniStoreScript::OnPurchaseFailed(const IapFailSignal& /*signal*/) { EndPurchaseWait(); }

void MiniStoreScript::ProcessComplete() {
  DisableMiniStore(true);
  EndPurchaseWait();
}

}  // namespace store::ministore
