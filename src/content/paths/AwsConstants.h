#pragma once
// The named path segments of the content-delivery endpoint, and its root
// address.
//
// The root address is a deployment setting, one for the whole AwsUrl family.
// BaseUrl() takes the first of these that holds a usable address:
//   1. SetBaseUrlForTests(url)
//   2. $TARVELLO_CONTENT_URL (a launcher or scripts/play sets it to the local
//      back end it started)
//   3. the member "contentBaseUrl" of the packaged resource "ContentSettings"
//      (assets/resources/ContentSettings.json)
//   4. kDefaultBaseUrl, the local back end on its default port
// A usable address is https to any host, or plain http to this machine only
// (127.0.0.1, localhost, [::1]): data files are not signed, so a remote root
// without TLS would let anyone on the way rewrite the game's configuration.
// It may not carry a user name or password, a query or a fragment. A "/" is
// added when it does not end in one. An unusable value is logged as an error
// and the next source is tried. Read once, then kept until ResetForTests.

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tarvello::AWS {

class AwsConstants {
 public:
  static constexpr const char* kBaseUrlVariable = "TARVELLO_CONTENT_URL";
  static constexpr std::string_view kSettingsResource = "ContentSettings";
  static constexpr std::string_view kSettingsMember = "contentBaseUrl";
  // The local back end's default port (tarvello_backend --port 38421).
  static constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:38421/";

  // The root address, ending in "/".
  static std::string BaseUrl();
  // The address as BaseUrl would use it, or nothing (with the reason in *why).
  static std::optional<std::string> NormalizeBaseUrl(std::string_view url, std::string* why = nullptr);
  // Replaces the root until ResetForTests; the address must be usable
  // (throws std::invalid_argument otherwise).
  static void SetBaseUrlForTests(std::string_view url);
  static void ResetForTests();

  // The time service of the connection check and the session service: its
  // host is a deployment setting, $TARVELLO_TIME_SERVICE_URL when that holds a
  // usable root (https, or http to this machine), else the content root.
  static constexpr const char* kTimeServiceUrlVariable = "TARVELLO_TIME_SERVICE_URL";
  // Below the time host's root, which ends in "/".
  static constexpr const char* kTimeServicePath = "services/index.php";
  static std::string TimeServiceUrl();

  // shared
  static constexpr const char* URLSubFolderSheets = "Game+Config+Sheets/";
  static constexpr const char* URLSubFolderAssetBundle = "EventAssets/";
  static constexpr const char* TextExtension = ".txt";
  static constexpr const char* AndroidPlatform = "Android/";
  static constexpr const char* IosPlatform = "iOS/";
  static constexpr const char* RewardsName = "Rewards/";
  static constexpr const char* DynamicDataName = "DynamicData/";
  // festival
  static constexpr const char* RVFFeatureName = "RuvaneFestival/";
  static constexpr const char* RVFLevelData = "RvfLevelData/";
  static constexpr const char* CaribbeanData = "CaribbeanLevelData/";
  static constexpr const char* RVFLevelCaribbeanLevelFileName = "RVFCityLevelData";
  static constexpr const char* RVFRewardData = "RvfRewardData/";
  static constexpr const char* RVFRewardDataFileName = "RvfRewardData";
  // level replay
  static constexpr const char* LevelReplayabilityName = "LevelReplayability/";
  static constexpr const char* LevelReplayabilityModuleRewardData = "RewardData/";
  static constexpr const char* LevelReplayabilityRewardDataFileName = "RewardData";
  static constexpr const char* LevelReplayabilityModuleLevelRequirementData = "LevelRequirements/";
  static constexpr const char* LevelReplayabilityLevelRequirementFileName = "LevelRequirements";
  static constexpr const char* LevelReplayabilityPostcardData = "PostCardAssets/";
  static constexpr const char* LevelReplayabilityPostcardDataFileName = "postcardcity";
  static constexpr const char* LevelReplayabilityEventAsset = "EventAssets/";
  static constexpr const char* LevelReplayabilityEventAssetDataFileName = "eventassets";
  static constexpr const char* LevelReplayabilityModuleLevelData = "LevelData/";
  static constexpr const char* LevelReplayabilityLevelDataFileName = "StartLevelDataCity";
  // rewards
  static constexpr const char* RewardsGroupData = "RewardsGroupData/";
  static constexpr const char* RewardsGroupFileName = "RewardGroupData";
  // reward tower
  static constexpr const char* ZadudUvAruziraName = "TOF/";
  static constexpr const char* ZadudUvAruziraModuleName = "ZadudUvAruzira/";
  static constexpr const char* ZadudUvAruziraModuleRewardData = "RewardData/";
  static constexpr const char* ZadudUvAruziraRewardDataFileName = "RewardData";
  static constexpr const char* ZadudUvAruziraAssetBundleFileName = "tofassetbundle";
  static constexpr const char* ZadudUvAruziraAssetBundle = "TOFFolder/";
  // race
  static constexpr const char* RaceEventName = "RaceEvent/";
  static constexpr const char* RaceEventModuleBotData = "ConfigData/";
  static constexpr const char* RaceEventBotDataFileName = "BotScoreData";
  static constexpr const char* RaceEventAbFileName = "raceeventbundle";
  // new map
  static constexpr const char* NewMapExpansionAssetBundleFileName = "newmapasset";
  static constexpr const char* NewMapExpansionAssetBundle = "NewMapExpansionFolder/";
  static constexpr const char* NewMapExpansionName = "NewMapExpansion";
  static constexpr const char* NewMapExpansionAsset = "CityMapAssets/";
  // dynamic data
  static constexpr const char* DynamicLevelDataModuleName = "LevelData/";
  static constexpr const char* DynamicLevelDataFileName = "CityLevelData";
  static constexpr const char* DynamicProductDataModuleName = "ProductData/";
  static constexpr const char* DynamicProductDataFileName = "ServerData";
  // store
  static constexpr const char* IAPConfigDataModuleName = "StoreConfigData/";
  static constexpr const char* IAPConfigDataFeatureName = "IAP/";
  static constexpr const char* IAPConfigDataFileName = "NewIAPConfig";
  // challenge mode
  static constexpr const char* CarnivalConfigDataModuleName = "ConfigData/";
  static constexpr const char* CarnivalConfigLevelDataModuleName = "LevelData/";
  static constexpr const char* CarnivalConfigDataFeatureName = "Carnival/";
  static constexpr const char* CarnivalConfigDataFileName = "CarnivalConfig";
  static constexpr const char* CarnivalLevelDataFileName = "ChallengeModeData";
  // daily reward
  static constexpr const char* DailyRewardName = "DailyReward/";
  static constexpr const char* DailyRewardDataModuleName = "RewardData/";
  static constexpr const char* DailyRewardDataFileName = "DailyRewardData";
  // streak
  static constexpr const char* StreakEventName = "StreakEvent/";
  static constexpr const char* StreakEventAbFileName = "streakevent";
  // star collecting
  static constexpr const char* StarHaulDataModuleName = "EventData/";
  static constexpr const char* StarHaulDataFeatureName = "StarHaul/";
  static constexpr const char* StarHaulDataFileName = "StarHaulData";
  // leagues
  static constexpr const char* LeaderboardFeatureName = "Leaderboard/";
  static constexpr const char* LeagueDataModuleName = "LeagueData/";
  static constexpr const char* LeagueDataFileName = "LeagueData";
  static constexpr const char* LeagueRewardDataModuleName = "LeagueRewardData/";
  static constexpr const char* LeagueRewardDataFileName = "LeagueRewardData";
  // delivery event
  static constexpr const char* VoredEventName = "VoredEvent/";
  static constexpr const char* VoredEventAbFileName = "ziggyeventbundle";
  // chef challenge
  static constexpr const char* SuperChefLevelDataModuleName = "LevelData/";
  static constexpr const char* SuperChefEventDataModuleName = "EventData/";
  static constexpr const char* SuperChefDataFeatureName = "SuperChef/";
  static constexpr const char* SuperChefLevelDataFileName = "SuperChefLevelData";
  static constexpr const char* SuperChefEventDataFileName = "SuperChefEventData";
  static constexpr const char* PelbinVariantDataModuleName = "PelbinData/";
  static constexpr const char* PelbinVariantDataFileName = "PelbinVariantData";
  // announcements
  static constexpr const char* AnnouncementPopupName = "Announcement/";
  static constexpr const char* AnnouncementPopupAbFileName = "announcementbundle";
  // player profile
  static constexpr const char* PlayerProfileName = "PlayerProfile/";
  static constexpr const char* PlayerProfileModuleFolder = "AvatarData/";
  static constexpr const char* PlayerProfilesDataName = "PlayerProfilesData";
  static constexpr const char* PlayerProfilesABFileName = "playerprofilebundle";
  // star jar (Vira Vozo) art
  static constexpr const char* StarCollectBundleFolderName = "StartCollect/";
  static constexpr const char* StarCollectAbFileName = "starcollectbundle";
  // seasonal event
  static constexpr const char* SeasonalEventName = "SeasonalEvent/";
  static constexpr const char* SeasonalEventAbFileName = "seasonaleventbundle";
  // web shop
  static constexpr const char* XsollaEventName = "Xsolla/";
  static constexpr const char* XsollaAbFileName = "xsollabundle";
  // SKU ids
  static constexpr const char* SkuIdConfigDataModuleName = "Config/";
  static constexpr const char* SkuIdConfigDataFeatureName = "SkuIds/";
  static constexpr const char* SkuIdConfigDataFileName = "SkuIdConfig";
  // themes
  static constexpr const char* ThemesABFolder = "Themes/";
  static constexpr const char* ThemesABFileName = "themesbundle";
};

}  // namespace Corvane::Tarvello::AWS
