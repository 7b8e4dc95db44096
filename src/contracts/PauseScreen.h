#pragma once
// The pause screen (PauseMenuState, on the screen host's object): what the
// settings, the level session and the progress wipe ask of it. Its statics
// answer for the whole run, and a live screen serves over them. Without it no level is paused, there is no pause
// panel to bring back, and the level was not left from the pause screen.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class PauseScreen {
 public:
  virtual ~PauseScreen() = default;

  // PauseMenuState.isGamePause, while a pause screen is there.
  virtual bool isGamePause() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The static itself, which the progress wipe sets.
  virtual void set_isGamePause(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The pause panel; null when there is no pause screen.
  virtual engine::GameObject* pauseMenu() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // PauseMenuState.isMenuButtonClicked: the player restarted or quit the
  // level from the pause screen.
  virtual bool isMenuButtonClicked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
