#include "services/offers/persistentpack/PersistentPackInstall.h"

#include "engine/core/Engine.h"

namespace offers::persistentpack {

void InstallPersistentPackForRun(engine::Engine& engine) { (void)engine; }

}  // namespace offers::persistentpack
