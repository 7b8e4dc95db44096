#pragma once
// The level screen (InGameState, while it is the scene's one): the objects
// the screen host, the pause and settings screens, the boosters and the level
// map show and hide over a level, and its pause button. Without a level
// screen the objects are null and the button does nothing.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class LevelScreen {
 public:
  virtual ~LevelScreen() = default;

  // The level HUD and the overlay behind the level's popups.
  virtual engine::GameObject* inGameHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* bgOverlay() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The level's pause button: pauses the level and opens the pause screen.
  virtual void OnClickPauseButton() { TARVELLO_DEFAULT_ANSWER(); }
  // The level's view (gamePlay) and the two HUDs inside the level HUD: the
  // chef events' and the normal levels'.
  virtual engine::GameObject* gamePlay() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* superChefInGameHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* inGameGameplayHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
