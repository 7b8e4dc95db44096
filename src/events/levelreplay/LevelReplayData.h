#pragma once
// Level replay's records and tables:
//  - the remote record ("TRV_LevelReplayability"), off by default;
//  - the postcard reward of each street ("LevelReplayability/RewardData") and
//    the stars each star level needs ("LevelReplayability/LevelRequirements",
//    lists "city1" to "city23" for streets 0 to 22, by position). A table that
//    does not fit the streets (a list for no street, more star levels than a
//    street has, a negative amount) is refused whole with why, so the feature
//    stays closed rather than asking a table for what it lacks;
//  - the saved progress record (per street: each star level's stars and
//    postcard piece, the street's flags) and the countdown record.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/json/JsonRecord.h"

namespace events::levelreplay {

inline constexpr int kStarLevelsPerStreet = 10;
inline constexpr int kStreets = 24;
inline constexpr int kPiecesPerPostCard = 10;
// The streets whose star-level data files are fetched: 0 to 13 and 15.
inline constexpr std::array<int, 15> kStarLevelStreets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
inline constexpr std::string_view kRewardFileName = "LevelReplayability/RewardData";
inline constexpr std::string_view kRequirementsFileName = "LevelReplayability/LevelRequirements";
inline constexpr std::string_view kStarLevelFilePrefix = "LevelReplayability/StarLevelData/StartLevelDataCity";

struct LevelReplayabilityFirebaseData {
  TRV_JSON_FIELDS(LevelReplayabilityFirebaseData, enableFeature, newUserTargetLevel, oldUserTargetLevel, eventEndTimer,
                  rewardDataVersion, levelRequirementVersion, levelDataVersion, assetBundleVersion, city0BundleVersion,
                  city1BundleVersion, city2BundleVersion, city3BundleVersion, city4BundleVersion, city5BundleVersion,
                  city6BundleVersion, city7BundleVersion, city8BundleVersion, city9BundleVersion, city10BundleVersion,
                  city11BundleVersion, city12BundleVersion, city13BundleVersion, city14BundleVersion,
                  city15BundleVersion)
  bool enableFeature = false;
  // The star slot that qualifies a new player (4: the first street's fifth level).
  int32_t newUserTargetLevel = 4;
  // The level index within a street that qualifies an old player (38: the 39th).
  int32_t oldUserTargetLevel = 38;
  // The unlock countdown, in minutes.
  int32_t eventEndTimer = 5;
  std::string rewardDataVersion = "V_1.0";
  std::string levelRequirementVersion = "V_1.0";
  std::string levelDataVersion = "V_1.0";
  std::string assetBundleVersion = "V_1.0";
  std::string city0BundleVersion = "V_1.0", city1BundleVersion = "V_1.0", city2BundleVersion = "V_1.0",
              city3BundleVersion = "V_1.0", city4BundleVersion = "V_1.0", city5BundleVersion = "V_1.0",
              city6BundleVersion = "V_1.0", city7BundleVersion = "V_1.0", city8BundleVersion = "V_1.0",
              city9BundleVersion = "V_1.0", city10BundleVersion = "V_1.0", city11BundleVersion = "V_1.0",
              city12BundleVersion = "V_1.0", city13BundleVersion = "V_1.0", city14BundleVersion = "V_1.0",
              city15BundleVersion = "V_1.0";

  // The postcard bundle's version of the street; "V_1.0" above street 15.
  std::string GetPostCardBundleVersion(int street) const;
};

// --- The reward table ----------------------------------------------------------
struct RawRewardStructure {
  TRV_JSON_FIELDS(RawRewardStructure, cityID, coins, gems, noBurn, jukeBox)
  int32_t cityID = 0;
  int32_t coins = 0;
  int32_t gems = 0;
  int32_t noBurn = 0;
  int32_t jukeBox = 0;
};
struct LevelReplayabilityRawRewardData {
  TRV_JSON_FIELDS(LevelReplayabilityRawRewardData, rewardData)
  std::vector<RawRewardStructure> rewardData;
};

struct RewardTable {
  // By street: the postcard's rewards (coins, gems, no-burn, juke-box, those above 0).
  std::map<int, std::vector<contracts::RewardsData>> byStreet;
  const std::vector<contracts::RewardsData>* RewardsOf(int street) const;
  // Nothing, with why, for a text that is no table or does not fit the streets.
  static std::optional<RewardTable> Read(const std::string& text, std::string& why);
};

// --- The requirement table -----------------------------------------------------
struct LevelRequirementsStructure {
  TRV_JSON_FIELDS(LevelRequirementsStructure, levelNo, starsRequired, postCardID)
  int32_t levelNo = 0;
  int32_t starsRequired = 0;
  int32_t postCardID = 0;
};

struct RequirementTable {
  // Position = street (list "city<n+1>"), then star number - 1.
  std::vector<std::vector<int>> starsRequired;
  // Stars the street must hold before star level `starNumber` (1 to 10);
  // nothing when the table holds no such entry.
  std::optional<int> RequiredStars(int street, int starNumber) const;
  // `normalLevels(street)` gives a street's normal level count: an entry's
  // levelNo must be one of the ten star levels after them, and a list holds
  // at most ten entries.
  static std::optional<RequirementTable> Read(const std::string& text, const std::function<int(int)>& normalLevels,
                                              std::string& why);
};

// --- The saved records ---------------------------------------------------------
struct StarLevelProgressData {
  TRV_JSON_FIELDS(StarLevelProgressData, levelIdx, starsEarned, postCardID, isPostCardClaimed)
  // The level's number in the street (41 to 50 after 40 normal levels).
  int32_t levelIdx = 0;
  int32_t starsEarned = 0;
  int32_t postCardID = -1;
  bool isPostCardClaimed = false;
};

struct StarLevelCityData {
  TRV_JSON_FIELDS(StarLevelCityData, cityIdx, starLevelProgressData, isRewardClaimed, hasNotification, truckLastPos,
                  trackStarLevelStart, trackStarLevelCompleted)
  int32_t cityIdx = 0;
  std::vector<StarLevelProgressData> starLevelProgressData;
  bool isRewardClaimed = false;
  bool hasNotification = false;
  int32_t truckLastPos = 0;
  bool trackStarLevelStart = false;
  bool trackStarLevelCompleted = false;

  StarLevelProgressData& GetStarLevelData(int level);
  int GetLevelProgress() const;
  int GetPostCardProgress() const;
  int GetTotalStarsEarned() const;
  int GetTotalStarProgress(int maxStars) const;
  const StarLevelProgressData* GetUnclaimedPostCard() const;
};

struct LevelReplayabilityGameData {
  TRV_JSON_FIELDS(LevelReplayabilityGameData, starLevelCityData)
  std::vector<StarLevelCityData> starLevelCityData;

  // The street's entry, appended with defaults when missing.
  StarLevelCityData& GetStartLevelCityData(int street);
  // The street's entry if it has one.
  const StarLevelCityData* FindCity(int street) const;
  // The first street, in the order streets were first touched, with a
  // three-star star level whose piece is not collected.
  std::optional<int> GetUnclaimedPostCardInAllCities() const;
  // Every street with such a star level, in the same order.
  std::vector<int> GetUnclaimedCities() const;
  // A piece of the street's postcard no star level of it holds yet, drawn
  // uniformly by `randomBelow(count)` (a number in 0 to count - 1); -1 when all
  // ten are used.
  template <class RandomBelow>
  int GetUnusedRandomPostCardID(int street, RandomBelow&& randomBelow) {
    std::vector<int> candidates;
    const StarLevelCityData& city = GetStartLevelCityData(street);
    for (int id = 0; id < kPiecesPerPostCard; ++id) {
      bool used = false;
      for (const StarLevelProgressData& level : city.starLevelProgressData) used = used || level.postCardID == id;
      if (!used) candidates.push_back(id);
    }
    if (candidates.empty()) return -1;
    const int at = randomBelow(static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(at < 0 ? 0 : at % static_cast<int>(candidates.size()))];
  }
  // Stars and pieces brought into range (a restore from another device).
  bool Normalise();
};

enum class LevelReplayabilityUser : int32_t { NewUser = 0, OldUser = 1, NotDetermined = 2 };

struct LevelReplayabilityTimerData {
  TRV_JSON_FIELDS(LevelReplayabilityTimerData, lRUser, startTime, endTime, hasTimerEnded, hasTimerStarted)
  LevelReplayabilityUser lRUser = LevelReplayabilityUser::NotDetermined;
  // Unix milliseconds of the server clock; 0 = not started.
  int64_t startTime = 0;
  int64_t endTime = 0;
  bool hasTimerEnded = false;
  bool hasTimerStarted = false;
};

std::string_view UserName(LevelReplayabilityUser user);

}  // namespace events::levelreplay
