#pragma once
// Every scene the program can load, registered by name with the engine.

namespace program {

// The scene a run starts in without --scene: the show-case kitchen corner,
// until the game's own start-up scenes arrive.
constexpr const char* kFirstScene = "Demo";

// The game's scenes are added here, one call each, as their folders arrive.
// Called once per engine, before the first scene loads.
void RegisterScenes();

}  // namespace program
