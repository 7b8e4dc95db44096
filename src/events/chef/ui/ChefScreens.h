#pragma once
// ChefScreens: the calls both chef challenges' screens hand on to their
// scene's handler the same way. `Screens` (the challenge's own port) gives
// Made(), the scene's handler when one is made, and Handler(), which makes
// it when the scene has none; a call that shows something makes the
// handler, one that only touches what is shown does not. The calls' bodies
// are in ChefScreensCalls.h, built once in each challenge's screens file.

#include <string>

#include "contracts/events/ChefEvent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace events::chef::ui {

template <class Port, class H, class Screens>
class ChefScreens : public Port {
 public:
  void UpdateLifeCountInHUD(int lives) override;
  void ShowExtraLifePurchasePopUp() override;
  void ShowLevelResultPopUp() override;
  void UpdateMilestones(int milestone, int gems) override;
  void TapOnGetStart() override;
  void UpdateTimeInHUD(const std::string& text) override;
  void PlayVedazaPastryAnimation(bool play) override;
  engine::Animator* HeartBreakAnim() override;
  void EnableMinusLikesAnim() override;
  void DisableVedazaPartyBuyPopUp() override;
  void SetLevelRestartPopUp() override;
  void SetGotoMainMenuPopUp() override;
  void SetTapped(bool value) override;
  void ShowLevelResultScreen(bool isFailed) override;
  void ShowNormalLevelTicketPopUp() override;
  bool IsPopUpShown(contracts::ChefEventPopUp popup) override;
  bool IsResultScreenShown() override;
  void ResetLevelStartPopUpOnMapEnter() override;

 private:
  H* Make() { return static_cast<Screens*>(this)->Handler(); }
};

}  // namespace events::chef::ui
