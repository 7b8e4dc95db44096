/*
 * Decides when the player is asked about notifications, drives the question's view and passes the
 * answers on. A check does something only after checkForPnPermission has been set; once past its
 * refusals it raises the queue's flag on PopUpManager and asks the queue to gather, and the view
 * opens later through ShowPnPermissionPopup. OK, Later and the back key all end in
 * OnCloseButtonTapped, which hides the view and saves the don't-show-again choice. The saved
 * choices are kept by Global; the class itself holds session flags and the one registered
 * instance.
 */
#include "app/popups/PNPermissionManager.h"

#include <memory>

#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Notifications.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "state/global/Global.h"

namespace {

using engine::PlayerPrefs;
using Status = platform::NotificationPermissionStatus;

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void SetShown(engine::Component* c, bool shown) {
  if (engine::IsAlive(c)) c->gameObject()->SetActive(shown);
}

// The bridge's answer; without a bridge there is no platform to ask, which the
// game treats like the desktop, where notifications are allowed.
int PermissionStatus() {
  AndroidNative* bridge = AndroidNative::instance();
  // Allowed makes CheckPnPermissionPopup return at once, so without a bridge the question is never
  // queued from there.
  return bridge ? bridge->AreNotificationsEnabledForAndroid() : static_cast<int>(Status::Allowed);
}

}  // namespace

// --- Saved choices ---------------------------------------------------------------------------

bool PNPermissionManager::IsPnPermissionDontShowSelected() { return Global::IsPnPermissionDontShowSelected(); }
void PNPermissionManager::set_IsPnPermissionDontShowSelected(bool value) {
  Global::set_IsPnPermissionDontShowSelected(value);
}
bool PNPermissionManager::IsPnPermissionLaterSelected() { return Global::IsPnPermissionLaterSelected(); }
void PNPermissionManager::set_IsPnPermissionLaterSelected(bool value) {
  Global::set_IsPnPermissionLaterSelected(value);
}
int PNPermissionManager::PnPermissionTotalCitiesImplementedLast() {
  return Global::PnPermissionTotalCitiesImplementedLast();
}
void PNPermissionManager::set_PnPermissionTotalCitiesImplementedLast(int value) {
  Global::set_PnPermissionTotalCitiesImplementedLast(value);
}
bool PNPermissionManager::IsPnPermissionPopupShownOnce() { return Global::IsPnPermissionPopupShownOnce(); }
void PNPermissionManager::set_IsPnPermissionPopupShownOnce(bool value) {
  Global::set_IsPnPermissionPopupShownOnce(value);
}
std::string PNPermissionManager::PnPopupShownDateTime() { return Global::PnPopupShownDateTime(); }
void PNPermissionManager::set_PnPopupShownDateTime(const std::string& value) {
  Global::set_PnPopupShownDateTime(value);
}
bool PNPermissionManager::IsPlayerChooseDontAllow() { return Global::IsPlayerChooseDontAllow(); }
void PNPermissionManager::set_IsPlayerChooseDontAllow(bool value) { Global::set_IsPlayerChooseDontAllow(value); }
bool PNPermissionManager::IsPlayerAllowedPnFromNativePopup() { return Global::IsPlayerAllowedPnFromNativePopup(); }
void PNPermissionManager::set_IsPlayerAllowedPnFromNativePopup(bool value) {
  Global::set_IsPlayerAllowedPnFromNativePopup(value);
}

std::string PNPermissionManager::StatusName(int status) {
  switch (static_cast<Status>(status)) {
    case Status::NotRequested:
      return "NotRequested";
    case Status::Allowed:
      return "Allowed";
    case Status::Denied:
      return "Denied";
    case Status::DeniedDontAskAgain:
      return "DeniedDontAskAgain";
    case Status::RequestPending:
      return "RequestPending";
    case Status::NotificationsBlockedForApp:
      return "NotificationsBlockedForApp";
  }
  // The switch has no default, so a value without a case falls through to here and the log still
  // shows its number.
  return std::to_string(status);
}

// --- The check ---------------------------------------------------------------------------------

void PNPermissionManager::CheckPnPermissionPopup(bool calledFromEvent) {
  if (!checkForPnPermission) return;
  checkForPnPermission = false;  // one check per request
  // The request is already used up at this point, so a refusal here or below is final until
  // someone sets checkForPnPermission again.
  if (PermissionStatus() == static_cast<int>(Status::Allowed)) return;
  if (IsPnPermissionDontShowSelected()) return;
  // An event start only asks again players who chose Later.
  if (calledFromEvent && !IsPnPermissionLaterSelected()) return;
  // A set checkForEvent skips the street comparison and leaves the stored count alone, so an
  // ordinary check can still ask about the same new streets later.
  if (IsPnPermissionLaterSelected() && !checkForEvent) {
    // A player who chose Later is asked again once new streets have come.
    if (Global::totalCitiesImplemented == PnPermissionTotalCitiesImplementedLast()) {
      checkForEvent = false;
      return;
    }
    // With 16 stored and 16 streets the check stops above; with 17 it stores 17 and goes on, and
    // the next ordinary check at 17 stops. The count is used up by queueing the question, whether
    // or not the queue gets to open it.
    set_PnPermissionTotalCitiesImplementedLast(Global::totalCitiesImplemented);
  }
  checkForEvent = false;
  // The flag goes up before the gathering, which recomputes what may be queued. Without a queue
  // the flag is still set.
  PopUpManager::set_IsPushPermisssionEnabledForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->GetDetailsFromObject();
}

// --- The view --------------------------------------------------------------------------------------

bool PNPermissionManager::ToggleOn() const { return toggleDontShowAgain && toggleDontShowAgain->isOn(); }

void PNPermissionManager::ApplyToggleState() {
  const bool on = ToggleOn();
  if (btnClose) {
    // The button's parent is switched when there is one, so whatever shares that container shows
    // and hides with the button.
    engine::GameObject* container = btnClose->gameObject()->parentObject();
    (container ? container : btnClose->gameObject())->SetActive(on);
  }
  SetShown(btnOk.get(), !on);
  SetShown(btnLater.get(), !on);
}

void PNPermissionManager::ShowPnPermissionPopup() {
  // Switched off before ApplyToggleState reads it, so each showing starts with OK and Later,
  // whatever the last one left behind.
  if (toggleDontShowAgain) toggleDontShowAgain->set_isOn(false);
  // The don't-show-again choice is offered from the second showing on.
  SetShown(toggleDontShowAgain.get(), IsPnPermissionPopupShownOnce());
  ApplyToggleState();
  if (pnPermissionPopup) pnPermissionPopup->SetActive(true);
  // Must come after the toggle's visibility was decided above: the first showing reads false and
  // hides the toggle, the second reads true. Set earlier, it would offer the toggle on the first
  // showing.
  set_IsPnPermissionPopupShownOnce(true);
  set_PnPopupShownDateTime(PopUpManager::SessionNow().ToString());
}

void PNPermissionManager::OnCloseButtonTapped() {
  PlayTap();
  if (pnPermissionPopup) pnPermissionPopup->SetActive(false);
  // The toggle is read on closing, not when it is flipped, so switching it on and off again saves
  // nothing. This path only ever sets the choice; it never takes it back.
  if (ToggleOn()) set_IsPnPermissionDontShowSelected(true);
}

void PNPermissionManager::OnOkButtonTapped() {
  PlayTap();
  // OK saves no choice of its own. While the status is not Allowed an ordinary check can ask
  // again, but event checks pass over a player who has never chosen Later.
  HandleNativePopupForAndroid();
  OnCloseButtonTapped();
}

void PNPermissionManager::OnLaterButtonTapped() {
  PlayTap();
  // This mark opens the way for event checks and makes ordinary checks wait for new streets.
  set_IsPnPermissionLaterSelected(true);
  OnCloseButtonTapped();
}

void PNPermissionManager::OnDontShowToggleValueChanged() {
  PlayTap();
  ApplyToggleState();
}

void PNPermissionManager::OnBackButtonTapped() {
  // The back key acts as the button on view: Later while the toggle is off, otherwise close, which
  // then saves the don't-show-again choice if the toggle is on.
  if (btnLater && btnLater->gameObject()->activeInHierarchy()) {
    OnLaterButtonTapped();
  } else {
    OnCloseButtonTapped();
  }
}

void PNPermissionManager::HandleNativePopupForAndroid() {
  AndroidNative* bridge = AndroidNative::instance();
  if (!bridge) return;
  // Asked afresh, since the status may have changed between the check and the tap. Only
  // NotRequested leads to the platform request; both kinds of refusal open the notification
  // settings instead.
  const int status = bridge->AreNotificationsEnabledForAndroid();
  engine::Log::Info("[Notification] AndroidNative - AreNotificationsEnabled - Permission Status " + StatusName(status));
  switch (static_cast<Status>(status)) {
    case Status::NotRequested: {
      // Without the feature the routine is empty and nothing starts.
      engine::Ref<PNPermissionManager> self = this;
      // The answer can arrive after this component is gone, so the callback holds a Ref and tests
      // it rather than using a bare this.
      StartCoroutine(contracts::Get<contracts::Notifications>().CheckForLocalPushPermissions([self](int finalStatus) {
        if (self) self->OkButtonClickForSettingOpen(finalStatus);
      }));
    } break;
    case Status::Denied:
    case Status::DeniedDontAskAgain:
      bridge->OpenNotificationSettings();
      break;
    default:
      break;  // pending or blocked for the app: nothing to ask
  }
}

void PNPermissionManager::OkButtonClickForSettingOpen(int status) {
  engine::Log::Info("[Notification] Status chosen by player " + StatusName(status));
}

// --- Life cycle --------------------------------------------------------------------------------------

void PNPermissionManager::Awake() {
  // The first live instance wins, and a later one takes its whole object down with it. A Ref to a
  // destroyed instance reads as null, so it does not block a successor.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void PNPermissionManager::OnDestroy() {
  // A duplicate destroyed by Awake also passes through here; without the comparison it would
  // unregister the instance that stays.
  if (_instance.get() == this) _instance = nullptr;
}

void PNPermissionManager::OnApplicationQuit() { _instance = nullptr; }

void PNPermissionManager::ResetForTests() {
  _instance = nullptr;
  checkForPnPermission = false;
  checkForEvent = false;
}
