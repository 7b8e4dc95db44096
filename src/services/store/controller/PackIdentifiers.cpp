#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::SetTypeOfPayer() {}

}  // namespace store
