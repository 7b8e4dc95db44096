/*
 * Draws the tower's menu button from the phase flags and the player's unlock state, and routes a
 * tap to the popup that fits them. The icon listens to the manager's timer while it is enabled, so
 * every tick redraws both look and countdown, and a tick that finds the event ended switches the
 * icon's object off. The handler answers the questions its base class asks before it shows the
 * button again. The golden mark is independent of both and does nothing but hide its object.
 */
#include "events/tower/ui/TowerIcon.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundState.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/text/TimeSpan.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerManager.h"
#include "events/tower/ui/TowerViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"

namespace events::tower::ui {

using Vessik::Core::SignalSystem::SignalManager;
using Vessik::Core::Utilities::Utility;

// --- The icon ---

void ZadudUvAruziraIcon::OnEnable() {
  // The dot follows a saved flag and not the manager, so it is set before the manager is looked
  // up.
  IconNotification();
  TowerManager* tower = Manager();
  if (!tower) return;
  // Subscribed before the checks that may hide the icon: hiding it runs OnDisable, which removes
  // the delegate again. Added after that, it would stay on a hidden icon.
  tower->ZadudUvAruziraTimer.Add(engine::Delegate<int64_t>::Bind(this, &ZadudUvAruziraIcon::SetTimer));
  if (!tower->IsEventEnabled() || tower->Phase() == TowerPhase::Idle) {
    DisableIcon();
    return;
  }
  SetTimer(tower->PhaseSecondsLeft());
}

void ZadudUvAruziraIcon::OnDisable() {
  if (TowerManager* tower = Manager())
    tower->ZadudUvAruziraTimer.Remove(engine::Delegate<int64_t>::Bind(this, &ZadudUvAruziraIcon::SetTimer));
}

void ZadudUvAruziraIcon::IconNotification() {
  ShowObject(notificationIndicator.get(), kShowNotificationOnIconKey.GetFlag());
}

void ZadudUvAruziraIcon::SetIconDetails(bool enableTimer, bool enableIcon, bool enableAnim, bool enableLock) {
  ShowObject(timerObj.get(), enableTimer);
  ShowObject(disableObj.get(), enableIcon);
  ShowObject(activeObj.get(), enableAnim);
  ShowObject(lockedObj.get(), enableLock);
}

void ZadudUvAruziraIcon::DisableIcon() {
  // The test for an active object makes repeated calls harmless, as both OnEnable and the timer's
  // ticks can end here.
  if (engine::GameObject* go = gameObject(); go && go->activeSelf()) go->SetActive(false);
}

void ZadudUvAruziraIcon::SetTimer(int64_t secondsLeft) {
  TowerManager* tower = Manager();
  if (!tower || !tower->IsEventEnabled()) {
    DisableIcon();
    return;
  }
  // Two looks share the objects. Once the announcement is over, an unlocked player in a running
  // event gets the timer and the glow, and a locked one gets the idle look with the lock. During
  // the announcement the idle look is always on, with the timer for an unlocked player and the
  // lock for the others.
  const ZadudUvAruziraTimerData d = TowerManager::TimerData();
  const bool unlocked = tower->IsZadudUvAruziraUnlocked();
  bool timer = false;
  bool lock = false;
  if (d.isEventComingSoonEnded) {
    const bool activeLook = unlocked && d.isEventRunning && !d.isEventEnded;
    SetIconDetails(activeLook, !activeLook, activeLook, !activeLook);
    timer = activeLook;
    lock = !activeLook;
  } else {
    const bool counting = unlocked && !d.isEventEnded;
    SetIconDetails(counting, true, false, !counting);
    timer = counting;
    lock = !counting;
  }
  // One of timer and lock is set on either path, so the ended flag decides between writing the
  // countdown and hiding the icon. The text is also written under the lock. Negative seconds are
  // written as 0.
  if ((timer || lock) && !d.isEventEnded) {
    Write(txtTimer.get(), Utility::ToTimeFormatTwoDigit(
                              engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, secondsLeft)))));
  } else {
    DisableIcon();
  }
}

void ZadudUvAruziraIcon::OnIconTap() {
  // The dot is cleared before the event is checked, so a tap that opens nothing still counts as
  // seen.
  if (kShowNotificationOnIconKey.GetFlag()) {
    kShowNotificationOnIconKey.SetFlag(false);
    ShowObject(notificationIndicator.get(), false);
  }
  TowerManager* tower = Manager();
  if (!tower || !tower->IsEventEnabled()) return;
  const ZadudUvAruziraTimerData d = TowerManager::TimerData();
  ZadudUvAruziraUiManager& ui = ZadudUvAruziraUiManager::Instance();
  const bool online = MenuSystem::CheckInternetConnection();
  const bool unlocked = tower->IsZadudUvAruziraUnlocked();
  if (d.isEventComingSoonEnded) {
    // The announcement can be over while the event is not running; a tap then does nothing and
    // makes no sound.
    if (!d.isEventRunning || d.isEventEnded) return;
    PlayTowerSound(SoundState::SFX_BUTTON_TAP);
    // Being offline outranks the lock: a locked player without a connection gets the no-internet
    // notice.
    if (online && unlocked)
      ui.OpenEntryPopupScreen();
    else if (online)
      ui.OpenEventLockedPopupScreen();
    else
      ui.OpenNoInternetScreen();
    return;
  }
  if (d.isEventRunning || d.isEventEnded) return;
  PlayTowerSound(SoundState::SFX_BUTTON_TAP);
  if (online && unlocked)
    ui.OpenAnnouncmentPopupScreen();
  else if (online)
    ui.OpenEventLockedPopupScreen();
  else
    ui.OpenNoInternetScreen();
}

// --- The handler ---

ZadudUvAruziraIconHandler* ZadudUvAruziraIconHandler::Instance() {
  return engine::FindObjectOfType<ZadudUvAruziraIconHandler>(true);
}

bool ZadudUvAruziraIconHandler::ChecksNow() {
  TowerManager* tower = Manager();
  if (tower && tower->IsEventEnabled()) return true;
  Hide();
  return false;
}

void ZadudUvAruziraIconHandler::WalkPhasesAgain() {
  if (TowerManager* tower = Manager()) tower->OnStateChanged();
}

bool ZadudUvAruziraIconHandler::MayShow() const {
  TowerManager* tower = Manager();
  return tower && tower->IsEventEnabled() && tower->Phase() != TowerPhase::Idle;
}

std::optional<bool> ZadudUvAruziraIconHandler::EventShows(StateID) const {
  TowerManager* tower = Manager();
  if (!tower) return std::nullopt;
  // The screen passed in plays no part in the answer, which rests on the ended flag alone.
  return !TowerManager::TimerData().isEventEnded;
}

// --- The golden-skillet mark ---

void GoldenSkilletUnit::OnEnable() {
  // Two sources lead to the same hiding: a change of screen and the signal that a tower level was
  // picked. Both are removed in OnDisable with the same object and method.
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &GoldenSkilletUnit::OnStateChanged));
  SignalManager::Me().SubscribeSignal<TOFLevelPicked>(this, &GoldenSkilletUnit::EnableGoldenSkilletIndicator);
}

void GoldenSkilletUnit::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &GoldenSkilletUnit::OnStateChanged));
  SignalManager::Me().UnsubscribeSignal<TOFLevelPicked>(this, &GoldenSkilletUnit::EnableGoldenSkilletIndicator);
}

void GoldenSkilletUnit::OnApplicationFocus(bool focused) {
  // Losing focus is ignored, and a wait already started goes on.
  if (!focused) return;
  // A newer focus restarts the wait.
  if (pending_) StopCoroutine(pending_);
  pending_ = StartCoroutine(HideAfterFocus());
}

engine::Routine GoldenSkilletUnit::HideAfterFocus() {
  // Real time is used, so a paused or slowed game clock does not hold the wait.
  co_yield engine::WaitForSecondsRealtime(1.0f);
  // Cleared once the wait is over, so the next focus does not try to stop a routine that has run
  // its course.
  pending_ = {};
  EnableGoldenSkilletIndicator();
}

void GoldenSkilletUnit::EnableGoldenSkilletIndicator() {
  if (mainObj && mainObj->activeSelf()) mainObj->SetActive(false);
}

}  // namespace events::tower::ui
