/*
 * Puts the localised message on the popup each time it is enabled and runs the close callback when
 * it is closed. Hiding clears that callback, so Init has to be called again for each showing that
 * needs one.
 */
#include "app/connectivity/NoInternetPopUp.h"

#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void NoInternetPopUp::Awake() {
  // The main camera is looked up here once, so a later change of main camera does not reach the
  // canvas.
  if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->set_worldCamera(engine::Camera::main());
}

void NoInternetPopUp::OnEnable() {
  if (message) {
    std::string text = Localization::Get(NoInternetConnectionDescription);
    if (Localization::IsArabicSelected()) {
      message->set_text(Localization::ArabicFix(text, false));
      message->set_lineSpacing(kArabicLineSpacing);
    } else {
      message->set_text(std::move(text));
      message->set_lineSpacing(kLineSpacing);
    }
  }
  gameObject()->SetActive(true);
}

// Dropping the callback also releases whatever it captured, so a hidden popup keeps no screen's
// objects.
void NoInternetPopUp::OnDisable() { onCloseBtnPressed = nullptr; }

void NoInternetPopUp::Init(std::function<void()> onClose) { onCloseBtnPressed = std::move(onClose); }

void NoInternetPopUp::ClosePopUp() {
  // A copy runs: the callback may replace itself through Init.
  if (auto callback = onCloseBtnPressed) callback();
  gameObject()->SetActive(false);
}
