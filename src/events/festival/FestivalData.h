#pragma once
// The festival's two data files and their one reader. The reward table
// ("RvfRewardData": a free and a pass list for each of the four phases'
// fifteen levels, the golden fridge, the welcome rewards and the booster
// packs) is read once a run, when the festival wakes: a table fetched later
// in the run is paid from at the next start, so a level card never shows one
// reward and pays another. The level file ("RVFCityLevelData": "Level1" to
// "Level15", each a list whose first entry is the level) is read by the
// level session at every start; here it is only checked.
//
// Either file that cannot be used (missing, not the record, a phase or level
// short, a reward of no festival kind or a negative amount) keeps the
// festival closed for the run with a log line saying why; nothing saved is
// touched. A table is checked whole before it is used, so an index taken
// from it (a phase, a level, a reward kind) is always within its lists.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalRewardData {
 public:
  FestivalRewardData() = delete;

  static constexpr std::string_view kFileName = "RvfRewardData";

  // The text as a table the festival can pay from; nothing, with why, when it is not one.
  static std::optional<RvfPhaseRewardData> Read(std::string_view text, std::string& why);

  // The run's table: the device's copy, else the packaged one, read on the
  // first call. An empty table while it cannot be used.
  static const RvfPhaseRewardData& Table();
  // Why the run's table cannot be used; nothing when it can.
  static std::optional<std::string> Fault();
  // Reads the device's copy again (the festival's wake, and a repaired copy
  // while the one read could not be used).
  static void Load();

  // --- What the cards, claims and the store read ---
  // The level's rewards (phase 0 to 3, level 0 to 14); none outside the table.
  static const RvfRewardData* LevelRewards(int phase, int level);
  static std::vector<RewardData> GoldenFridgeRewards();
  // The free welcome rewards, then the pass's when the pass is held.
  static std::vector<RewardData> OnboardingRewards(bool goldenKey);
  // The boosters a pack of that product id holds; none for another product.
  static const RvfSkuContent* Pack(const std::string& productId);

  static void ResetForTests();
};

class FestivalLevelFile {
 public:
  FestivalLevelFile() = delete;

  static constexpr std::string_view kFileName = "RVFCityLevelData";

  // Whether the text holds the festival's fifteen levels; why not when it does not.
  static bool Reads(std::string_view text, std::string& why);
  // Checks the device's copy (else the packaged one); why it cannot be used, or nothing.
  static std::optional<std::string> Check();
  // The last check's answer.
  static std::optional<std::string> Fault();

  static void ResetForTests();
};

// Why the festival's data keeps it closed (the reward table's fault, else
// the level file's); nothing when both can be used.
std::optional<std::string> FestivalDataFault();

}  // namespace events::festival
