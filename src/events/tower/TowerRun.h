#pragma once
// What a run of the tower draws and shows, apart from its screen: a stage's
// burnt-food and reward draws, and which stage numbers the track's five
// tiles carry with the marker's tile as the run climbs.
//
// Every stage hides exactly one burnt dish: the first lifted cloche that wins
// the stage's burnt chance, or else the fourth. A reward id is given at most
// once per stage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/tower/TowerConfig.h"

namespace events::tower {

// The burnt-food draw of the stage being played.
class StageDraw {
 public:
  void Begin() {
    gotBurntFood = false;
    rewardFoodCount = 0;
  }
  // One call per cloche lifted in the stage; r in [0, 1], the burnt chance
  // in percent. A draw of exactly 0 with a chance of 0 still burns.
  bool BurntFoodProbability(float r, int burntChance);

  bool gotBurntFood = false;
  int rewardFoodCount = 0;
};

// The bounds of the reward chance `rewardIdx` (0 to 2) of a stage's chance
// row (percentages), as a fraction; 0 for any other index.
float GetStageProbability(const std::vector<int32_t>& chances, int rewardIdx, bool isMaxRange);

// Takes the drawn id out of `remaining`; none once nothing remains. A drawn
// pick takes the first range (of the row's reward chances) holding r, the
// first id when none does; a random pick takes `randomIndex`, kept below the
// last id.
std::optional<std::string> SelectReward(std::vector<std::string>& remaining, const std::vector<int32_t>& chances,
                                        bool randomPick, float r, int randomIndex);

// The burnt chance of a stage's row: its last entry.
int BurntChance(const std::vector<int32_t>& chances);

inline constexpr int kTilesInView = 5;

// The track at a stage: the number on the first tile of the five in view and
// the tile (0 to 4) the marker stands over. The marker walks the first three
// stages, the track scrolls a tile a stage through the middle, and the marker
// walks on over the last two.
struct TrackView {
  int firstTile = 1;
  int markerSlot = 0;
  bool operator==(const TrackView&) const = default;
};
TrackView TrackAt(int levelIndex, int totalStages);

enum class StageTier { Bronze, Silver, Gold };
// The tier of a stage number by the record's tier counts; above them, gold.
StageTier TierOf(int stageNumber, const ZadudUvAruziraFirebaseData& config);

}  // namespace events::tower
