#include "services/store/slots/PackSlots.h"

namespace store::slots {

void IAPSlotData::InitSkuId(const catalogue::BundleData& pack, const std::string& purchaseSource) {
  bundleData_ = pack;
  iapPurchaseSource = purchaseSource;
}

void IAPComboSlotData::InitSkuId(const catalogue::ComboBundleData& pack, const std::string& purchaseSource) {
  bundleData_ = pack;
  iapPurchaseSource = purchaseSource;
}

void IAPSpecialComboSlotData::InitSkuId(const catalogue::SpecialBundleData& pack, const std::string& purchaseSource) {
  offerData_ = pack;
  iapPurchaseSource = purchaseSource;
}

engine::Rect SlotScreenRect(const engine::Behaviour& /*slot*/) { return {}; }

}  // namespace store::slots
