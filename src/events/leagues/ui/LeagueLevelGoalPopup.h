#pragma once
// The league level's goal popup: shown in place of the ordinary goal display
// when a league level starts, with the level's number, its first star's coin
// target and the league's name; the host character celebrates. It hides
// 0.75 s after the level start asks (its exit animation's length).

#include <memory>
#include <string>

#include "core/timing/Scheduler.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace leagues::ui {

inline constexpr float kGoalPopupExitSeconds = 0.75f;

class LeagueLevelGoalPopup : public engine::Behaviour {
  TRV_COMPONENT(LeagueLevelGoalPopup, "LeaderBoardLevelGoalPopup")

 public:
  engine::Ref<engine::GameObject> PopupScreen;
  engine::Ref<engine::ui::Text> LBlevelNoTxt;
  engine::Ref<engine::ui::Text> LBlevelGoalTxt;
  engine::Ref<engine::ui::Text> LBleageName;
  // The host character, when the popup has one.
  engine::Ref<engine::Animator> pizzaGirlAnimator;

  // Fills the popup and shows it; in Arabic the level's text reads right
  // to left and stands on the right.
  void Show(const std::string& levelText, const std::string& goal, const std::string& leagueName, bool arabic);
  // Plays its exit and hides it a moment later; nothing while it is hidden.
  void Disable();
  bool IsShown() const;

  void OnDestroy() override;

 private:
  std::shared_ptr<Utilities::Scheduler::TimerInstance> hide_;
};

}  // namespace leagues::ui
