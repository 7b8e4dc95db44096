/*
 * Fills the store's pack tiles from catalogue records and turns a tap on one into a purchase. Each
 * slot type keeps its own copy of the record given to InitSkuId; without one its price and buy
 * methods write and buy nothing. Prices start as the catalogue's default and are written again
 * when the purchaser's signals arrive, read through the shared slotPrices(). Listen ties a slot to
 * its button, those signals and the catalogue's update event while it is enabled, and Buy hands
 * the SKU to InAppPurchaseScript. The special slot also follows DealTimer's events.
 */
#include "services/store/slots/PackSlots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/ScreenRect.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "ui/views/CustomUtility.h"

namespace store::slots {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// This and the next three helpers accept a reference that holds nothing and then do nothing, so a
// slot layout may leave out a label, badge or picture.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
  for (const auto& go : list) Show(go, on);
}
void ShowLabel(const engine::Ref<engine::ui::Text>& label, bool on) {
  if (engine::ui::Text* t = label.get()) t->gameObject()->SetActive(on);
}
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

// An unknown id gives a warning and an empty list, which the callers treat as nothing to write.
std::vector<contracts::RewardsData> RewardsOf(const std::string& rewardId) {
  std::vector<contracts::RewardsData> rewards = contracts::Get<contracts::Rewards>().GetRewardData(rewardId);
  if (rewards.empty()) engine::Log::Warning("No reward found for ID: " + rewardId);
  return rewards;
}

// Gems (1) ahead of coins (0): highest type first, equal types in list order.
void SortByTypeHighestFirst(std::vector<contracts::RewardsData>& rewards) {
  // The sort is stable because labels are matched to rewards by position: two rewards of one type
  // must not change places between calls.
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
    return static_cast<int>(a.rewardType) > static_cast<int>(b.rewardType);
  });
}

void WriteRewards(const std::vector<contracts::RewardsData>& rewards,
                  const std::vector<engine::Ref<engine::ui::Text>>& labels) {
  // Pairs rewards and labels by position and stops at the shorter list. With two rewards and three
  // labels, the third label keeps the text it had.
  for (size_t i = 0; i < rewards.size() && i < labels.size(); ++i)
    Write(labels[i], std::to_string(rewards[i].rewardValue));
}

contracts::TypeOfPayer PayerType() {
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  // Without a running store controller the player counts as a non-payer, so the packs are still
  // filtered.
  return c ? c->typeOfPayer : contracts::TypeOfPayer::NonPayer;
}

// The store's price text for the SKU once the facade has started; empty
// before that or when the store does not know the product.
std::string StoreText(const std::string& sku) {
  SlotPrices& p = slotPrices();
  // The three price functions can be replaced through slotPrices(), so an unset one is treated
  // like a store that has not started. Callers read the empty result as "keep the default figure".
  if (sku.empty() || !p.isInitialized || !p.isInitialized() || !p.text) return "";
  return p.text(sku);
}

// The price label: "$" and the default price, replaced by the store's own
// text once it knows the product.
void WritePrice(const engine::Ref<engine::ui::Text>& label, float defaultPrice, const std::string& sku) {
  Write(label, DefaultPriceText(defaultPrice));
  // The default is written first and only a non-empty store text replaces it, so the label holds a
  // price whatever state the store is in.
  const std::string text = StoreText(sku);
  if (!text.empty()) Write(label, text);
}

enum class StrikeKind { ShowsDefaultFigure, WaitsForStorePrice };

// The struck-out price for percent; the single and combo slots show the
// default-price figure until the store's price is known, the special slot
// shows nothing until then.
void WriteStrike(const engine::Ref<engine::ui::Text>& label, int percent, float defaultPrice, const std::string& sku,
                 StrikeKind kind, bool logs) {
  if (!label.get()) return;
  try {
    // Visibility is set before anything else, so a slot filled a second time does not keep the
    // struck price of its former pack on show when the new percent is 0.
    ShowLabel(label, kind == StrikeKind::ShowsDefaultFigure && percent > 0);
    // The default figure is written even for WaitsForStorePrice; there it stays hidden, because
    // only the store's price turns that label on.
    if (percent >= 1 && defaultPrice > 0.0f) Write(label, "$" + StruckDefaultPrice(defaultPrice, percent));
    // No percent means no struck price, so the store is not asked and the label stays hidden.
    if (percent == 0) return;
    SlotPrices& p = slotPrices();
    if (sku.empty() || !p.isInitialized || !p.isInitialized()) return;
    if (StoreText(sku).empty()) {
      if (logs) engine::Log::Error("Error: SetStrikeOutprice-> PC is null");
      return;
    }
    // The raised amount is calculated from the store's numeric value, then set into the store's
    // own text, so currency sign and decimal mark match the price label beside it.
    Write(label, InStoresCurrency(StoreText(sku), StruckStorePrice(p.value ? p.value(sku) : 0.0, percent)));
    // For the special slot this is the first moment the label becomes visible; for the other kinds
    // it is already on.
    ShowLabel(label, true);
  } catch (const std::exception& e) {
    // A standard exception ends here, so the caller goes on to write the normal price even when
    // the struck one could not be made.
    if (logs) engine::Log::Error(std::string("Error: SetStrikeOutprice-> Message: ") + e.what());
  }
}

// Whether the pack is for the player's payer type: the catalogue's own rule,
// so a "Both" pack is everyone's here as in the lists the store fills from.
bool SuitsPlayer(const std::string& accessibleTo) {
  return catalogue::IapBundleData::OfferedTo(accessibleTo, PayerType());
}

// The shared last step of the slots' BuyPack methods. It starts a purchase and grants nothing
// itself. The flag asInformation picks the log level for the empty-SKU and attempt lines; a
// missing controller is logged as an error either way.
void Buy(const std::string& sku, const std::string& source, bool asInformation) {
  auto log = [asInformation](const std::string& text) {
    if (asInformation)
      engine::Log::Info(text);
    else
      engine::Log::Error(text);
  };
  if (sku.empty()) {
    log("SKU ID is null, but trying to purchase");
    return;
  }
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  if (!c) {
    engine::Log::Error("The store is not running: " + sku + " is not bought");
    return;
  }
  log("Try to purchase skuID: " + sku);
  // The source is stored on the controller before PurchaseItem runs, since the call itself carries
  // only the SKU.
  c->pendingIapPurchaseSource = source;
  c->PurchaseItem(sku);
}

void NameBuyButton(const engine::Ref<engine::ui::Button>& button, const std::string& sku) {
  if (engine::ui::Button* b = button.get()) b->gameObject()->set_name(BuyButtonName(sku));
}

// One function both adds and removes, so the two lists of subscriptions stay in step: whatever is
// added here needs its counterpart in the other branch. The delegates are built afresh on each
// call from the same slot and methods, so OnEnable and OnDisable must pass the same onBuy. A
// missing button skips only the click; the signals are still joined and left.
template <class Slot>
void Listen(Slot* slot, engine::Ref<engine::ui::Button>& button, void (Slot::*onBuy)(), bool add) {
  auto& hub = Hub::Me();
  auto buy = engine::Delegate<>::Bind(slot, onBuy);
  auto prices = engine::Delegate<>::Bind(slot, &Slot::SetLocalizedPrices);
  auto update = engine::Delegate<>::Bind(slot, &Slot::UpdateUI);
  // The store's prices come at its start, and for products it fetches later
  // (the limited-time deal's, when its record came after the start) once
  // those are in: a slot shown meanwhile takes them then, where the deal's
  // struck price never showed until the popup was opened again.
  if (add) {
    if (engine::ui::Button* b = button.get()) b->onClick.AddListener(buy);
    hub.SubscribeSignal<PurchaserInitializedSignal>(prices);
    hub.SubscribeSignal<IapInitializedSignal>(prices);
    catalogue::IAPCallBackManager::updateUI.Add(update);
  } else {
    if (engine::ui::Button* b = button.get()) b->onClick.RemoveListener(buy);
    hub.UnsubscribeSignal<PurchaserInitializedSignal>(prices);
    hub.UnsubscribeSignal<IapInitializedSignal>(prices);
    catalogue::IAPCallBackManager::updateUI.Remove(update);
  }
}

}  // namespace

// Each function looks up the purchaser when it is called, not when this object is made, so the
// prices can be set up before a purchaser exists. Until then they answer false, an empty text and
// -1.
SlotPrices PurchaserPrices() {
  return {[] {
            Purchaser* p = Purchaser::Instance();
            return p && p->IsInitialized();
          },
          [](const std::string& sku) {
            Purchaser* p = Purchaser::Instance();
            return p ? p->GetLocalizedIapStringValue(sku) : std::string();
          },
          [](const std::string& sku) {
            Purchaser* p = Purchaser::Instance();
            return p ? p->GetLocalizedIapValue(sku) : -1.0;
          }};
}

// Returns a reference to the one object that all slots read, so assigning to it changes the price
// source for every slot at its next price write.
SlotPrices& slotPrices() {
  static SlotPrices prices = PurchaserPrices();
  return prices;
}

std::string DefaultPriceText(float defaultPrice) {
  return "$" + CustomUtility::ConvertToTwoDecimalPlaces(defaultPrice);
}

std::string StruckDefaultPrice(float defaultPrice, int percent) {
  // The percent is a mark-up on the selling price, not a discount taken from it: a default price
  // of 10 with 50 percent gives 10 + 10 x 50 / 100 = 15 as the struck figure.
  const float struck = defaultPrice + defaultPrice * static_cast<float>(percent) / 100.0f;
  return CustomUtility::ConvertToTwoDecimalPlaces(struck);
}

// Replaces the number inside the store's price text and keeps what stands before and after it.
// With "4,99 €" and the figure "7.48", the number runs from "4" to the last "9", the mark found is
// the comma, and the result is "7,48 €". The figure must use a point as its decimal mark and carry
// no other points, since each one is replaced.
std::string InStoresCurrency(const std::string& storeText, const std::string& figure) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const size_t first = std::find_if(storeText.begin(), storeText.end(), digit) - storeText.begin();
  // A store text with no digit has no place for the number, so the bare figure is returned without
  // a currency.
  if (first == storeText.size()) return figure;
  // The price's figure runs over digits and the separators between them.
  size_t last = first;
  for (size_t i = first; i < storeText.size(); ++i) {
    // Only digits move the end forward. A separator lets the scan go on but is not counted, so the
    // space before a trailing currency sign stays in the text after the number.
    if (digit(storeText[i]))
      last = i;
    else if (storeText[i] != '.' && storeText[i] != ',' && storeText[i] != ' ')
      break;
  }
  // Its decimal mark: the separator before its last one or two digits.
  char mark = '.';
  for (size_t i = last; i > first && last - i < 3; --i)
    if (storeText[i - 1] == '.' || storeText[i - 1] == ',') {
      mark = storeText[i - 1];
      break;
    }
  std::string written = figure;
  std::replace(written.begin(), written.end(), '.', mark);
  return storeText.substr(0, first) + written + storeText.substr(last + 1);
}

std::string StruckStorePrice(double value, int percent) {
  // The same mark-up as StruckDefaultPrice, taken from the store's value: 20 with 25 percent gives
  // 500, then 20 + 5 = 25.
  const float raised = static_cast<float>(value * percent);
  return CustomUtility::ConvertToTwoDecimalPlaces(value + static_cast<double>(raised / 100.0f));
}

std::string TimeFormatThreeDigit(double seconds) {
  // Whole seconds, as the timers count them.
  const double whole = seconds > 0 ? std::floor(seconds) : 0;
  return Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(engine::TimeSpan::FromSeconds(whole));
}

std::string BuyButtonName(const std::string& sku) { return std::string(kTemplateBuyButtonName) + "_" + sku; }

// --- IAPSlotData ---

std::optional<int> IAPSlotData::IconIndex(std::string_view iconType) {
  constexpr std::string_view kPrefix = "IconType_";
  // The length must be the prefix plus one character, so "IconType_10" is refused instead of being
  // read as 1.
  if (iconType.size() != kPrefix.size() + 1 || iconType.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const char digit = iconType.back();
  if (digit < '1' || digit > '9') return std::nullopt;
  // Names count from 1 and the pictures from 0: "IconType_3" gives 2. "IconType_0" was refused
  // above, so the result lies between 0 and 8.
  return digit - '1';
}

void IAPSlotData::InitSkuId(const catalogue::BundleData& pack, const std::string& purchaseSource) {
  iapPurchaseSource = purchaseSource;
  // The record must be stored before the price calls below, which return at once without one and
  // read the SKU, percent and default price from it.
  bundleData_ = pack;
  NameBuyButton(buyBtn, pack.GetSkuID());
  SetLocalizedPrices();
  SetRewardValues(pack.rewardId);
  SetPackIcon(pack.iconType);
  SetMostPopularTag(pack.showPopularTag);
  SetExtraPercent(pack.extraPercent);
  // The seasonal hook runs last, on a slot that is already filled, so what it writes is not
  // overwritten by the steps above. It is optional.
  if (seasonalLabel()) seasonalLabel()(*this);
}

// One hook serves all slots of this type. The reference lets other code set or clear it.
std::function<void(IAPSlotData&)>& IAPSlotData::seasonalLabel() {
  static std::function<void(IAPSlotData&)> label;
  return label;
}

// Runs from InitSkuId and again on both purchaser signals. A signal can reach an enabled slot that
// has no pack yet, hence the first test.
void IAPSlotData::SetLocalizedPrices() {
  if (!bundleData_) return;
  SetStrikeOutprice(bundleData_->strikeOutValue);
  WritePrice(priceTxt, bundleData_->defaultPrice, bundleData_->GetSkuID());
}

void IAPSlotData::SetPrices(const std::string& text) { Write(priceTxt, text); }

void IAPSlotData::SetStrikeOutprice(int percent) {
  if (!bundleData_) return;
  WriteStrike(strikeOutPriceTxt, percent, bundleData_->defaultPrice, bundleData_->GetSkuID(),
              StrikeKind::ShowsDefaultFigure, true);
}

void IAPSlotData::SetRewardValues(const std::string& rewardId) { WriteRewards(RewardsOf(rewardId), rewardTxt); }

void IAPSlotData::SetPackIcon(const std::string& iconType) {
  const std::optional<int> index = IconIndex(iconType);
  if (!index || bundleIcons.empty()) {
    if (!index) engine::Log::Warning("The pack picture \"" + iconType + "\" is no icon type: the pictures stay");
    return;
  }
  // An index past the end shows the last picture: with four pictures, "IconType_9" gives 8 and is
  // cut to 3. The loop then sets every picture, so exactly one position is on.
  const size_t shown = std::min(static_cast<size_t>(*index), bundleIcons.size() - 1);
  for (size_t i = 0; i < bundleIcons.size(); ++i) Show(bundleIcons[i], i == shown);
}

void IAPSlotData::SetMostPopularTag(bool show) { Show(popularTagObj, show); }

void IAPSlotData::SetExtraPercent(int percent) {
  // At 0 or below the badge is hidden and its text left alone, since nobody sees it.
  Show(extraPercentObj, percent > 0);
  if (percent > 0) Write(extraPercentTxt, engine::Format(catalogue::IAPConstants::IAPExtrapercentTxt, percent));
}

void IAPSlotData::UpdateUI() {
  if (!bundleData_) {
    engine::Log::Info("bundle data is null");
    return;
  }
  // This only ever hides the slot. A pack that suits the player again is not switched back on
  // here.
  if (!SuitsPlayer(bundleData_->accessibleTo)) gameObject()->SetActive(false);
}

void IAPSlotData::BuyPack() {
  if (!bundleData_) {
    engine::Log::Info("SKU ID is null, but trying to purchase");
    return;
  }
  Buy(bundleData_->GetSkuID(), iapPurchaseSource, true);
}

void IAPSlotData::OnEnable() { Listen(this, buyBtn, &IAPSlotData::BuyPack, true); }
void IAPSlotData::OnDisable() { Listen(this, buyBtn, &IAPSlotData::BuyPack, false); }

// --- IAPComboSlotData ---

void IAPComboSlotData::InitSkuId(const catalogue::ComboBundleData& pack, const std::string& purchaseSource) {
  iapPurchaseSource = purchaseSource;
  bundleData_ = pack;
  NameBuyButton(buyBtn, pack.GetSkuID());
  // As in the single slot, the record is stored first: the price, original-amount and badge steps
  // all read it.
  SetLocalizedPrices();
  SetRewardValues(pack.rewardId);
  SetOriginalRewardValues(pack.rewardId);
  SetPackValue();
  SetMostPopularTag(pack.showPopularTag);
}

void IAPComboSlotData::SetLocalizedPrices() {
  if (!bundleData_) return;
  SetStrikeOutprice(bundleData_->strikeOutValue);
  WritePrice(priceTxt, bundleData_->defaultPrice, bundleData_->GetSkuID());
}

void IAPComboSlotData::SetPrices(const std::string& text) { Write(priceTxt, text); }

void IAPComboSlotData::SetStrikeOutprice(int percent) {
  if (!bundleData_) return;
  WriteStrike(strikeOutPriceTxt, percent, bundleData_->defaultPrice, bundleData_->GetSkuID(),
              StrikeKind::ShowsDefaultFigure, false);
}

void IAPComboSlotData::SetRewardValues(const std::string& rewardId) {
  std::vector<contracts::RewardsData> rewards = RewardsOf(rewardId);
  // Sorted so that the gems amount lands in the first label and the coins amount in the second,
  // whatever order the reward lists them in.
  SortByTypeHighestFirst(rewards);
  WriteRewards(rewards, rewardTxt);
}

void IAPComboSlotData::SetOriginalRewardValues(const std::string& rewardId) {
  std::vector<contracts::RewardsData> rewards = RewardsOf(rewardId);
  if (originalRewardTxt.empty() || !bundleData_) return;
  // The same order as SetRewardValues, so each original amount stands beside the reward it belongs
  // to.
  SortByTypeHighestFirst(rewards);
  for (size_t i = 0; i < rewards.size() && i < rewardTxt.size() && i < originalRewardTxt.size(); ++i) {
    const bool coins = rewards[i].rewardType == contracts::RewardDataType::Coins;
    const int multiplier = coins ? bundleData_->coinsMultiplierValue : bundleData_->gemsMultiplierValue;
    // The amount before the bonus is the paid amount divided by its multiplier, in whole numbers:
    // 600 gems at 3 give 200, and 500 at 3 give 166. A multiplier of 0 writes 0 and avoids
    // dividing by zero.
    Write(originalRewardTxt[i], std::to_string(multiplier == 0 ? 0 : rewards[i].rewardValue / multiplier));
  }
}

void IAPComboSlotData::SetPackValue() {
  if (!bundleData_) return;
  auto badges = [this](const std::vector<engine::Ref<engine::GameObject>>& pair, size_t original, int multiplier) {
    // A layout without exactly two badges for this currency is left as it is, its original-amount
    // label included.
    if (pair.size() != 2) return;
    // Both badges go off and the original amount comes on before the choice, because an earlier
    // pack may have left them in another state.
    ShowAll(pair, false);
    const engine::Ref<engine::ui::Text>* before =
        original < originalRewardTxt.size() ? &originalRewardTxt[original] : nullptr;
    if (before) ShowLabel(*before, true);
    // The first badge stands for a multiplier of 2 and the second for 3. With any other value
    // there is no bonus to show, so the original amount is hidden too.
    if (multiplier == 2) {
      Show(pair[0], true);
    } else if (multiplier == 3) {
      Show(pair[1], true);
    } else if (before) {
      ShowLabel(*before, false);
    }
  };
  // Positions 0 and 1 are the gems and coins labels, following the gems-first order of
  // SetOriginalRewardValues for a pack that pays both.
  badges(packGemsValue, 0, bundleData_->gemsMultiplierValue);
  badges(packCoinsValue, 1, bundleData_->coinsMultiplierValue);
}

void IAPComboSlotData::SetMostPopularTag(bool show) { Show(popularTagObj, show); }

void IAPComboSlotData::EnablePriceText(bool show) { ShowLabel(priceTxt, show); }

void IAPComboSlotData::UpdateUI() {
  if (!bundleData_) {
    engine::Log::Error("bundle data is null");
    return;
  }
  if (!SuitsPlayer(bundleData_->accessibleTo)) gameObject()->SetActive(false);
}

void IAPComboSlotData::BuyPack() {
  if (!bundleData_) {
    engine::Log::Error("SKU ID is null, but trying to purchase");
    return;
  }
  Buy(bundleData_->GetSkuID(), iapPurchaseSource, false);
}

void IAPComboSlotData::OnEnable() { Listen(this, buyBtn, &IAPComboSlotData::OnBuyClick, true); }
void IAPComboSlotData::OnDisable() { Listen(this, buyBtn, &IAPComboSlotData::OnBuyClick, false); }

// --- IAPSpecialComboSlotData ---

void IAPSpecialComboSlotData::InitSkuId(const catalogue::SpecialBundleData& pack, const std::string& purchaseSource) {
  iapPurchaseSource = purchaseSource;
  // Stored before the price and badge steps, which do nothing without it.
  offerData_ = pack;
  NameBuyButton(buyBtn, pack.GetSkuID());
  SetLocalizedPrices();
  SetRewardValues(pack.rewardId);
  SetUIBasedOnRewardType(pack.rewardId);
  SetPackValue();
}

void IAPSpecialComboSlotData::SetLocalizedPrices() {
  if (!offerData_) return;
  SetStrikeOutprice(offerData_->strikeOutValue);
  WritePrice(priceTxt, offerData_->defaultPrice, offerData_->GetSkuID());
}

void IAPSpecialComboSlotData::SetPrices(const std::string& text) { Write(priceTxt, text); }

void IAPSpecialComboSlotData::SetStrikeOutprice(int percent) {
  if (!offerData_) return;
  WriteStrike(strikeOutPriceTxt, percent, offerData_->defaultPrice, offerData_->GetSkuID(),
              StrikeKind::WaitsForStorePrice, true);
}

void IAPSpecialComboSlotData::SetRewardValues(const std::string& rewardId) {
  // Not sorted: the labels follow the reward's own order, and SetUIBasedOnRewardType goes by its
  // first entry.
  WriteRewards(RewardsOf(rewardId), rewardTxt);
}

void IAPSpecialComboSlotData::SetUIBasedOnRewardType(const std::string& rewardId) {
  // Both groups are hidden first, so a slot reused for another deal does not show the former
  // currency, and an unknown reward shows neither.
  DisableAllUIObj();
  const std::vector<contracts::RewardsData> rewards = RewardsOf(rewardId);
  if (rewards.empty()) return;
  // Only the first reward decides which group appears, even when the deal pays more than one.
  if (rewards.front().rewardType == contracts::RewardDataType::Gems) ToggleGemsObj(true);
  if (rewards.front().rewardType == contracts::RewardDataType::Coins) ToggleCoinObj(true);
}

void IAPSpecialComboSlotData::SetPackValue() {
  if (packValue.empty() || !offerData_) return;
  ShowAll(packValue, false);
  const int index = offerData_->offerIndex;
  // An offerIndex outside the list falls back to the first badge: with three badges, 5 and -1 both
  // show badge 0.
  Show(packValue[index >= 0 && static_cast<size_t>(index) < packValue.size() ? index : 0], true);
}

void IAPSpecialComboSlotData::ToggleCoinObj(bool show) { ShowAll(coinObj, show); }
void IAPSpecialComboSlotData::ToggleGemsObj(bool show) { ShowAll(gemsObj, show); }
void IAPSpecialComboSlotData::DisableAllUIObj() {
  ToggleCoinObj(false);
  ToggleGemsObj(false);
}

void IAPSpecialComboSlotData::DisplayTimer(double remainingSeconds) {
  Write(timerTxt, TimeFormatThreeDigit(remainingSeconds));
}

// Only hides SlotObj; the record stays, and filling the slot again does not turn the object back
// on.
void IAPSpecialComboSlotData::OnOfferEnds() { Show(SlotObj, false); }

void IAPSpecialComboSlotData::EnablePriceText(bool show) { ShowLabel(priceTxt, show); }

void IAPSpecialComboSlotData::UpdateUI() {
  if (!offerData_) {
    engine::Log::Error("bundle data is null");
    return;
  }
  if (!SuitsPlayer(offerData_->accessibleTo)) gameObject()->SetActive(false);
}

void IAPSpecialComboSlotData::BuyPack() {
  if (!offerData_) {
    engine::Log::Error("SKU ID is null, but trying to purchase");
    return;
  }
  Buy(offerData_->GetSkuID(), iapPurchaseSource, false);
}

void IAPSpecialComboSlotData::Init() { Listen(this, buyBtn, &IAPSpecialComboSlotData::OnBuyClick, true); }
void IAPSpecialComboSlotData::DeInit() { Listen(this, buyBtn, &IAPSpecialComboSlotData::OnBuyClick, false); }

void IAPSpecialComboSlotData::OnEnable() {
  Init();
  // The time left is written at once, so the label need not wait for the next timer event. Without
  // a time source, or when it has no answer, the label keeps its text.
  if (const auto& remaining = DealTimer::timeRemaining())
    if (const std::optional<double> left = remaining()) DisplayTimer(*left);
  DealTimer::offerTimerDifference().Add(engine::Delegate<double>::Bind(this, &IAPSpecialComboSlotData::DisplayTimer));
  DealTimer::offerTimerEnded().Add(engine::Delegate<>::Bind(this, &IAPSpecialComboSlotData::OnOfferEnds));
}

void IAPSpecialComboSlotData::OnDisable() {
  DeInit();
  // Each event joined in OnEnable is left here with the same slot and method; a new subscription
  // there needs its removal here.
  DealTimer::offerTimerDifference().Remove(
      engine::Delegate<double>::Bind(this, &IAPSpecialComboSlotData::DisplayTimer));
  DealTimer::offerTimerEnded().Remove(engine::Delegate<>::Bind(this, &IAPSpecialComboSlotData::OnOfferEnds));
}

// --- The deal's clock ---

engine::Event<double>& DealTimer::offerTimerDifference() {
  static engine::Event<double> event;
  return event;
}
engine::Event<>& DealTimer::offerTimerEnded() {
  static engine::Event<> event;
  return event;
}
std::function<std::optional<double>()>& DealTimer::timeRemaining() {
  static std::function<std::optional<double>()> remaining;
  return remaining;
}

engine::Rect SlotScreenRect(const engine::Behaviour& slot) {
  // A slot for which no screen rectangle can be given yields a default Rect, so callers get a
  // value in either case.
  return engine::ui::ScreenRectOf(slot.gameObject()).value_or(engine::Rect{});
}

}  // namespace store::slots
