#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"

#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

namespace {
// The loading scene, where OK carries the start-up on. The module knows the
// game only through its ports, so it names the scene itself.
constexpr const char* kLoadingSceneName = "Splash";
}  // namespace

void RegistrationCompleteView::NoteVerifyReply(std::string_view replyJson) { FirstLoginReward::NoteOffer(replyJson); }

void RegistrationCompleteView::ResetForTests() { FirstLoginReward::ResetForTests(); }

void RegistrationCompleteView::Awake() {
  if (!btnOk) return;
  btnOk->onClick.RemoveAllListeners();
  btnOk->onClick.AddListener(engine::Delegate<>::Bind(this, &RegistrationCompleteView::OnOkButtonClick));
}

void RegistrationCompleteView::OnEnable() {
  CVUIView::OnEnable();
  const std::optional<std::string> offer = FirstLoginReward::TakeOffer();
  // The back end offers the reward only while this device has not applied
  // it: another login of the same account adds no second reward.
  if (!offer) {
    engine::Log::Info("The back end offers this device no first-login gems: nothing earned", "CvLogin");
    return;
  }
  FirstLoginReward::Earn(*offer);
}

void RegistrationCompleteView::OnOkButtonClick() {
  if (gameDataWrapper) gameDataWrapper->PlayTapSFX();
  OnClose();
  if (std::shared_ptr<CvLoginHandler> login = DependencyResolver::Resolve<CvLoginHandler>()) {
    login->set_CvId(login->tempCVID());
    login->set_EmailId(login->EnteredEmailID());
    login->set_SetCvIdToPlayfabPlayerData(true);
  }
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me()
      .Fire<Corvane::Games::Signals::CvLoginSuccessSignal>();
  if (engine::SceneManager::GetActiveScene().name() == kLoadingSceneName && gameDataWrapper)
    gameDataWrapper->StartGame();
}

void RegistrationCompleteView::OnPressedBackBtn() {
  CVUIView::OnPressedBackBtn();
  OnOkButtonClick();
}

}  // namespace Corvane::Games::CvLogin
