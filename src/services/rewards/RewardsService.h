#pragma once
// The one object answering contracts::Rewards for the run: the reward tables'
// registration and loads, and the model's reads and payments.
//
// The tables (RewardTables.h) ship with the app; a copy downloaded into the
// persistent folder (RewardTableDownloads.h) takes precedence. A table that
// does not read is logged and the one already held stays.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "services/rewards/RewardTables.h"

namespace engine {
class Engine;
}

namespace rewards {

class RewardsService final : public contracts::Rewards {
 public:
  static constexpr std::string_view RewardDataFileName = "Rewards/RewardData";
  static constexpr std::string_view RewardGroupDataFileName = "Rewards/RewardGroupData";

  void InitializeDependencies() override;
  void LoadData() override;
  void LoadGroupData() override;
  void LoadXpRewardData() override;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& rewardId) override;
  std::optional<contracts::RewardIconData> GetRewardIconData(const std::string& rewardId) override;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                       engine::Vector3 flyFrom, bool trackAnalytics, int multiplierValue) override;
  contracts::RewardAmounts GiveRewards(const contracts::RewardsData& reward, bool dontUpdateHud,
                                       engine::Vector3 flyFrom, bool trackAnalytics, int multiplierValue) override;
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices,
                                            const std::string& sinkType, int itemLevel = 0) override;
  bool HasLowCurrency(const std::vector<contracts::RewardsData>& prices) override;
  const contracts::EventAnalyticsSlots* BoosterReport() override;

  const RewardTable& rewardTable() const { return rewards_; }
  const RewardGroupTable& groupTable() const { return groups_; }

 private:
  // One record's effect; adds what the wallet credited to `credited`.
  void Distribute(const contracts::RewardsData& reward, int multiplierValue, contracts::RewardAmounts& credited);
  void TrackRewards(const std::vector<contracts::RewardsData>& rewards);
  void TrackReward(const contracts::RewardsData& reward);
  void TrackBooster(int count, const std::string& trackingValue, contracts::RewardDataType type,
                    const std::string& attrib3);

  RewardTable rewards_;
  RewardGroupTable groups_;
  std::optional<contracts::EventAnalyticsSlots> boosterReport_;
  // The groups whose faults (a cycle, an unknown member) were logged, so a
  // screen asking every frame does not fill the log; cleared with each load.
  std::set<std::string, std::less<>> reportedGroups_;
};

void InstallRewardsForRun(engine::Engine& engine);

}  // namespace rewards
