#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::AddCoinOrGems(const std::string& /*sku*/) {}

}  // namespace store
