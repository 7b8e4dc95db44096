// A returning player's launches of the program, each a new run on one
// profile, with the device clock moved while no server answers and then the
// time service back: the daily login reward pays each reward day once and
// the daily quests' day follows the server once it answers, whatever the
// device clock said in between.
//
// The time service is the local back end's, in this process, on a clock the
// test sets; "offline" points the game at an address where nothing listens.
// The device clock is each run's engine clock.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "core/crypto/CipherSettings.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/Backend.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

using engine::DateTime;

// 01/16/2026 12:00:00 UTC; the device's time zone is UTC.
constexpr int64_t kServerDay = 1768564800;
constexpr int64_t kDay = 24 * 60 * 60;
// Nothing listens there: the time service cannot be reached.
constexpr const char* kNowhere = "http://127.0.0.1:9";

// What one launch showed.
struct Launched {
  std::vector<int> paidDays;  // the reward days paid, in order
  int coinsPaid = 0;
  bool serverTimeKnown = false;
  std::optional<DateTime> questStart, questReset;
};

class OfflineClockJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    std::filesystem::create_directories(folder_.path() + "/content");
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = folder_.path() + "/content",
        .dataFolder = folder_.path() + "/backend",
        .modules = {platform::backend::timeservice::Module([this] { return serverSeconds_.load(); })}});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    engine::Paths::set_persistentDataPath(folder_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"OfflineClockPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    ResetRunStatics();
    engine::Paths::ResetForTests();
    server_.reset();
  }

  // What a new process starts with.
  static void ResetRunStatics() {
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    CitySelectionState::ResetForTests();
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    SessionHandler::ResetForTests();
    dailyquests::DailyQuestManager::ResetForTests();
    dailyquests::DailyQuestUIHandler::ResetForTests();
  }

  // A run of the program on the device clock `deviceSeconds`, the time
  // service answering (`online`) or not: through the menus onto the city
  // map, the day's reward claimed when its popup opens, and a few seconds on
  // the map for the quests' day. `prepare` runs once the program has started.
  Launched Launch(int64_t deviceSeconds, bool online, const std::function<void()>& prepare = {}) {
    ResetRunStatics();
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable,
             online ? server_->baseUrl().c_str() : kNowhere, 1);
    Launched run;
    engine::EngineOptions options;
    options.clock = std::make_shared<engine::ManualClock>(deviceSeconds * 1000);
    engine::Engine engine(options);
    std::unique_ptr<program::Backends> backends = programtest::StartHeadlessProgram(engine);
    if (prepare) prepare();
    engine::PlayerPrefs::Commit();
    engine::LogCapture log;
    auto step = [&engine](int frames, const std::function<bool()>& done) {
      for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        engine.Step(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return done();
    };
    engine::SceneManager::LoadScene(program::kFirstScene);
    const bool menus = step(3600, [] {
      const StateID at = programtest::Screen();
      if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
        return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
        if (programtest::Shown(name)) engine::ui::UiDriver::Tap(name);
      return false;
    });
    EXPECT_TRUE(menus) << "the run did not reach the menus";
    // Online, the city map is entered once the server's time is in.
    if (online) {
      EXPECT_TRUE(step(600, [] { return SessionHandler::isServerTimeFetched; })) << "no server time";
    }
    run.serverTimeKnown = SessionHandler::isServerTimeFetched;
    const int coins = GameManagerWallet::TC();
    step(900, [] {
      if (programtest::Screen() == StateID::CitySelectionState) return true;
      if (programtest::Shown("PlayButton") && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap("PlayButton");
      return false;
    });
    EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "the run did not reach the city map";
    // Four seconds on the map: the reward's popup, claimed when it opens.
    bool claimed = false;
    step(120, [&claimed] {
      if (!claimed && programtest::Shown("DailyRewardPopup") && programtest::Shown("DailyRewardClaimButton"))
        claimed = engine::ui::UiDriver::Tap("DailyRewardClaimButton");
      return false;
    });
    step(120, [] { return !programtest::Shown("DailyRewardPopup"); });
    run.coinsPaid = GameManagerWallet::TC() - coins;
    const std::regex paid("Daily reward: day ([0-9]+) paid");
    for (const engine::LogMessage& m : log.messages()) {
      std::smatch match;
      if (std::regex_search(m.text, match, paid)) run.paidDays.push_back(std::stoi(match[1]));
    }
    auto saved = [](const char* key) -> std::optional<DateTime> {
      const std::string text = engine::PlayerPrefs::GetString(key, "");
      if (text.empty()) return std::nullopt;
      return Global::ConvertDate(text);
    };
    run.questStart = saved("Quest_StartTime_v3");
    run.questReset = saved("Quest_ResetTime_v3");
    engine::PlayerPrefs::Commit();
    engine.Quit();
    return run;
  }

  // A returning pasta-street player whose daily quests are open, on day 1 of
  // the login reward, paid the day before the server's first day here.
  static void ReturningPlayer() {
    programtest::ReturningPastaPlayer(11, 12, 6);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::set_isDailyQuestClaimOnBoardingDone(true);
    Global::set_isDailyQuestClaimProgressReward(true);
    Global::set_isAchievementOnBoardingDone(true);
    const DateTime yesterday = DateTime::FromUnixTimeSeconds(kServerDay - kDay).ToLocalTime();
    dailyreward::kDateInitialized.SetString(yesterday.AddDays(-1).ToString());
    dailyreward::kLastTimeUserArrived.SetString(yesterday.ToString());
    dailyreward::kDailyRewardClaimedDate.SetString(yesterday.ToString());
    dailyreward::kUserCurrentDayInGame.SetInt(1);
    dailyreward::kIsRewardClaimed.SetFlag(true);
    dailyreward::kIsGoingOnlineFirstTime.SetInt(0);
  }

  static DateTime Local(int64_t unixSeconds) { return DateTime::FromUnixTimeSeconds(unixSeconds).ToLocalTime(); }

  testing_support::TempFolder folder_{"offline-clock"};
  std::unique_ptr<platform::backend::Backend> server_;
  std::atomic<int64_t> serverSeconds_{kServerDay};
};

// The quests' day as the server's clock has it at `serverNow`: started on or
// before it and ending at most a day after it.
void ExpectQuestDayFollowsTheServer(const Launched& run, int64_t serverNow, const std::string& label) {
  const DateTime now = DateTime::FromUnixTimeSeconds(serverNow).ToLocalTime();
  ASSERT_TRUE(run.questStart && run.questReset) << label << ": no quest day";
  EXPECT_LE(*run.questStart, now.AddMinutes(5))
      << label << ": the quest day starts on the device's moved date " << run.questStart->ToString();
  EXPECT_LE(*run.questReset, now.AddDays(1).AddMinutes(5))
      << label << ": the quests are pinned until " << run.questReset->ToString();
}

TEST_F(OfflineClockJourneyTest, AClockMovedOnOfflinePaysEachDayOnceAndTheServerDayThenRuns) {
  // Online on the server's day: day 2 is due and paid, and a quest day runs.
  const Launched online = Launch(kServerDay, true, &ReturningPlayer);
  ASSERT_TRUE(online.serverTimeKnown);
  EXPECT_EQ(online.paidDays, std::vector<int>{2});
  ExpectQuestDayFollowsTheServer(online, kServerDay, "the first online run");

  // The device clock moved on while no server answers.
  struct Row {
    const char* label;
    int64_t days;
    std::vector<int> paid;
  };
  const Row rows[] = {
      // One day on: a player may have come back a day later offline.
      {"+1 day offline", 1, {3}},
      // Beyond a day past the last server time seen the clock is held there:
      // that day was paid already.
      {"+12 days offline", 12, {}},
      {"+40 days offline", 40, {}},
  };
  std::map<int, int> paidTimes{{2, 1}};
  for (const Row& row : rows) {
    const Launched offline = Launch(kServerDay + row.days * kDay + 600, false);
    EXPECT_FALSE(offline.serverTimeKnown) << row.label;
    EXPECT_EQ(offline.paidDays, row.paid) << row.label;
    for (int day : offline.paidDays) ++paidTimes[day];
  }

  // Online again, the server still on its day: nothing more is due today,
  // and neither the reward nor the quests wait for the device's dates.
  serverSeconds_ = kServerDay + 6 * 60 * 60;
  const Launched sameDay = Launch(kServerDay + 40 * kDay + 900, true);
  ASSERT_TRUE(sameDay.serverTimeKnown);
  EXPECT_TRUE(sameDay.paidDays.empty()) << "the server's day was paid already";
  ExpectQuestDayFollowsTheServer(sameDay, serverSeconds_, "online on the same server day");
  for (const char* key : {"LastTimeUserArrived", "DailyRewardClaimedDate", "DateInitialized"}) {
    const DateTime at = Global::ConvertDate(engine::PlayerPrefs::GetString(key, ""));
    EXPECT_LE(at, Local(serverSeconds_).AddMinutes(5)) << key << " still lies ahead: " << at.ToString();
  }

  // The server's next day, past the end of the quest day that began offline
  // (held to a day past the last server time seen): the next reward day is
  // paid and the quests renew.
  serverSeconds_ = kServerDay + kDay + 8 * 60 * 60;
  const Launched nextDay = Launch(kServerDay + 40 * kDay + 1200, true);
  ASSERT_TRUE(nextDay.serverTimeKnown);
  EXPECT_EQ(nextDay.paidDays, std::vector<int>{4}) << "the online reward is frozen";
  for (int day : nextDay.paidDays) ++paidTimes[day];
  ExpectQuestDayFollowsTheServer(nextDay, serverSeconds_, "online on the next server day");
  ASSERT_TRUE(nextDay.questStart);
  EXPECT_EQ(nextDay.questStart->Date().Ticks(), Local(serverSeconds_).Date().Ticks())
      << "the quests did not renew on the next day";

  for (const auto& [day, times] : paidTimes)
    EXPECT_EQ(times, 1) << "reward day " << day << " paid " << times << " times";
}

TEST_F(OfflineClockJourneyTest, DatesAMovedClockSavedAheadAreTakenBackOnceTheServerAnswers) {
  // What an earlier offline run on a clock 26 days ahead left: the reward's
  // dates and a quest day on the device's date.
  const Launched online = Launch(kServerDay, true, [] {
    ReturningPlayer();
    const DateTime ahead = Local(kServerDay + 26 * kDay);
    dailyreward::kLastTimeUserArrived.SetString(ahead.ToString());
    dailyreward::kDailyRewardClaimedDate.SetString(ahead.ToString());
    dailyreward::kUserCurrentDayInGame.SetInt(3);
    engine::PlayerPrefs::SetString("Quest_StartTime_v3", ahead.ToString());
    engine::PlayerPrefs::SetString("Quest_ResetTime_v3", ahead.AddHours(24).ToString());
  });
  ASSERT_TRUE(online.serverTimeKnown);
  EXPECT_TRUE(online.paidDays.empty()) << "today counts as the day the moved clock paid";
  ExpectQuestDayFollowsTheServer(online, kServerDay, "online after the moved clock");

  serverSeconds_ = kServerDay + kDay + 60 * 60;
  const Launched nextDay = Launch(kServerDay + kDay + 60 * 60, true);
  EXPECT_EQ(nextDay.paidDays, std::vector<int>{4}) << "the online reward waits for the moved clock's date";
  ExpectQuestDayFollowsTheServer(nextDay, serverSeconds_, "the next server day");
  ASSERT_TRUE(nextDay.questStart);
  EXPECT_EQ(nextDay.questStart->Date().Ticks(), Local(serverSeconds_).Date().Ticks());
}

}  // namespace
