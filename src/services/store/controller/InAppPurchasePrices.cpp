#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::LocalizePrices() {}

}  // namespace store
