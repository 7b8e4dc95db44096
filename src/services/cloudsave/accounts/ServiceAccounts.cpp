// The account module's calls on the cloud-save object: its popup layer's back
// key and shows, its progression manager and its first-login reward.
#include "services/cloudsave/CloudSaveService.h"

namespace cloudsave {

bool CloudSaveService::OnBack() { return contracts::CloudSave::OnBack(); }
void CloudSaveService::ShowPopup(contracts::CvLoginScreen popup, std::function<void()> onDone) {
  contracts::CloudSave::ShowPopup(popup, std::move(onDone));
}
void CloudSaveService::RegisterCVProgressionManager() { contracts::CloudSave::RegisterCVProgressionManager(); }
bool CloudSaveService::CanClaimCVLoginReward() { return contracts::CloudSave::CanClaimCVLoginReward(); }

}  // namespace cloudsave
