// The authored ad network settings: the shipped file gives AppLovin a unit
// for every placement on this store and names AppLovin; bad or missing
// settings leave no unit known (ads off) with a log line and nothing
// breaks; the run's install puts both adapters on the front; the AdMob
// placeholder never has an ad; the holders keep what the settings give.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Ads.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "services/ads/adapters/Adapters.h"
#include "services/ads/adapters/AppLovinAdManager.h"
#include "services/ads/adapters/GoogleMobileAdsManager.h"
#include "services/ads/system/AdsSystem.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using namespace ads::adapters;

// Each test writes its own settings or reads the shipped ones, and judges the result by the log as
// well as by return values. The assets path and the configured network outlive a single test, so
// TearDown puts both back.
class AdNetworkSettingsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capture = std::make_unique<engine::LogCapture>();
    // Saved before a test points the path at its temporary folder; TearDown restores from it.
    shipped = engine::Paths::assetsPath();
  }
  void TearDown() override {
    engine::Paths::set_assetsPath(shipped);
    // Installing with settings that name network 2, 0 or 9 changes the configured network, and
    // without this reset the next test would inherit it.
    ads::system::SetConfiguredNetwork(static_cast<int>(ads::system::AdNetwork::AppLovin));
    // Released before the base class tears down, in the reverse order of SetUp.
    capture.reset();
    EngineTest::TearDown();
  }
  // An assets folder whose ad network settings are `text` (none for nullopt).
  std::string AssetsWith(const std::optional<std::string>& text) {
    const std::string content = folder.path() + "/content/Ads";
    // Made even when no text is given, so the missing-file case has the folder but not the file.
    std::filesystem::create_directories(content);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the path is returned.
    if (text) std::ofstream(content + "/AdNetworks.json") << *text;
    return folder.path();
  }

  std::unique_ptr<engine::LogCapture> capture;
  std::string shipped;
  testing_support::TempFolder folder{"ads-settings"};
};

TEST_F(AdNetworkSettingsTest, TheShippedSettingsNameAppLovinAndGiveEveryPlacementAUnitOnThisStore) {
  // The reader takes the content folder, one level below the assets path that the install works
  // from.
  const std::optional<AdNetworkSettings> settings = ReadAdNetworkSettings(shipped + "/content");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->currentAdNetwork, 1);
  // No mediation service is passed, since only the placement table is asked here and no ad is
  // loaded or shown.
  AppLovinAdManager appLovin(settings->RowsOf("AppLovin"), nullptr);
  // Walks the placements by number up to and including LTD_OTD_Rewards. A placement numbered after
  // it would not be visited until this bound moves.
  for (int i = 0; i <= static_cast<int>(contracts::AdPlacement::LTD_OTD_Rewards); ++i) {
    const std::string name(contracts::AdPlacementName(static_cast<contracts::AdPlacement>(i)));
    const std::optional<std::string> unit = appLovin.AdUnitOf(name);
    // Fatal on failure, as the unit is dereferenced on the next line.
    ASSERT_TRUE(unit) << name;
    EXPECT_NE(unit->find("android"), std::string::npos) << name << ": " << *unit;
  }
  EXPECT_NE(appLovin.AdUnitOf("LevelSelection"), appLovin.AdUnitOf("Free_Coins"))
      << "the interstitial placement has its own unit";
  // A row left out or a file that failed to read would leave an [Ads] line, so silence shows that
  // the whole file was accepted.
  EXPECT_FALSE(capture->Contains(engine::LogType::Warning, "[Ads]"));
  EXPECT_FALSE(capture->Contains(engine::LogType::Error, "[Ads]"));
}

TEST_F(AdNetworkSettingsTest, RowsWithoutANameAUnitOrAReadableStoreAreLeftOutAndTheRestStand) {
  // Seven rows, of which the first three stand: a store may be given by name or by number, and 0
  // reads as the Google Play store. The last four fail in turn on an unknown store name, no store,
  // no placement name and no unit.
  const std::optional<AdNetworkSettings> settings = AdNetworkSettingsFrom(R"({
    "currentAdNetwork": 2,
    "networks": [{"networkName": "AppLovin", "placementIds": [
      {"placementName": "Free_Coins", "adUnitID": "u1", "store": "AndroidGooglePlayStore"},
      {"placementName": "Capped_TV", "adUnitID": "u2", "store": 0},
      {"placementName": "Free_Spin", "adUnitID": "u3", "store": "iOSAppleStore"},
      {"placementName": "Party_Bus", "adUnitID": "u4", "store": "Android"},
      {"placementName": "Daily_Reward", "adUnitID": "u5"},
      {"placementName": "", "adUnitID": "u6", "store": 0},
      {"placementName": "Kinoa", "adUnitID": "", "store": 0}]}]})",
                                                                          "test");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->currentAdNetwork, 2);
  // The iOS row is kept: reading does not filter by store, which is left to the adapter's table.
  // The rows also keep the order of the file.
  const std::vector<PlacementData> expected = {{"Free_Coins", "u1", Store::AndroidGooglePlayStore},
                                               {"Capped_TV", "u2", Store::AndroidGooglePlayStore},
                                               {"Free_Spin", "u3", Store::iOSAppleStore}};
  EXPECT_EQ(settings->RowsOf("AppLovin"), expected);
  // A network the settings do not mention gives an empty list, not a failure.
  EXPECT_TRUE(settings->RowsOf("AdMob").empty());
  // One warning for each row left out, so 7 rows less 3 kept gives 4.
  EXPECT_EQ(capture->Count(engine::LogType::Warning), 4u);
}

TEST_F(AdNetworkSettingsTest, BadOrMissingSettingsLeaveNoUnitKnownAndAdsOff) {
  struct Case {
    const char* what;
    std::optional<std::string> text;
  };
  // The cases fail at different steps: opening the file, parsing cut-off JSON, finding an array
  // where an object is needed, and parsing a file with no content.
  const std::vector<Case> cases = {
      {"no file", std::nullopt},
      {"not JSON", "{\"currentAdNetwork\": 1, \"networks\": ["},
      {"an array", "[1, 2]"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Paths::set_assetsPath(AssetsWith(c.text));
    // Cleared for each case, so an error logged by an earlier one cannot satisfy the check.
    capture->Clear();
    // The front is installed first and the adapters second, as the second call puts its adapters
    // on that front.
    ads::system::InstallForRun(engine());
    InstallForRun(engine());
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "no ad unit is known and ads are off"));
    ads::system::AdsSystemManager* front = ads::system::Front();
    ASSERT_NE(front, nullptr);
    front->SetupNetwork(ads::system::ConfiguredNetworkName());
    // Bad settings do not remove the adapter. It is selected with an empty table, so readiness and
    // show answer false and the log names the unknown placement.
    EXPECT_EQ(front->CurrentNetworkName(), "AppLovin");
    EXPECT_FALSE(front->IsRewardedAdReady("Free_Coins"));
    EXPECT_FALSE(front->ShowRewardedAd("Free_Coins"));
    EXPECT_TRUE(capture->Contains("[CV Ad Module] [AppLovin] IsRewardedAdReady: placement Free_Coins does not exist"));
    // Removes the file, so the next case starts from an empty folder.
    std::filesystem::remove_all(folder.path() + "/content");
  }
}

TEST_F(AdNetworkSettingsTest, TheConfiguredNetworkSelectsItsAdapterAndIronSourceHasNone) {
  struct Case {
    int network;
    std::string selected;
  };
  // Only 1 and 2 lead to an adapter; 0 and 9 leave the front with no network selected.
  for (const Case& c : std::vector<Case>{{1, "AppLovin"}, {2, "AdMob"}, {0, ""}, {9, ""}}) {
    SCOPED_TRACE(c.network);
    // The settings hold the number and no networks list, so selecting an adapter does not depend
    // on it having any rows.
    engine::Paths::set_assetsPath(AssetsWith(R"({"currentAdNetwork": )" + std::to_string(c.network) + "}"));
    ads::system::InstallForRun(engine());
    InstallForRun(engine());
    // Cleared after both installs, so the checks below read only what the selection and Initialize
    // log.
    capture->Clear();
    ads::system::Front()->SetupNetwork(ads::system::ConfiguredNetworkName());
    EXPECT_EQ(ads::system::Front()->CurrentNetworkName(), c.selected);
    if (c.selected.empty()) {
      EXPECT_TRUE(capture->Contains(engine::LogType::Error, "not found in adNetworkInfos."));
      // Initialize without a selected network must report it and return, not call through a
      // missing adapter.
      ads::system::Front()->Initialize();
      EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Current Ad network can not be null! Ads will not show"));
    }
    std::filesystem::remove_all(folder.path() + "/content");
  }
}

TEST_F(AdNetworkSettingsTest, TheAdMobPlaceholderNeverHasAnAdAndRaisesNothing) {
  GoogleMobileAdsManager adMob({{"Free_Coins", "admob-rv", Store::AndroidGooglePlayStore}});
  // One counter listens to both a loaded ad and a finished start, so a single zero at the end
  // covers Start, Initialize and every load attempt.
  int raised = 0;
  adMob.RewardAdLoadedEvent.Add([&](const ads::system::AdBaseInfo&) { ++raised; });
  adMob.InitSuccessEvent.Add([&] { ++raised; });
  adMob.Start();
  adMob.Initialize();
  adMob.SetConsent(true);
  // A known and an unknown placement get the same refusals; they differ only in the log and in the
  // reward's name.
  for (const char* p : {"Free_Coins", "Nonsense"}) {
    EXPECT_FALSE(adMob.IsRewardedAdReady(p));
    EXPECT_FALSE(adMob.IsInterstitialAdReady(p));
    EXPECT_FALSE(adMob.LoadRewardedAd(p));
    EXPECT_FALSE(adMob.LoadInterstitialAd(p));
    EXPECT_FALSE(adMob.ShowRewardedAd(p));
    EXPECT_FALSE(adMob.ShowInterstitialAd(p));
  }
  EXPECT_EQ(raised, 0);
  // The amount is 0 either way, but a known placement names its reward "none" and an unknown one
  // leaves the name blank.
  EXPECT_EQ(adMob.GetRewardAmount("Free_Coins"), (ads::system::AdRevenueStructure{0, "none"}));
  EXPECT_EQ(adMob.GetRewardAmount("Nonsense"), (ads::system::AdRevenueStructure{0, ""}));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] Initializing"));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] consent : True"));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] ShowRewardVideoAd => adPlacement: Free_Coins downloading..."));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] ShowInterstitialAd : Unable to parse placement Nonsense"));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] LoadRewardedAd : Unable to parse placement Nonsense"));
  EXPECT_TRUE(capture->Contains("[CV Ad Module] [AdMob] GetRewardAmount : Unable to parse placement Nonsense"));
  // Guards the other direction: none of the calls made with the known name may log it as
  // unparsable.
  EXPECT_FALSE(capture->Contains("Unable to parse placement Free_Coins"));
}

TEST_F(AdNetworkSettingsTest, OneMintegralHolderIsRegisteredAndTheAdQualityKeyIsASettingNeverLogged) {
  {
    MintegralAdManager first({"app-1", "key-1", "user-1"});
    {
      // Made while the first is alive, so it does not register. Its end at the inner brace must
      // also leave the first one in place, which the Instance check after the brace confirms.
      MintegralAdManager second({"app-2", "key-2", "user-2"});
      EXPECT_TRUE(first.IsRegistered());
      EXPECT_FALSE(second.IsRegistered());
    }
    EXPECT_EQ(MintegralAdManager::Instance(), &first);
    EXPECT_EQ(first.mtgAppId, "app-1");
  }
  // The registered holder clears the instance when it is destroyed, so no dangling pointer
  // remains.
  EXPECT_EQ(MintegralAdManager::Instance(), nullptr);

  ::unsetenv(kAdQualityKeyVariable);
  // The variable is unset just above, because a value in the environment of the test run would
  // decide the result.
  EXPECT_EQ(AdQuallitySDKInitializer("0a1b2c3d").appKey(), "0a1b2c3d");
  EXPECT_EQ(AdQuallitySDKInitializer("").appKey(), "");
  ::setenv(kAdQualityKeyVariable, "ffee0011", 1);
  // The environment variable wins over the key passed in.
  EXPECT_EQ(AdQuallitySDKInitializer("0a1b2c3d").appKey(), "ffee0011");
  ::unsetenv(kAdQualityKeyVariable);
  // Covers both sources of the key, the argument and the environment.
  EXPECT_FALSE(capture->Contains("0a1b2c3d"));
  EXPECT_FALSE(capture->Contains("ffee0011"));
}

}  // namespace
