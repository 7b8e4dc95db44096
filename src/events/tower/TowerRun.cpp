/*
 * Rules for one tower run as plain functions: the random values come in as arguments and only
 * StageDraw keeps state. A stage's chance row is shared, its last entry feeding the burnt draw and
 * the earlier ones forming running sums that SelectReward searches.
 */
#include "events/tower/TowerRun.h"

#include <algorithm>

namespace events::tower {

bool StageDraw::BurntFoodProbability(float r, int burntChance) {
  if (gotBurntFood) {
    ++rewardFoodCount;
    return false;
  }
  if (r <= static_cast<float>(burntChance) / 100.0f) {
    gotBurntFood = true;
    return true;
  }
  // Reached on a lost roll: with all the other cloches already food, the last one falls through
  // and burns whatever r was.
  if (rewardFoodCount < kClochesPerStage - 1) {
    ++rewardFoodCount;
    return false;
  }
  gotBurntFood = true;
  return true;
}

float GetStageProbability(const std::vector<int32_t>& chances, int rewardIdx, bool isMaxRange) {
  if (rewardIdx < 0 || rewardIdx > 2) return 0.0f;
  const int last = isMaxRange ? rewardIdx : rewardIdx - 1;
  int sum = 0;
  for (int i = 0; i <= last && i < static_cast<int>(chances.size()); ++i) sum += chances[static_cast<size_t>(i)];
  return static_cast<float>(sum) / 100.0f;
}

std::optional<std::string> SelectReward(std::vector<std::string>& remaining, const std::vector<int32_t>& chances,
                                        bool randomPick, float r, int randomIndex) {
  if (remaining.empty()) return std::nullopt;
  int index = 0;
  if (randomPick) {
    // The upper bound leaves the last id out of a random pick until it is the only one left.
    index = std::clamp(randomIndex, 0, std::max(0, static_cast<int>(remaining.size()) - 2));
  } else {
    // Stops before the burnt entry. With {50, 30, 20}, r = 0.6 lies in (0.5, 0.8] and gives index
    // 1; r = 0 matches no range and keeps index 0.
    for (int i = 0; i + 1 < static_cast<int>(chances.size()); ++i)
      if (r > GetStageProbability(chances, i, false) && r <= GetStageProbability(chances, i, true)) {
        index = i;
        break;
      }
  }
  // A row with more chances than ids left falls back on the first id.
  if (index >= static_cast<int>(remaining.size())) index = 0;
  std::string id = remaining[static_cast<size_t>(index)];
  remaining.erase(remaining.begin() + index);
  return id;
}

int BurntChance(const std::vector<int32_t>& chances) { return chances.empty() ? 0 : chances.back(); }

TrackView TrackAt(int levelIndex, int totalStages) {
  const int total = std::max(totalStages, kTilesInView);
  const int index = std::clamp(levelIndex, 0, total - 1);
  if (index <= 2) return {1, index};
  if (index > total - 3) {
    // With 10 stages, index 8 gives first tile 6 and slot 3, so the marker stands on stage 9.
    const int first = total - (kTilesInView - 1);
    return {first, index + 1 - first};
  }
  return {index - 1, 2};
}

StageTier TierOf(int stageNumber, const ZadudUvAruziraFirebaseData& config) {
  const int bronze = config.bronzeStageCount;
  const int silver = bronze + config.silverStageCount;
  if (stageNumber <= bronze) return StageTier::Bronze;
  if (stageNumber <= silver) return StageTier::Silver;
  return StageTier::Gold;
}

}  // namespace events::tower
