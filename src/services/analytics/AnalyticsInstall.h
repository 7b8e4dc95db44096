#pragma once
// The analytics feature's module: puts the one AnalyticsManager in as
// contracts::Analytics for the whole run, with the outside services it
// sends to, before the first scene.

namespace engine {
class Engine;
}

namespace analytics {

void InstallAnalyticsForRun(engine::Engine& engine);

}  // namespace analytics
