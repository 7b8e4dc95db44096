#pragma once
// The last screen of every successful registration or login: it confirms
// the account and makes it the device's account. The first time it shows it
// earns the player the one-off gem reward that the city map offers later
// (RewardScreenView).

#include <string_view>

#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"

namespace Corvane::Games::CvLogin {

class RegistrationCompleteView : public CVUIView {
  TRV_COMPONENT(RegistrationCompleteView, "Corvane.Games.CvLogin.RegistrationCompleteView")

  engine::Ref<engine::ui::Button> btnOk;

  // The back end answers each verified code with whether the account's
  // first-login gems are still due: true once per account, whichever device
  // or install verifies first. The code views hand every successful verify
  // reply to NoteVerifyReply; the complete screen that follows earns the
  // reward only on that answer and uses it up. A reply without the member
  // counts as not due.
  static inline bool firstLoginRewardDue = false;
  static void NoteVerifyReply(std::string_view replyJson);
  static void ResetForTests() { firstLoginRewardDue = false; }

  void Awake() override;
  // The base enable, then the reward becomes earned when the back end said
  // it is due and the record was neither earned nor claimed before.
  void OnEnable() override;
  // Closes the screen, makes the confirmed account the device's account,
  // publishes CvLoginSuccessSignal and, on the loading scene, carries the
  // start-up on into the game.
  void OnOkButtonClick();
  // The back key and back button confirm as OK does.
  void OnPressedBackBtn() override;
};

}  // namespace Corvane::Games::CvLogin
