#pragma once
// Every scene the program can load, registered by name with the engine.

namespace program {

// The game's scenes are added here, one call each, as their folders arrive.
// Called once per engine, before the first scene loads.
void RegisterScenes();

}  // namespace program
