#include "services/offers/pitch/PitchInstall.h"

#include "engine/core/Engine.h"
#include "services/offers/pitch/PitchSystem.h"

namespace offers::pitch {

// The pitch system is made on its first use (the city map's entry, the daily
// reward), not at launch; a run starts with no countdown and no popup.
void InstallPitchForRun(engine::Engine& engine) {
  (void)engine;
  PitchSystem::isOfferTimerEnded = false;
}

}  // namespace offers::pitch
