#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::purchaseSucceededEvent(const std::string& /*sku*/, const std::string& /*receipt*/,
                                                 bool /*streetPurchase*/) {}

}  // namespace store
