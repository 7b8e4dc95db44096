#pragma once
// The timed interstitials (KinoaAdmon): one cool-down timer per situation, the expired flag and the conditions for an
// interstitial.

namespace engine {
class Engine;
}

namespace ads::timed {

void InstallForRun(engine::Engine& engine);

}  // namespace ads::timed
