#include "services/rewards/RewardsService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "services/liveops/xp/XpRewards.h"

namespace rewards {

void RewardsService::InitializeDependencies() {}
void RewardsService::LoadData() {}
void RewardsService::LoadGroupData() {}

// The player-level rewards are the live-ops XP table's.
void RewardsService::LoadXpRewardData() {
  if (auto handler = liveops::xp::XpDependencies::XpRewardDataHandler()) handler->LoadData();
}

std::vector<contracts::RewardsData> RewardsService::GetRewardData(const std::string& /*rewardId*/) { return {}; }

void RewardsService::GiveRewards(const std::vector<contracts::RewardsData>& /*rewards*/, bool /*dontUpdateHud*/,
                                 engine::Vector3 /*flyFrom*/, bool /*trackAnalytics*/, int /*multiplierValue*/) {}

void InstallRewardsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Rewards>(std::make_shared<RewardsService>());
}

}  // namespace rewards
