#pragma once
// The game's consent form, a placeholder dialog with Accept and Decline: the
// user-consent service shows it when a form is required (ConsentFormHelper
// hands it to the service as the form's presenter) and it hands the player's
// answer back once. It sits on its own canvas above every scene, kept for the
// run with the helper, and swallows taps behind it while it shows: the game
// underneath goes on loading, and the player answers before tapping on.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ConsentDialog : public engine::Behaviour {
  TRV_COMPONENT(ConsentDialog, "ConsentDialog")

 public:
  // The dialog's root, hidden until a form is shown.
  engine::Ref<engine::GameObject> dialogRoot;

  // Shows the dialog; `answer` gets true for Accept, false for Decline, once.
  // A second Show while one waits answers the first as a decline.
  void Show(std::function<void(bool accepted)> answer);
  bool showing() const;
  // Hides the dialog and drops the waiting answer unanswered (a reset asks again).
  void Dismiss();

  // The buttons.
  void OnAcceptButtonTap();
  void OnDeclineButtonTap();

  void OnDestroy() override;

 private:
  void Answer(bool accepted);
  std::function<void(bool)> answer_;
};
