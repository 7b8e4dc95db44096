/*
 * Carries a real-money street purchase from the button press to the unlock, and keeps the price
 * button in step with the record, the player's level and the street's lock. The purchaser holds
 * the product id and street while an answer is awaited; success and failure signals count only
 * when they name that id, and a match clears it. The UI manager copies the record when the unlock
 * popup shows and passes a press on with the street in Global::cityID.
 */
#include "services/store/street/StreetPurchase.h"

#include <algorithm>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace store::street {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Returns a copy, so a caller's record stays the same when remote data replaces the handler's.
// Without a handler the default record applies, whose killSwitch hides the button.
IAPStreetData CurrentData() {
  auto handler = IAPStreetDataHandler::Resolve();
  return handler ? handler->Data() : IAPStreetData{};
}

void EndWait() {
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->HideLoadingScreen();
    controller->set_isOperationTimerStart(false);
  }
}

// The range check comes before the index, so -1 or a street past the end of the list counts as
// locked.
bool StreetUnlocked(int street) {
  return street >= 0 && static_cast<size_t>(street) < Global::citiesUnlocked.size() &&
         Global::citiesUnlocked[static_cast<size_t>(street)];
}

}  // namespace

// --- IAPStreetPurchaser ----------------------------------------------------------------------------------------

IAPStreetPurchaser& IAPStreetPurchaser::Instance() {
  static IAPStreetPurchaser purchaser;
  return purchaser;
}

void IAPStreetPurchaser::ResetForTests() {
  IAPStreetPurchaser& p = Instance();
  p.UnregisterListeners();
  p.skuId.clear();
  p.cityID = -1;
  p.unlockStreet = {};
}

void IAPStreetPurchaser::RegisterListeners() {
  // InstallForRun and each accepted button press both come here; the flag keeps a second call from
  // subscribing twice, which would deliver an answer twice.
  if (listening_) return;
  listening_ = true;
  Hub::Me().SubscribeSignal(this, &IAPStreetPurchaser::OnSuccess);
  Hub::Me().SubscribeSignal(this, &IAPStreetPurchaser::OnFail);
}

void IAPStreetPurchaser::UnregisterListeners() {
  if (!listening_) return;
  listening_ = false;
  Hub::Me().UnsubscribeSignal(this, &IAPStreetPurchaser::OnSuccess);
  Hub::Me().UnsubscribeSignal(this, &IAPStreetPurchaser::OnFail);
}

// The blank check matters between purchases: skuId is empty then, and an empty `sku` would
// otherwise match it.
bool IAPStreetPurchaser::PaysFor(const std::string& sku) const { return HasValue(skuId) && sku == skuId; }

void IAPStreetPurchaser::OnIAPButtonPressed(int street) {
  const IAPStreetData data = CurrentData();
  const std::string sku = ChooseSkuId(data, street);
  engine::Log::Info("[IAPStreetPurhcase] SkuId -  " + sku);
  // This check stands before any change to skuId or cityID, so a press made offline leaves a
  // purchase already under way untouched.
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  // No product to buy: the player is told at once, and no cover waits for
  // an answer that cannot come.
  if (!HasValue(sku) || !controller) {
    engine::Log::Error("[IAPStreetPurhcase] Street " + std::to_string(street) + " has no product to buy");
    if (controller) controller->purchaseFailedEvent(0, "ProductUnavailable");
    EndWait();
    return;
  }
  // Both fields are set before the store is asked to buy, because OnSuccess and OnFail drop an
  // answer that arrives while skuId is empty.
  skuId = sku;
  cityID = street;
  RegisterListeners();
  // The cover and the store's no-answer guard, whose time-out ends the wait.
  if (!controller->isOperationTimerStart) controller->set_isOperationTimerStart(true);
  controller->ShowLoadingScreen();
  if (controller->facade.isInitialized()) {
    controller->facade.buyConsumable(skuId, IapPurchaseSource::Others);
    return;
  }
  // The store still starting: the facade buys the street once it has started.
  if (Purchaser* purchaser = Purchaser::Instance()) {
    purchaser->skuIdForAutoPurchaseAfterInitSuccess = skuId;
    purchaser->iapSourceForAutoPurchaseAfterInitSuccess = IapPurchaseSource::Others;
  }
  // Starting the store comes after the pending product is stored, so the id is in place however
  // soon the start finishes.
  controller->facade.initializePurchasing();
}

void IAPStreetPurchaser::OnSuccess(const contracts::IapSuccessfulSignal& signal) {
  // Signals for other products reach this listener too, and only the awaited one may unlock a
  // street.
  if (!HasValue(skuId) || signal.SkuId != skuId) return;
  Global::IAPStreetPurchase = skuId;
  // Cleared before the unlock, so a repeated signal for the same product stops at the check above.
  // The global copy has to be taken first.
  skuId.clear();
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::restaurant_unlock_bought);
  const int street = cityID;
  // A callback that is set replaces the city map's unlock; the two do not both run.
  if (unlockStreet)
    unlockStreet(street);
  else
    CitySelectionState::UnlockPurchasedStreet(street);
  // Runs after the unlock because it decides by reading Global::citiesUnlocked.
  if (IAPStreetUIManager* manager = IAPStreetUIManager::instance()) manager->HideIfUnlocked();
  EndWait();
}

// cityID keeps its old value here; it is read only after a signal has matched skuId, and the next
// purchase sets both.
void IAPStreetPurchaser::OnFail(const IapFailSignal& signal) {
  if (!HasValue(skuId) || signal.SkuId != skuId) return;
  skuId.clear();
  EndWait();
}

// --- IAPStreetUIManager ----------------------------------------------------------------------------------------

namespace {
engine::Ref<IAPStreetUIManager>& Current() {
  static engine::Ref<IAPStreetUIManager> current;
  return current;
}
}  // namespace

IAPStreetUIManager* IAPStreetUIManager::instance() { return Current().get(); }

void IAPStreetUIManager::Follow(engine::GameObject* unlockPopup) {
  // The last manager to call Follow becomes the shared instance, even when it is given no popup.
  Current() = engine::Ref<IAPStreetUIManager>(this);
  if (!unlockPopup) return;
  auto* relay = unlockPopup->AddComponent<ShownRelay>();
  // The callback holds a Ref and looks the manager up on each call, so a popup that outlives its
  // manager does nothing.
  relay->onShown = [self = engine::Ref<IAPStreetUIManager>(this)](bool shown) {
    IAPStreetUIManager* manager = self.get();
    if (!manager) return;
    if (shown)
      manager->OnUnlockPopupShown();
    else
      manager->OnUnlockPopupHidden();
  };
  // A popup already open had no callback in place when it was enabled, so its first showing is
  // handled by hand.
  if (unlockPopup->activeInHierarchy()) OnUnlockPopupShown();
}

// A street bought (or unlocked with coins) is offered no more.
void IAPStreetUIManager::HideIfUnlocked() {
  // Tests the street now chosen on the map, not the one bought. If the player has moved on to
  // another locked street, that street's button stays.
  if (engine::ShownSelf(popupRoot.get()) && StreetUnlocked(Global::cityID)) engine::SetShown(popupRoot.get(), false);
}

void IAPStreetUIManager::OnDestroy() {
  // Clears the shared instance only while it is still this one; a newer manager that has called
  // Follow stays in place.
  if (Current().get() == this) Current() = nullptr;
}

void ShownRelay::OnEnable() {
  if (onShown) onShown(true);
}

void ShownRelay::OnDisable() {
  if (onShown) onShown(false);
}

void IAPStreetUIManager::OnDisable() {
  // The popup's hiding and this component's disabling both unsubscribe. The flag lets whichever
  // comes second pass without effect.
  if (subscribed_) Hub::Me().UnsubscribeSignal(this, &IAPStreetUIManager::OnPurchaserInitialized);
  subscribed_ = false;
}

// The store may finish starting while the popup is open; the label then changes from the dollar
// price to the localised one if there is one.
void IAPStreetUIManager::OnPurchaserInitialized(const PurchaserInitializedSignal& /*signal*/) { SetPriceInUI(); }

void IAPStreetUIManager::OnUnlockPopupShown() {
  // The city map's "required level" line is for a street the player's level
  // has not reached; past it the line is hidden (the price and the coin
  // unlock stand in its place), and shown again for a street still above.
  if (CitySelectionState* map = CitySelectionState::instance())
    if (engine::ui::Text* info = map->cityUnlockInfoObjects.unlockInfoText.get()) {
      // A negative cityID would turn into a huge index as size_t, so it is raised to 0: -1 reads
      // street 0's level. A street past the table gets level 0.
      const auto street = static_cast<size_t>(std::max(Global::cityID, 0));
      const int level =
          street < Global::unlockCityExperienceLevel.size() ? Global::unlockCityExperienceLevel[street] : 0;
      info->gameObject()->SetActive(PlayerExperience::PL() < level);
    }
  // Price and visibility both use this copy until the popup next shows.
  iapStreetData = CurrentData();
  engine::Log::Info(std::string("Iap Street Purchase UI") + (iapStreetData.killSwitch ? "True" : "False"));
  const bool visible = ShowsPriceButton(iapStreetData, PlayerExperience::PL(), StreetUnlocked(Global::cityID));
  // The popup's objects are made the first time a street offers itself.
  if (visible && !popupRoot && buildView) buildView(*this);
  if (!subscribed_) {
    Hub::Me().SubscribeSignal(this, &IAPStreetUIManager::OnPurchaserInitialized);
    subscribed_ = true;
  }
  if (popupRoot) {
    SetPriceInUI();
    engine::Log::Info("Purchaser Intialized" + (totalBalance ? totalBalance->text() : std::string()));
  }
  EnableDisableButtonUI(visible);
  engine::SetShown(popupRoot.get(), visible);
}

void IAPStreetUIManager::OnUnlockPopupHidden() {
  engine::SetShown(popupRoot.get(), false);
  if (subscribed_) Hub::Me().UnsubscribeSignal(this, &IAPStreetUIManager::OnPurchaserInitialized);
  subscribed_ = false;
}

void IAPStreetUIManager::SetPriceInUI() {
  if (totalBalance) totalBalance->set_text(GetUsdOrLocalizedPrice());
}

void IAPStreetUIManager::EnableDisableButtonUI(bool isActive) {
  engine::SetShown(totalBalance ? totalBalance->gameObject() : nullptr, isActive);
  engine::SetShown(orText ? orText->gameObject() : nullptr, isActive);
  engine::SetShown(streetIAPParent.get(), isActive);
}

std::string IAPStreetUIManager::GetUsdOrLocalizedPrice() {
  Purchaser* purchaser = Purchaser::Instance();
  // The callback also stores the shared product's price in localizedPrice; a street's own
  // different product leaves that field alone. Without a Purchaser the text is empty, so a
  // usdStreetPrice of "4.99" gives "$4.99" for a street with no entry.
  return UsdOrLocalizedPrice(iapStreetData, Global::cityID, [&](const std::string& sku) {
    std::string price = purchaser ? purchaser->GetLocalizedIapStringValue(sku) : std::string();
    if (sku == iapStreetData.purchaseSkuId) localizedPrice = price;
    return price;
  });
}

void IAPStreetUIManager::OnIAPButtonPressed() { IAPStreetPurchaser::Instance().OnIAPButtonPressed(Global::cityID); }

void IAPStreetUIManager::OnClose() { engine::SetShown(popupRoot.get(), false); }

// --- The store's questions -------------------------------------------------------------------------------------

std::vector<std::string> ProductIds() {
  const IAPStreetData data = CurrentData();
  std::vector<std::string> ids;
  auto add = [&ids](const std::string& id) {
    // Skips blanks and repeats and keeps first-seen order: shared "a", promotional "" and street
    // ids "a", "b" give {"a", "b"}.
    if (HasValue(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  add(data.purchaseSkuId);
  add(data.promotionalSkuId);
  for (const IAPStreet& entry : data.IAPStreetPurchase) add(entry.citySkuId);
  return ids;
}

bool PaysFor(const std::string& sku) { return IAPStreetPurchaser::Instance().PaysFor(sku); }

void InstallForRun(engine::Engine& /*engine*/) {
  IAPStreetDataHandler::Register();
  IAPStreetPurchaser::Instance().RegisterListeners();
}

}  // namespace store::street
