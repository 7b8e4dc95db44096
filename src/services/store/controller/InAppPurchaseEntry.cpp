// The entry points of the older store: each checks the connection, shows the
// purchase loading screen, starts the no-answer guard and hands the product
// to the purchase facade, or remembers the purchase while the store client
// starts (the facade replays it). The guard's give-up closes the loading
// screen with a message and forgets nothing: the store keeps an unanswered
// purchase and delivers it again, when the back end's check is asked again.

#include <exception>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/screen/StoreMenuState.h"
#include "state/global/Global.h"

namespace store {

namespace {

using contracts::AnalyticsEventName;
namespace ui = engine::ui;

// Over every screen of the menus (their popups sort below 100).
constexpr int kLoadingScreenOrder = 120;
// The routines wait this long (real time) before they buy.
constexpr double kRoutineWaitSeconds = 0.5;

contracts::Analytics& EntryAnalytics() { return contracts::Get<contracts::Analytics>(); }

void EntryPlayTap(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

bool EntryOnline() { return MenuSystem::CheckInternetConnection(); }

void ShowEntryNoInternet() {
  if (MainMenuState* menu = MainMenuState::instance()) {
    menu->ShowNoInternetPopup();
    return;
  }
  // The store shown as a dialog by a scene without the menus answers with its host's popup.
  if (screen::StoreMenuState* store = screen::StoreMenuState::instance(); store && store->noInternetDialog)
    store->noInternetDialog();
}

void ShowEntryMessage(const std::string& textKey) {
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(true, Localization::Get("oops"), Localization::Get(textKey));
}

void SendStartEvents(bool storeEvents) {
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_initated);
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_iap_tapped);
  if (storeEvents) EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::store_iap_cta_tapped);
}

ui::RectTransform* FullScreenRect(engine::GameObject* go) {
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
  return rt;
}

}  // namespace

void InAppPurchaseScript::InstallEntryForRun(engine::Engine& engine) {
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [] {
    if (InAppPurchaseScript* c = Instance()) c->UpdateEntry(engine::Time::unscaledDeltaTime());
  });
  if (InAppPurchaseScript* c = Instance()) c->PopulateCoinsGemsSKUId();
}

InAppPurchaseScript::FacadeCalls InAppPurchaseScript::RunFacade() {
  FacadeCalls calls;
  calls.isInitialized = [] {
    Purchaser* p = Purchaser::Instance();
    return p && p->IsInitialized();
  };
  calls.initializePurchasing = [] {
    if (Purchaser* p = Purchaser::Instance()) p->InitializePurchasing();
  };
  calls.buyConsumable = [](const std::string& sku, const std::string& source) {
    if (Purchaser* p = Purchaser::Instance()) p->BuyConsumable(sku, source);
  };
  calls.currencyCode = [](const std::string& sku) {
    Purchaser* p = Purchaser::Instance();
    return p ? p->GetCurrencyCode(sku) : std::string();
  };
  return calls;
}

std::optional<std::string> InAppPurchaseScript::ResolvePack(const std::string& packId) {
  for (const PackResolver& resolve : packResolvers)
    if (resolve)
      if (std::optional<std::string> sku = resolve(packId)) return sku;
  if (std::optional<PackRequested> pack = PackForProductId(packId)) {
    // A fixed id buys itself; a member name buys the id it is sold under,
    // or its name where it is sold by name.
    const PackEntry& e = PackTable()[static_cast<size_t>(*pack)];
    if (e.firstId == packId || e.secondId == packId || e.firstId.empty()) return packId;
    return std::string(e.firstId);
  }
  return std::nullopt;
}

void InAppPurchaseScript::ApplyPendingIapPurchaseSource() {
  Global::iap_purchase_source = pendingIapPurchaseSource && !pendingIapPurchaseSource->empty()
                                    ? *pendingIapPurchaseSource
                                    : std::string(IapPurchaseSource::MainStore);
  pendingIapPurchaseSource.reset();
}

engine::GameObject* InAppPurchaseScript::loadingScreen() { return purchaseLoadingScreen.get(); }

void InAppPurchaseScript::ShowLoadingScreen() {
  if (!engine::IsAlive(purchaseLoadingScreen.get())) {
    engine::ConstructionScope scope;
    engine::GameObject* root = engine::GameObject::Create("PurchaseLoadingScreen");
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->set_sortingOrder(kLoadingScreenOrder);
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    root->AddComponent<ui::GraphicRaycaster>();
    // The cover takes every touch, so nothing under it starts a second buy.
    engine::GameObject* dim = engine::GameObject::Create("Dim", root->transform());
    FullScreenRect(dim);
    dim->AddComponent<ui::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.62f});
    // The spinner and its word sit on a plate of their own, readable over
    // whatever screen is under the dim.
    engine::GameObject* plate = engine::GameObject::Create("Plate", dim->transform());
    auto* plateRect = plate->AddComponent<ui::RectTransform>();
    plateRect->set_sizeDelta({360, 220});
    plateRect->set_anchoredPosition({0, 0});
    plate->AddComponent<ui::Image>()->set_color({0.12f, 0.14f, 0.19f, 0.96f});
    engine::GameObject* spinner = engine::GameObject::Create("Spinner", plate->transform());
    auto* spinnerRect = spinner->AddComponent<ui::RectTransform>();
    spinnerRect->set_sizeDelta({110, 110});
    spinnerRect->set_anchoredPosition({0, 30});
    spinner->AddComponent<ui::Image>()->set_sprite(engine::Sprites::Get("Spinner"));
    engine::GameObject* label = engine::GameObject::Create("Text", plate->transform());
    auto* labelRect = label->AddComponent<ui::RectTransform>();
    labelRect->set_sizeDelta({340, 44});
    labelRect->set_anchoredPosition({0, -60});
    auto* text = label->AddComponent<ui::Text>();
    text->set_fontSize(30);
    text->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    text->set_alignment(ui::TextAnchor::MiddleCenter);
    text->set_text(Localization::Get("loading"));
    purchaseLoadingScreen = root;
  }
  purchaseLoadingScreen->SetActive(true);
}

void InAppPurchaseScript::HideLoadingScreen() {
  if (engine::GameObject* cover = loadingScreen()) cover->SetActive(false);
}

void InAppPurchaseScript::set_isOperationTimerStart(bool value) {
  // Every start is a new operation with its own count.
  if (value && !isOperationTimerStart) {
    tick = 0;
    unscaleTime = 0;
  }
  isOperationTimerStart = value;
  // The cover belongs to the operation: whoever ends it (the facade's answer
  // handling, a feature of its own) leaves no cover the player cannot leave.
  if (!value) HideLoadingScreen();
}

void InAppPurchaseScript::set_operationTimeOutValue(int seconds) {
  if (seconds <= 0) {
    engine::Log::Warning("Store: a purchase time-out of " + std::to_string(seconds) + " s is refused; it stays " +
                         std::to_string(operationTimeOutValue) + " s");
    return;
  }
  operationTimeOutValue = seconds;
}

void InAppPurchaseScript::PurchaseItem(const std::string& packIdRef) {
  // A copy: the replay hands in itemIndexToBuy itself, which is cleared here.
  const std::string packId = packIdRef;
  ApplyPendingIapPurchaseSource();
  StartPackEntry(packId,
                 {PendingEntryRoutine::Kind::Pack, ItemToBuy::Store_Packs, "IAP:2: Initialising on purchase! -> Gem",
                  "IAP:: Initialising on purchase! -> Gem", "IAPStore", true});
}

void InAppPurchaseScript::PurchaseCoinItem(const std::string& packIdRef) {
  // A copy: the replay hands in itemIndexToBuy itself, which is cleared here.
  const std::string packId = packIdRef;
  Global::iap_purchase_source = IapPurchaseSource::MainStore;
  pendingIapPurchaseSource.reset();
  StartPackEntry(packId, {PendingEntryRoutine::Kind::CoinPack, ItemToBuy::Coin, nullptr,
                          "IAP:: Initialising on purchase! -> Coin", "IAPstore", false});
}

// What the store pack and coin pack entry points share once their source is
// set: the tap, the connection check, the guard and cover, then the pack's
// routine with a ready store, or the purchase remembered while it starts.
void InAppPurchaseScript::StartPackEntry(const std::string& packId, const PackEntryKind& kind) {
  if (itemIndexToBuy.empty()) EntryPlayTap(SoundState::SFX_BUTTON_TAP);
  kInAppPurchaseSuccessKeys["Added"].SetFlag(false);
  if (!EntryOnline()) {
    ShowEntryNoInternet();
    return;
  }
  if (!isOperationTimerStart) {
    set_isOperationTimerStart(true);
    ShowLoadingScreen();
    if (kind.logsStartTime)
      engine::Log::Info("IAP:: PurchaseCoinItem -> operationStartTime  : " +
                        std::to_string(engine::Time::realtimeSinceStartupAsDouble()));
  }
  if (facade.isInitialized()) {
    if (kind.readyLog) engine::Log::Error(kind.readyLog);
    itemIndexToBuy.clear();
    itemToBuy = ItemToBuy::None;
    pendingEntryRoutine = PendingEntryRoutine{kind.routine, packId};
  } else {
    engine::Log::Error(kind.notReadyLog);
    itemIndexToBuy = packId;
    itemToBuy = kind.remembered;
    facade.initializePurchasing();
  }
  Global::ui_button_click = kind.buttonName;
  EntryAnalytics().SendFirebaseEvent(AnalyticsEventName::n_ui_button_click);
}

void InAppPurchaseScript::PurchaseLocationOffered() {
  UseOthersSource();
  EntryPlayTap(SoundState::SFX_BUTTON_TAP);
  pendingEntryRoutine = PendingEntryRoutine{PendingEntryRoutine::Kind::Street, ""};
}

void InAppPurchaseScript::PurchaseBrazilStreet() {
  UseOthersSource();
  EntryPlayTap(SoundState::SFX_BUTTON_TAP);
  if (!EntryOnline()) {
    ShowEntryNoInternet();
    return;
  }
  // Set only for a purchase that starts; every end of it (success, failure,
  // give-up) clears it, so a later regular street purchase buys a regular
  // street.
  Global::earlyUnlockBrazilStreet = true;
  if (!isOperationTimerStart) set_isOperationTimerStart(true);
  if (!facade.isInitialized()) {
    engine::Log::Error("IAP:: Initialising on LOC purchase! -> Coin");
    itemToBuy = ItemToBuy::Location;
    facade.initializePurchasing();
    return;
  }
  SetTypeOfPayer();
  PrepareNoCurrencyPurchase(LocationSku());
  engine::Log::Error("IAP:: BuyConsumable => LOC purchase! -> Coin");
  facade.buyConsumable(productSKU, IapPurchaseSource::Others);
}

// The entry points of purchases outside the main store: the source is
// "others" and a tile's pending source is dropped.
void InAppPurchaseScript::UseOthersSource() {
  Global::iap_purchase_source = IapPurchaseSource::Others;
  pendingIapPurchaseSource.reset();
}

// The street unlock's product for the payer type.
std::string InAppPurchaseScript::LocationSku() const {
  return std::string(typeOfPayer == contracts::TypeOfPayer::NonPayer ? SKU_LOC_Purchase_NonPayer
                                                                     : SKU_LOC_Purchase_Payer);
}

// A purchase that brings no coins or gems of its own (a street, tickets, the
// piggy bank), about to be bought with a ready store.
void InAppPurchaseScript::PrepareNoCurrencyPurchase(const std::string& sku) {
  itemIndexToBuy.clear();
  itemToBuy = ItemToBuy::None;
  productSKU = sku;
  Global::sKUGCValue = "0";
  Global::sKUPCValue = "0";
  tapItemSKU = productSKU;
}

void InAppPurchaseScript::PurchaseSuperchefTickets(const std::string& packIdRef) {
  // A copy: the replay hands in itemIndexToBuy itself, which is cleared here.
  const std::string packId = packIdRef;
  UseOthersSource();
  if (!EntryOnline()) {
    ShowEntryNoInternet();
    return;
  }
  if (!isOperationTimerStart) set_isOperationTimerStart(true);
  if (facade.isInitialized()) {
    PrepareNoCurrencyPurchase(packId);
    SendStartEvents(false);
    facade.buyConsumable(productSKU, IapPurchaseSource::Others);
  } else {
    itemIndexToBuy = packId;
    itemToBuy = ItemToBuy::Ticket;
    facade.initializePurchasing();
  }
}

void InAppPurchaseScript::PurchasePiggyBank(const std::string& skuId) {
  UseOthersSource();
  if (!EntryOnline()) {
    ShowEntryNoInternet();
    return;
  }
  if (!isOperationTimerStart) {
    set_isOperationTimerStart(true);
    ShowLoadingScreen();
  }
  if (facade.isInitialized()) {
    PrepareNoCurrencyPurchase(skuId);
    SetSwrveData();
    SendStartEvents(false);
    facade.buyConsumable(productSKU, IapPurchaseSource::Others);
  } else {
    // Remembered by kind only: the player taps again once the store is up.
    itemToBuy = ItemToBuy::PiggyBank;
    facade.initializePurchasing();
  }
}

void InAppPurchaseScript::PurchaseOfferIapOfOfferStack(const std::string& skuId) {
  UseOthersSource();
  if (!EntryOnline()) {
    ShowEntryNoInternet();
    return;
  }
  productSKU = skuId;
  tapItemSKU = skuId;
  SetSwrveData();
  SetRecordExtras(false);
  SendStartEvents(true);
  facade.buyConsumable(skuId, IapPurchaseSource::Others);
}

void InAppPurchaseScript::PurchaseOfferIapOfIapMenuUiElement(const std::string& skuId) {
  UseOthersSource();
  productSKU = skuId;
  try {
    SetOfferAmountsForReplay(skuId);
    SendStartEvents(true);
    facade.buyConsumable(skuId, IapPurchaseSource::Others);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Exception in PurchaseOfferIapOfIapMenuUiElement  : ") + e.what());
  }
}

void InAppPurchaseScript::purchaseFailedEvent(int item, const std::string& reason) {
  EntryPlayTap(SoundState::SFX_BUTTON_TAP_DISABLE);
  errorCode = std::to_string(item);
  Global::IAPFailReason = reason.empty() ? "code_" + errorCode : reason;
  set_isOperationTimerStart(false);
  Global::earlyUnlockBrazilStreet = false;
  const int state = contracts::Get<contracts::ScreenHost>().currentStateID();
  const std::string& scene = engine::Engine::Current().activeScene().name();
  if (state == static_cast<int>(StateID::CitySelectionState)) {
    Global::pitchID = "Starter Pack City Select";
  } else if (state == static_cast<int>(StateID::StoreMenuState)) {
    Global::pitchID = "Starter Pack Store";
  } else {
    for (int city = 1; city <= 15; ++city)
      if (scene == "City" + std::to_string(city)) Global::pitchID = "Starter Pack Level Select";
  }
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.IsStarterPackShown() || offers.IsPitchPopupShown()) {
    Global::pitchResult = "Purchase Failed";
    Global::offerID = "double";
    Global::skuOfProduct = "null";
    EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  }
  const bool cancelled = reason == "UserCancelled";
  EntryAnalytics().SendAnalyticsEvent(cancelled ? AnalyticsEventName::iap_dia_transaction_user_cancelled
                                                : AnalyticsEventName::iap_dia_transaction_failed);
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_failed);
  // The player stays on the screen they bought from; a payment the store
  // refused says so, a cancel the player chose needs no word.
  if (!cancelled) ShowEntryMessage("purchaseFailed");
}

void InAppPurchaseScript::UpdateEntry(float unscaledDelta) {
  ReadPackValuesFromGameData();
  // The routine's wait runs on the guard's clock (the frames' unscaled
  // time): a purchase reaches the store half a second into the guard's
  // thirty, however fast the frames run against the wall clock, so the
  // guard never gives up on a purchase the store was not yet asked for.
  if (pendingEntryRoutine) pendingEntryRoutine->waited += unscaledDelta;
  if (pendingEntryRoutine && pendingEntryRoutine->waited >= kRoutineWaitSeconds) {
    const PendingEntryRoutine routine = *pendingEntryRoutine;
    pendingEntryRoutine.reset();
    RunEntryRoutine(routine);
  }
  if (!isOperationTimerStart) return;
  unscaleTime += unscaledDelta;
  if (unscaleTime < 1.0f) return;
  unscaleTime = 0;
  ++tick;
  if (tick < operationTimeOutValue) return;
  // Given up waiting: the player gets the screen back and a word; the store
  // keeps the purchase (it was never confirmed) and delivers it again, and
  // a purchase remembered while the store starts is still replayed.
  tick = 0;
  set_isOperationTimerStart(false);
  if (Purchaser* p = Purchaser::Instance()) p->isPurchaseFlowOnGoing = false;
  Global::earlyUnlockBrazilStreet = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->ShowIAPServerIssuePopUp();
  ShowEntryMessage("purchaseStillWaiting");
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_no_response);
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
}

void InAppPurchaseScript::OnStoreCouldNotStart() {
  if (!isOperationTimerStart) return;
  engine::Log::Warning("Store: the store could not start; the purchase waiting on it ends");
  pendingEntryRoutine.reset();
  set_isOperationTimerStart(false);
  if (Purchaser* p = Purchaser::Instance()) p->isPurchaseFlowOnGoing = false;
  Global::earlyUnlockBrazilStreet = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->ShowServerIssuePopUp();
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_failed);
  EntryAnalytics().SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_process_concluded);
}

void InAppPurchaseScript::RunEntryRoutine(const PendingEntryRoutine& routine) {
  if (routine.kind == PendingEntryRoutine::Kind::Street) {
    if (!EntryOnline()) {
      ShowEntryNoInternet();
      return;
    }
    if (!isOperationTimerStart) set_isOperationTimerStart(true);
    if (!facade.isInitialized()) {
      itemToBuy = ItemToBuy::Location;
      facade.initializePurchasing();
      return;
    }
    SetTypeOfPayer();
    PrepareNoCurrencyPurchase(LocationSku());
    SetSwrveData();
    SendStartEvents(false);
    ShowLoadingScreen();
    facade.buyConsumable(productSKU, IapPurchaseSource::Others);
    return;
  }
  const bool coin = routine.kind == PendingEntryRoutine::Kind::CoinPack;
  try {
    std::optional<std::string> sku = ResolvePack(routine.packId);
    if (!sku) {
      // Buying the product of an earlier purchase instead would charge for
      // something the player did not pick: the purchase is refused.
      engine::Log::Error("Store: pack \"" + routine.packId + "\" is no product the store sells; not bought");
      set_isOperationTimerStart(false);
      ShowEntryMessage("purchaseFailed");
      return;
    }
    productSKU = *sku;
    SetSwrveData();
    SetRecordExtras(!coin);
    tapItemSKU = productSKU;
    SendStartEvents(true);
    iAPClickedWhenOfferAvailable = contracts::Get<contracts::Offers>().IsOfferAvailable();
    facade.buyConsumable(productSKU, coin ? std::string(IapPurchaseSource::MainStore) : Global::iap_purchase_source);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Store: the pack routine failed: ") + e.what());
  }
}

}  // namespace store
