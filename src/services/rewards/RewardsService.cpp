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
#include "engine/json/JsonNode.h"
#include "services/liveops/xp/XpRewards.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace rewards {

namespace {

constexpr const char* kTag = "[Rewards] ";
constexpr int kLastKind = static_cast<int>(contracts::RewardDataType::NoAds);

bool WholeNumber(const engine::JsonNode* node) {
  return node && node->IsNumber() && node->AsDouble() == static_cast<double>(node->AsLong());
}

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

std::optional<RewardTable> ReadRewardTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* rows = root.Find("rewardData");
  if (!rows || !rows->IsArray()) return std::nullopt;
  RewardTable table;
  for (const engine::JsonNode& row : rows->items()) {
    if (!row.IsObject()) return std::nullopt;
    const engine::JsonNode* id = row.Find("rewardID");
    const engine::JsonNode* type = row.Find("rewardType");
    const engine::JsonNode* value = row.Find("rewardValue");
    if (!id || !id->IsString() || id->Value().empty() || !WholeNumber(type) || !WholeNumber(value)) return std::nullopt;
    if (type->AsLong() < 0 || type->AsLong() > kLastKind) return std::nullopt;
    if (value->AsLong() < 0 || value->AsLong() > std::numeric_limits<int32_t>::max()) return std::nullopt;
    contracts::RewardsData reward;
    reward.rewardID = id->Value();
    reward.rewardType = static_cast<contracts::RewardDataType>(type->AsInt());
    reward.rewardValue = value->AsInt();
    if (const engine::JsonNode* source = row.Find("analyticsSource"); source && source->IsString())
      reward.analyticsSource = source->Value();
    if (const engine::JsonNode* item = row.Find("analyticsItem"); item && item->IsString())
      reward.analyticsItem = item->Value();
    table.emplace(reward.rewardID, std::move(reward));
  }
  return table;
}

std::optional<RewardGroupTable> ReadRewardGroupTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* rows = root.Find("rewardGroupData");
  if (!rows || !rows->IsArray()) return std::nullopt;
  RewardGroupTable table;
  for (const engine::JsonNode& row : rows->items()) {
    if (!row.IsObject()) return std::nullopt;
    const engine::JsonNode* id = row.Find("groupID");
    const engine::JsonNode* members = row.Find("rewardIDs");
    if (!id || !id->IsString() || id->Value().empty() || !members || !members->IsArray()) return std::nullopt;
    std::vector<std::string> ids;
    for (const engine::JsonNode& member : members->items()) {
      if (!member.IsString()) return std::nullopt;
      ids.push_back(member.Value());
    }
    table.emplace(id->Value(), std::move(ids));
  }
  return table;
}

// The reward tables are packaged data read by the two loads; nothing needs
// registering before them.
void RewardsService::InitializeDependencies() {}

void RewardsService::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(RewardDataFileName, true);
  std::optional<RewardTable> table = ReadRewardTable(text);
  if (!table) {
    engine::Log::Error(std::string(kTag) + std::string(RewardDataFileName) +
                       " does not read as the reward table; the table already held stays");
    return;
  }
  rewards_ = std::move(*table);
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
}

// The player-level rewards are the live-ops XP table's.
void RewardsService::LoadXpRewardData() {
  if (auto handler = liveops::xp::XpDependencies::XpRewardDataHandler()) handler->LoadData();
}

std::vector<contracts::RewardsData> RewardsService::GetRewardData(const std::string& rewardId) {
  if (rewardId.empty()) return {};
  if (auto single = rewards_.find(rewardId); single != rewards_.end()) return {single->second};
  auto group = groups_.find(rewardId);
  if (group == groups_.end()) return {};
  std::vector<contracts::RewardsData> out;
  for (const std::string& member : group->second) {
    auto reward = rewards_.find(member);
    if (reward == rewards_.end()) {
      engine::Log::Error(std::string(kTag) + "reward group " + rewardId + " names the unknown reward " + member +
                         "; it is left out");
      continue;
    }
    out.push_back(reward->second);
  }
  return out;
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
