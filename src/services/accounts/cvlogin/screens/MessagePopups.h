#pragma once
// The account module's two message popups, for a server's error and for a
// missing connection, the blocker, and the helpers every view of the module
// shares to show them.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Corvane::Games::CvLogin {

class GenericMessage : public CVUIView {
  TRV_COMPONENT(GenericMessage, "Corvane.Games.CvLogin.GenericMessage")

  engine::Ref<engine::ui::Text> genericMessageText;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnOk;
  std::function<void()> userAction;

  void OnEnable() override;
  // Sets the text when the message has any (an empty one keeps the last) and
  // keeps the action; the manager's ShowPopup shows the view.
  void Show(const std::string& message, std::function<void()> action);
  // Runs the action, then closes. The back key closes without it.
  void OnCloseButtonClick();
};

class NoInternetPopup : public CVUIView {
  TRV_COMPONENT(NoInternetPopup, "Corvane.Games.CvLogin.NoInternetPopup")

  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnOk;
  std::function<void()> userAction;

  void OnEnable() override;
  // Keeps the action and shows the popup without the manager.
  void Show(std::function<void()> action);
  // Runs the action, hides the popup and takes it off the manager's list.
  void OnCloseButtonClick();
};

// A popup that only shows a text; it has no close of its own.
class BlockerPopupView : public engine::Behaviour {
  TRV_COMPONENT(BlockerPopupView, "Corvane.Games.CvLogin.BlockerPopupView")

  engine::Ref<engine::ui::Text> genericMessageText;
  void Show(const std::string& message);
};

// The text of a failed reply: each error detail's description followed by
// "\n" when the reply lists details (an empty list gives ""), else its message.
std::string ErrorMessageOf(const std::string& result);
// Opens the message popup over the views with that text.
void ShowMessage(const std::string& text);
// Opens the message popup with the text of a failed reply.
void ShowErrorMessage(const std::string& result);
// The rule before anything is sent: offline, the loader goes off, the
// no-internet popup opens and this answers true (send nothing).
bool StopWhenOffline();

}  // namespace Corvane::Games::CvLogin
