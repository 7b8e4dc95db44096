#pragma once
// The three pack slot views the store screen's sections pool: a single
// catalogue pack (IAPSlotData), a combo pack (IAPComboSlotData) and a special
// offer of the limited-time deal or the starter pack
// (IAPSpecialComboSlotData). A slot shows its pack's price, rewards and
// decorations and buys it through the store's purchase road.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "services/store/catalogue/IapBundleData.h"

namespace store::slots {

class IAPSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPSlotData, "Store.IAPSlotData")
 public:
  // Fills the slot from a pack and remembers the purchase source to buy with.
  void InitSkuId(const catalogue::BundleData& pack, const std::string& purchaseSource);
  // The pack shown; none until filled.
  const std::optional<catalogue::BundleData>& bundleData() const { return bundleData_; }
  std::string iapPurchaseSource = "main_store";

 protected:
  std::optional<catalogue::BundleData> bundleData_;
};

class IAPComboSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPComboSlotData, "Store.IAPComboSlotData")
 public:
  virtual void InitSkuId(const catalogue::ComboBundleData& pack, const std::string& purchaseSource);
  const std::optional<catalogue::ComboBundleData>& bundleData() const { return bundleData_; }
  std::string iapPurchaseSource = "main_store";

 protected:
  std::optional<catalogue::ComboBundleData> bundleData_;
};

class IAPSpecialComboSlotData : public engine::Behaviour {
  TRV_COMPONENT(IAPSpecialComboSlotData, "Store.IAPSpecialComboSlotData")
 public:
  virtual void InitSkuId(const catalogue::SpecialBundleData& pack, const std::string& purchaseSource);
  const std::optional<catalogue::SpecialBundleData>& offerData() const { return offerData_; }
  std::string iapPurchaseSource = "others";

 protected:
  std::optional<catalogue::SpecialBundleData> offerData_;
};

// The screen rectangle a slot's trail starts from.
engine::Rect SlotScreenRect(const engine::Behaviour& slot);

}  // namespace store::slots
