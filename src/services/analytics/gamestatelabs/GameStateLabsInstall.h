#pragma once
// GameStateLabs for the run: the SDK's initializer, subscribed to the back
// end's login for the rest of the run, the consent read every event asks,
// and, at the first frame, the run's login with the back end (when one is
// configured), whose answer starts the SDK.

#include "services/analytics/inhouse/ConsentGate.h"

namespace engine {
class Engine;
}  // namespace engine

namespace Corvane::Tarvello::VIZ_Scripts {

void InstallGameStateLabsForRun(engine::Engine& engine, Corvane::Engine::Modules::Analytics::IdsMayLeave idsMayLeave);

}  // namespace Corvane::Tarvello::VIZ_Scripts
