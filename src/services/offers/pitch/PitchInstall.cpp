#include "services/offers/pitch/PitchInstall.h"

#include "engine/core/Engine.h"

namespace offers::pitch {

void InstallPitchForRun(engine::Engine& engine) { (void)engine; }

}  // namespace offers::pitch
