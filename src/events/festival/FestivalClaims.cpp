#include "events/festival/FestivalClaims.h"

#include <string>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

std::vector<RewardData> FestivalClaims::GetRewards(const RvfPhaseRewardData& table, RvfLevelData& level, int phaseIdx,
                                                   bool goldenKey) {
  std::vector<RewardData> result;
  const RvfRewardData* lists = table.GetRewardData(phaseIdx, level.levelNo);
  if (!lists || !level.isLevelCompleted) return result;
  if (!level.isBlueRewardCollected && !lists->blueReward.empty()) {
    level.isBlueRewardCollected = true;
    result.insert(result.end(), lists->blueReward.begin(), lists->blueReward.end());
  }
  if (goldenKey && !level.isGoldenRewardCollected && !lists->goldenReward.empty()) {
    level.isGoldenRewardCollected = true;
    result.insert(result.end(), lists->goldenReward.begin(), lists->goldenReward.end());
  }
  return result;
}

std::vector<RewardData> FestivalClaims::SumByType(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> summed;
  for (const RewardData& r : rewards) {
    RewardData* same = nullptr;
    for (RewardData& s : summed)
      if (s.rewardType == r.rewardType) same = &s;
    if (same) {
      same->value += r.value;
    } else {
      RewardData entry;
      entry.rewardType = r.rewardType;
      entry.value = r.value;
      summed.push_back(entry);
    }
  }
  return summed;
}

namespace {

void Split(const std::vector<RewardData>& list, FestivalClaims::Claimed& into) {
  for (const RewardData& r : list)
    (r.rewardSource == RewardSource::goldenReward ? into.golden : into.blue).push_back(r);
}

}  // namespace

FestivalClaims::Claimed FestivalClaims::SaveThenGive(const RvfGameData& game, Claimed claimed) {
  std::vector<RewardData> all = claimed.blue;
  all.insert(all.end(), claimed.golden.begin(), claimed.golden.end());
  claimed.summed = SumByType(all);
  if (claimed.summed.empty()) return claimed;
  FestivalProgress::SetGameData(game);
  GiveRewards(claimed.summed, true);
  return claimed;
}

FestivalClaims::Claimed FestivalClaims::ClaimFirstUnclaimedLevel(const RvfPhaseRewardData& table, int phase,
                                                                 bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  const std::optional<RvfLevelData> first = game.GetUnclaimedBlueRewardLevel(phase);
  if (!first) return {};
  return ClaimLevel(table, phase, first->levelNo, goldenKey);
}

FestivalClaims::Claimed FestivalClaims::ClaimLevel(const RvfPhaseRewardData& table, int phase, int levelNo,
                                                   bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  RvfLevelData* level = game.GetLevelData(phase, levelNo);
  if (!level) {
    engine::Log::Error("[Festival] no level " + std::to_string(levelNo) + " in phase " + std::to_string(phase) +
                       " to claim; nothing is claimed");
    return {};
  }
  Claimed claimed;
  claimed.levelNo = levelNo;
  Split(GetRewards(table, *level, phase, goldenKey), claimed);
  engine::Log::Info("[Festival] Getting rewards from Phase: " + std::to_string(phase) + "from levelNo " +
                    std::to_string(levelNo));
  return SaveThenGive(game, std::move(claimed));
}

FestivalClaims::Claimed FestivalClaims::ClaimAll(const RvfPhaseRewardData& table, bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  Claimed claimed;
  for (int phase = 0; phase < kEventTotalPhases; ++phase)
    for (int levelNo = 0; levelNo < kEventTotalLevel; ++levelNo)
      if (RvfLevelData* level = game.GetLevelData(phase, levelNo))
        Split(GetRewards(table, *level, phase, goldenKey), claimed);
  return SaveThenGive(game, std::move(claimed));
}

bool FestivalClaims::AnythingDue(const RvfPhaseRewardData& table, bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  for (int phase = 0; phase < kEventTotalPhases; ++phase)
    for (int levelNo = 0; levelNo < kEventTotalLevel; ++levelNo)
      if (RvfLevelData* level = game.GetLevelData(phase, levelNo))
        if (!GetRewards(table, *level, phase, goldenKey).empty()) return true;
  return false;
}

FestivalClaims::Claimed FestivalClaims::ClaimGoldenFridge(const RvfPhaseRewardData& table, bool goldenKey,
                                                          bool eventEnded) {
  RvfGameData game = FestivalProgress::GameData();
  if (!goldenKey || !eventEnded || game.isGoldenFridgeRewardCollected) return {};
  game.isGoldenFridgeRewardCollected = true;
  Claimed claimed;
  claimed.golden = table.goldenFridgeRewards;
  return SaveThenGive(game, std::move(claimed));
}

std::vector<RewardData> FestivalClaims::OnboardingRewards(const RvfPhaseRewardData& table, bool goldenKey) {
  return table.GetOnboardingRewardData(goldenKey);
}

void FestivalClaims::GiveRewards(const std::vector<RewardData>& rewards, bool dontUpdateHud) {
  std::vector<contracts::RewardsData> records;
  for (const RewardData& r : rewards) {
    if (r.value <= 0) continue;
    contracts::RewardsData record;
    record.rewardType = r.rewardType;
    record.rewardValue = r.value;
    record.analyticsSource = "rvf";
    records.push_back(std::move(record));
  }
  if (records.empty()) return;
  contracts::Get<contracts::Rewards>().GiveRewards(records, dontUpdateHud, engine::Vector3{}, false, 1);
}

}  // namespace events::festival
