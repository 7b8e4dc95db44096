// What the host does when it is created and when it starts: retention and
// launch analytics, A/B variants by age, session counting, the wide-screen
// scalers, the quest bucket and the saved sound switches.

#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Session.h"
#include "contracts/Settings.h"
#include "contracts/events/MergeEvent.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"

using namespace menusystem_test;
using engine::DateTime;

namespace {

// One object serves both contracts and keeps a single list, so the tests can check the order
// across them, with the cloud save last. Floats are recorded by std::to_string with six decimals,
// as in 0.500000.
struct Properties : contracts::Analytics, contracts::CloudSave {
  std::vector<std::string> calls;
  void SetPlayerTotalSessions(int n) override { calls.push_back("sessions " + std::to_string(n)); }
  void SetPlayerMaxAge(int d) override { calls.push_back("maxAge " + std::to_string(d)); }
  void SetPlayerSessionFrequency(float f) override { calls.push_back("frequency " + std::to_string(f)); }
  void Settotalcallenderdays(int d) override { calls.push_back("calendarDays " + std::to_string(d)); }
  void SetplayerLastactiveday(int d) override { calls.push_back("lastActive " + std::to_string(d)); }
  // Leaves no entry, so a call to it would not show up in the expected lists.
  void SetPlayerTotalConversions(int) override {}
  void SetHighestCityUnlocked() override { calls.push_back("highestCity"); }
  void SavePropertiesData() override { calls.push_back("cloud"); }
};

// A new run of the app: the once-per-run guards start over.
void NewRun() {
  // These guards are static and outlive a host. Rebuilding the host alone therefore stands for the
  // next scene of the same run, while NewRun followed by a rebuild stands for a new launch.
  MenuSystem::firstRun = true;
  MenuSystem::isAppLaunchCalled = false;
  MenuSystem::isRandomNoSetForQuest = false;
}

}  // namespace

// The days fall into bands with gaps between some of them. Day 21 still counts for d14 and day 45
// for d30, but days 22 to 30 send nothing. The cases sit mostly at the edges of the bands.
TEST_F(MenuSystemTest, RetentionEventByDaysSinceTheFirstLaunch) {
  using E = MenuAnalyticsEvent;
  // Days since the first launch, then the event expected, with 0 for none.
  const std::pair<int, int> cases[] = {
      {0, 0},
      {1, static_cast<int>(E::Seg_retention_d1_passed)},
      {2, static_cast<int>(E::Seg_retention_d1_passed)},
      {3, static_cast<int>(E::Seg_retention_d3_passed)},
      {7, static_cast<int>(E::Seg_retention_d7_passed)},
      {14, static_cast<int>(E::Seg_retention_d14_passed)},
      {21, static_cast<int>(E::Seg_retention_d14_passed)},
      {22, 0},
      {25, 0},
      {30, 0},
      {31, static_cast<int>(E::Seg_retention_d30_passed)},
      {45, static_cast<int>(E::Seg_retention_d30_passed)},
      {46, 0},
      {61, static_cast<int>(E::Seg_retention_d60_passed)},
      {76, 0},
      {91, static_cast<int>(E::Seg_retention_d90_passed)},
      {180, static_cast<int>(E::Seg_retention_d180_passed)},
      {359, static_cast<int>(E::Seg_retention_d180_passed)},
      {360, static_cast<int>(E::Seg_retention_d360_passed)},
      {-3, static_cast<int>(E::Seg_retention_d3_passed)},  // a first launch dated ahead counts the same
  };
  for (const auto& [days, event] : cases) {
    SCOPED_TRACE(days);
    // A sent event is remembered in the saved preferences, and neighbouring cases such as days 1
    // and 2 share an event. Without a fresh fixture the second would stay silent.
    TearDown();
    SetUp();
    Global::set_IsFirstLaunch(false);
    auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
    // The date must be in place before the host is rebuilt, because the event goes out while the
    // host is created; no step follows. The first-launch flag is off, since a first launch would
    // overwrite this date.
    Provide<contracts::DailyReward>(std::make_shared<FakeDailyReward>())->date = DateTime::Now().AddDays(-days);
    RebuildHost(nullptr);
    EXPECT_EQ(analytics->events, event ? std::vector<int>{event} : std::vector<int>{});
  }
}

// Days 31 and 40 lie in the same band, so only the stored mark can hold back the second event. The
// mark's key is built from the event's name.
TEST_F(MenuSystemTest, EachRetentionEventIsSentOncePerInstallation) {
  Global::set_IsFirstLaunch(false);
  auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
  auto dailyReward = Provide<contracts::DailyReward>(std::make_shared<FakeDailyReward>());
  dailyReward->date = DateTime::Now().AddDays(-31);
  RebuildHost(nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetString("RetentionEvent_Seg_retention_d30_passed"), "fired");
  dailyReward->date = DateTime::Now().AddDays(-40);
  RebuildHost(nullptr);
  EXPECT_EQ(analytics->events, (std::vector<int>{static_cast<int>(MenuAnalyticsEvent::Seg_retention_d30_passed)}));
}

// The date comes from the session's clock and not from the system's, which is why the test sets a
// fixed time and expects exactly that.
TEST_F(MenuSystemTest, FirstLaunchRecordsTheDateTheDailyRewardCountsFrom) {
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  sessionLink->now = DateTime(2025, 3, 4, 10, 0, 0);
  auto dailyReward = Provide<contracts::DailyReward>(std::make_shared<FakeDailyReward>());
  RebuildHost(nullptr);
  EXPECT_EQ(dailyReward->date, sessionLink->now);
  EXPECT_EQ(Global::FirstLaunchTimestamp(), Global::ConvertDatetimeToTimestamp(sessionLink->now));

  // Later launches keep both.
  Global::set_IsFirstLaunch(false);
  // The clock moves on five days, so a date written again would show as 9 March.
  sessionLink->now = DateTime(2025, 3, 9, 10, 0, 0);
  RebuildHost(nullptr);
  EXPECT_EQ(dailyReward->date, DateTime(2025, 3, 4, 10, 0, 0));
}

// The variants change between 7 and 8 days, so the two ages stand on either side of the limit. The
// log text "Age 7+" means more than seven.
TEST_F(MenuSystemTest, VariantsFollowThePlayersAge) {
  for (int age : {7, 8}) {
    SCOPED_TRACE(age);
    TearDown();
    SetUp();
    auto swrve = Provide<contracts::Analytics>(std::make_shared<FakeSwrve>());
    Global::set_FirstLaunchTimestamp(
        static_cast<int32_t>(Global::ConvertDatetimeToTimestamp(DateTime::Now().AddDays(-age))));
    // Created before the rebuild, because the line is logged while the host is created.
    engine::LogCapture log;
    RebuildHost(nullptr);
    // An assertion that ends the test, because the next line reads the optional's value.
    ASSERT_TRUE(swrve->starHaul.has_value());
    EXPECT_EQ(*swrve->starHaul, age >= 8);
    EXPECT_EQ(swrve->adBooster,
              age >= 8 ? static_cast<int>(contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_offforall)
                       : static_cast<int>(contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall));
    // The younger player is given no starter pack or SKU set at all; -1 means that the fake was
    // never called.
    EXPECT_EQ(swrve->starterPack, age >= 8 ? static_cast<int>(contracts::StarterPackType::var_no_starter_pack) : -1);
    EXPECT_EQ(swrve->skuSet, age >= 8 ? static_cast<int>(contracts::StarterPackSkuSet::var_large_combo_pack) : -1);
    EXPECT_TRUE(log.Contains(age >= 8 ? "---->>>> Age 7+" : "---->>>> Age below 7"));
  }
}

// The choice is made on the ratio written as text, so 2000 by 1000 gives "2", which is shorter
// than the others. Matched scalers go to 0.35, and the rest keep the 0.5 they had.
TEST_F(MenuSystemTest, WideScreensMatchTheirScalersByTheRatioText) {
  struct Case {
    int width;
    int height;
    bool matched;
  };
  const Case cases[] = {
      {1250, 1000, true},   // "1.25"
      {2050, 1000, true},   // "2.05"
      {1770, 1000, false},  // "1.77"
      {2000, 1000, true},   // "2", shorter than four characters
      {1000, 2000, false},  // "0.5"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    auto* scaler = Object("Canvas")->AddComponent<engine::ui::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    // A destroyed scaler stands first in the array. The host has to step over it and still reach
    // the live one behind it.
    auto* gone = Object("Gone")->AddComponent<engine::ui::CanvasScaler>();
    engine::DestroyImmediate(gone->gameObject());
    // The callback fills the array before the host does its creation work; the result is checked
    // with no step in between.
    RebuildHost([&](MenuSystem* h) { h->canvasScalerArray = {gone, scaler}; });
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.matched ? 0.35f : 0.5f);
  }
}

// The platform comes first and the size second. The Android screen of almost 19 inches still
// counts as a phone, while on the iPhone platform about 12.9 inches makes a tablet and about 6
// inches does not.
TEST_F(MenuSystemTest, FirstLaunchReportsTheDeviceClassOnce) {
  struct Case {
    const char* name;
    engine::RuntimePlatform platform;
    int width, height;
    float dpi;
    int flag;
    int event;
    bool tablet;
  };
  const Case cases[] = {
      {"desktop", engine::RuntimePlatform::LinuxPlayer, 1280, 720, 96, 14, 120, false},
      {"android tablet-sized", engine::RuntimePlatform::Android, 2560, 1600, 160, 13, 119, false},
      {"large iPhone-platform device", engine::RuntimePlatform::IPhonePlayer, 2732, 2048, 264, 12, 118, true},
      {"iPhone", engine::RuntimePlatform::IPhonePlayer, 1170, 2532, 460, 13, 119, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    engine::Application::SetPlatformForTests(c.platform);
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetDpi(c.dpi);
    auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
    Global::ftue_temp_container[0] = true;
    // Set to the opposite of the expected value, so the check further down passes only if the host
    // really wrote it.
    Global::isTablet = !c.tablet;
    // Unlike the retention event, the device class is reported at the host's start, so a step is
    // needed here.
    Step();
    // Ends the test if there are fewer than two events, as the next lines index into the list. The
    // device class must come before the app-start event.
    ASSERT_GE(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0], c.event);
    EXPECT_EQ(analytics->events[1], static_cast<int>(MenuAnalyticsEvent::ftue_l1_app_start));
    EXPECT_TRUE(Global::seg_container[c.flag]);
    EXPECT_TRUE(Global::seg_temp_container[c.flag]);
    // On desktop the test expects nothing of the tablet flag.
    if (c.platform != engine::RuntimePlatform::LinuxPlayer) {
      EXPECT_EQ(Global::isTablet, c.tablet);
    }
    EXPECT_FALSE(Global::IsFirstLaunch());
    EXPECT_TRUE(Global::isFreshUser());
    EXPECT_FALSE(Global::ftue_temp_container[0]);
  }

  // A segment already reported is not sent again.
  TearDown();
  SetUp();
  auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
  // Flag 14 is the desktop one, so this relies on the fresh fixture having put the platform back
  // to desktop after the last iPhone case.
  Global::seg_container[14] = true;
  Step();
  EXPECT_EQ(analytics->events.front(), static_cast<int>(MenuAnalyticsEvent::ftue_l1_app_start));
}

// The start moves the finished session's time into the lifetime total, 100 + 20 = 120, and clears
// it. The count goes from 4 to 5, and the frequency is sessions per day, 5 / 10 = 0.5.
TEST_F(MenuSystemTest, SessionIsCountedOncePerRunWithThePlayersProperties) {
  Global::set_IsFirstLaunch(false);
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  auto properties = Provide<contracts::Analytics, contracts::CloudSave>(std::make_shared<Properties>());
  Global::set_SessionCount(4);
  Global::set_LifeTimeSessionTime(100.0f);
  Global::set_CurrentSessionTime(20.0f);
  // The player's age is taken from the session's clock, while the last active day is taken from
  // the system's, so the two dates are built from different sources.
  Global::set_FirstLaunchDate(sessionLink->now.AddDays(-10).ToString());
  Global::set_LastLaunchTime(DateTime::Now().AddDays(-3).ToString());
  Global::set_canShowPitchingSystem(false);

  Step();
  EXPECT_TRUE(Global::canShowPitchingSystem());
  EXPECT_EQ(Global::SessionCount(), 5);
  EXPECT_FLOAT_EQ(Global::LifeTimeSessionTime(), 120.0f);
  EXPECT_FLOAT_EQ(Global::CurrentSessionTime(), 0.0f);
  EXPECT_EQ(properties->calls, (std::vector<std::string>{"sessions 5", "maxAge 10", "frequency 0.500000",
                                                         "calendarDays 10", "lastActive 3", "highestCity", "cloud"}));
  EXPECT_EQ(Global::LastLaunchTime(), DateTime::Now().ToString());

  // The next scene's host in the same run counts nothing.
  properties->calls.clear();
  // A new host in the same run, without NewRun, so the static guard must stop a second count.
  RebuildHost(nullptr);
  Step();
  EXPECT_EQ(Global::SessionCount(), 5);
  EXPECT_TRUE(properties->calls.empty());
}

// A first launch has no session time to add and the pitching switch is on
// as a new profile reads it: the start stores none of the three, so the
// profile's first frame writes no row for a value it starts from.
TEST_F(MenuSystemTest, AFirstSessionStoresNoSessionTimeAndNoSwitchItStartsFrom) {
  Provide<contracts::Session>(std::make_shared<FakeSession>());
  Provide<contracts::Analytics, contracts::CloudSave>(std::make_shared<Properties>());
  Step();
  EXPECT_EQ(Global::SessionCount(), 1);
  EXPECT_TRUE(Global::canShowPitchingSystem());
  EXPECT_FLOAT_EQ(Global::LifeTimeSessionTime(), 0.0f);
  // Reading a missing key gives the same default as a stored one, so only HasKey can tell them
  // apart. The reads above come first and must not create the rows either.
  for (const char* key : {"LifeTimeSessionTime", "CurrentSessionTime", "canShowPitchingSystem"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

// A first launch today gives an age of 0, which is raised to 1; that also keeps the frequency's
// divisor above zero, 3 / 1 = 3. A last launch two days ahead would give -2 and is reported as 0.
TEST_F(MenuSystemTest, PlayerPropertiesOfAFreshPlayerStayInRange) {
  Global::set_IsFirstLaunch(false);
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  auto properties = Provide<contracts::Analytics, contracts::CloudSave>(std::make_shared<Properties>());
  Global::set_SessionCount(2);
  Global::set_FirstLaunchDate(sessionLink->now.ToString());
  Global::set_LastLaunchTime(DateTime::Now().AddDays(2).ToString());  // a clock that went back
  Step();
  EXPECT_EQ(properties->calls, (std::vector<std::string>{"sessions 3", "maxAge 1", "frequency 3.000000",
                                                         "calendarDays 1", "lastActive 0", "highestCity", "cloud"}));
}

// The query also records: a day not found is added to the text as ",1," and reported as false, and
// the next call for it returns true. A caller that asks twice gets two different answers.
TEST_F(MenuSystemTest, HasLaunchedAppAtDayRecordsEachDayOnce) {
  Global::set_appLaunchDayData(",0,");
  EXPECT_FALSE(host->HasLaunchedAppAtDay(1));
  EXPECT_EQ(Global::appLaunchDayData(), ",0,,1,");
  EXPECT_TRUE(host->HasLaunchedAppAtDay(1));
  EXPECT_TRUE(host->HasLaunchedAppAtDay(0));
  EXPECT_FALSE(host->HasLaunchedAppAtDay(10));  // ",1," inside ",10," is no match either way
  EXPECT_EQ(Global::appLaunchDayData(), ",0,,1,,10,");
}

// Three guards work side by side: a static flag for the launch events of a run, the recorded days
// for the day event, and a saved preference for first_launch.
TEST_F(MenuSystemTest, LaunchAnalyticsOncePerRunAndFirstLaunchOncePerInstallation) {
  // The flag says that this is not a first launch, yet first_launch is still sent below, as it
  // follows its own saved preference and not this flag.
  Global::set_IsFirstLaunch(false);
  Global::firebaseInstallationID = std::string("fid-1");
  auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
  Step();
  EXPECT_EQ(Global::launchSource, "Launcher");
  // The text "null", not an empty optional.
  EXPECT_EQ(Global::notificationType, std::optional<std::string>("null"));
  EXPECT_EQ(analytics->events, (std::vector<int>{static_cast<int>(MenuAnalyticsEvent::app_launch)}));
  // The day event is d0 because the fixture's first launch is today. User_FID goes to the tracker
  // with the installation ID as its data, but does not appear in the list for Facebook below.
  EXPECT_EQ(analytics->TrackedNames(),
            (std::vector<std::string>{"app_launch", "User_FID", "d0_app_launch", "first_launch"}));
  EXPECT_TRUE(analytics->tracked[0].crm);
  EXPECT_FALSE(analytics->tracked[0].data.has_value());
  EXPECT_TRUE(analytics->tracked[1].crm);
  EXPECT_EQ(analytics->tracked[1].data, (contracts::Analytics::CustomData{{"User_FID", "fid-1"}}));
  EXPECT_EQ(analytics->facebook, (std::vector<std::string>{"app_launch", "d0_app_launch", "first_launch"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AdjustFirstLaunchEventTracked"), 1);

  // Another scene in the same run sends nothing.
  RebuildHost(nullptr);
  Step();
  EXPECT_EQ(analytics->events.size(), 1u);

  // The next run on the same day: the launch, but no day or first-launch event.
  analytics->tracked.clear();
  analytics->facebook.clear();
  // Clears the run's guard but not the saved data, so the launch is sent again while the day and
  // first-launch events stay held back.
  NewRun();
  RebuildHost(nullptr);
  Step();
  EXPECT_EQ(analytics->TrackedNames(), (std::vector<std::string>{"app_launch", "User_FID"}));
  EXPECT_EQ(analytics->facebook, (std::vector<std::string>{"app_launch"}));

  // Day 3 is recorded but has no event of its own.
  analytics->tracked.clear();
  Global::set_FirstLaunchTimestamp(
      static_cast<int32_t>(Global::ConvertDatetimeToTimestamp(DateTime::Now().AddDays(-3))));
  NewRun();
  RebuildHost(nullptr);
  Step();
  EXPECT_EQ(analytics->TrackedNames(), (std::vector<std::string>{"app_launch", "User_FID"}));
  // The day was added even though no event went out, so recording a day does not depend on having
  // an event for it.
  EXPECT_EQ(Global::appLaunchDayData(), ",0,,3,");
}

// The activation switch is looked at before the payout one: the third case has low payout set and
// still lands in the control group.
TEST_F(MenuSystemTest, QuestBucketIsChosenOncePerRun) {
  struct Case {
    bool activate;
    bool lowPayout;
    const char* bucket;
  };
  const Case cases[] = {{true, true, "variant_g"}, {true, false, "variant_d"}, {false, true, "control_group"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bucket);
    TearDown();
    SetUp();
    Global::set_shouldActivateQuestForPlayer(c.activate);
    Global::set_isLowPayoutQuestBucket(c.lowPayout);
    Step();
    EXPECT_EQ(Global::experimentID(), "quest_system_exp_1");
    EXPECT_EQ(Global::bucketID(), std::optional<std::string>(c.bucket));
  }
  Global::set_shouldActivateQuestForPlayer(true);
  // The player is now activated, but the last case has already chosen the control group in this
  // run, and a new host must not choose again.
  RebuildHost(nullptr);
  Step();
  EXPECT_EQ(Global::bucketID(), std::optional<std::string>("control_group"));
}

// Goes through all four pairs of switches. The saved values say on, while the sources and the
// merge event are told mute, so the checks turn the values around.
TEST_F(MenuSystemTest, SoundCheckAppliesTheSavedSwitches) {
  // One object serves both the settings marks and the merge event's sounds.
  struct Marks : contracts::Settings, contracts::MergeEvent {
    engine::GameObject *musicOn, *musicOff, *sfxOnMark, *sfxOffMark;
    std::vector<std::pair<int, bool>> merge;
    engine::GameObject* bgMusicOn() override { return musicOn; }
    engine::GameObject* bgMusicOff() override { return musicOff; }
    engine::GameObject* sfxOn() override { return sfxOnMark; }
    engine::GameObject* sfxOff() override { return sfxOffMark; }
    void SetMuteValue(contracts::MergeSoundType soundType, bool isMute) override {
      merge.push_back({static_cast<int>(soundType), isMute});
    }
  };
  SoundManager* sound = AddSoundManager();
  auto marks = Provide<contracts::Settings, contracts::MergeEvent>(std::make_shared<Marks>());
  marks->musicOn = Object("musicOn");
  marks->musicOff = Object("musicOff");
  marks->sfxOnMark = Object("sfxOn");
  marks->sfxOffMark = Object("sfxOff");
  for (bool music : {true, false}) {
    for (bool effects : {true, false}) {
      SCOPED_TRACE(testing::Message() << "music " << music << " effects " << effects);
      Global::set_isBGMusicOn(music);
      Global::set_isSfxOn(effects);
      // Paused beforehand, so the host has to lift the pause itself whenever music or effects are
      // on. The listener is to stay paused only when both are off.
      engine::AudioListener::set_pause(true);
      // Emptied for each pair, so the comparison below also proves that there are exactly two
      // calls, background music first and then one-shot sounds.
      marks->merge.clear();
      host->SoundCheck();
      EXPECT_EQ(sound->bgMusicSource->mute(), !music);
      EXPECT_EQ(sound->sfxSource->mute(), !effects);
      EXPECT_EQ(marks->musicOn->activeSelf(), music);
      EXPECT_EQ(marks->musicOff->activeSelf(), !music);
      EXPECT_EQ(marks->sfxOnMark->activeSelf(), effects);
      EXPECT_EQ(marks->sfxOffMark->activeSelf(), !effects);
      EXPECT_EQ(engine::AudioListener::pause(), !music && !effects);
      EXPECT_EQ(marks->merge,
                (std::vector<std::pair<int, bool>>{{static_cast<int>(contracts::MergeSoundType::BG), !music},
                                                   {static_cast<int>(contracts::MergeSoundType::OneShot), !effects}}));
    }
  }
}
