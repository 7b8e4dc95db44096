#pragma once
// The ads module's network adapters: AppLovin (the one that serves the
// game's ads, over the platform's mediation client), AdMob (a placeholder
// that never has an ad), and the Mintegral and ad-quality holders.

namespace engine {
class Engine;
}

namespace ads::adapters {

// Puts the adapters on the run's front, once with the ads module.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::adapters
