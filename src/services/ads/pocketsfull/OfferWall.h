#pragma once
// The PocketsFull offer wall: its button opens the partner's page in the browser, at the address the back end signs for
// this player; its live-ops kill switch.

namespace engine {
class Engine;
}

namespace ads::pocketsfull {

void InstallForRun(engine::Engine& engine);

}  // namespace ads::pocketsfull
