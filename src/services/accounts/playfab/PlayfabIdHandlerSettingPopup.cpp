/*
 * Keeps one line of the settings screen in step with the id that applies now. OnEnable, a login, a
 * logout and a language change all lead to SetPlayfabID, which picks the id, writes the text and
 * hides the "copied" note if the id changed. playfabId is the shared state: ShowCurrentId sets or
 * clears it, and a tap copies it. What OnEnable subscribes, OnDisable takes back. UserIdDisplayer
 * is separate and reads the saved id directly.
 */
#include "services/accounts/playfab/PlayfabIdHandlerSettingPopup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/localisation/Localization.h"
#include "core/cvlogin/AccountSignals.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/signals/SignalManager.h"
#include "engine/system/Application.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"

namespace {

Vessik::Core::SignalSystem::SignalManager& IdHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

// An empty id is blank too, since all_of is true for an empty range. The unsigned char matters
// because isspace is undefined for negative values.
bool Blank(const std::string& id) {
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void PlayfabIdHandlerSettingPopup::OnEnable() {
  // Comes before SetPlayfabID, which may disable the button again; in the other order the sign-in
  // line would stand on a button that can be pressed.
  SetButtonInteractable();
  SetPlayfabID();
  EnableDisableCopiedText(false);
  if (playfabButton) {
    // Kept in tap_ so that OnDisable removes this very listener; without that, each opening of the
    // screen would add another.
    tap_ = engine::Delegate<>::Bind(this, &PlayfabIdHandlerSettingPopup::CopyIdToClipBoard);
    playfabButton->onClick.AddListener(tap_);
  }
  IdHub().SubscribeSignal(this, &PlayfabIdHandlerSettingPopup::OnCVSLoggedOut);
  IdHub().SubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(this,
                                                                         &PlayfabIdHandlerSettingPopup::SetPlayfabID);
  // The language is picked on the screen this line stands on: the line is
  // written again in the new language, not left in the old one.
  relocalise_ = engine::Delegate<>::Bind(this, &PlayfabIdHandlerSettingPopup::SetPlayfabID);
  Localization::onLocalize.Add(relocalise_);
}

void PlayfabIdHandlerSettingPopup::OnDisable() {
  if (relocalise_) Localization::onLocalize.Remove(relocalise_);
  relocalise_ = {};
  if (playfabButton && tap_) playfabButton->onClick.RemoveListener(tap_);
  tap_ = {};
  IdHub().UnsubscribeSignal(this, &PlayfabIdHandlerSettingPopup::OnCVSLoggedOut);
  IdHub().UnsubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(this,
                                                                           &PlayfabIdHandlerSettingPopup::SetPlayfabID);
}

void PlayfabIdHandlerSettingPopup::SetButtonInteractable() {
  if (playfabButton) playfabButton->set_interactable(true);
}

void PlayfabIdHandlerSettingPopup::SetPlayfabID() {
  // Compared after the refresh: an id "A1" that a logout clears takes the note with it, while a
  // language change leaves the id equal and the note up for its remaining time.
  const std::string before = playfabId;
  ShowCurrentId();
  // The note names the id that was copied; it does not outlive it.
  if (playfabId != before) EnableDisableCopiedText(false);
}

void PlayfabIdHandlerSettingPopup::ShowCurrentId() {
  using Vessik::Core::Dependency::DependencyResolver;
  std::shared_ptr<CVLoginFirebaseDataHandler> login = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
  std::shared_ptr<Corvane::Games::CvLogin::CvLoginHandler> account =
      DependencyResolver::Resolve<Corvane::Games::CvLogin::CvLoginHandler>();
  // webShopEnabled is tested as a pointer-like value before it is called, because calling an empty
  // std::function throws. If one of these conditions fails, the saved PlayFab id is used.
  if (login && account && webShopEnabled && login->CvLoginData().IsActive() && webShopEnabled()) {
    const std::string cvId = account->CvId();
    if (playfabButton) playfabButton->gameObject()->SetActive(true);
    if (cvId.empty()) {
      // The text now holds a request to log in, not an id, so the old id is dropped.
      playfabId.clear();
      if (playfabText) playfabText->set_text(Localization::Get(kLoginForIdKey));
      if (playfabButton) playfabButton->set_interactable(false);
      return;
    }
    ShowId(cvId);
    // Undoes the disabling above once an account has signed in while the screen is open.
    if (playfabButton) playfabButton->set_interactable(true);
    return;
  }
  const std::string id = accounts::PlayfabLoginHandler::PlayfabID();
  if (Blank(id)) {
    playfabId.clear();
    DisablePlayfabButton();
    return;
  }
  if (playfabButton) playfabButton->gameObject()->SetActive(true);
  ShowId(id);
}

void PlayfabIdHandlerSettingPopup::ShowId(const std::string& id) {
  playfabId = id;
  if (playfabText) playfabText->set_text(Localization::ReplaceLocalize(locaKeyforPlayfabId, locaKeyforreplaceID, id));
}

void PlayfabIdHandlerSettingPopup::CopyIdToClipBoard() {
  if (playfabButton) playfabButton->set_interactable(false);
  // Takes down an earlier note and its timer first, so each copy shows the note for its full time.
  EnableDisableCopiedText(false);
  engine::GUIUtility::set_systemCopyBuffer(playfabId);
  EnableDisableCopiedText(true);
  if (playfabButton) playfabButton->set_interactable(true);
}

void PlayfabIdHandlerSettingPopup::OnCVSLoggedOut(const Corvane::Games::Signals::CVSLoggedOut& /*signal*/) {
  EnableDisableCopiedText(false);
  SetButtonInteractable();
  SetPlayfabID();
}

void PlayfabIdHandlerSettingPopup::EnableDisableCopiedText(bool shown) {
  // A running timer would hide a newer note too early. With 2 seconds per note, a second copy
  // after 1.5 seconds keeps it up until 3.5, not 2.
  if (copiedTimer_) StopCoroutine(copiedTimer_);
  copiedTimer_ = {};
  if (copiedText) copiedText->SetActive(shown);
  if (shown && copiedText) copiedTimer_ = StartCoroutine(HideCopiedAfter(kCopiedSeconds));
}

engine::Routine PlayfabIdHandlerSettingPopup::HideCopiedAfter(float seconds) {
  co_yield engine::WaitForSecondsRealtime(seconds);
  // Cleared because the routine is ending, so a later call does not try to stop it.
  copiedTimer_ = {};
  if (copiedText) copiedText->SetActive(false);
}

void PlayfabIdHandlerSettingPopup::DisablePlayfabButton() {
  if (playfabButton) playfabButton->gameObject()->SetActive(false);
}

void UserIdDisplayer::Awake() {
  if (btnCopyId) {
    btnCopyId->onClick.RemoveAllListeners();
    btnCopyId->onClick.AddListener(engine::Delegate<>::Bind(this, &UserIdDisplayer::CopyUserId));
  }
  if (txtUserId) txtUserId->set_text(accounts::PlayfabLoginHandler::PlayfabID());
}

void UserIdDisplayer::OnEnable() {
  if (txtUserId) txtUserId->set_text(accounts::PlayfabLoginHandler::PlayfabID());
}

// Reads the saved id at the tap instead of the shown text, so a login since the last refresh is
// taken into account.
void UserIdDisplayer::CopyUserId() {
  engine::GUIUtility::set_systemCopyBuffer(accounts::PlayfabLoginHandler::PlayfabID());
}
