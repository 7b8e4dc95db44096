#include "services/rewards/RewardsService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/events/Festival.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/liveops/xp/XpRewards.h"
#include "services/rewards/RewardTableDownloads.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace rewards {

namespace {

constexpr const char* kTag = "[Rewards] ";
const char* KindName(contracts::RewardDataType type) {
  switch (type) {
    case contracts::RewardDataType::Coins:
      return "Coins";
    case contracts::RewardDataType::Gems:
      return "Gems";
    case contracts::RewardDataType::NoBurn:
      return "NoBurn";
    case contracts::RewardDataType::JukeBox:
      return "JukeBox";
    case contracts::RewardDataType::KCash:
      return "KCash";
    case contracts::RewardDataType::CoinMultiplier:
      return "CoinMultiplier";
    case contracts::RewardDataType::XPMultiplier:
      return "XPMultiplier";
    case contracts::RewardDataType::NoAds:
      return "NoAds";
  }
  return "?";
}

}  // namespace

// The tables themselves are read by the two loads; the registry needs only
// the downloaders, which the live-ops data pass starts.
void RewardsService::InitializeDependencies() { RegisterRewardDownloaders(); }

void RewardsService::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(RewardDataFileName, true);
  std::optional<RewardTable> table = ReadRewardTable(text);
  if (!table) {
    engine::Log::Error(std::string(kTag) + std::string(RewardDataFileName) +
                       " does not read as the reward table; the table already held stays");
    return;
  }
  rewards_ = std::move(*table);
  reportedGroups_.clear();
}

void RewardsService::LoadGroupData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(RewardGroupDataFileName, true);
  std::optional<RewardGroupTable> table = ReadRewardGroupTable(text);
  if (!table) {
    engine::Log::Error(std::string(kTag) + std::string(RewardGroupDataFileName) +
                       " does not read as the reward-group table; the table already held stays");
    return;
  }
  groups_ = std::move(*table);
  reportedGroups_.clear();
}

// The player-level rewards are the live-ops XP table's.
void RewardsService::LoadXpRewardData() {
  if (auto handler = liveops::xp::XpDependencies::XpRewardDataHandler()) handler->LoadData();
}

std::vector<contracts::RewardsData> RewardsService::GetRewardData(const std::string& rewardId) {
  Resolution found = ResolveRewards(rewardId, rewards_, groups_);
  if ((!found.cycle.empty() || !found.unknown.empty()) && reportedGroups_.insert(rewardId).second) {
    if (!found.cycle.empty())
      engine::Log::Error(std::string(kTag) + "reward group " + rewardId + " comes back to the group " + found.cycle +
                         " inside itself; it is cut off there");
    for (const std::string& member : found.unknown)
      engine::Log::Error(std::string(kTag) + "reward group " + rewardId + " names the unknown reward " + member +
                         "; it is left out");
  }
  return std::move(found.rewards);
}

std::optional<contracts::RewardIconData> RewardsService::GetRewardIconData(const std::string& rewardId) {
  if (auto single = rewards_.find(rewardId); single != rewards_.end()) return single->second.rewardIcon;
  if (auto group = groups_.find(rewardId); group != groups_.end()) return group->second.rewardIconData;
  return std::nullopt;
}

void RewardsService::GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                 engine::Vector3 flyFrom, bool trackAnalytics, int multiplierValue) {
  if (multiplierValue < 1) {
    engine::Log::Error(std::string(kTag) + "a reward multiplier of " + std::to_string(multiplierValue) +
                       " is not one; the rewards are paid once");
    multiplierValue = 1;
  }
  // Held before the first coin is paid: the wallet redraws the counters as it
  // pays, and a held grant must leave them for its flight to release.
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  menu.set_dontUpdateHUD(dontUpdateHud);
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardValue < 0) {
      engine::Log::Error(std::string(kTag) + "reward " + reward.rewardID + " has a negative value; not paid");
      continue;
    }
    const int64_t times = static_cast<int64_t>(reward.rewardValue) * multiplierValue;
    switch (reward.rewardType) {
      case contracts::RewardDataType::Coins:
        GameManagerWallet::Add(contracts::Currency::Coins, times, {"Rewards"});
        break;
      case contracts::RewardDataType::Gems:
        GameManagerWallet::Add(contracts::Currency::Gems, times, {"Rewards"});
        break;
      case contracts::RewardDataType::NoBurn:
        contracts::Get<contracts::Festival>().AddBoosterCount(contracts::BoosterType::NoBurn, reward.rewardValue);
        break;
      case contracts::RewardDataType::JukeBox:
        contracts::Get<contracts::Festival>().AddBoosterCount(contracts::BoosterType::Jukebox, reward.rewardValue);
        break;
      case contracts::RewardDataType::KCash:
      case contracts::RewardDataType::CoinMultiplier:
      case contracts::RewardDataType::XPMultiplier:
      case contracts::RewardDataType::NoAds:
        engine::Log::Warning(std::string(kTag) + "reward " + reward.rewardID + " of kind " +
                             KindName(reward.rewardType) + " has no counter in this game yet; not paid");
        break;
    }
  }
  // The coins are paid above; a flight from flyFrom would be decoration only
  // and the game has none for these rewards yet.
  (void)flyFrom;
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (trackAnalytics) {
    for (const contracts::RewardsData& reward : rewards)
      engine::Log::Info(std::string(kTag) + "granted " + std::to_string(reward.rewardValue) + " " +
                        KindName(reward.rewardType) + " (" + reward.analyticsSource + ")");
  }
}

void InstallRewardsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Rewards>(std::make_shared<RewardsService>());
}

}  // namespace rewards
