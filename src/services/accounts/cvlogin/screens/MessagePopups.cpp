/*
 * Fills, opens and closes the message popups and turns a failed reply into the text they show.
 * ShowErrorMessage passes the reply through ErrorMessageOf to ShowMessage, which opens the popup
 * through CVUIManager and then sets its text. StopWhenOffline is the check callers make before
 * they send a request. The manager is fetched at each use and may be null, in which case the step
 * that needs it is skipped.
 */
#include "services/accounts/cvlogin/screens/MessagePopups.h"

#include <cctype>

#include "core/net/NetworkUtility.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CVUIManager.h"

namespace Corvane::Games::CvLogin {

namespace {

bool HasValue(const std::string& s) {
  // The cast matters: std::isspace is undefined for a negative char, which a byte of UTF-8 text
  // can be.
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  return false;
}

template <class T>
void BindToClose(const engine::Ref<engine::ui::Button>& button, T* view) {
  if (!button) return;
  // OnEnable can run many times for one view, so the old listeners go first; otherwise one tap
  // would run the close several times.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(engine::Delegate<>::Bind(view, &T::OnCloseButtonClick));
}

}  // namespace

void GenericMessage::OnEnable() {
  CVUIView::OnEnable();
  BindToClose(btnClose, this);
  BindToClose(btnOk, this);
}

void GenericMessage::Show(const std::string& message, std::function<void()> action) {
  if (HasValue(message) && genericMessageText) genericMessageText->set_text(message);
  userAction = std::move(action);
}

void GenericMessage::OnCloseButtonClick() {
  if (userAction) userAction();
  OnClose();
}

void NoInternetPopup::OnEnable() {
  CVUIView::OnEnable();
  BindToClose(btnClose, this);
  BindToClose(btnOk, this);
}

void NoInternetPopup::Show(std::function<void()> action) {
  userAction = std::move(action);
  gameObject()->SetActive(true);
}

void NoInternetPopup::OnCloseButtonClick() {
  if (userAction) userAction();
  gameObject()->SetActive(false);
  if (CVUIManager* manager = CVUIManager::Me()) manager->RemovePopupFromShown(this);
}

void BlockerPopupView::Show(const std::string& message) {
  if (HasValue(message) && genericMessageText) genericMessageText->set_text(message);
  gameObject()->SetActive(true);
}

std::string ErrorMessageOf(const std::string& result) {
  engine::JsonNode reply;
  // A reply that is not a JSON object gives "", and GenericMessage::Show then leaves the popup's
  // last text in place.
  if (!engine::JsonNode::TryParse(result, reply) || !reply.IsObject()) return {};
  const engine::JsonNode& resData = reply["resData"];
  if (const engine::JsonNode* details = resData.Find("errorDetails"); details && !details->IsNull()) {
    std::string text;
    for (const engine::JsonNode& detail : details->items()) text += detail["description"].Value() + "\n";
    return text;
  }
  return resData["message"].Value();
}

void ShowMessage(const std::string& text) {
  CVUIManager* manager = CVUIManager::Me();
  if (!manager) return;
  manager->ShowPopup(CvLoginScreen::GenericMessage, nullptr);
  // Looked up once and kept on the manager; a popup of another type casts to null and gets no
  // text.
  if (!manager->genericMessage)
    if (auto* view = dynamic_cast<GenericMessage*>(manager->GetPopUp(CvLoginScreen::GenericMessage)))
      manager->genericMessage = engine::Ref<GenericMessage>(view);
  if (GenericMessage* message = manager->genericMessage.get()) message->Show(text, nullptr);
}

void ShowErrorMessage(const std::string& result) { ShowMessage(ErrorMessageOf(result)); }

bool StopWhenOffline() {
  if (Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection()) return false;
  if (CVUIManager* manager = CVUIManager::Me()) {
    // OnSubmitButtonClick raises the loader before this check runs, so it has to come off here.
    manager->SetActiveLoader(false);
    manager->ShowPopup(CvLoginScreen::NoInternet, nullptr);
  }
  return true;
}

}  // namespace Corvane::Games::CvLogin
