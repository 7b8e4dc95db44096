#pragma once
// ChefViewsPort: what both chef challenges' views ports ask of their screens
// alike: the city map's icon and timer, the level's lives and the last
// life's offer, and the level's HUD, result and pause follow-ups. Each
// challenge's port adds its own popups on top (PelbinViewsPort,
// SuperChefViewsPort).

#include <string>

#include "contracts/events/ChefEvent.h"
#include "events/kit/EventViewsPort.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace events::chef {

template <class Self>
class ChefViewsPort : public kit::EventViewsPort<Self> {
 public:
  // The city map's icon.
  virtual void ShowIcon(bool shown) = 0;
  // The run's time left on the city map and the main popup.
  virtual void ShowTimeRemaining(const std::string& text) = 0;
  // The level's lives on its HUD.
  virtual void UpdateLifeCountInHUD(int lives) = 0;
  // The last life went: the extra-life offer the first time in a level, the
  // lost level's result after it.
  virtual void ShowExtraLifePurchasePopUp() = 0;
  virtual void ShowLevelResultPopUp() = 0;

  // --- What the rest of the game asks of the screens ---
  // Nothing shown and nothing open while a port leaves them as they are.
  // The level's clock text, likes and tickets on the mode's HUD.
  virtual void UpdateTimeInHUD(const std::string& /*text*/) {}
  // The Tasty Pastry button reacts to taps.
  virtual void SetVedazaPartyClickable(bool /*value*/) {}
  // The Tasty Pastry button's attention animation.
  virtual void PlayVedazaPastryAnimation(bool /*play*/) {}
  virtual engine::Animator* HeartBreakAnim() { return nullptr; }
  virtual void EnableMinusLikesAnim() {}
  virtual void DisableVedazaPartyBuyPopUp() {}
  // The pause screen's restart and quit confirmations.
  virtual void SetLevelRestartPopUp() {}
  virtual void SetGotoMainMenuPopUp() {}
  // A mode or restart button already took its tickets.
  virtual void SetTapped(bool /*value*/) {}
  virtual engine::GameObject* ExtraLifePurchasePopUp() { return nullptr; }
  // The level's own result: books its likes times the mode.
  virtual void ShowLevelResultScreen(bool /*isFailed*/) {}
  // Tickets earned on an ordinary level.
  virtual void ShowNormalLevelTicketPopUp() {}
  virtual bool IsPopUpShown(contracts::ChefEventPopUp /*popup*/) { return false; }
  virtual bool IsResultScreenShown() { return false; }
  virtual void ResetLevelStartPopUpOnMapEnter() {}
};

}  // namespace events::chef
