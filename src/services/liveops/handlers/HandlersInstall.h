#pragma once
// Maps the registry's stand-ins of this folder's handlers to the handlers for
// the run, and answers contracts::TapMechanics from the registry's
// tap-mechanics handler. Each handler is built on its first use, once the
// program has opened the player's preference store, and reads its cached text
// then; the registry's own registration of the stand-ins
// (DataDependencies::Initialize, when the session service wakes) keeps these
// mappings.

namespace engine {
class Engine;
}

namespace liveops::handlers {

void InstallHandlersForRun(engine::Engine& engine);

}  // namespace liveops::handlers
