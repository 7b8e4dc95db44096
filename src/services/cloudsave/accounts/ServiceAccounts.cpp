// The account module's calls on the cloud-save object: its popup layer's back
// key and shows, its progression manager and its first-login reward.
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/game/AccountGameInstall.h"
#include "services/cloudsave/CloudSaveService.h"

namespace cloudsave {

using Corvane::Games::CvLogin::CVUIManager;

bool CloudSaveService::OnBack() {
  CVUIManager* manager = CVUIManager::Me();
  // False covers both a scene without a popup layer and a layer that did not take the press.
  return manager && manager->OnBack();
}

void CloudSaveService::ShowPopup(contracts::CvLoginScreen popup, std::function<void()> onDone) {
  CVUIManager* manager = CVUIManager::Me();
  // On this path onDone is dropped without being called, since no screen opened that could finish;
  // the warning is the only trace.
  if (!manager) {
    engine::Log::Warning("CloudSave: no account popup layer in this scene; account screen " +
                         std::to_string(static_cast<int>(popup)) + " is not shown");
    return;
  }
  manager->ShowPopup(popup, std::move(onDone));
}

void CloudSaveService::RegisterCVProgressionManager() { accounts::cvlogin::game::RegisterPorts(); }

bool CloudSaveService::CanClaimCVLoginReward() {
  auto progression =
      Vessik::Core::Dependency::DependencyResolver::Resolve<Corvane::Games::CvLogin::ICVProgressionManager>();
  if (!progression) return false;
  // Kept in one local so that both flags below come from the same reading.
  const Corvane::Games::LoginFlow::Modals::CVProgressionData data = progression->CVProgressionData();
  // Both conditions count: a reward that is claimable but already marked as claimed gives false.
  return data.canClaimReward && !data.isRewardClaimed;
}

}  // namespace cloudsave
