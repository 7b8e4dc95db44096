/*
 * Opens and closes an event popup by switching its root object on and off, at once or after an
 * exit animation. ShowPopup stores the close callback; DisablePopup runs it and then hides the
 * object. LeaveThroughExitClip sets the menu system's shared back-key flag and starts a scheduled
 * routine that waits for the clip, clears the flag and ends in DisablePopup.
 */
#include "events/kit/EventView.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace events::kit {

namespace {

constexpr float kExitTimeout = 2.0f;
constexpr const char* kExitState = "Out";

}  // namespace

bool EventView::IsGameobjectActive() const {
  const engine::GameObject* go = gameObject();
  return go != nullptr && go->activeSelf();
}

void EventView::ShowPopup(std::function<void()> onDone) {
  // Stored before the object is activated, so code that runs on activation already finds the new
  // callback.
  onClosePopUp = std::move(onDone);
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
}

void EventView::DisablePopup() {
  // A copy: the callback may show this popup again with a new one.
  if (std::function<void()> then = onClosePopUp) then();
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

bool EventView::OnBack() {
  if (!IsGameobjectActive()) return false;
  DisablePopup();
  return true;
}

bool EventView::LeaveThroughExitClip() {
  // The flag is shared by all popups, so a second popup cannot start its exit while one is
  // leaving.
  if (MenuSystem::isBackDisabled || exiting_ || !popupAnimator) return false;
  exiting_ = true;
  MenuSystem::isBackDisabled = true;
  popupAnimator->SetTrigger(kExitState);
  // On the scheduler, so a popup unloaded mid-exit still frees the back key.
  CoroutineScheduler::Schedule(PlayExitAnimation(this));
  return true;
}

engine::Routine EventView::PlayExitAnimation(engine::Ref<EventView> self) {
  co_yield engine::WaitForEndOfFrame{};
  // Unscaled time, so a paused game still reaches the limit. With frames of 0.5 s the looks come
  // at 0, 0.5, 1.0, 1.5 and 2.0, and the fifth gives up.
  for (float waited = 0;; waited += engine::Time::unscaledDeltaTime()) {
    EventView* view = self.get();
    const engine::Animator* animator = view ? view->popupAnimator.get() : nullptr;
    if (!view || !view->IsGameobjectActive() || !animator || !animator->isActiveAndEnabled()) break;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // normalizedTime counts in clip lengths, so 1.0 is one full play. The name test keeps the
    // state before the trigger took effect from counting as the end.
    if (state.IsName(kExitState) && state.normalizedTime >= 1.0f) break;
    if (waited >= kExitTimeout) {
      engine::Log::Warning("[Events] a popup's exit animation did not end; it closes now");
      break;
    }
    co_yield nullptr;
  }
  co_yield engine::WaitForEndOfFrame{};
  // Freed before the close: what the close opens may block the key itself.
  MenuSystem::isBackDisabled = false;
  EventView* view = self.get();
  if (!view) co_return;
  view->exiting_ = false;
  // A popup hidden during the wait is not closed again, so its callback does not run from here.
  if (view->IsGameobjectActive()) view->DisablePopup();
}

void EventView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void EventView::EnableMenuHud(bool enable) {
  if (MenuSystem* menu = MenuSystem::instance()) menu->EnableMainMenuHud(enable);
}

std::string RewardSpriteName(contracts::RewardDataType type) {
  switch (type) {
    case contracts::RewardDataType::Coins:
      return "Icon_Coin";
    case contracts::RewardDataType::Gems:
      return "Icon_Gem";
    case contracts::RewardDataType::NoBurn:
      return "NoBurnIndicator";
    case contracts::RewardDataType::JukeBox:
      return "JukeNotes";
    default:
      return {};
  }
}

}  // namespace events::kit
