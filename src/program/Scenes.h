#pragma once
// Every scene the program can load, registered by name with the engine.
//
//   AgreementScene  the first scene of a run: agreement, language, the
//                   connection check, then "Splash"
//   Splash          the loading scene and the login choice, then "MainMenu"
//                   (or, for a brand-new player, the demo level on "City1",
//                   whose result screen leads on to the main menu)
//   MainMenu        the main menu under the screen host
//   Demo            the show-case kitchen corner (--scene Demo)
//   City1           the pasta street, entered from its level map
//   MergeGame       the merge event's scene, entered from its HUD icon
//   Boot            an empty stage where only the in-house entry point wakes
//   AppQuit         the scene whose arrival ends the game

namespace program {

// The scene a run starts in without --scene.
constexpr const char* kFirstScene = "AgreementScene";
// The first street, where a brand-new player's demo level is played.
constexpr const char* kDemoLevelScene = "City1";

// Registers the scenes and the methods their objects reach by name, and
// installs the adapters the start-up scenes' components talk through. Called
// once per engine, before the first scene loads.
void RegisterScenes();

}  // namespace program
