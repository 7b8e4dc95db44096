#pragma once
// GameStateLabs and the in-house analytics module in the analytics front, for
// the run: the SDK's start on the back end's login with the front's consent
// read, the dispatch's GameStateLabs events through VIZManager's filter and
// conversion, and the in-house module (InHouseModule, an engine service of
// the run) with its Firebase and Facebook trackers. Called once by the
// front's install.

namespace engine {
class Engine;
}  // namespace engine

namespace analytics {

class AnalyticsManager;

void InstallGameStateLabs(engine::Engine& engine, AnalyticsManager& manager);

}  // namespace analytics
