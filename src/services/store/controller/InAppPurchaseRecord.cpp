#include "services/store/controller/InAppPurchaseScript.h"

namespace store {}  // namespace store
