#include "services/offers/limitedtime/LimitedTimeInstall.h"

#include "engine/core/Engine.h"

namespace offers::limitedtime {

void InstallLimitedTimeForRun(engine::Engine& engine) { (void)engine; }

}  // namespace offers::limitedtime
