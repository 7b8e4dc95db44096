#pragma once
// The three pack slot views the store screen's sections pool: a single
// catalogue pack (IAPSlotData), a combo pack (IAPComboSlotData) and a special
// offer of the limited-time deal or the starter pack
// (IAPSpecialComboSlotData). A slot shows its pack's price, rewards and
// decorations and buys it through the store's purchase road: a tap only
// starts the purchase, the pack is paid by the success road once the back
// end has accepted the receipt.
//
// A slot listens while it is active: its buy button, the store's prices
// (PurchaserInitializedSignal, after the purchase facade has localised them)
// and the catalogue's update after a grant (IAPCallBackManager::updateUI),
// which hides a slot whose pack no longer suits the player's payer type.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/catalogue/IapBundleData.h"

namespace store::slots {

// Where the slots read the store's prices: the run's purchase facade
// (Purchaser) unless replaced.
struct SlotPrices {
  std::function<bool()> isInitialized;
  std::function<std::string(const std::string& sku)> text;
  std::function<double(const std::string& sku)> value;
};
SlotPrices& slotPrices();
SlotPrices PurchaserPrices();

// "$" and the default price, two places unless whole ("$4.99", "$5").
std::string DefaultPriceText(float defaultPrice);
// The struck-out figure from the default price, in single precision: no sign
// (a slot shows it after "$", as the default price).
std::string StruckDefaultPrice(float defaultPrice, int percent);
// The struck-out figure from the store's decimal price: no sign.
std::string StruckStorePrice(double value, int percent);
// A figure ("9.59") written as the store writes its price text: its currency
// before or after it and its decimal mark ("$9.59", "9,59 €"); the figure as
// it stands when the text holds none.
std::string InStoresCurrency(const std::string& storeText, const std::string& figure);
// A deal's time left in whole seconds, in the shared three-part timer form
// ("05h:03m:09s" below a day, "02d:04h:10m" from then on).
std::string TimeFormatThreeDigit(double seconds);

// The buy button's name for a filled slot.
std::string BuyButtonName(const std::string& sku);
inline constexpr std::string_view kTemplateBuyButtonName = "StoreBuy";

class IAPSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPSlotData, "Store.IAPSlotData")
 public:
  // The pack pictures: IconType_1 = 0 ... IconType_9 = 8.
  enum class IconType {
    IconType_1 = 0,
    IconType_2,
    IconType_3,
    IconType_4,
    IconType_5,
    IconType_6,
    IconType_7,
    IconType_8,
    IconType_9
  };
  static std::optional<int> IconIndex(std::string_view iconType);

  engine::Ref<engine::ui::Text> priceTxt;
  std::vector<engine::Ref<engine::ui::Text>> rewardTxt;
  engine::Ref<engine::ui::Text> extraPercentTxt;
  engine::Ref<engine::ui::Text> strikeOutPriceTxt;
  engine::Ref<engine::GameObject> extraPercentObj;
  engine::Ref<engine::GameObject> popularTagObj;
  std::vector<engine::Ref<engine::GameObject>> bundleIcons;
  engine::Ref<engine::ui::Button> buyBtn;
  // The seasonal offers' extra label of the pack ("+50%"), hidden while the
  // pack pays nothing on top; the seasonal offers set it when the slot fills.
  engine::Ref<engine::GameObject> packExtraLabel;
  engine::Ref<engine::ui::Text> packExtraLabelTxt;
  static std::function<void(IAPSlotData&)>& seasonalLabel();

  // Fills the slot from a pack and remembers the purchase source to buy with.
  void InitSkuId(const catalogue::BundleData& pack, const std::string& purchaseSource);
  // The pack shown; none until filled.
  const std::optional<catalogue::BundleData>& bundleData() const { return bundleData_; }
  std::string iapPurchaseSource = "main_store";

  void SetLocalizedPrices();
  void SetPrices(const std::string& text);
  void SetStrikeOutprice(int percent);
  void SetRewardValues(const std::string& rewardId);
  void SetPackIcon(const std::string& iconType);
  void SetMostPopularTag(bool show);
  void SetExtraPercent(int percent);
  void UpdateUI();
  void BuyPack();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::optional<catalogue::BundleData> bundleData_;
};

class IAPComboSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPComboSlotData, "Store.IAPComboSlotData")
 public:
  engine::Ref<engine::ui::Text> priceTxt;
  std::vector<engine::Ref<engine::ui::Text>> rewardTxt;
  // Amounts before the bonus: entry 0 the gems, entry 1 the coins.
  std::vector<engine::Ref<engine::ui::Text>> originalRewardTxt;
  // The x2 and x3 badges of the gems, then of the coins.
  std::vector<engine::Ref<engine::GameObject>> packGemsValue;
  std::vector<engine::Ref<engine::GameObject>> packCoinsValue;
  // Left to views derived from the combo slot.
  engine::Ref<engine::ui::Text> extraPercentTxt;
  engine::Ref<engine::ui::Text> strikeOutPriceTxt;
  engine::Ref<engine::GameObject> extraPercentObj;
  engine::Ref<engine::GameObject> popularTagObj;
  engine::Ref<engine::ui::Button> buyBtn;

  virtual void InitSkuId(const catalogue::ComboBundleData& pack, const std::string& purchaseSource);
  const std::optional<catalogue::ComboBundleData>& bundleData() const { return bundleData_; }
  std::string iapPurchaseSource = "main_store";

  void SetLocalizedPrices();
  void SetPrices(const std::string& text);
  void SetStrikeOutprice(int percent);
  void SetRewardValues(const std::string& rewardId);
  void SetOriginalRewardValues(const std::string& rewardId);
  void SetPackValue();
  void SetMostPopularTag(bool show);
  void UpdateUI();
  void BuyPack();
  virtual void OnBuyClick() { BuyPack(); }
  virtual void EnablePriceText(bool show);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::optional<catalogue::ComboBundleData> bundleData_;
};

class IAPSpecialComboSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPSpecialComboSlotData, "Store.IAPSpecialComboSlotData")
 public:
  engine::Ref<engine::ui::Text> priceTxt;
  engine::Ref<engine::ui::Text> timerTxt;
  std::vector<engine::Ref<engine::ui::Text>> rewardTxt;
  // One value badge per offer index.
  std::vector<engine::Ref<engine::GameObject>> packValue;
  engine::Ref<engine::ui::Text> strikeOutPriceTxt;
  // The slot's body, hidden when the deal ends.
  engine::Ref<engine::GameObject> SlotObj;
  engine::Ref<engine::ui::Button> buyBtn;
  std::vector<engine::Ref<engine::GameObject>> coinObj;
  std::vector<engine::Ref<engine::GameObject>> gemsObj;

  virtual void InitSkuId(const catalogue::SpecialBundleData& pack, const std::string& purchaseSource);
  const std::optional<catalogue::SpecialBundleData>& offerData() const { return offerData_; }
  std::string iapPurchaseSource = "others";

  void SetLocalizedPrices();
  void SetPrices(const std::string& text);
  void SetStrikeOutprice(int percent);
  void SetRewardValues(const std::string& rewardId);
  void SetUIBasedOnRewardType(const std::string& rewardId);
  void SetPackValue();
  void ToggleCoinObj(bool show);
  void ToggleGemsObj(bool show);
  void DisableAllUIObj();
  void DisplayTimer(double remainingSeconds);
  void OnOfferEnds();
  void UpdateUI();
  void BuyPack();
  virtual void OnBuyClick() { BuyPack(); }
  virtual void EnablePriceText(bool show);
  // The listening half of enabling and disabling.
  void Init();
  void DeInit();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::optional<catalogue::SpecialBundleData> offerData_;
};

// The limited-time deal's clock as the special slots hear it: the time left
// every second and the deal's end. The deal's handler fires them; without it
// they stay silent and the slots show no countdown.
struct DealTimer {
  static engine::Event<double>& offerTimerDifference();
  static engine::Event<>& offerTimerEnded();
  // The deal's time left when a slot is enabled; none without a deal.
  static std::function<std::optional<double>()>& timeRemaining();
};

// The screen rectangle a slot's trail starts from.
engine::Rect SlotScreenRect(const engine::Behaviour& slot);

}  // namespace store::slots
