// Remote content addresses: every item's address for a version, the special
// forms, and where the root address comes from.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "content/paths/AwsUrl.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "state/global/GlobalTypes.h"

using namespace Corvane::Tarvello::AWS;

namespace {

constexpr const char* kRoot = "https://cdn.test/root/";

class AwsUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ResetForTests();
    engine::Log::SetEcho(false);
    AwsConstants::SetBaseUrlForTests(kRoot);
  }
  void TearDown() override {
    AwsConstants::ResetForTests();
    ::unsetenv(AwsConstants::kBaseUrlVariable);
    engine::Paths::ResetForTests();
    engine::Log::ResetForTests();
  }
};

struct Row {
  const char* item;
  std::function<std::unique_ptr<AwsUrl>()> make;
  const char* path;  // after the root, for version "V_1.0"
  bool logs;
};

const Row kTable[] = {
    {"LevelDataURL", [] { return std::make_unique<LevelDataURL>(); },
     "Game+Config+Sheets/DynamicData/LevelData/V_1.0/CityLevelData.txt", false},
    {"ProductDataURL", [] { return std::make_unique<ProductDataURL>(); },
     "Game+Config+Sheets/DynamicData/ProductData/V_1.0/ServerData.txt", false},
    {"DailyRewardsURL", [] { return std::make_unique<DailyRewardsURL>(); },
     "Game+Config+Sheets/DailyReward/RewardData/V_1.0/DailyRewardData.txt", false},
    {"IAPConfigDataURL", [] { return std::make_unique<IAPConfigDataURL>(); },
     "Game+Config+Sheets/IAP/StoreConfigData/V_1.0/NewIAPConfig.txt", false},
    {"SkuIDConfigDataURL", [] { return std::make_unique<SkuIDConfigDataURL>(); },
     "Game+Config+Sheets/SkuIds/Config/V_1.0/SkuIdConfig.txt", false},
    {"CarnivalConfigDataURL", [] { return std::make_unique<CarnivalConfigDataURL>(); },
     "Game+Config+Sheets/Carnival/ConfigData/V_1.0/CarnivalConfig.txt", false},
    {"CarnivalLevelDataURL", [] { return std::make_unique<CarnivalLevelDataURL>(); },
     "Game+Config+Sheets/Carnival/LevelData/V_1.0/ChallengeModeData.txt", false},
    {"StarHaulDataURL", [] { return std::make_unique<StarHaulDataURL>(); },
     "Game+Config+Sheets/StarHaul/EventData/V_1.0/StarHaulData.txt", false},
    {"LeagueDataURL", [] { return std::make_unique<LeagueDataURL>(); },
     "Game+Config+Sheets/Leaderboard/LeagueData/V_1.0/LeagueData.txt", false},
    {"LeagueRewardDataURL", [] { return std::make_unique<LeagueRewardDataURL>(); },
     "Game+Config+Sheets/Leaderboard/LeagueRewardData/V_1.0/LeagueRewardData.txt", false},
    {"SuperChefEventDataURL", [] { return std::make_unique<SuperChefEventDataURL>(); },
     "Game+Config+Sheets/SuperChef/EventData/V_1.0/SuperChefEventData.txt", false},
    {"SuperChefLevelDataURL", [] { return std::make_unique<SuperChefLevelDataURL>(); },
     "Game+Config+Sheets/SuperChef/LevelData/V_1.0/SuperChefLevelData.txt", false},
    {"RaceEventBotDataURL", [] { return std::make_unique<RaceEventBotDataURL>(); },
     "Game+Config+Sheets/RaceEvent/ConfigData/V_1.0/BotScoreData.txt", false},
    {"RewardDataURL", [] { return std::make_unique<RewardDataURL>(); },
     "Game+Config+Sheets/Rewards/RewardData/V_1.0/RewardData.txt", false},
    {"RewardGroupDataURL", [] { return std::make_unique<RewardGroupDataURL>(); },
     "Game+Config+Sheets/Rewards/RewardsGroupData/V_1.0/RewardGroupData.txt", false},
    {"LevelReplayabilityRewardDataURL", [] { return std::make_unique<LevelReplayabilityRewardDataURL>(); },
     "Game+Config+Sheets/LevelReplayability/RewardData/V_1.0/RewardData.txt", false},
    {"PlayerProfileAvatarDataURL", [] { return std::make_unique<PlayerProfileAvatarDataURL>(); },
     "Game+Config+Sheets/PlayerProfile/AvatarData/V_1.0/PlayerProfilesData.txt", false},
    {"LevelReplayabilityLevelRequirementURL", [] { return std::make_unique<LevelReplayabilityLevelRequirementURL>(); },
     "Game+Config+Sheets/LevelReplayability/LevelRequirements/V_1.0/LevelRequirements.txt", false},
    {"LevelReplayabilityLevelDataURL CITY7",
     [] { return std::make_unique<LevelReplayabilityLevelDataURL>(CityStateID::CITY7); },
     "Game+Config+Sheets/LevelReplayability/LevelData/V_1.0/StartLevelDataCity7.txt", false},
    {"RvfRewardDataURL", [] { return std::make_unique<RvfRewardDataURL>(); },
     "Game+Config+Sheets/RuvaneFestival/RvfRewardData/V_1.0/RvfRewardData.txt", false},
    {"RvfCaribbeanLevelDataURL", [] { return std::make_unique<RvfCaribbeanLevelDataURL>(); },
     "Game+Config+Sheets/RuvaneFestival/RvfLevelData/CaribbeanLevelData/V_1.0/RVFCityLevelData.txt", false},
    {"AnnouncementBundleURL", [] { return std::make_unique<AnnouncementBundleURL>(); },
     "EventAssets/Announcement/Android/V_1.0/announcementbundle", true},
    {"RaceEventBundleURL", [] { return std::make_unique<RaceEventBundleURL>(); },
     "EventAssets/RaceEvent/Android/V_1.0/raceeventbundle", true},
    {"StreakEventURL", [] { return std::make_unique<StreakEventURL>(); },
     "EventAssets/StreakEvent/Android/V_1.0/streakevent", true},
    {"XsollaBundleURL", [] { return std::make_unique<XsollaBundleURL>(); },
     "EventAssets/Xsolla/Android/V_1.0/xsollabundle", true},
    {"PlayerProfileBundleURL", [] { return std::make_unique<PlayerProfileBundleURL>(); },
     "EventAssets/PlayerProfile/Android/V_1.0/playerprofilebundle", true},
    {"StarCollectBundleURL", [] { return std::make_unique<StarCollectBundleURL>(); },
     "Game+Config+Sheets/StartCollect/V_1.0/starcollectbundle", true},
    {"SeasonalEventBundleURL", [] { return std::make_unique<SeasonalEventBundleURL>(); },
     "EventAssets/SeasonalEvent/Android/V_1.0/seasonaleventbundle", true},
    {"VoredEventBundleURL", [] { return std::make_unique<VoredEventBundleURL>(); },
     "EventAssets/VoredEvent/Android/V_1.0/ziggyeventbundle", true},
    {"ZadudUvAruziraEventBundleURL", [] { return std::make_unique<ZadudUvAruziraEventBundleURL>(); },
     "EventAssets/TOF/Android/V_1.0/tofassetbundle", true},
    {"NewMapExpansionAssetBundleURL", [] { return std::make_unique<NewMapExpansionAssetBundleURL>(); },
     "CityMapAssets/Android/V_1.0/newmapasset", true},
    {"LevelReplayabilityEventBundleURL", [] { return std::make_unique<LevelReplayabilityEventBundleURL>(); },
     "EventAssets/LevelReplayability/EventAssets/Android/V_1.0/eventassets", false},
    {"LevelReplayabilityPostCardBundleURL CITY5",
     [] { return std::make_unique<LevelReplayabilityPostCardBundleURL>(CityStateID::CITY5); },
     "EventAssets/LevelReplayability/PostCardAssets/Android/CITY5/V_1.0/postcardcity_5", true},
    {"LevelReplayabilityPostCardBundleURL RVFCARIBBEAN",
     [] { return std::make_unique<LevelReplayabilityPostCardBundleURL>(CityStateID::RVFCARIBBEAN); },
     "EventAssets/LevelReplayability/PostCardAssets/Android/RVFCARIBBEAN/V_1.0/postcardcity_24", true},
};

TEST_F(AwsUrlTest, EveryItemHasItsAddress) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.item);
    engine::LogCapture log;
    const std::string url = row.make()->GetURL("V_1.0");
    EXPECT_EQ(url, std::string(kRoot) + row.path);
    EXPECT_EQ(log.Contains(engine::LogType::Log, "Trying to download file from link : " + url), row.logs);
  }
}

TEST_F(AwsUrlTest, AnEmptyVersionLeavesTwoSlashesWhereItStands) {
  EXPECT_EQ(LevelDataURL().GetURL(""),
            std::string(kRoot) + "Game+Config+Sheets/DynamicData/LevelData//CityLevelData.txt");
  EXPECT_EQ(RaceEventBundleURL().GetURL(""), std::string(kRoot) + "EventAssets/RaceEvent/Android//raceeventbundle");
}

// The time service names the party-bus sheet's version "1.0" and the rolling
// offers' default record "v_1.0"; both folders are "V_1.0", and those
// addresses used to miss them.
TEST_F(AwsUrlTest, AVersionsFolderIsNamedAsTheContentNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.0", "V_1.0"}, {"1.0.1", "V_1.0.1"}, {"v_1.0", "V_1.0"}, {"V_1.0", "V_1.0"}, {"V2", "V2"}, {"", ""},
  };
  for (const auto& [given, folder] : cases) EXPECT_EQ(ContentFolderVersion(given), folder) << given;
}

TEST_F(AwsUrlTest, SegmentsAreTheSlotsTheFormsJoin) {
  const RaceEventBundleURL race;
  EXPECT_EQ(race.GetExtension(), ".txt") << "inherited, but the short form leaves it out";
  EXPECT_EQ(race.GetFeatureName(), "");
  EXPECT_EQ(race.GetPlatform(), "Android/");
  EXPECT_EQ(race.GetBaseURL(), kRoot);
  EXPECT_EQ(RvfCaribbeanLevelDataURL().GetModuleSubFolderName(), "CaribbeanLevelData/");
  EXPECT_EQ(NewMapExpansionAssetBundleURL().GetExtension(), "");

  // Every enumeration member names its folder; values outside it their number.
  EXPECT_EQ(CityStateIDName(CityStateID::CITY0), "CITY0");
  EXPECT_EQ(CityStateIDName(CityStateID::CITY23), "CITY23");
  EXPECT_EQ(CityStateIDName(CityStateID::RVFCARIBBEAN), "RVFCARIBBEAN");
  EXPECT_EQ(CityStateIDName(CityStateID::NOWHERE), "NOWHERE");
  EXPECT_EQ(CityStateIDName(static_cast<CityStateID>(40)), "40");
}

TEST_F(AwsUrlTest, RootAddressesMustBeSafeToFetchFrom) {
  struct Case {
    const char* given;
    const char* used;  // null: refused
  };
  const Case cases[] = {
      {"https://cdn.example.com/tarvello/", "https://cdn.example.com/tarvello/"},
      {"https://cdn.example.com", "https://cdn.example.com/"},
      {"http://127.0.0.1:38421", "http://127.0.0.1:38421/"},
      {"http://localhost:8000/content/", "http://localhost:8000/content/"},
      {"http://[::1]:9000/", "http://[::1]:9000/"},
      {"HTTPS://CDN.example.com/", "HTTPS://CDN.example.com/"},
      {"http://cdn.example.com/", nullptr},
      {"http://127.0.0.1.evil.test/", nullptr},
      {"ftp://cdn.example.com/", nullptr},
      {"https://user:secret@cdn.example.com/", nullptr},
      {"https://cdn.example.com/?token=1", nullptr},
      {"https:///no-host", nullptr},
      {"https://cdn.example.com/a b/", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    std::string why;
    auto used = AwsConstants::NormalizeBaseUrl(c.given, &why);
    if (c.used) {
      ASSERT_TRUE(used) << why;
      EXPECT_EQ(*used, c.used);
    } else {
      EXPECT_FALSE(used);
      EXPECT_FALSE(why.empty());
    }
  }
  EXPECT_THROW(AwsConstants::SetBaseUrlForTests("http://cdn.example.com/"), std::invalid_argument);
}

TEST_F(AwsUrlTest, TheRootComesFromTheEnvironmentThenTheSettingsFileThenTheLocalServer) {
  // The shipped settings name the local content server.
  AwsConstants::ResetForTests();
  EXPECT_EQ(AwsConstants::BaseUrl(), "http://127.0.0.1:38421/");

  const auto assets = std::filesystem::temp_directory_path() / ("tarvello_paths_" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets / "resources");
  auto settings = [&](const std::string& json) {
    std::ofstream(assets / "resources" / "ContentSettings.json") << json;
    AwsConstants::ResetForTests();
  };
  engine::Paths::set_assetsPath(assets.string());

  settings("{\"contentBaseUrl\": \"https://cdn.example.com/tarvello\"}");
  EXPECT_EQ(AwsConstants::BaseUrl(), "https://cdn.example.com/tarvello/");

  ::setenv(AwsConstants::kBaseUrlVariable, "http://127.0.0.1:5000", 1);
  AwsConstants::ResetForTests();
  EXPECT_EQ(AwsConstants::BaseUrl(), "http://127.0.0.1:5000/");
  EXPECT_EQ(LevelDataURL().GetURL("V_2.0"),
            "http://127.0.0.1:5000/Game+Config+Sheets/DynamicData/LevelData/V_2.0/CityLevelData.txt");

  // Unusable values are reported and skipped, down to the default.
  ::setenv(AwsConstants::kBaseUrlVariable, "http://attacker.test/", 1);
  settings("{\"contentBaseUrl\": \"ftp://cdn.example.com/\"}");
  {
    engine::LogCapture log;
    EXPECT_EQ(AwsConstants::BaseUrl(), AwsConstants::kDefaultBaseUrl);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TARVELLO_CONTENT_URL"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "contentBaseUrl"));
  }

  ::unsetenv(AwsConstants::kBaseUrlVariable);
  std::filesystem::remove_all(assets);
  AwsConstants::ResetForTests();
  EXPECT_EQ(AwsConstants::BaseUrl(), AwsConstants::kDefaultBaseUrl) << "no settings file at all";
}

}  // namespace
