#pragma once
// The one object answering contracts::Rewards for the run: the reward tables'
// registration and loads, and the model's reads and payments.
//
// The tables are packaged data ("Rewards/RewardData", "Rewards/RewardGroupData",
// a newer copy in the persistent folder taking precedence):
//   {"rewardData":[{"rewardID":"R_Coins_500","rewardType":0,"rewardValue":500}, ...]}
//   {"rewardGroupData":[{"groupID":"G_Combo_1","rewardIDs":["R_Coins_500","R_Gems_20"]}, ...]}
// A table that does not read is logged and the one already held stays; a
// group naming a reward id the reward table lacks is logged and skips it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"

namespace engine {
class Engine;
}

namespace rewards {

using RewardTable = std::map<std::string, contracts::RewardsData, std::less<>>;
using RewardGroupTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// The tables as read from their texts; nothing when a text is not the table
// (not JSON, a row without its id, a kind outside the eight, a negative value).
std::optional<RewardTable> ReadRewardTable(std::string_view text);
std::optional<RewardGroupTable> ReadRewardGroupTable(std::string_view text);

class RewardsService final : public contracts::Rewards {
 public:
  static constexpr std::string_view RewardDataFileName = "Rewards/RewardData";
  static constexpr std::string_view RewardGroupDataFileName = "Rewards/RewardGroupData";

  void InitializeDependencies() override;
  void LoadData() override;
  void LoadGroupData() override;
  void LoadXpRewardData() override;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& rewardId) override;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                       engine::Vector3 flyFrom, bool trackAnalytics, int multiplierValue) override;
  contracts::RewardAmounts GiveRewards(const contracts::RewardsData& reward, bool dontUpdateHud,
                                       engine::Vector3 flyFrom, bool trackAnalytics, int multiplierValue) override;
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices,
                                            const std::string& sinkType) override;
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
};

void InstallRewardsForRun(engine::Engine& engine);

}  // namespace rewards
