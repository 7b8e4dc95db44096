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

  // The back end answers each sign-in (a verified code, a password) with
  // whether it offers the account's first-login gems to this device
  // (FirstLoginReward.h). The sign-in views hand every successful reply to
  // NoteVerifyReply; the complete screen that follows earns the reward only
  // on that offer and uses it up. A reply without the member offers nothing.
  static void NoteVerifyReply(std::string_view replyJson);
  static void ResetForTests();

  void Awake() override;
  // The base enable, then the offered reward is earned (and reported to the
  // back end) unless an earlier one still waits for its claim.
  void OnEnable() override;
  // Closes the screen, makes the confirmed account the device's account,
  // publishes CvLoginSuccessSignal and, on the loading scene, carries the
  // start-up on into the game.
  void OnOkButtonClick();
  // The back key and back button confirm as OK does.
  void OnPressedBackBtn() override;
};

}  // namespace Corvane::Games::CvLogin
