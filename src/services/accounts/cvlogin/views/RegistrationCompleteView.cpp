#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"

#include "app/splash/ServerDataHandler.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

void RegistrationCompleteView::Awake() {
  if (!btnOk) return;
  btnOk->onClick.RemoveAllListeners();
  btnOk->onClick.AddListener(engine::Delegate<>::Bind(this, &RegistrationCompleteView::OnOkButtonClick));
}

void RegistrationCompleteView::OnEnable() {
  CVUIView::OnEnable();
  std::shared_ptr<ICVProgressionManager> progression = DependencyResolver::Resolve<ICVProgressionManager>();
  if (!progression) return;
  LoginFlow::Modals::CVProgressionData data = progression->CVProgressionData();
  // Once earned (or claimed) the record is never earned again: showing the
  // screen after another login adds no second reward.
  if (data.canClaimReward || data.isRewardClaimed) return;
  data.canClaimReward = true;
  progression->set_CVProgressionData(data);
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
  if (engine::SceneManager::GetActiveScene().name() == ServerDataHandler::kSceneName && gameDataWrapper)
    gameDataWrapper->StartGame();
}

void RegistrationCompleteView::OnPressedBackBtn() {
  CVUIView::OnPressedBackBtn();
  OnOkButtonClick();
}

}  // namespace Corvane::Games::CvLogin
