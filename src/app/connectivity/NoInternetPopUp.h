#pragma once
// A small reusable popup with the localised "no internet connection" message
// and a close callback. The festival screens create it, set the callback,
// show it, and close it with ClosePopUp (also on the back key).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class NoInternetPopUp : public engine::Behaviour {
  TRV_COMPONENT(NoInternetPopUp, "NoInternetPopUp")

  static constexpr const char* NoInternetConnectionDescription = "noInternetConnection";
  // Arabic glyphs sit taller, so their lines are drawn closer.
  static constexpr float kArabicLineSpacing = -1.0f;
  static constexpr float kLineSpacing = 0.9f;

  engine::Ref<engine::ui::Text> message;
  // Forgotten whenever the popup is hidden.
  std::function<void()> onCloseBtnPressed;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(std::function<void()> onClose);
  // Runs the close callback, when there is one, then hides the popup.
  void ClosePopUp();
};
