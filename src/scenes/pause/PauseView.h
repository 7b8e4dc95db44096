#pragma once
// The object tree of a street scene's pause screen over a paused level: the
// level behind it (view and level HUD, placeholders until the level scene
// exists), the menu HUD with the coin and gem counters that the pause state
// shows over the level, and the pause screen itself under its parent, built
// hidden. BuildPauseView returns a plain record of pointers under the names
// the components use; WirePauseMenuState hands the pause screen to a
// PauseMenuState and binds each button to its operation.
//
// The pause screen carries no canvas of its own: PauseMenuState gives
// pauseMenu one (sorting order 51) while it is current. The views carry no
// game logic; static labels localise themselves (UiLocalize).
//
// Layout: landscape, reference resolution 1280 x 720, built in the scene
// being built (or the active scene); the street scene brings the event system.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class PauseMenuState;

namespace pausescene {

// Button indexes the layout gives OnClickPauseScreenEvents.
inline constexpr int kResumeIndex = 0;
inline constexpr int kRestartIndex = 1;
inline constexpr int kSettingsIndex = 2;
inline constexpr int kQuitIndex = 3;
inline constexpr int kBackIndex = 4;
inline constexpr int kLeaveStreetIndex = 5;

struct PauseView {
  std::vector<engine::ui::CanvasScaler*> canvasScalers;

  // The paused level: its view and its HUD, each under a parent (InGameState's
  // gamePlay and inGameHUD).
  engine::GameObject* gamePlay = nullptr;
  engine::GameObject* inGameHUD = nullptr;

  // The menu HUD over the level (the city map's menuHUD), built hidden under
  // its parent; the pause state shows both.
  engine::GameObject* menuHUD = nullptr;
  engine::ui::Text* menuHudTotalCoins = nullptr;
  engine::ui::Text* menuHudTotalGolds = nullptr;

  // The pause screen (PauseMenuState.pauseMenu) under its parent, built hidden.
  engine::GameObject* pauseMenuParent = nullptr;
  engine::GameObject* pauseMenu = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Button* resumeButton = nullptr;       // index 0
  engine::ui::Button* restartButton = nullptr;      // index 1
  engine::ui::Button* settingsButton = nullptr;     // index 2
  engine::ui::Button* quitButton = nullptr;         // index 3: to the level map
  engine::ui::Button* backButton = nullptr;         // index 4: the close cross
  engine::ui::Button* leaveStreetButton = nullptr;  // index 5
  // The festival street's own restart and exit (RVFRestartOption,
  // RVFExitOption), in the places of restart and quit; built hidden.
  engine::ui::Button* rvfRestartButton = nullptr;
  engine::ui::Button* rvfExitButton = nullptr;
};

PauseView BuildPauseView();

// The pause screen's canvas alone, for a scene that has the real level and HUD
// behind it: the level and menu HUD fields are left empty.
PauseView BuildPauseScreenOnly();

// Gives pause its pauseMenu and binds the buttons (persistent listeners, so
// copies keep them). On the festival street its two buttons take the places
// of restart and quit: the festival's confirmations come first there and call
// restart and quit themselves once the player has decided.
void WirePauseMenuState(const PauseView& view, PauseMenuState& pause, bool festivalStreet);

}  // namespace pausescene
