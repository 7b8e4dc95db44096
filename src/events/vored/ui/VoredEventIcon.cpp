/*
 * Draws the event's HUD button and decides when it is visible. The icon takes signals from the
 * manager and the menu, but uses them as a cue to read the saved step again; the timer's signal is
 * the exception and carries the seconds to show. The handler works apart from it: a timed check
 * and the menu's screen changes both lead to OnStateChanged, which applies the result one frame
 * later. A tap goes from the connection test through the bundle test to OpenMainScreen.
 */
#include "events/vored/ui/VoredEventIcon.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/text/TimeSpan.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUiManager.h"

namespace events::vored::ui {

namespace {

using K = contracts::VoredEventPopup;

VoredService* IconService() { return dynamic_cast<VoredService*>(&contracts::Get<contracts::VoredEvent>()); }

void ShowObject(const engine::Ref<engine::GameObject>& ref, bool on) {
  if (engine::GameObject* go = ref.get(); go && go->activeSelf() != on) go->SetActive(on);
}

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace

bool VoredOnline() {
  // False as well when the contract is served by another class, so the button then shows its
  // offline face.
  VoredService* service = IconService();
  return service != nullptr && service->manager().world().online();
}

// --- The rows ---

void VoredIconState::EnableStatelObjects() const {
  for (const auto& go : stateObjToEnable) ShowObject(go, true);
}

void VoredIconState::DisbaleStateObjects() const {
  for (const auto& go : stateObjToEnable) ShowObject(go, false);
}

// --- The icon ---

void VoredEventIcon::OnEnable() {
  if (VoredService* service = IconService()) {
    VoredManager& manager = service->manager();
    manager.stateTimer.Add(engine::Delegate<int64_t>::Bind(this, &VoredEventIcon::StateTimerDifference));
    manager.stateChanged.Add(engine::Delegate<VoredGamePlayState>::Bind(this, &VoredEventIcon::OnChangeState));
    manager.eventStateUpdated.Add(engine::Delegate<>::Bind(this, &VoredEventIcon::OnEventStateUpdated));
  }
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &VoredEventIcon::OnStateChanged));
  // Signals sent while the icon was disabled were missed, so the picture and the timer are brought
  // up to date here.
  ShowSavedStep();
}

void VoredEventIcon::OnDisable() {
  if (VoredService* service = IconService()) {
    VoredManager& manager = service->manager();
    // Each Remove must name the same object and method as its Add in OnEnable; a signal added
    // there needs its line here too, or it would go on calling a disabled icon.
    manager.stateTimer.Remove(engine::Delegate<int64_t>::Bind(this, &VoredEventIcon::StateTimerDifference));
    manager.stateChanged.Remove(engine::Delegate<VoredGamePlayState>::Bind(this, &VoredEventIcon::OnChangeState));
    manager.eventStateUpdated.Remove(engine::Delegate<>::Bind(this, &VoredEventIcon::OnEventStateUpdated));
  }
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &VoredEventIcon::OnStateChanged));
}

void VoredEventIcon::OnChangeState(VoredGamePlayState) { ShowSavedStep(); }
void VoredEventIcon::OnEventStateUpdated() { ShowSavedStep(); }
void VoredEventIcon::OnStateChanged(StateID) { ShowSavedStep(); }

// The saved step decides, not a signal's payload; the timer's text is brought
// up to date at once rather than on the alarm's next tick, and a step without
// a timer (a new order, a closed day) shows none rather than a zero.
void VoredEventIcon::ShowSavedStep() {
  const VoredGamePlayState state = VoredProgress::Progress().currentState;
  UpdateIcon(state);
  VoredService* service = IconService();
  // The duration, not the time left, tells whether the step has a timer: a timed step that has
  // just run out still shows zero, while a step with no duration shows an empty text.
  if (service && service->manager().GetDurationBasedOnState(state) > 0)
    StateTimerDifference(service->manager().GetStateTimeLeft());
  else if (engine::ui::Text* text = txtTimer.get())
    text->set_text("");
}

void VoredEventIcon::UpdateIcon(VoredGamePlayState state) {
  // All pictures go off before the row's own go on, so an object shared by two rows ends up on
  // whichever of the two was shown before.
  DisableAllStateObj();
  const auto row = std::find_if(voredIconStates.begin(), voredIconStates.end(),
                                [state](const VoredIconState& r) { return r.state == state; });
  if (row != voredIconStates.end()) row->EnableStatelObjects();
}

void VoredEventIcon::DisableAllStateObj() {
  for (const auto& go : allStateObj) ShowObject(go, false);
}

// A time already past is shown as zero: -3 seconds left is raised to 0 before formatting.
void VoredEventIcon::StateTimerDifference(int64_t secondsLeft) {
  if (engine::ui::Text* text = txtTimer.get())
    text->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void VoredEventIcon::CheckAndToogleState(bool hasInternent) {
  ShowObject(activeState, hasInternent);
  ShowObject(inActiveState, !hasInternent);
}

void VoredEventIcon::SetToolTip(const char* key) {
  events::streak::ui::StreakEventTooltip* bubble = tooltip.get();
  if (!bubble) return;
  // The bubble is switched on before its text is set.
  bubble->gameObject()->SetActive(true);
  bubble->SetTooltipText(key);
}

void VoredEventIcon::OnTapIcon() {
  PlayTapSound();
  if (!VoredOnline()) {
    SetToolTip(kVoredTooltipOffline);
    return;
  }
  VoredService* service = IconService();
  if (!service) return;
  if (service->IsBundleLoaded()) {
    OpenMainScreen();
  } else {
    // The popup is opened before the load starts. Its close action captures nothing and calls a
    // static method, so it does not depend on this icon still existing.
    VoredEventUiManager::Instance().ShowPopup(K::downloadPopup, [] { OpenMainScreen(); });
    service->bundle().LoadEventBundle(false);
  }
  service->manager().analytics().TrackVoredBtnClick();
}

void VoredEventIcon::OpenMainScreen() {
  VoredService* service = IconService();
  // Tested here and not just at the tap, since this also runs when the download popup closes and
  // the day may have ended by then.
  if (!service || !service->manager().IsEventActive()) return;
  if (!VoredProgress::Progress().isAnnouncementPopupShown)
    VoredEventUiManager::Instance().ShowPopup(K::announcementScreen, nullptr);
  else
    CheckAndTriggerNextPopup();
}

void VoredEventIcon::CheckAndTriggerNextPopup() { VoredEventAnnouncementView::CheckAndTriggerNextPopup(); }

// --- The handler ---

VoredEventIconHandler* VoredEventIconHandler::Instance() {
  return engine::FindObjectOfType<VoredEventIconHandler>(true);
}

void VoredEventIconHandler::OnEnable() {
  if (!voredEventIcon.get() && voredEventIconObj.get())
    voredEventIcon = voredEventIconObj.get()->GetComponent<VoredEventIcon>();
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &VoredEventIconHandler::OnStateChanged));
  // A check still running from an earlier enable is stopped, so two loops cannot run side by side.
  if (periodicCheck_) StopCoroutine(periodicCheck_);
  periodicCheck_ = StartCoroutine(CheckEveryTwoSeconds());
}

void VoredEventIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &VoredEventIconHandler::OnStateChanged));
  if (periodicCheck_) StopCoroutine(periodicCheck_);
  periodicCheck_ = {};
}

engine::Routine VoredEventIconHandler::CheckEveryTwoSeconds() {
  for (;;) {
    // The wait comes first: the first timed check happens two seconds after enabling, and a screen
    // change covers the time before it.
    co_yield engine::WaitForSeconds(2.0f);
    CheckAndHandleIcon();
  }
}

void VoredEventIconHandler::CheckAndHandleIcon() {
  VoredService* service = IconService();
  if (!service || service->manager().IsLocked()) {
    ShowObject(voredEventIconObj, false);
    return;
  }
  if (!VoredOnline()) {
    // Remembers the lost connection across checks. Three checks offline followed by two online
    // lead to a single StartProcess, on the first of the two.
    checkAfterConnection = true;
  } else if (checkAfterConnection) {
    checkAfterConnection = false;
    service->StartProcess();
  }
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

void VoredEventIconHandler::OnStateChanged(StateID currentStateId) {
  VoredService* service = IconService();
  if (!service || service->manager().IsLocked()) {
    ShowObject(voredEventIconObj, false);
    return;
  }
  // The handler may be destroyed before the next frame, so the call holds a Ref and looks it up
  // again instead of keeping a bare pointer.
  CoroutineScheduler::RunInNextFrame([self = engine::Ref<VoredEventIconHandler>(this), currentStateId] {
    if (VoredEventIconHandler* handler = self.get()) handler->ApplyIconState(currentStateId);
  });
}

void VoredEventIconHandler::ApplyIconState(StateID currentStateId) {
  if (!voredEventIcon.get() && voredEventIconObj.get())
    voredEventIcon = voredEventIconObj.get()->GetComponent<VoredEventIcon>();
  // An empty list of allowed screens hides the button everywhere. The lock is not tested here;
  // OnStateChanged has done that before it schedules this call.
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), currentStateId) != allowedStates.end();
  ShowObject(voredEventIconObj, allowed);
  if (VoredEventIcon* icon = voredEventIcon.get()) icon->CheckAndToogleState(VoredOnline());
}

}  // namespace events::vored::ui
