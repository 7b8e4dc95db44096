#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"

#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

namespace {
// The loading scene, where OK carries the start-up on. The module knows the
// game only through its ports, so it names the scene itself.
constexpr const char* kLoadingSceneName = "Splash";
}  // namespace

void RegistrationCompleteView::NoteVerifyReply(std::string_view replyJson) {
  engine::JsonNode reply;
  firstLoginRewardDue = false;
  if (!engine::JsonNode::TryParse(replyJson, reply) || !reply.IsObject()) return;
  // The member may sit in the reply itself or in its data record.
  const engine::JsonNode* due = reply.Find("firstLoginRewardDue");
  if (!due)
    if (const engine::JsonNode* data = reply.Find("resData"); data && data->IsObject())
      due = data->Find("firstLoginRewardDue");
  firstLoginRewardDue = due && due->IsBool() && due->AsBool();
}

void RegistrationCompleteView::Awake() {
  if (!btnOk) return;
  btnOk->onClick.RemoveAllListeners();
  btnOk->onClick.AddListener(engine::Delegate<>::Bind(this, &RegistrationCompleteView::OnOkButtonClick));
}

void RegistrationCompleteView::OnEnable() {
  CVUIView::OnEnable();
  std::shared_ptr<ICVProgressionManager> progression = DependencyResolver::Resolve<ICVProgressionManager>();
  const bool due = firstLoginRewardDue;
  firstLoginRewardDue = false;
  if (!progression) return;
  LoginFlow::Modals::CVProgressionData data = progression->CVProgressionData();
  // A reward earned and not claimed yet stays the one reward waiting.
  if (data.canClaimReward && !data.isRewardClaimed) return;
  // The back end answers due once per account: another login of the same
  // account adds no second reward.
  if (!due) {
    engine::Log::Info("The back end gave this account's first-login gems before: nothing earned", "CvLogin");
    return;
  }
  // The gems are the account's: an earlier account's claim on this device
  // does not use up this one's.
  data.canClaimReward = true;
  data.isRewardClaimed = false;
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
  if (engine::SceneManager::GetActiveScene().name() == kLoadingSceneName && gameDataWrapper)
    gameDataWrapper->StartGame();
}

void RegistrationCompleteView::OnPressedBackBtn() {
  CVUIView::OnPressedBackBtn();
  OnOkButtonClick();
}

}  // namespace Corvane::Games::CvLogin
