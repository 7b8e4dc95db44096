#include "services/store/offers/OfferStack.h"

#include "services/store/offers/ServerOffers.h"

namespace store::offers {

namespace {

engine::Ref<OfferPopupHost>& HostRef() {
  static engine::Ref<OfferPopupHost> host;
  return host;
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void ShowBadges(const std::vector<engine::Ref<engine::GameObject>>& badges, bool two, bool three) {
  if (badges.size() > 0) Show(badges[0], two);
  if (badges.size() > 1) Show(badges[1], three);
}

}  // namespace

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
  Write(coinAmountText, f.coinAmount);
  Write(gemAmountText, f.gemAmount);
  if (f.coinBonus) Write(coinBonusAmountText, std::to_string(*f.coinBonus));
  if (f.gemBonus) Write(gemBonusAmountText, std::to_string(*f.gemBonus));
  Write(buyPrice, f.buyPrice);
}

void OfferStack::IAPPurchasing() {
  if (saleRoute && saleRoute(sku)) return;
  if (ServerOffers* offers = ServerOffers::Instance()) offers->BuyTile(sku);
}

OfferPopupHost* OfferPopupHost::instance() { return HostRef().get(); }

void OfferPopupHost::OnEnable() { HostRef() = this; }

void OfferPopupHost::OnDestroy() {
  if (HostRef().get() == this) HostRef() = nullptr;
}

void OfferPopupHost::EnsureIcon() {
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
