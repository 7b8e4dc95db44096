#pragma once
// The level screen (InGameState, while it is the scene's one): the objects
// the screen host, the pause and settings screens, the boosters, the level
// session, the result hand-over and the level map show, hide or switch off
// over a level, and its pause button. Without a level screen the objects are
// null and the button does nothing.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
namespace ui {
class Selectable;
}
}  // namespace engine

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
  // The challenge ticket of the level HUD (goldTicketEnable), which the level
  // session hides with its own.
  virtual engine::GameObject* goldTicketEnable() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The level's buttons that the result hand-over makes non-interactive once
  // the result sequence has started: the pause button's selectable, and the
  // mission button, whose first child carries the button.
  virtual engine::ui::Selectable* pauseButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* missionButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The parent of the level's reward flights (GenerateCollectableCoins'
  // parentObj): the pause screen hides the flights under it, the level
  // screen's entry shows them again. Null when there is none.
  virtual engine::GameObject* parentObj() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The dessert refill popup (refillPopup), which the mini store takes the
  // place of when it opens. Null when there is none.
  virtual engine::GameObject* refillPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
