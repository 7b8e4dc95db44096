/*
 * Decides whether the gem tag shows, and with what amount, from two resolved services: the remote
 * configuration and the player's reward record, both read afresh at every enable. The icon handler
 * blanks its text on enable and again at each data-sync signal, and its subscription lasts only
 * while it is enabled.
 */
#include "services/accounts/cvlogin/views/CVLoginRewardTagView.h"

#include <string>

#include "core/cvlogin/AccountSignals.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

void CVLoginRewardTagView::Init() {
  std::shared_ptr<CVLoginFirebaseDataHandler> config = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
  std::shared_ptr<ICVProgressionManager> progression = DependencyResolver::Resolve<ICVProgressionManager>();
  // The claim leaves canClaimReward set, so this one flag hides the tag both while the reward
  // waits and after it is paid.
  const bool earned = progression && progression->CVProgressionData().canClaimReward;
  if (tagObj) tagObj->SetActive(config && config->IsRewardTagEnabled() && !earned);
  // Without a configuration the amount comes from a default record, the same fallback
  // RewardScreenView pays by, so the tag and the payout agree.
  const int gems = config ? config->CvLoginData().GemsAmount() : CVLoginFirebaseData{}.GemsAmount();
  if (rewardTxt) rewardTxt->set_text(std::to_string(gems));
}

namespace {
Vessik::Core::SignalSystem::SignalManager& RewardIconHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}
}  // namespace

void SdkLoginRewardIconHandler::OnEnable() {
  CheckForGemIcon();
  RewardIconHub().SubscribeSignal<Corvane::Games::DataSync::Signals::SyncTheDataWithServerSignal>(
      this, &SdkLoginRewardIconHandler::CheckForGemIcon);
}

void SdkLoginRewardIconHandler::OnDisable() {
  RewardIconHub().UnsubscribeSignal<Corvane::Games::DataSync::Signals::SyncTheDataWithServerSignal>(
      this, &SdkLoginRewardIconHandler::CheckForGemIcon);
}

void SdkLoginRewardIconHandler::CheckForGemIcon() {
  if (gemRewardText) gemRewardText->set_text("");
}

}  // namespace Corvane::Games::CvLogin
