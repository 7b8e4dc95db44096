/*
 * Fills an offer tile, starts its purchase and keeps track of the current host of the offer icon
 * and popups. Apply writes a TileFill into whichever parts the tile has, and IAPPurchasing later
 * reads the bonus amounts back from those texts for the purchase record. If the store is not
 * ready, the SKU and amounts are held in skuToBuy and its two companions until
 * RecordRememberedPurchase hands them on. OfferPopupHost builds its icon and popups on demand
 * through callbacks.
 */
#include "services/store/offers/OfferStack.h"

#include <charconv>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/ServerOffers.h"
#include "state/global/Global.h"

namespace store::offers {

namespace {

engine::Ref<OfferPopupHost>& HostRef() {
  // Built on first use, so it does not depend on the order of static initialisation.
  static engine::Ref<OfferPopupHost> host;
  return host;
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

// An amount the tile pays shows; one it does not pay (no text) hides, with
// the currency's picture it carries.
void WriteAmount(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (!text) return;
  text->set_text(value);
  text->gameObject()->SetActive(!value.empty());
}

void ShowBadges(const std::vector<engine::Ref<engine::GameObject>>& badges, bool two, bool three) {
  if (badges.size() > 0) Show(badges[0], two);
  if (badges.size() > 1) Show(badges[1], three);
}

// A bonus text's amount: the text when it holds a whole number, else "0".
std::string AmountText(const engine::Ref<engine::ui::Text>& text) {
  // Digits with separators, such as "1,000", do not pass as a whole number and give "0"; "500"
  // comes back unchanged.
  if (!text) return "0";
  const std::string& value = text->text();
  long long parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  return !value.empty() && error == std::errc() && end == value.data() + value.size() ? value : "0";
}

long long Amount(const std::string& text) {
  long long parsed = 0;
  std::from_chars(text.data(), text.data() + text.size(), parsed);
  return parsed;
}

void Record(const std::string& sku, const std::string& coins, const std::string& gems) {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  // Without a controller the two Global values stay as they were as well.
  if (!controller) return;
  controller->productSKU = sku;
  controller->tapItemSKU = sku;
  controller->coinsForSwrve = Amount(coins);
  controller->gemsForSwrve = Amount(gems);
  controller->SetSwrveData();
  controller->SetRecordExtras(false);
  Global::sKUGCValue = coins;
  Global::sKUPCValue = gems;
}

}  // namespace

void OfferStack::RecordPurchase() const {
  Record(sku, AmountText(coinBonusAmountText), AmountText(gemBonusAmountText));
}

void OfferStack::RecordRememberedPurchase() {
  if (skuToBuy.empty()) return;
  Record(skuToBuy, coinBonusAmount.empty() ? "0" : coinBonusAmount, gemBonusAmount.empty() ? "0" : gemBonusAmount);
  // Emptying skuToBuy makes a second call return at once, so one remembered purchase is not
  // recorded twice.
  ForgetRememberedPurchase();
}

void OfferStack::ForgetRememberedPurchase() {
  skuToBuy.clear();
  coinBonusAmount.clear();
  gemBonusAmount.clear();
}

void OfferStack::RefreshBonusLabel() {
  engine::ui::Text* label = bonusText.get();
  if (!label) return;
  label->gameObject()->SetActive(bonusPercent != 0);
  if (bonusPercent == 0) return;
  const std::string percent = std::to_string(bonusPercent);
  const std::string off = Localization::Get("off2");
  // With bonusPercent 30 the label reads "30% " and then the word; in Arabic the word comes first,
  // then "% 30".
  label->set_text(Global::oldLanguageSelected() == "Arabic" ? off + "% " + percent : percent + "% " + off);
}

// The label depends on the language, so it is built anew each time the tile is enabled.
void OfferStack::OnEnable() { RefreshBonusLabel(); }

void OfferStack::Apply(const TileFill& f) {
  ShowBadges(coinMultiplierObjects, f.coin2x, f.coin3x);
  ShowBadges(gemMultiplierObjects, f.gem2x, f.gem3x);
  Show(multiplierObj, f.multiplierShown);
  bonusPercent = f.bonusPercent;
  Show(percentOff50, f.percent50);
  Show(percentOff75, f.percent75);
  Show(oldPriceObj, f.oldPriceShown);
  Write(oldPrice, f.oldPrice);
  Show(timer, f.timerShown);
  Show(limit, f.limitShown);
  Write(offerLimitMaximum, f.limitMaximum);
  Write(offerLimit, f.remaining);
  WriteAmount(coinAmountText, f.coinAmount);
  WriteAmount(gemAmountText, f.gemAmount);
  // A bonus of 0 still shows as "0"; only an absent one gives empty text and hides. Plain digits
  // matter here, because AmountText has to read them back when the purchase is recorded.
  WriteAmount(coinBonusAmountText, f.coinBonus ? std::to_string(*f.coinBonus) : std::string());
  WriteAmount(gemBonusAmountText, f.gemBonus ? std::to_string(*f.gemBonus) : std::string());
  Write(buyPrice, f.buyPrice);
  RefreshBonusLabel();
}

void OfferStack::IAPPurchasing() {
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  if (boughtFromScreen) {
    if (ServerOffers* offers = ServerOffers::Instance()) offers->PurchaseOffer(sku);
    return;
  }
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  const bool storeReady = controller && controller->facade.isInitialized && controller->facade.isInitialized();
  // With the store ready the purchase is recorded now and an earlier remembered one is dropped, so
  // it cannot be recorded later over this one. Otherwise this purchase is remembered instead, and
  // the buying steps below still go ahead.
  if (storeReady) {
    RecordPurchase();
    ForgetRememberedPurchase();
  } else {
    skuToBuy = sku;
    coinBonusAmount = AmountText(coinBonusAmountText);
    gemBonusAmount = AmountText(gemBonusAmountText);
  }
  // A saleRoute that returns true has taken the purchase over; going on to BuyTile would handle
  // the same tap twice.
  if (saleRoute && saleRoute(sku)) return;
  if (ServerOffers* offers = ServerOffers::Instance()) offers->BuyTile(sku);
}

OfferPopupHost* OfferPopupHost::instance() { return HostRef().get(); }

void OfferPopupHost::OnEnable() { HostRef() = this; }

void OfferPopupHost::OnDestroy() {
  // A host enabled later may have taken this one's place, so only the current host clears the
  // reference.
  if (HostRef().get() == this) HostRef() = nullptr;
}

void OfferPopupHost::EnsureIcon() {
  // buildIcon is expected to set icon; until it does, each call builds again. The two popups below
  // follow the same rule.
  if (!icon && buildIcon) buildIcon(*this);
}

void OfferPopupHost::EnsurePopup() {
  if (!popup && buildPopup) buildPopup(*this);
}

void OfferPopupHost::EnsureEndedPopup() {
  if (!endedPopup && buildEndedPopup) buildEndedPopup(*this);
}

void OfferPopupHost::TapIcon() {
  if (onIconTap) onIconTap();
}

}  // namespace store::offers
