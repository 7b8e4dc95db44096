#pragma once
// The reward trails (IAPAnimationHandler): reward icons flying from a pack's
// slot to the HUD's counters after a purchase was granted. Decoration only:
// the grant has paid before a trail starts.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace store::trails {

// Starts the trail of a reward id from a screen rectangle; onDone (may be
// empty) runs when the trail has landed.
void PlayTrailEffect(const std::string& rewardId, const engine::Rect& from, std::function<void()> onDone);

void InstallForRun(engine::Engine& engine);

}  // namespace store::trails
