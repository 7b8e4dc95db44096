#pragma once
// contracts::MainMenu as the main menu answers it: the registered
// MainMenuState serves it while it exists (MainMenuState.cpp), and its static
// HUD flag answers for the whole run beneath it.

namespace engine {
class Engine;
}

// Puts the main menu's statics in as contracts::MainMenu for the run, beneath
// any main menu that serves itself (the registration list's main-menu module);
// once per engine, again does nothing.
void InstallMainMenuForRun(engine::Engine& engine);
