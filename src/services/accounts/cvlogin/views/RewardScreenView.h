#pragma once
// The first-login reward, offered on the city map through the popup queue
// once a registration or login has earned it. The claim (the button, the
// back key or a close before it) grants the gems once, marks the record
// claimed and closes the screen when the collect effect has reached the HUD.

#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace Corvane::Games::CvLogin {

class RewardScreenView : public CVUIView {
  TRV_COMPONENT(RewardScreenView, "Corvane.Games.CvLogin.RewardScreenView")

  engine::Ref<engine::ui::Button> tapToClaimBtn;
  // Raised to sortingOrderValForReward while the screen shows, put back to
  // defaultSortingOrderVal after.
  engine::Ref<engine::ui::Canvas> mainCanvas;
  int sortingOrderValForReward = 0;
  int defaultSortingOrderVal = 0;
  engine::Ref<engine::ui::Text> gemCount;
  // Set once the claim has started; the screen then only closes.
  bool hasClaimed = false;

  void OnEnable() override;
  void OnDisable() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnPressedClaimBtn();
  // Before the claim, claims instead of closing (and answers false): the
  // screen closes when the collect effect ends.
  bool OnClose() override;
  void SetCanvasSortingOrder(int order);

  // The gems of the account-login configuration (5 when nothing is configured).
  int GemAmount() const;
};

}  // namespace Corvane::Games::CvLogin
