#pragma once
// The one object answering contracts::Rewards for the run: the reward tables'
// registration and loads, and the model's reads and payments.

#include <string>
#include <vector>

#include "contracts/Rewards.h"

namespace engine {
class Engine;
}

namespace rewards {

class RewardsService final : public contracts::Rewards {
 public:
  void InitializeDependencies() override;
  void LoadData() override;
  void LoadGroupData() override;
  void LoadXpRewardData() override;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& rewardId) override;
  void GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud, engine::Vector3 flyFrom,
                   bool trackAnalytics, int multiplierValue) override;
};

void InstallRewardsForRun(engine::Engine& engine);

}  // namespace rewards
