#pragma once
// What the program wires up once per engine, before its first scene loads.

namespace Corvane::Tarvello::Utilities {

// Registers the scene "AppQuit", an empty scene whose loading ends the game
// (ApplicationHandler::QuitApplication). Safe to call again.
void RegisterFoundationScenes();

// Runs LowMemoryHandler::Bootstrap once, right after the next scene load of
// the current engine has finished (the first scene, when called before it).
void BootstrapAfterFirstSceneLoad();

}  // namespace Corvane::Tarvello::Utilities
