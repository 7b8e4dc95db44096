#pragma once
// The consent form's view: its own canvas above every scene (kept for the
// run), a dimmer that swallows taps behind it, and a panel with a title, the
// question and two buttons, Accept and Decline, of the same size, so neither
// answer is the easier one to tap. Built hidden; ConsentDialog shows it when
// the user-consent service asks for its form.

class ConsentDialog;
class ConsentFormHelper;

namespace engine {
class GameObject;
namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine

namespace startup {

// Above the start-up scenes' popups and the generic popups (110), below the
// debug panel (900).
inline constexpr int kConsentSortingOrder = 800;

struct ConsentDialogView {
  engine::ui::Canvas* canvas = nullptr;
  ConsentDialog* dialog = nullptr;
  engine::GameObject* dialogRoot = nullptr;  // dialog->dialogRoot
  engine::ui::Text* title = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Button* acceptButton = nullptr;   // ConsentDialog::OnAcceptButtonTap
  engine::ui::Button* declineButton = nullptr;  // ConsentDialog::OnDeclineButtonTap
};

// Builds the view with its component and buttons wired; the canvas stays
// across scene loads.
ConsentDialogView BuildConsentDialog();

// The agreement scene's consent pieces, made with its first objects: the
// run's ConsentFormHelper with its dialog, the attribution wrapper and the
// engine's online services' start. A later visit of the scene finds them
// there and adds nothing.
void AddConsentAndAttribution();

}  // namespace startup
