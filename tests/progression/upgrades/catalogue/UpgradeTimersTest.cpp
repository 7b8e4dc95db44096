// The exterior install timers: counting down on the engine clock, the
// completion, the speed-up, a restart in the middle of an install, the start
// date's stored form (and the older device-form texts), and the two
// notification times.

#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionService.h"

namespace upgradetest {
namespace {

// An exterior item with three levels whose install times are `minutes` for
// levels 1 to 3.
InteriorUpgrade Item(const std::string& name, int id, float minutes) {
  InteriorUpgrade row;
  row.name = name;
  row.id = id;
  row.maxUpgradeLevel = 3;
  row.upgradeCostCoins = {0, 100, 200, 300};
  row.upgradeCostGolds = {0, 0, 2, 4};
  row.xpRewarded = {0, 5, 10, 15};
  row.extraCustomer = {0, 1, 2, 3};
  row.customerWaitTime = {0, 1, 2, 3};
  row.tipTime = {0, 1, 2, 3};
  row.tipValue = {0, 1, 2, 3};
  row.installTime = {0, minutes, minutes, minutes};
  row.speedUpCostGems = {0, 3, 6, 9};
  return row;
}

class CloudRecorder : public contracts::CloudSave {
 public:
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

class AnalyticsRecorder : public contracts::Analytics {
 public:
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    events.push_back({name, data.value_or(CustomData{})});
  }
  std::vector<std::pair<std::string, CustomData>> events;
};

class DisplayRecorder : public ExteriorInstallDisplay {
 public:
  void ShowInstallTick(int, int id, const std::string& text, float progress) override {
    lastText = text;
    lastProgress = progress;
    ++ticks;
  }
  void ShowInstallDone(int, int id) override { done.push_back(id); }
  std::string lastText;
  float lastProgress = -1;
  int ticks = 0;
  std::vector<int> done;
};

class UpgradeTimersTest : public UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    LLUtilities::ServerDateTime::ResetForTests();
    engine().SetService<contracts::CloudSave>(cloud);
    engine().SetService<contracts::Analytics>(analytics);
    engine().SetService<ExteriorInstallDisplay>(display);
    manager = CreateManager();
    UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kStreetSlots, ExteriorUpgradePerCity{});
    UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade = std::vector<InteriorUpgrade>{
        Item("tables", 0, 1.0f), Item("awning", 1, 1440.0f), Item("lights", 2, 0.0f), Item("sign", 3, 2880.0f)};
  }
  void TearDown() override {
    LLUtilities::ServerDateTime::ResetForTests();
    UpgradeTest::TearDown();
  }
  InteriorUpgrade& Record(int id) { return *UpgradeManager::Exterior(0, id); }
  // The purchase's part of an install: the record started now, the timer run.
  // Bought on a whole second, as the stored start date keeps no fraction.
  void Buy(int id) {
    const int64_t ms = engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
    clock().SetUtcNowUnixMs((ms + 999) / 1000 * 1000);
    UpgradeManager::StartExteriorInstall(0, id);
    manager->StartTimer(0, id);
  }
  // Lets `seconds` pass: a long wait moves the wall clock and then runs
  // half a second of frames, so the timer takes a few steps at the end.
  void Wait(double seconds) {
    if (seconds > 1.0) {
      clock().Advance(seconds - 0.5);
      seconds = 0.5;
    }
    Step(static_cast<int>(seconds * 10.0 + 0.5), 0.1f);
  }
  InteriorUpgrade Saved(int id) {
    return engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString(UpgradeManager::ExteriorKey(0, id)))
        .value_or(InteriorUpgrade{});
  }

  std::shared_ptr<CloudRecorder> cloud = std::make_shared<CloudRecorder>();
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<DisplayRecorder> display = std::make_shared<DisplayRecorder>();
  UpgradeManager* manager = nullptr;
};

TEST_F(UpgradeTimersTest, AnInstallRaisesTheLevelOnlyWhenItsTimeIsUp) {
  // A step table: after each wait, the level, whether it still installs, and
  // the timer text the screen was last given.
  struct StepCase {
    double wait;
    int level;
    bool installing;
    const char* text;
  };
  struct Case {
    const char* what;
    int id;
    std::vector<StepCase> steps;
  };
  const Case cases[] = {
      {"one minute", 0, {{0.3, 0, true, "00:00:59"}, {58.0, 0, true, "00:00:01"}, {1.0, 1, false, "00:00:00"}}},
      // A day or more counts one second short: the last second never shows.
      {"exactly one day", 1, {{0.3, 0, true, "23:59:58"}, {86397.0, 0, true, "00:00:01"}, {1.0, 1, false, ""}}},
      {"no install time", 2, {{0.3, 1, false, "00:00:00"}}},
      {"two days", 3, {{86400.3, 0, true, "23:59:58"}, {86397.0, 0, true, "00:00:01"}, {1.0, 1, false, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buy(c.id);
    for (const StepCase& s : c.steps) {
      display->lastText.clear();
      Wait(s.wait);
      EXPECT_EQ(Record(c.id).upgradeLevel, s.level);
      EXPECT_EQ(Record(c.id).isUpgradeStarted, s.installing);
      if (*s.text) {
        EXPECT_EQ(display->lastText, s.text);
      }
    }
    EXPECT_EQ(Saved(c.id).upgradeLevel, 1) << "the raised level is saved";
    EXPECT_TRUE(Saved(c.id).startDate.empty());
  }
  EXPECT_EQ(display->done, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(UpgradeTimersTest, WholeDaysCountInTheShareAndTheRemainingTime) {
  Buy(3);  // two days
  Wait(86400.0);
  // Dropping the whole day would report under a second left.
  EXPECT_NEAR(UpgradeManager::CalculateUpgradeRemainingTime(0, 3), 86399, 1);
  EXPECT_NEAR(display->lastProgress, 0.5f, 0.001f);
  EXPECT_EQ(display->lastText.substr(0, 3), "23:");
}

TEST_F(UpgradeTimersTest, RemainingTimeIsMinusOneWithoutAStartAndNegativeWhenPast) {
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 0), -1);
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 9), -1) << "no such item";
  Record(0).isUpgradeStarted = true;
  Record(0).startDate = UpgradeManager::ExteriorDateText(engine::DateTime::Now().AddSeconds(-90));
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 0), -30);
}

TEST_F(UpgradeTimersTest, TheTimerEndsOnceAndTellsTheCloudAndAnalyticsOnce) {
  Buy(0);
  manager->StartTimer(0, 0);  // a second start while one runs does nothing
  Wait(61.0);
  EXPECT_EQ(Record(0).upgradeLevel, 1);
  EXPECT_EQ(cloud->saves, 1);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "exterior_upgrade");
  EXPECT_EQ(analytics->events[0].second["exterior_id"], "tables");
  EXPECT_EQ(analytics->events[0].second["exterior_level"], "1");
  EXPECT_EQ(analytics->events[0].second["currency_1_amount"], "100");
  EXPECT_EQ(analytics->events[0].second["speed_up_currency_amount"], "0");
  EXPECT_FALSE(manager->newCitiesisUpgradeTimerStarted[0][0]);
}

TEST_F(UpgradeTimersTest, AnInstantInstallEndsTheTimerWithoutAnotherLevel) {
  Buy(1);
  Wait(1.0);
  manager->UpgradeDone(0, 1, true);
  manager->UpgradeDone(0, 1, true);  // a second completion of the same install
  Wait(1.0);
  EXPECT_EQ(Record(1).upgradeLevel, 1);
  EXPECT_FALSE(Record(1).isUpgradeStarted);
  EXPECT_EQ(cloud->saves, 0) << "the gem install saves to the cloud itself";
  EXPECT_TRUE(analytics->events.empty()) << "only the timer's own end reports the install";
  EXPECT_FALSE(manager->newCitiesisUpgradeTimerStarted[0][1]);
}

TEST_F(UpgradeTimersTest, AStartedItemWithoutADateWaits) {
  Record(0).isUpgradeStarted = true;
  manager->StartTimer(0, 0);
  Wait(120.0);
  EXPECT_EQ(Record(0).upgradeLevel, 0);
  EXPECT_TRUE(manager->newCitiesisUpgradeTimerStarted[0][0]);
}

TEST_F(UpgradeTimersTest, AnAdTakesItsShareOfTheRemainingTimeOff) {
  EXPECT_FALSE(UpgradeManager::SpeedUpExteriorInstall(0, 1, 50)) << "nothing installs";
  EXPECT_EQ(UpgradeManager::ExteriorSpeedUpSeconds(0, 1, 50), 0);
  Buy(1);
  Wait(1.0);
  // The seconds the ad's report measures first are the seconds it takes off.
  const int remaining = UpgradeManager::CalculateUpgradeRemainingTime(0, 1);
  const int cut = UpgradeManager::ExteriorSpeedUpSeconds(0, 1, 50);
  EXPECT_EQ(cut, remaining / 2);
  ASSERT_TRUE(UpgradeManager::SpeedUpExteriorInstall(0, 1, 50));
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), remaining - cut);
  EXPECT_NEAR(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), 43200, 2);
  EXPECT_EQ(Saved(1).startDate, Record(1).startDate) << "the moved start is saved";
  EXPECT_FALSE(UpgradeManager::SpeedUpExteriorInstall(0, 1, 0));
}

TEST_F(UpgradeTimersTest, ASpeedUpIsReportedInWholeMinutes) {
  struct Case {
    int seconds;
    double minutes;
  };
  const Case cases[] = {{0, 0}, {59, 0}, {60, 1}, {43199, 719}, {86400, 1440}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(UpgradeManager::SpeedUpMetricMinutes(c.seconds), c.minutes);
  }
}

TEST_F(UpgradeTimersTest, StartDatesAreStoredInOneFormAndOlderDeviceTextsStillRead) {
  const engine::DateTime at(2026, 12, 28, 15, 38, 52);
  EXPECT_EQ(UpgradeManager::ExteriorDateText(at), "2026-12-28T15:38:52");
  struct Case {
    const char* text;
    bool readable;
  };
  const Case cases[] = {
      {"2026-12-28T15:38:52", true},   {"12/28/2026 15:38:52", true},  // the invariant form
      {"12/28/2026 3:38:52 PM", true},                                 // a twelve-hour device
      {"28.12.2026 15:38:52", true},                                   // a day-first device
      {"28/12/2026 15:38:52", true},   {"not a date", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<engine::DateTime> read = UpgradeManager::ReadExteriorDate(c.text);
    ASSERT_EQ(read.has_value(), c.readable);
    if (c.readable) {
      EXPECT_EQ(*read, at);
    }
  }
}

TEST_F(UpgradeTimersTest, AnUnreadableStartRestartsTheInstallRatherThanLosingOrGivingIt) {
  Record(0).isUpgradeStarted = true;
  Record(0).startDate = "garbage";
  manager->StartTimer(0, 0);
  Wait(1.0);
  EXPECT_EQ(Record(0).upgradeLevel, 0);
  ASSERT_TRUE(UpgradeManager::ReadExteriorDate(Record(0).startDate).has_value());
  EXPECT_EQ(Saved(0).startDate, Record(0).startDate);
  Wait(60.0);
  EXPECT_EQ(Record(0).upgradeLevel, 1);
}

TEST_F(UpgradeTimersTest, AnInstallGoesOnAcrossARestartAndEndsIfItsTimePassedMeanwhile) {
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  UpgradeManager::StartExteriorInstall(0, 0);
  manager->StartTimer(0, 0);
  const int installSeconds = static_cast<int>(UpgradeManager::ExteriorInstallSeconds(*UpgradeManager::Exterior(0, 0)));
  ASSERT_GT(installSeconds, 2);
  Wait(1.0);

  // The game is closed: the object and its routine go, the statics too.
  engine::Destroy(manager->gameObject());
  Step();
  UpgradeManager::ResetForTests();
  clock().Advance(installSeconds);

  UpgradeManager::ParseUpgradeData(PackagedGameData());
  EXPECT_TRUE(UpgradeManager::Exterior(0, 0)->isUpgradeStarted) << "the started install was saved";
  manager = CreateManager();  // resumes the street's running installs
  Wait(0.3);
  EXPECT_EQ(UpgradeManager::Exterior(0, 0)->upgradeLevel, 1);
  EXPECT_EQ(Saved(0).upgradeLevel, 1);
}

TEST_F(UpgradeTimersTest, OnceTheServerTimeIsKnownInstallsCountOnItNotOnTheDeviceClock) {
  SessionHandler::ResetForTests();
  InstallSessionForRun(engine());
  auto* session = engine::GameObject::Create("SessionHandler")->AddComponent<SessionHandler>();
  // The server is four hours behind the device (a device clock set forward
  // to skip the waits).
  const engine::DateTime server = engine::DateTime::Now().AddHours(-4);
  session->currentTimeFromServerViaTimestamp =
      engine::DateTime(server.Year(), server.Month(), server.Day(), server.Hour(), server.Minute(), server.Second());
  SessionHandler::isServerTimeFetched = true;
  UpgradeManager::StartExteriorInstall(0, 3);  // two days
  manager->StartTimer(0, 3);
  EXPECT_EQ(UpgradeManager::ReadExteriorDate(Record(3).startDate), session->currentTimeFromServerViaTimestamp)
      << "the start is the server's time";

  // A day on the device clock alone installs nothing.
  clock().Advance(24 * 3600);
  Wait(0.5);
  EXPECT_EQ(Record(3).upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 3), 2 * 24 * 3600);
  EXPECT_EQ(display->lastText, "47:59:59");

  // Across a restart the saved start goes on counting on the server's time.
  engine::Destroy(manager->gameObject());
  Step();
  session->currentTimeFromServerViaTimestamp = session->currentTimeFromServerViaTimestamp.AddHours(47);
  manager = CreateManager();
  Wait(0.5);
  EXPECT_EQ(Record(3).upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 3), 3600);
  session->currentTimeFromServerViaTimestamp = session->currentTimeFromServerViaTimestamp.AddHours(1);
  Wait(0.5);
  EXPECT_EQ(Record(3).upgradeLevel, 1);
  EXPECT_EQ(Saved(3).upgradeLevel, 1);

  // Without a server time in the run the device clock counts.
  SessionHandler::isServerTimeFetched = false;
  EXPECT_EQ(UpgradeManager::ExteriorClockNow().Year(), engine::DateTime::Now().Year());
  EXPECT_LT((engine::DateTime::Now() - UpgradeManager::ExteriorClockNow()).TotalSeconds(), 1.0);
  engine::Destroy(session->gameObject());
  Step();
  SessionHandler::ResetForTests();
}

TEST_F(UpgradeTimersTest, TheExteriorNotificationTimeIsTheSoonestEndOfThisScan) {
  auto startWithSecondsLeft = [&](int id, int left) {
    Record(id).isUpgradeStarted = true;
    const double total = UpgradeManager::ExteriorInstallSeconds(Record(id));
    Record(id).startDate = UpgradeManager::ExteriorDateText(engine::DateTime::Now().AddSeconds(left - total));
  };
  startWithSecondsLeft(1, 300);
  startWithSecondsLeft(3, 120);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime(), 120);
  EXPECT_EQ(Global::noOfItemsForNotification, 2);

  // A value left by an earlier scan (a timer since done) no longer wins.
  Global::set_upgradeNotificationTime(60);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime(), 120);

  // Whole days count: 1 day and 100 s left is not 100 s.
  Record(1).startDate.clear();
  startWithSecondsLeft(3, 86500);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime(), 86500);
  EXPECT_EQ(Global::noOfItemsForNotification, 1);

  // An overdue timer alone is no time.
  startWithSecondsLeft(3, -50);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime(), 0);
}

TEST_F(UpgradeTimersTest, TheKitchenNotificationTimeCountsOnTheServerClock) {
  UpgradeManager::ResetForTests();
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  ProductUpgrade& bread = *UpgradeManager::Product(0, 1);
  ASSERT_GT(bread.installTime.size(), 1u);
  bread.upgradeLevel = 0;
  bread.installTime[0] = 5;  // minutes
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2026, 6, 1, 10, 0, 0));
  bread.startDate = UpgradeManager::GetEpochTime(LLUtilities::ServerDateTime::Now()) - 60;

  Global::set_KitchenUpgradeNotificationTime(30);
  Global::set_isUpgradeTimerEnabled(false);
  UpgradeManager::CalculateKitchenUpgradeNotificationTime();
  EXPECT_EQ(Global::KitchenUpgradeNotificationTime(), 0) << "no kitchen timers, no notification";

  Global::set_isUpgradeTimerEnabled(true);
  Global::set_KitchenUpgradeNotificationTime(30);
  UpgradeManager::CalculateKitchenUpgradeNotificationTime();
  EXPECT_EQ(Global::KitchenUpgradeNotificationTime(), 240);
}

TEST_F(UpgradeTimersTest, EpochSecondsGoBothWays) {
  EXPECT_EQ(UpgradeManager::GetTime(86400 + 61), engine::DateTime(1970, 1, 2, 0, 1, 1));
  EXPECT_EQ(UpgradeManager::GetEpochTime(engine::DateTime(1970, 1, 2, 0, 1, 1).AddMilliseconds(900)), 86461);
}

}  // namespace
}  // namespace upgradetest
