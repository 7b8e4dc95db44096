#pragma once
// The level result screen (LevelResultState, on the screen host's object,
// while it is there): the widgets the result hand-over and the level session
// fill before the screen is entered, the buttons the animation events switch
// back on, the objects the main menu and the level map show and look at, and
// its next, retry and quest-tutorial steps, which the level screen, the pause
// screen and the main menu start. Without a result screen every widget and
// object is null (nothing is filled or shown) and the steps do nothing.

#include <string>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace contracts {

class LevelResult {
 public:
  virtual ~LevelResult() = default;

  // --- Written by the result hand-over and the level session -------------------------------
  virtual engine::ui::Text* totalBalanceLabel() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::ui::Text* bonusAmountLabel() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* bonusLockImage() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::ui::Text* bonusStatusLabel() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::ui::Text* bonusInfoPopupLabel() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The won level's particle effect; shown with its parent and played.
  virtual engine::ParticleSystem* levelSuccessParticle() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The score label's text (scoreLabel).
  virtual void set_scoreLabel(const std::string& /*text*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Switched back on by the animation events -----------------------------------------------
  virtual engine::ui::Button* resultScreenNextButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::ui::Button* missionButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Shown and looked at by the main menu and the level map -----------------------------------
  virtual engine::GameObject* bgOverlay() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Shown under a parent object.
  virtual engine::GameObject* resultScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Steps ------------------------------------------------------------------------------------------
  // The next button (ends the demo level's result-hand tutorial step).
  virtual void ExitInGame() { TARVELLO_DEFAULT_ANSWER(); }
  // Replays the current level (the pause screen's restart).
  virtual void Retry() { TARVELLO_DEFAULT_ANSWER(); }
  // The first-quest tutorial step, when due.
  virtual void ShowQuestOnboarding() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
