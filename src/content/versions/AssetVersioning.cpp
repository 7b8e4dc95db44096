/*
 * Holds the one table that ties each packaged data file to the accessor giving its built-in
 * version. The rows store pointers to member functions, not version texts, so the table belongs to
 * no particular record and a caller applies a row to whichever AssetVersioning it has loaded. A
 * new data file needs its field and accessor in the class as well as a row here.
 */
#include "content/versions/AssetVersioning.h"

// Returns a reference to a single shared list, so callers must not expect a fresh copy.
const std::vector<AssetVersioning::DataFile>& AssetVersioning::DataFiles() {
  using A = AssetVersioning;
  // Built on the first call and kept until the program ends; the language makes that first
  // initialisation safe across threads. The texts are views of string literals, which live as
  // long. Rows that leave out the last value get perStreet as false; only the per-street level
  // data sets it to true.
  static const std::vector<DataFile> files = {
      {"LeagueDataVersion", "Leaderboard/LeagueData", &A::LeagueDataVersion},
      {"LeagueRewardDataVersion", "Leaderboard/LeagueRewardData", &A::LeagueRewardDataVersion},
      {"XpRewardDataVersion", "XpData/XpRewardData", &A::XpRewardDataVersion},
      {"SpecialItemRefillCostDataVersion", "SpecialItemRefill/SpecialItemRefillCostData",
       &A::SpecialItemRefillCostDataVersion},
      {"RvfRewardDataVersion", "RvfRewardData", &A::RvfRewardDataVersion},
      {"RvfCaribbeanLevelDataVersion", "RVFCityLevelData", &A::RvfCaribbeanLevelDataVersion},
      {"LevelReplayabilityRewardDataVersion", "LevelReplayability/RewardData", &A::LevelReplayabilityRewardDataVersion},
      {"LevelReplayabilityLevelRequirementsVersion", "LevelReplayability/LevelRequirements",
       &A::LevelReplayabilityLevelRequirementsVersion},
      {"LevelReplayabilityLevelDataVersion", "LevelReplayability/StarLevelData/StartLevelDataCity",
       &A::LevelReplayabilityLevelDataVersion, true},
      {"RewardGroupDataVersion", "Rewards/RewardGroupData", &A::RewardGroupDataVersion},
      {"RewardDataVersion", "Rewards/RewardData", &A::RewardDataVersion},
      {"LevelDataVersion", "LevelData/CityLevelData", &A::LevelDataVersion},
      {"CarnivalDataVersion", "Carnival/CarnivalConfig", &A::CarnivalDataVersion},
      {"SuperChefLevelDataVersion", "SuperChef/SuperChefLevelData", &A::SuperChefLevelDataVersion},
      {"SuperChefEventDataVersion", "SuperChef/SuperChefEventData", &A::SuperChefEventDataVersion},
      {"PelbinVariantDataVersion", "PelbinVariantData", &A::PelbinVariantDataVersion},
      {"CarnivalLevelDataVersion", "Carnival/ChallengeModeData", &A::CarnivalLevelDataVersion},
      {"ProductDataVersion", "ProductData/ServerData", &A::ProductDataVersion},
      {"DailyRewardDataVersion", "DailyReward/DailyRewardData", &A::DailyRewardDataVersion},
      {"IAPNewDataVersion", "IAP/NewIAPConfig", &A::IAPNewDataVersion},
      {"StarHaulDataVersion", "StarHaul/StarHaulData", &A::StarHaulDataVersion},
      {"RaceBotDataVersion", "RaceEvent/ConfigData/BotScoreData", &A::RaceBotDataVersion},
      {"PlayerProfileAvatarDataVerison", "PlayerProfile/PlayerProfilesData", &A::PlayerProfileAvatarDataVerison},
      {"SkuIdDataVerison", "SkuIDMapper/SkuIdConfig", &A::SkuIdDataVerison},
  };
  // The reference stays valid after the call because the list is static.
  return files;
}
