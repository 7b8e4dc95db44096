#pragma once
// Wires the system services into an engine: the main-thread queue is drained
// at the start of every frame (EarlyUpdate), and the shared worker pool is
// finished and joined when the engine shuts down.

namespace engine {

class Engine;

// Returns the id of the added frame system.
int InstallSystemServices(Engine& engine);

}  // namespace engine
