#pragma once
// The game's first three scenes, built from the start-up views and the
// screens' components, wired field by field as the scene editor would:
//
//   "AgreementScene"  the agreement controller and the first objects to wake,
//                     which live for the whole run: the in-house entry point,
//                     the session service and the Android bridge; the
//                     plug-in starter.
//   "Splash"          the loading controller with its tips, login choice,
//                     popups and the demo-level curtain.
//   "MainMenu"        the screen host with its curtain and shared widgets,
//                     the main menu as its one screen so far and the
//                     settings screen (closed) on the host's object, the
//                     sound manager (main-menu music), the popup queue with
//                     the notification permission question, the
//                     connectivity watch and the plug-in starter.
//
// A second visit to a scene brings its long-lived objects again; their own
// singleton rules remove the newcomers.

class MenuSystem;

namespace startup {

struct HostView;

// Tips in the text table ("tip1" .. "tip5"); both tip rotations draw from them.
inline constexpr int kTipCount = 5;

// Registers every method the three scenes' components, buttons, invokes and
// animation events reach by name. Process-wide; calling it again is harmless.
void RegisterStartupMethods();

// Registers the three scenes with the current engine and installs the
// adapters of StartupServices.h and the settings screen's run-wide links
// into it; hands the settings screen the contact addresses of
// SupportSettings.h. Once per engine.
void RegisterStartupScenes();

// Hands the screen host its own widgets (curtain, loading screen, starter
// pack, connection-lost and cloud-data popups) and binds their buttons; every
// scene with a host carries them.
void WireHostWidgets(MenuSystem* host, const HostView& h);

}  // namespace startup
