#pragma once
// One offer tile of the store's special-offer grid (OfferStack) and the host
// of the server offer popup, the HUD offer icon and its tags and the
// offer-over popup (the menu scene's popup host). The views build their
// objects and fill these components; the behaviour is here.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/offers/OfferTiles.h"

namespace store::offers {

class OfferStack : public engine::Behaviour {
  TRV_COMPONENT(OfferStack, "Store.OfferStack")
 public:
  std::string sku;
  int bonusPercent = 0;
  // The 2x and 3x badges.
  std::vector<engine::Ref<engine::GameObject>> coinMultiplierObjects, gemMultiplierObjects;
  engine::Ref<engine::GameObject> percentOff50, percentOff75, oldPriceObj, multiplierObj, limit, timer;
  engine::Ref<engine::ui::Text> oldPrice, offerLimit, offerLimitMaximum, coinAmountText, gemAmountText,
      coinBonusAmountText, gemBonusAmountText, buyPrice;
  engine::Ref<engine::ui::Button> buyButton;
  // A tile of the store screen's own grids (the offer sheet's, the seasonal
  // days'): bought as the screen buys, with the amounts its offer pays.
  bool boughtFromScreen = false;
  // The bonus label: the percent and the localized "off2" (the other way
  // round in Arabic) while the tile has a percent bonus.
  engine::Ref<engine::ui::Text> bonusText;

  // Shows the tile's values; the buy button is renamed after the product.
  void Apply(const TileFill& fill);
  // A tap: offline, the no-internet popup; else the tile's own purchase
  // record for the analytics (its bonus amounts), then the purchase of its
  // product through the store's purchase road; a product a sale of its own
  // sells (the persistent starter pack's) goes to that sale.
  void IAPPurchasing();
  // The analytics record of a purchase of this tile, in the store
  // controller and the session's fields: its product, its bonus amounts
  // (0 without a bonus text), the content kind and the files' offer name
  // and dollar price.
  void RecordPurchase() const;
  // The bonus label as the tile's percent and language have it.
  void RefreshBonusLabel();
  void OnEnable() override;

  // A purchase tapped while the store was not ready: the product and the
  // bonus amounts (texts, "0" for none) the store's replay records again;
  // emptied by the replay and by the purchase guard's time-out.
  static inline std::string skuToBuy, coinBonusAmount, gemBonusAmount;
  // The replay's record of the remembered purchase; nothing when none waits.
  static void RecordRememberedPurchase();
  static void ForgetRememberedPurchase();
  // Takes the tap when the product is the sale's (true); unset, every tile
  // buys through the store's offers.
  static inline std::function<bool(const std::string& sku)> saleRoute;
};

class OfferPopupHost : public engine::Behaviour {
  TRV_COMPONENT(OfferPopupHost, "Store.OfferPopupHost")
 public:
  // The popup, its texts and buttons; built by `buildPopup` when first
  // needed (null until then).
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::ui::Text> popupTitle, popupText, popupTimer;
  engine::Ref<engine::ui::Button> popupBuy, popupClose;
  std::function<void(OfferPopupHost&)> buildPopup;
  // The HUD icon with its image, and the HUD's offer tags.
  engine::Ref<engine::GameObject> icon;
  std::function<void(OfferPopupHost&)> buildIcon;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::GameObject> coinTag, gemTag;
  // The offer-over popup and its message; built when first needed.
  engine::Ref<engine::GameObject> endedPopup;
  engine::Ref<engine::ui::Text> endedMessage;
  std::function<void(OfferPopupHost&)> buildEndedPopup;
  // A tile from the template of an offer's "type", made a child of `slot`.
  std::function<OfferStack*(const std::string& type, engine::Transform* slot)> makeTile;

  static OfferPopupHost* instance();
  void OnEnable() override;
  void OnDestroy() override;

  void EnsureIcon();
  void EnsurePopup();
  void EnsureEndedPopup();
  // The icon's tap goes to `onTap` (the handler before it is removed).
  std::function<void()> onIconTap;
  void TapIcon();
};

}  // namespace store::offers
