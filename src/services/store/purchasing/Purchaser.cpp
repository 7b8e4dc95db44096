#include "services/store/purchasing/Purchaser.h"

#include "engine/core/Engine.h"

namespace store {

Purchaser::Purchaser(engine::Engine& engine) : engine_(engine) {}
Purchaser::~Purchaser() = default;

Purchaser* Purchaser::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<Purchaser>() : nullptr;
}

void Purchaser::InstallForRun(engine::Engine& engine) { engine.SetService<Purchaser>(std::make_shared<Purchaser>(engine)); }

bool Purchaser::IsInitialized() { return false; }
void Purchaser::InitializePurchasing() {}
void Purchaser::BuyConsumable(const std::string& /*skuId*/, const std::string& /*source*/) {}
ProductStatus Purchaser::GetProductStatusBySkuId(const std::string& /*skuId*/) { return ProductStatus::NotInitialized; }
std::string Purchaser::GetLocalizedIapStringValue(const std::string& /*skuId*/) { return ""; }
double Purchaser::GetLocalizedIapValue(const std::string& /*skuId*/) { return -1; }
std::string Purchaser::GetCurrencyCode(const std::string& /*skuId*/) { return ""; }
void Purchaser::FetchAdditionalProducts(const std::map<std::string, platform::store::ProductType>& /*productIds*/) {}
void Purchaser::LocalizePriceIfAlreadyInitialized() {}
void Purchaser::SetLocalizedPrices() {}

const IapData& Purchaser::iapData() {
  static const IapData kNone{};
  return kNone;
}
void Purchaser::set_iapData(const IapData& /*data*/) {}
bool Purchaser::HasValidatedPurchase(const std::string& /*productId*/) { return false; }

}  // namespace store
