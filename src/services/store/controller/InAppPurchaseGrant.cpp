#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim(PackRequested /*pack*/) {}

}  // namespace store
