/*
 * Start settles the language, then sets a timer. The timer and the popup's accept button both end
 * in StartChangeScene, which lets the first one through to the ChangeScene coroutine. The names
 * given to Invoke, CancelInvoke and the registry are plain strings that must match, so renaming a
 * method means changing them together.
 */
#include "app/agreement/AgreementChecker.h"

#include "app/agreement/MakerWebSite.h"
#include "app/localisation/Languages.h"
#include "app/localisation/StartLanguage.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "state/global/Global.h"

namespace {

void PlayButtonTap() {
  if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace

const std::vector<std::string>& AgreementChecker::totalLanguages() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (Languages language : kAllLanguages) list.emplace_back(SavedName(language));
    return list;
  }();
  return names;
}

void AgreementChecker::Start() {
  engine::Time::set_timeScale(1.0f);

  contracts::Settings& settings = contracts::Get<contracts::Settings>();
  // Read before the decision, which depends on it; the flag is cleared below only when the
  // decision says so, otherwise a pending reset stays set.
  const bool languageReset = settings.isLanguagereset();
  const StartLanguageDecision decision =
      DecideStartLanguage(engine::Application::systemLanguage(), Global::oldLanguageSelected(), languageReset);
  ApplyStartLanguage(decision);
  if (decision.clearLanguageReset) settings.set_isLanguagereset(false);

  Invoke("EnableAgreementPopup", kPopupDelaySeconds);
}

void AgreementChecker::EnableAgreementPopup() {
  Global::set_IsAgreementPopUpShown(true);
  StartChangeScene();
}

void AgreementChecker::DisableAgreementPopup() {
  PlayButtonTap();
  Global::set_IsAgreementPopUpShown(true);
  if (agreementPopUp) agreementPopUp->SetActive(false);
  // The accept came before the timed move on: that one is not needed any more.
  CancelInvoke("EnableAgreementPopup");
  StartChangeScene();
}

void AgreementChecker::StartChangeScene() {
  // The timed move on and the accept button both lead here; a second start
  // would load "Splash" again over the first.
  if (changingScene_) return;
  // Nothing here sets this back to false, so one controller changes scene at most once.
  changingScene_ = true;
  StartCoroutine(ChangeScene());
}

void AgreementChecker::GoToPrivacyPolicy() {
  PlayButtonTap();
  OpenMakerWebPage(kPrivacyPolicyPath);
}

void AgreementChecker::GoToTermsOfUse() {
  PlayButtonTap();
  OpenMakerWebPage(kTermsOfUsePath);
}

engine::Routine AgreementChecker::ChangeScene() {
  Global::previousSceneName = kSceneName;
  // Taken before the wait below, so time spent on the connection check counts in whatever is
  // measured from it.
  Global::loadTime = engine::Time::realtimeSinceStartup();
  if (!isInternetConnectionChecked()) {
    StartCoroutine(MenuSystem::CheckInternetSpeed());
    // Waits on the shared flag, not on the coroutine just started, so a check finished elsewhere
    // also ends the wait. There is no time limit.
    co_yield engine::WaitUntil(&AgreementChecker::isInternetConnectionChecked);
  }
  engine::SceneManager::LoadScene(kNextSceneName);
}

void RegisterAgreementMethods() {
  engine::MethodRegistry::Register<AgreementChecker>("EnableAgreementPopup", &AgreementChecker::EnableAgreementPopup);
  engine::MethodRegistry::Register<AgreementChecker>("DisableAgreementPopup", &AgreementChecker::DisableAgreementPopup);
  engine::MethodRegistry::Register<AgreementChecker>("GoToPrivacyPolicy", &AgreementChecker::GoToPrivacyPolicy);
  engine::MethodRegistry::Register<AgreementChecker>("GoToTermsOfUse", &AgreementChecker::GoToTermsOfUse);
}
