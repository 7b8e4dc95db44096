#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::CoinLerpAnim() {}
std::optional<engine::Vector3> InAppPurchaseScript::coinTargetPos() { return std::nullopt; }

}  // namespace store
