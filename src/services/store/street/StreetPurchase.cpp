#include "services/store/street/StreetPurchase.h"

namespace store::street {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::street
