/*
 * Shows the goal popup and hides it after its exit animation. The timer handle hide_ doubles as
 * the mark that an exit is running: Disable sets it, and the timer's end, a new Show or OnDestroy
 * clears it.
 */
#include "events/leagues/ui/LeagueLevelGoalPopup.h"

namespace leagues::ui {

void LeagueLevelGoalPopup::Show(const std::string& levelText, const std::string& goal, const std::string& leagueName,
                                bool arabic) {
  // A hide still pending from an earlier Disable would otherwise switch off the popup just shown.
  if (hide_) hide_->DeleteTimer();
  hide_.reset();
  if (engine::GameObject* screen = PopupScreen.get()) screen->SetActive(true);
  if (engine::Animator* girl = pizzaGirlAnimator.get()) girl->SetTrigger("IsCelebrate");
  if (engine::ui::Text* text = LBlevelNoTxt.get()) {
    // Only a text set to MiddleLeft moves; other alignments stay as the template has them.
    if (arabic && text->alignment() == engine::ui::TextAnchor::MiddleLeft)
      text->set_alignment(engine::ui::TextAnchor::MiddleRight);
    text->set_text(levelText);
  }
  if (engine::ui::Text* text = LBlevelGoalTxt.get()) text->set_text(goal);
  if (engine::ui::Text* text = LBleageName.get()) text->set_text(leagueName);
}

void LeagueLevelGoalPopup::Disable() {
  engine::GameObject* screen = PopupScreen.get();
  // A second call during the exit stops here, so the trigger and the timer are not started twice.
  if (!screen || !screen->activeSelf() || hide_) return;
  if (engine::Animator* exit = screen->GetComponent<engine::Animator>()) exit->SetTrigger("disable");
  engine::Ref<engine::GameObject> target(screen);
  // Real time: the level's clock may stand still under the popup.
  hide_ = Utilities::Scheduler::Schedule(
      kGoalPopupExitSeconds, {},
      [this, target] {
        hide_.reset();
        if (engine::GameObject* shown = target.get()) shown->SetActive(false);
      },
      false);
}

bool LeagueLevelGoalPopup::IsShown() const {
  const engine::GameObject* screen = PopupScreen.get();
  return screen && screen->activeInHierarchy();
}

// The timer's callback uses this object directly, so it must not outlive it.
void LeagueLevelGoalPopup::OnDestroy() {
  if (hide_) hide_->DeleteTimer();
  hide_.reset();
}

}  // namespace leagues::ui
