#pragma once
// The partner wallet's D-Ized icon on the maps' HUD: shown once the wallet is
// switched on, its unlock level has a star and a balance arrived (the
// partner's smallest withdrawal known); it shows the D-Ized earned and opens
// the announcement the first time, the wallet after that. Its button stands
// on the city map and the level map only. Until the introduction is done it
// asks the tutorial for its one step (ridoveHUDTap) once no popup, other step
// or screen curtain is up; while that step plays the icon is lifted above the
// tutorial's dark screen with a pointing hand.

#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Corvane::Tarvello::RidoVE::Ui {

class RidoveHudIconView : public engine::Behaviour {
  TRV_COMPONENT(RidoveHudIconView, "Corvane.Tarvello.RidoVE.Ui.RidoveHudIconView")
 public:
  // The icon of the loaded scenes (null when none).
  static RidoveHudIconView* Instance();

  // The whole icon (the view's object stays active to listen).
  engine::Ref<engine::GameObject> ridoveHudIcon;
  engine::Ref<engine::ui::Button> ridoveBtn;
  engine::Ref<engine::ui::Text> kCashBalance;
  engine::Ref<engine::GameObject> ftueHandIcon;
  engine::Ref<engine::Animator> handAnimator;
  std::vector<StateID> allowedStateId = {StateID::CitySelectionState, StateID::LevelSelectionState};

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetRidoveHudIcon();
  void SetButtonState(StateID state);
  void UpdateKcash();
  void OnClickButton();
  void OpenWallet();
  bool IsIconShown() const;

  // The tutorial step.
  void CheckForOnBoardings();
  bool IsWaitingForOnBoarding() const { return onboarding_.IsRunning(); }
  // False when the icon is not on the screen.
  bool AddCanvasObjToHudIcon();
  void RemoveCanvasObjToHudIcon();

 private:
  void OnStateChanged(StateID state);
  void OnBalance();
  static bool IsAnyPopupActive();
  static engine::Routine StartOnBoarding(engine::Ref<RidoveHudIconView> self);
  engine::Coroutine onboarding_;
  bool lifted_ = false;
};

}  // namespace Corvane::Tarvello::RidoVE::Ui
