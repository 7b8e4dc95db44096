#pragma once
// The controller of "AgreementScene", the first scene of every launch. It runs
// the clock at normal speed, settles the text language before any text shows,
// records that the privacy and terms agreement was presented, waits for one
// finished connection check and loads "Splash". The scene's agreement popup
// (accept and two link buttons) calls the public operations; the controller's
// own start marks the agreement as shown and moves on without opening it.

#include <string>
#include <vector>

#include "app/menusystem/ConnectionCheck.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class AgreementChecker : public engine::Behaviour {
  TRV_COMPONENT(AgreementChecker, "AgreementChecker")

 public:
  static constexpr const char* kSceneName = "AgreementScene";
  static constexpr const char* kNextSceneName = "Splash";
  static constexpr float kPopupDelaySeconds = 1.0f;

  // The supported text languages in the order of Languages: "English",
  // "Chinese", ... "Hindi".
  static const std::vector<std::string>& totalLanguages();

  // A connection check (MenuSystem::CheckInternetSpeed) has completed in this
  // run, whatever its outcome. Kept for the whole run by the screen host, so a
  // later visit to this scene skips the check.
  static bool isInternetConnectionChecked() { return ConnectionCheck::isInternetConnectionChecked; }
  static void set_isInternetConnectionChecked(bool value) { ConnectionCheck::isInternetConnectionChecked = value; }

  engine::Ref<engine::GameObject> agreementPopUp;

  void Start() override;

  // Reached by name, a second after the start.
  void EnableAgreementPopup();
  // The popup's accept button.
  void DisableAgreementPopup();
  // The popup's link buttons.
  void GoToPrivacyPolicy();
  void GoToTermsOfUse();

 private:
  void StartChangeScene();
  engine::Routine ChangeScene();

  bool changingScene_ = false;
};

// Registers the methods reached by name. Called once by the program's
// start-up and by tests.
void RegisterAgreementMethods();
