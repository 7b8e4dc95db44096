#include "events/race/ui/RaceEventView.h"

#include "app/menusystem/MenuSystem.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace events::race::ui {

namespace {

constexpr float kExitTimeout = 2.0f;
constexpr const char* kExitState = "Out";

}  // namespace

bool RaceEventView::OnBack() {
  if (!IsGameobjectActive()) return false;
  if (!popupAnimator) {
    DisablePopup();
    return true;
  }
  if (MenuSystem::isBackDisabled || exiting_) return false;
  exiting_ = true;
  MenuSystem::isBackDisabled = true;
  popupAnimator->SetTrigger(kExitState);
  // On the scheduler, so a popup unloaded mid-exit still frees the back key.
  CoroutineScheduler::Schedule(PlayExitAnimation(this));
  return true;
}

engine::Routine RaceEventView::PlayExitAnimation(engine::Ref<RaceEventView> self) {
  co_yield engine::WaitForEndOfFrame{};
  for (float waited = 0;; waited += engine::Time::unscaledDeltaTime()) {
    RaceEventView* view = self.get();
    const engine::Animator* animator = view ? view->popupAnimator.get() : nullptr;
    if (!view || !view->IsGameobjectActive() || !animator || !animator->isActiveAndEnabled()) break;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(kExitState) && state.normalizedTime >= 1.0f) break;
    if (waited >= kExitTimeout) {
      engine::Log::Warning("[Race Event] a popup's exit animation did not end; it closes now");
      break;
    }
    co_yield nullptr;
  }
  co_yield engine::WaitForEndOfFrame{};
  // Freed before the close: what the close opens may block the key itself.
  MenuSystem::isBackDisabled = false;
  RaceEventView* view = self.get();
  if (!view) co_return;
  view->exiting_ = false;
  if (view->IsGameobjectActive()) view->DisablePopup();
}

}  // namespace events::race::ui
