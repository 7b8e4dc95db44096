#include "services/offers/crosspromotion/CrossPromotionInstall.h"

#include "engine/core/Engine.h"

namespace offers::crosspromotion {

void InstallCrossPromotionForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::crosspromotion
