// The developer profile reset against a filled profile: what it keeps, what
// it gives back through the features, and what it zeroes; never a cloud save.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevToolsAppTestSupport.h"
#include "app/devtools/DeveloperProfileReset.h"
#include "contracts/Ads.h"
#include "contracts/CloudSave.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Social.h"
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "engine/core/GameObject.h"
#include "state/global/GlobalTypes.h"
#include "state/wallet/GameManagerWallet.h"

namespace devtoolsapptest {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Counts how often the reset asks who saved the cloud copy and how often it deletes that copy. The
// answer it gets is scripted through saver.
struct Cloud : contracts::CloudSave {
  int deletes = 0;
  int asked = 0;
  bool loadCalled = true;
  // Who saved the cloud copy; nothing: the copy's saver never answers.
  std::optional<contracts::DataInfo> saver;
  std::string id = "PF-5511";
  void DeleteSavedGame() override { ++deletes; }
  void GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> callback) override {
    ++asked;
    // The callback runs inside the call, so a test can check deletes as soon as Run returns. With
    // no saver the callback is dropped without being invoked.
    if (saver) callback(*saver);
  }
  bool isLoadCalled() override { return loadCalled; }
  void set_isLoadCalled(bool value) override { loadCalled = value; }
  std::string PlayfabID() override { return id; }
  void set_PlayfabID(const std::string& value) override { id = value; }
};

// The session counts as logged in until the first Logout, so logOuts is both the call count and
// the login state.
struct Facebook : contracts::Social {
  bool launched = true;
  int logOuts = 0;
  bool launchedOnce() override { return launched; }
  void set_launchedOnce(bool value) override { launched = value; }
  bool IsLoggedIn() override { return logOuts == 0; }
  void Logout() override { ++logOuts; }
};

// The level replay's bundle versions and the ad timers, kept where their
// features keep them: under their own preference keys.
struct ReplayAndAds : contracts::LevelReplay, contracts::Ads {
  static std::string Key(CityStateID street) {
    // Keys count streets from one above the enum value: a street with value 3 is stored under the
    // suffix 4.
    return "levelReplayabilityAssetBundleVersion_" + std::to_string(static_cast<int>(street) + 1);
  }
  std::string GetLocalEventABVersion() override {
    return PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion", "V_0.1");
  }
  void SetLocalEventABVersion(const std::string& v) override {
    PlayerPrefs::SetString("levelReplayabilityAssetBundleVersion", v);
  }
  // GetLocalBundleVersion answers V_0.1 for a missing key, so only this check tells a stored
  // version from the default. A reset that read every street and wrote the answers back would
  // create keys, and this would reveal it.
  bool HasLocalBundleVersion(CityStateID street) override { return PlayerPrefs::HasKey(Key(street)); }
  std::string GetLocalBundleVersion(CityStateID street) override {
    return PlayerPrefs::GetString(Key(street), "V_0.1");
  }
  void SetLocalBundleVersion(CityStateID street, const std::string& v) override {
    PlayerPrefs::SetString(Key(street), v);
  }
  contracts::AdManagerTimers adTimers() override {
    // The values are matched to the members of AdManagerTimers by position. Two flags and then two
    // strings sit side by side, so a swapped pair would still compile. A flag reads as true only
    // when the stored number is exactly 1.
    return {PlayerPrefs::GetInt("isTimerStartedForCruseRoyalFreeSpin", 0) == 1,
            PlayerPrefs::GetInt("isTimerStartedForCappedTV", 0) == 1,
            PlayerPrefs::GetString("startTimeForResetFreeSpinAdStr"),
            PlayerPrefs::GetString("startTimeForCappedTVAdTimeStamp")};
  }
  void set_adTimers(const contracts::AdManagerTimers& t) override {
    PlayerPrefs::SetInt("isTimerStartedForCruseRoyalFreeSpin", t.isTimerStartedForCruseRoyalFreeSpin ? 1 : 0);
    PlayerPrefs::SetInt("isTimerStartedForCappedTV", t.isTimerStartedForCappedTV ? 1 : 0);
    PlayerPrefs::SetString("startTimeForResetFreeSpinAdStr", t.startTimeForResetFreeSpinAdStr);
    PlayerPrefs::SetString("startTimeForCappedTVAdTimeStamp", t.startTimeForCappedTVAdStr);
  }
  int TotalAdsViewedCount() override { return PlayerPrefs::GetInt("TotalAdsViewedCount", 0); }
  void set_TotalAdsViewedCount(int n) override { PlayerPrefs::SetInt("TotalAdsViewedCount", n); }
};

// Keeps the calls in the order they arrive. std::to_string turns the bool into a digit, so passing
// false to the first setter records "first 0".
struct Notices : contracts::Notifications {
  std::vector<std::string> calls;
  void set_firedChallengeNotification1(bool v) override { calls.push_back("first " + std::to_string(v)); }
  void set_firedChallengeNotification2(bool v) override { calls.push_back("second " + std::to_string(v)); }
};

class DeveloperProfileResetTest : public DevToolsAppTest {
 protected:
  void SetUp() override {
    DevToolsAppTest::SetUp();
    cloud = Install<Cloud, contracts::CloudSave>();
    facebook = Install<Facebook, contracts::Social>();
    notices = Install<Notices, contracts::Notifications>();
    // One object answers for both interfaces. Install creates a new object on each call, so the
    // sharing is done by hand with casts that keep common ownership.
    replayAndAds = std::make_shared<ReplayAndAds>();
    engine().SetService<contracts::LevelReplay>(std::static_pointer_cast<contracts::LevelReplay>(replayAndAds));
    engine().SetService<contracts::Ads>(std::static_pointer_cast<contracts::Ads>(replayAndAds));
    engine::ConstructionScope scope;
    engine::GameObject* root = engine::GameObject::Create("DebugTool");
    panel = root->AddComponent<DebugTool>();
    // The tests read the active state of this child to see whether the panel is open.
    panel->debugParent = engine::GameObject::Create("DebugParent", root->transform());
  }

  // A player well into the game, with purchases, on a tester's device.
  void FillProfile() {
    // Kept.
    Global::set_SessionCount(41);
    Global::set_noOfPurchasesDone(3);
    Global::set_totalUsdSpentOnIap(19.98f);
    Global::set_FirstLaunchDate("03/14/2023 09:30:00");
    Global::set_IsFirstLaunch(false);
    Global::set_isGoogleplayLoggedinOnce(true);
    Global::set_googleAutoLogin(true);
    Global::set_challengeCountForAnalytics(9);
    Global::set_totalOffersCompleted(6);
    Global::set_statPastaLevel(14);
    Global::set_totalPartiesStarted(2);
    Global::set_isUpgradeTimerEnabled(true);
    Global::set_earlyUnlockOffer(true);
    Global::set_ow_engagement_2(true);
    Global::set_isFreshUserAwardedWithGems(true);
    Global::set_isFirstSpinDoneThenResetForAd(true);
    // Set directly in the array, with no setter call. After the reset the test looks for both this
    // entry and the citiesDownloaded3 preference.
    Global::citiesDownloaded[3] = true;
    replayAndAds->SetLocalEventABVersion("V_2.3");
    replayAndAds->SetLocalBundleVersion(CityStateID::CITY4, "V_1.7");
    // The two start times differ, so a reset that mixed them up would fail the later check on the
    // capped TV time.
    replayAndAds->set_adTimers({true, false, "10/01/2026 08:00:00", "10/01/2026 09:15:00"});
    replayAndAds->set_TotalAdsViewedCount(88);
    PlayerPrefs::SetString("DebugToolFirebase", R"({"shouldAllowLog":true,"playFabIds":["PF-5511"]})");
    PlayerPrefs::SetInt("__shouldTrackLogs", 1);
    PlayerPrefs::SetInt("__maxLogCount", 250);
    // Zeroed.
    GameManagerWallet::set_TC(5000);
    GameManagerWallet::set_TG(120);
    PlayerExperience::set_PL(17);
    PlayerExperience::set_PX(340);
    Global::set_totalNoOfCoffeeServed(250);
    Global::set_totalTipsEarned(900);
    Global::set_noOfHappyCustomer(31);
    Global::set_isAutoCookerEnabledForPasta(true);
    Global::set_IsSpecialItem_2_Unlocked(1);
    // These event values lie away from those of a new event, which has 50 tickets, 3 pastries and
    // no milestone. The test therefore passes only if the reset writes the starting values; plain
    // zeroing would not do.
    Global::set_PelbinEventTicketsCollected(3);
    Global::set_PelbinEventTastyPastryCount(0);
    Global::set_PelbinEventMilestone4Collected(true);
    // Streets 0 and 2 are both open here, which lets the test tell the street that stays open from
    // one that is locked again.
    Global::citiesUnlocked[0] = true;
    Global::citiesUnlocked[2] = true;
    Global::noOfPastaServedInALevel = 6;
    Global::isDishBurned = true;
    engine::Time::set_timeScale(4.0f);
  }

  std::shared_ptr<Cloud> cloud;
  std::shared_ptr<Facebook> facebook;
  std::shared_ptr<Notices> notices;
  std::shared_ptr<ReplayAndAds> replayAndAds;
  DebugTool* panel = nullptr;
};

// One run has to satisfy both sides at once: deleting too little leaves progress behind, and
// deleting too much loses the kept values. All checks except the one on the active scene come
// before the frame step, so Run must have finished that work by the time it returns.
TEST_F(DeveloperProfileResetTest, AFilledProfileKeepsItsIdentityAndPurchasesAndLosesItsProgress) {
  FillProfile();
  // Opened explicitly, so the inactive state checked at the end has to come from the reset.
  panel->debugParent->SetActive(true);
  ASSERT_TRUE(DeveloperProfileReset::Run(panel));

  // Kept across the deletion.
  EXPECT_EQ(Global::SessionCount(), 41);
  EXPECT_EQ(Global::noOfPurchasesDone(), 3);
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 19.98f);
  EXPECT_EQ(Global::FirstLaunchDate(), "03/14/2023 09:30:00");
  EXPECT_FALSE(Global::IsFirstLaunch());
  EXPECT_TRUE(Global::isGoogleplayLoggedinOnce());
  EXPECT_TRUE(Global::googleAutoLogin());
  EXPECT_EQ(Global::challengeCountForAnalytics(), 9);
  EXPECT_EQ(Global::totalOffersCompleted(), 6);
  EXPECT_EQ(Global::statPastaLevel(), 14);
  EXPECT_EQ(Global::totalPartiesStarted(), 2);
  EXPECT_TRUE(Global::isUpgradeTimerEnabled());
  EXPECT_TRUE(Global::earlyUnlockOffer());
  EXPECT_TRUE(Global::ow_engagement_2());
  EXPECT_TRUE(Global::isFreshUserAwardedWithGems());
  EXPECT_TRUE(Global::isFirstSpinDoneThenResetForAd());
  EXPECT_TRUE(Global::citiesDownloaded[3]);
  // The stored preference is checked besides the array, because an untouched array in memory would
  // satisfy the line above even if the key had been deleted.
  EXPECT_EQ(PlayerPrefs::GetInt("citiesDownloaded3", 0), 1);
  EXPECT_EQ(replayAndAds->GetLocalEventABVersion(), "V_2.3");
  EXPECT_EQ(replayAndAds->GetLocalBundleVersion(CityStateID::CITY4), "V_1.7");
  EXPECT_FALSE(replayAndAds->HasLocalBundleVersion(CityStateID::CITY5))
      << "no version made up for a street without one";
  EXPECT_TRUE(replayAndAds->adTimers().isTimerStartedForCruseRoyalFreeSpin);
  EXPECT_EQ(replayAndAds->adTimers().startTimeForCappedTVAdStr, "10/01/2026 09:15:00");
  EXPECT_EQ(replayAndAds->TotalAdsViewedCount(), 88);
  // The developer tools' own settings, so the panel still opens afterwards.
  EXPECT_EQ(PlayerPrefs::GetString("DebugToolFirebase"), R"({"shouldAllowLog":true,"playFabIds":["PF-5511"]})");
  EXPECT_EQ(PlayerPrefs::GetInt("__shouldTrackLogs", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("__maxLogCount", 0), 250);

  // Given back through the features.
  EXPECT_EQ(cloud->id, "PF-5511");
  EXPECT_TRUE(facebook->launched);
  EXPECT_EQ(facebook->logOuts, 1) << "the social network's session ends";

  // Zeroed.
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  // Level restarts at 1 while its points restart at 0, so zeroing both would be wrong.
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_EQ(PlayerExperience::PX(), 0);
  EXPECT_EQ(Global::totalNoOfCoffeeServed(), 0);
  EXPECT_EQ(Global::totalTipsEarned(), 0);
  EXPECT_EQ(Global::noOfHappyCustomer(), 0);
  EXPECT_FALSE(Global::isAutoCookerEnabledForPasta());
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked(), 0);
  EXPECT_FALSE(Global::citiesUnlocked[2]);
  EXPECT_TRUE(Global::citiesUnlocked[0]) << "the first street stays open";
  EXPECT_EQ(Global::noOfPastaServedInALevel, 0);
  EXPECT_FALSE(Global::isDishBurned);
  // The ticketed chef event starts again.
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), 50);
  EXPECT_EQ(Global::PelbinEventTastyPastryCount(), 3);
  EXPECT_FALSE(Global::PelbinEventMilestone4Collected());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Comparing the whole vector fixes the count and the order as well as the values: each setter is
  // called once with false, the first one before the second.
  EXPECT_EQ(notices->calls, (std::vector<std::string>{"first 0", "second 0"}));

  // The panel closes and the game starts again at the splash scene.
  EXPECT_FALSE(panel->debugParent->activeSelf());
  // The scene change takes effect with the frame, so the active scene is read only after a step.
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
}

// A deletion needs four things together: the cloud copy was loaded in this run, the device has an
// id, the cloud answers, and the id in the answer equals the device's. The asked count shows where
// Run stops. It is 0 when the load flag or the device id already rules the deletion out, and 1
// when the decision rests on the answer. For example, device-A against a saver device-B gives
// asked 1 and deletes 0.
TEST_F(DeveloperProfileResetTest, TheCloudSaveGoesOnlyWhenThisDeviceSavedIt) {
  struct Case {
    const char* label;
    const char* thisDevice;  // null: the device has no id of its own
    bool loadCalled;
    // An empty optional means that the callback never comes, while a default DataInfo is an answer
    // that names no device. Both must leave the cloud copy alone.
    std::optional<contracts::DataInfo> saver;
    int asked, deletes;
  };
  const Case cases[] = {
      {"saved by this device", "device-A", true, contracts::DataInfo{"device-A", "11/02/2026 18:04:09", 1793642649}, 1,
       1},
      {"saved by another device", "device-A", true, contracts::DataInfo{"device-B", "11/02/2026 18:04:09", 1793642649},
       1, 0},
      {"a copy whose saver is unknown", "device-A", true, contracts::DataInfo{}, 1, 0},
      {"no answer from the cloud", "device-A", true, std::nullopt, 1, 0},
      {"a device without an id of its own", nullptr, true, contracts::DataInfo{"n/a", "", 0}, 0, 0},
      {"the cloud copy was never loaded this run", "device-A", false,
       contracts::DataInfo{"device-A", "11/02/2026 18:04:09", 1793642649}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Written again for each case, since the previous run has removed it. The temporary stream
    // closes at the end of this statement, so the file is complete on disk before Run looks for
    // it.
    std::ofstream(Path("TRV_GAME_DATA.txt")) << "{}";
    // A std::string must not be built from a null pointer, so null becomes an empty id here. The
    // lambda captures its own copy because the provider stays installed after this variable goes
    // out of scope.
    const std::string device = c.thisDevice ? c.thisDevice : "";
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider([device] { return device; });
    // All cases share one fake. Without clearing the counters, the second case would start with
    // the deletion of the first and see 1 where it expects 0.
    cloud->deletes = 0;
    cloud->asked = 0;
    cloud->loadCalled = c.loadCalled;
    cloud->saver = c.saver;
    // Run returns true in every case, including those that keep the cloud copy: the result tells
    // that the reset took place, not that the cloud save was deleted.
    ASSERT_TRUE(DeveloperProfileReset::Run(panel));
    EXPECT_EQ(cloud->asked, c.asked);
    EXPECT_EQ(cloud->deletes, c.deletes);
    EXPECT_FALSE(fs::exists(Path("TRV_GAME_DATA.txt"))) << "this device's local copy always goes";
  }
  // The id provider is global and ResetStatics does not cover it, so the test restores it itself.
  engine::SystemInfo::ResetForTests();
}

// The connection has to be checked before any work starts. Each value read here is one that a
// successful run changes, such as TC from 5000 to 0, PL from 17 to 1 and the time scale from 4 to
// 1, so a reset that gave up halfway would show.
TEST_F(DeveloperProfileResetTest, WithoutAConnectionNothingChanges) {
  FillProfile();
  SetOnline(false);
  panel->debugParent->SetActive(true);
  EXPECT_FALSE(DeveloperProfileReset::Run(panel));
  EXPECT_EQ(GameManagerWallet::TC(), 5000);
  EXPECT_EQ(PlayerExperience::PL(), 17);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4.0f);
  EXPECT_TRUE(panel->debugParent->activeSelf());
  EXPECT_TRUE(notices->calls.empty());
}

}  // namespace
}  // namespace devtoolsapptest
