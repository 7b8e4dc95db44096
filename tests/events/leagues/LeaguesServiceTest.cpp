// The league object against the back end's leagues module in this process:
// the week's status taken, stars posted through the entry quest, stars the
// back end did not get kept for a later post (also over a restart), a closed
// league sending nothing, the player's league and display name, the level
// pick and the inactivity check.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Wallet.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "events/leagues/LLApi.h"
#include "events/leagues/LeagueConfig.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeaguesService.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueEntryPopup.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "services/analytics/inhouse/AnalyticValue.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

namespace backend = platform::backend;
using leagues::LeaguesService;

constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

class LeaguesServiceTest : public testing_support::HttpEngineTest {
 protected:
  LeaguesServiceTest() : HttpEngineTest("leagues-service") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine::Paths::set_assetsPath(TARVELLO_ASSETS_DIR);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = (root_ / "backend").string(), .modules = backend::Modules({})});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    root_url_ = backend_->baseUrl();
    ::DependencyResolver::ResetForTests();
    leagues::RegisterLeagueHandlers();
    Serve(R"({"killSwitch":false,"xpLevelToUnlock":8})");
    PlayerExperience::set_PL(12);
    Global::citiesUnlocked = std::vector<bool>(24, false);
    Global::citiesUnlocked[0] = true;
    Global::starsAchievedPerLevel = std::vector<int>(960, 3);
    // The back end's clock is the machine's; the session sets the league's
    // clock from it.
    const int64_t machineMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    LLUtilities::ServerDateTime::SetServerTime(
        LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(machineMillis));
  }
  void ResetStatics() override {
    BackendSession::ResetForTests();
    leagues::LLApiCall::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  void BeforeEngineStops() override {
    service_.reset();
    ::DependencyResolver::ResetForTests();
    ResetStatics();
  }
  void AfterEngineStops() override { backend_.reset(); }

  static void Serve(const std::string& record) {
    ::DependencyResolver::Resolve<::LeaderboardFirebaseDataHandler>()->ReceiveRemoteData(record);
  }
  void LogIn() {
    bool done = false;
    BackendSession::Obtain(root_url_, [&](const std::string&, const std::string&) { done = true; });
    Await([&] { return done; });
  }
  void Await(const std::function<bool()>& done) {
    ASSERT_TRUE(StepUntil(done, 3000, 1.0f / 60, std::chrono::milliseconds(1)));
  }
  // A run of the game: the league's files read and, when asked, the week's
  // status fetched.
  LeaguesService& Run(bool fetchStatus = true) {
    service_ = std::make_unique<LeaguesService>(root_url_);
    service_->LoadData();
    if (fetchStatus) {
      int updates = 0;
      service_->LeaderboardStatusUpdated()->Add([&updates] { ++updates; });
      service_->GetLeaderboardStatus();
      Await([&] { return updates == 1; });
      service_->LeaderboardStatusUpdated()->Clear();
    }
    return *service_;
  }
  // Posts and waits for the post's reply (or its failure).
  void Post(int stars) {
    int fetched = 0;
    service_->LeaderboardFetched()->Add([&fetched] { ++fetched; });
    service_->PostScoreToLeaderboard(stars);
    Await([&] { return fetched > 0 || !Online(); });
    service_->LeaderboardFetched()->Clear();
  }
  static bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  }
  const leagues::LLEntry* OwnEntry() {
    const auto& bucket = service_->leaderboard();
    return bucket ? bucket->GetUserEntry(service_->OwnPlayerId()) : nullptr;
  }
  int BackendScore() {
    bool done = false;
    service_->FetchLeaderboard([&done](bool) { done = true; });
    Await([&] { return done; });
    const leagues::LLEntry* own = OwnEntry();
    return own ? own->score : -1;
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::unique_ptr<backend::Backend> backend_;
  std::string root_url_;
  std::unique_ptr<LeaguesService> service_;
};

TEST_F(LeaguesServiceTest, TheBackEndsWeekRunsTheLeague) {
  LogIn();
  LeaguesService& league = Run();
  EXPECT_TRUE(league.IsRunning());
  EXPECT_TRUE(league.leaderboardStatus().Is(leagues::LeaderboardStatus::Running));
  std::string message;
  EXPECT_TRUE(league.IsPlayerLoggedIn(message)) << message;
  engine::DateTime now;
  EXPECT_TRUE(league.ServerDateTimeNow(now));
  EXPECT_EQ(league.CurrentLeagueData().LeagueName, "Bronze");
  EXPECT_EQ(league.CurrentLeagueData().EntryQuestAmount, 10);
}

TEST_F(LeaguesServiceTest, StarsFillTheEntryQuestThenThePostThatFillsItCarriesThemAll) {
  LogIn();
  LeaguesService& league = Run();
  Post(3);
  EXPECT_EQ(league.QuestStarsCollected(), 3);
  EXPECT_EQ(BackendScore(), 0) << "the quest's stars wait for the quest";
  EXPECT_FALSE(league.AutoTriggerEntryQuest());

  Post(8);
  EXPECT_EQ(league.QuestStarsCollected(), 10);
  EXPECT_TRUE(league.IsEntryQuestCompleted());
  EXPECT_TRUE(league.AutoTriggerEntryQuest()) << "the entry popup's moment";
  EXPECT_EQ(BackendScore(), 11);
  EXPECT_EQ(league.LeaderboardStarCount(), 11);

  Post(3);
  EXPECT_EQ(BackendScore(), 14);
  EXPECT_TRUE(league.Pending().empty());
}

TEST_F(LeaguesServiceTest, StarsTheBackEndDidNotGetArePostedAgainAlsoAfterARestart) {
  LogIn();
  LeaguesService& league = Run();
  leagues::kQuestStarsKey.SetInt(10);  // the week's entry quest is done
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Post(3);
  EXPECT_EQ(league.Pending().value, 3) << "the stars stay on the device";
  EXPECT_EQ(league.Pending().levels, 1);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Post(2);
  EXPECT_EQ(BackendScore(), 5) << "the next post carries them";
  EXPECT_TRUE(league.Pending().empty());

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Post(3);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // A new run takes the running week and posts what waits.
  LeaguesService& next = Run();
  Await([&] { return next.Pending().empty(); });
  EXPECT_EQ(BackendScore(), 8);
}

TEST_F(LeaguesServiceTest, AClosedLeagueTakesNoStarsAndSendsNothing) {
  struct Case {
    const char* what;
    const char* record;
    int playerLevel;
  };
  const Case cases[] = {
      {"the kill switch on", R"({"killSwitch":true})", 12},
      {"the record's defaults", "{}", 12},
      {"below the unlock level", R"({"killSwitch":false,"xpLevelToUnlock":8})", 7},
  };
  LogIn();
  for (const Case& c : cases) {
    Serve(c.record);
    PlayerExperience::set_PL(c.playerLevel);
    LeaguesService& league = Run();
    EXPECT_FALSE(league.IsRunning()) << c.what;
    league.PostScoreToLeaderboard(3);
    EXPECT_EQ(league.QuestStarsCollected(), 0) << c.what;
    EXPECT_TRUE(league.Pending().empty()) << c.what;
    EXPECT_FALSE(league.leaderboardStatus().Is(leagues::LeaderboardStatus::Running)) << c.what;
  }
}

TEST_F(LeaguesServiceTest, AnUnreadableLeagueListKeepsTheLeagueClosed) {
  LogIn();
  const std::string folder = DataFile("assets");
  std::filesystem::create_directories(folder + "/resources/Leaderboard");
  WriteFile(folder + "/resources/Leaderboard/LeagueData.txt", "<html>oops</html>");
  engine::Paths::set_assetsPath(folder);
  LeaguesService& league = Run();
  EXPECT_FALSE(league.IsRunning());
  EXPECT_TRUE(log().Contains("the league stays closed"));
}

TEST_F(LeaguesServiceTest, ThePlayersInfoMovesTheSavedLeagueAndAsksForTheInactivityCheck) {
  LogIn();
  LeaguesService& league = Run(false);
  int fetched = 0, checks = 0;
  league.PlayerInfoFetched()->Add([&] { ++fetched; });
  league.CheckDemoteCriteria()->Add([&] { ++checks; });
  league.set_LeagueLeaderboardDataLeagueId(4);
  league.RequestPlayerInfo();
  Await([&] { return checks == 1; });
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(league.PlayerInfoLeagueId(), 1);
  EXPECT_EQ(league.LeagueLeaderboardDataLeagueId(), 1) << "the server's league replaces the saved one";
  EXPECT_EQ(league.LeagueId(), 1);
}

TEST_F(LeaguesServiceTest, TheDisplayNameGoesWhereItIsMissing) {
  LogIn();
  LeaguesService& league = Run();
  league.set_DisplayName("Chef Ana");
  BackendScore();  // the first bucket: the server has no name, the saved one is sent
  // The name's post is on its way; a later bucket shows it.
  LeaguesService& next = Run();
  for (int tries = 0; tries < 20; ++tries) {
    BackendScore();
    if (OwnEntry() && OwnEntry()->displayName == "Chef Ana") break;
  }
  ASSERT_NE(OwnEntry(), nullptr);
  EXPECT_EQ(OwnEntry()->displayName, "Chef Ana");

  // The server's name replaces a saved one on the next run.
  next.set_DisplayName("");
  LeaguesService& third = Run();
  BackendScore();
  EXPECT_EQ(third.DisplayName(), "Chef Ana");
}

TEST_F(LeaguesServiceTest, TheLeagueLevelIsTheFirstNeedOfThePlayersStreets) {
  LogIn();
  LeaguesService& league = Run();
  Global::starsAchievedPerLevel[4] = 0;  // street 0, level 5
  int picked = 0;
  league.LeaderboardLevelPicked()->Add([&picked] { ++picked; });
  league.SetLevel();
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(league.CityNumber(), 0);
  EXPECT_EQ(league.LevelNumber(), 4);
  EXPECT_EQ(league.LeagueLevelFor(0), 4);
  EXPECT_EQ(league.LeagueLevelFor(1), std::nullopt);
  EXPECT_EQ(engine::FromJson<leagues::LeaderboardData>(*league.LeagueLeaderboardData())->CitiesUnlocked,
            std::vector<int>{0});

  Global::cityID = 0;
  league.SetSelectedLeaderboardLevel(4);
  EXPECT_TRUE(league.IsPlayingLeaderboardLevel());
  EXPECT_FALSE(league.IsPlayingRandomLeaderboardLevel());
  league.SetSelectedLeaderboardLevel(5);
  EXPECT_FALSE(league.IsPlayingLeaderboardLevel());
}

TEST_F(LeaguesServiceTest, InactivityIsCountedFromTheLastCheck) {
  LogIn();
  LeaguesService& league = Run(false);
  const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  struct Case {
    const char* what;
    const char* saved;  // null: none saved
    bool matched;
  };
  const std::string days29 = std::to_string(now - 29 * kDayMillis);
  const std::string days30 = std::to_string(now - 30 * kDayMillis - 1000);
  const Case cases[] = {
      {"the first check ever", nullptr, false},
      {"29 days away", days29.c_str(), false},
      {"30 days away", days30.c_str(), true},
      {"a damaged time", "soon", false},
  };
  for (const Case& c : cases) {
    if (c.saved)
      leagues::kLastActiveTimeKey.SetString(c.saved);
    else
      leagues::kLastActiveTimeKey.Delete();
    EXPECT_EQ(league.IsPlayerMatchedDemoteCriterea(), c.matched) << c.what;
    EXPECT_GE(std::stoll(leagues::kLastActiveTimeKey.GetString("0")), now) << c.what << ": now is stored";
  }
}

// The league icon while the week runs: its time left is written at once and
// counts down each second on the league clock; the countdown's end closes
// the week on the device (places being counted) and asks the back end.
TEST_F(LeaguesServiceTest, TheIconsTimeLeftCountsDownEachSecondAndItsEndEndsTheWeekOnTheDevice) {
  LogIn();
  LeaguesService& league = Run();
  ASSERT_TRUE(league.IsRunning());
  // The alarms run on the league clock, as the game's entry point sets them.
  struct LeagueClock : Utilities::IServerDateTime {
    engine::DateTime Now() override { return LLUtilities::ServerDateTime::Now(); }
  };
  Utilities::ServerDateTimeSource::Install(std::make_shared<LeagueClock>());
  engine::GameObject* iconObject = engine::GameObject::Create("LeaderboardIcon");
  auto* icon = iconObject->AddComponent<leagues::ui::LeagueIcon>();
  icon->activeTimer = iconObject->AddComponent<engine::ui::Text>();
  iconObject->SetActive(false);
  // A week that ends in a minute and a half.
  leagues::LLStatus week = league.leaderboardStatus();
  week.endTime = LLUtilities::ServerDateTime::GetUnixStyleTime() + 90'000;
  league.set_leaderboardStatus(week);
  int updates = 0, ended = 0;
  // The status as the week's end leaves it, before the back end's answer
  // (which may come within the same frames on a loaded machine) moves it on.
  std::optional<bool> countingAtTheEnd;
  league.LeaderboardStatusUpdated()->Add([&updates] { ++updates; });
  league.LeaderboardEnded()->Add([&] {
    ++ended;
    countingAtTheEnd = league.leaderboardStatus().Is(leagues::LeaderboardStatus::CalculatingPositions);
  });

  // The text a report made within the last second of the league clock.
  auto readsTimeLeft = [&] {
    const int64_t left = week.endTime - LLUtilities::ServerDateTime::GetUnixStyleTime();
    const std::string shown = icon->activeTimer->text();
    return shown == leagues::ui::LeagueCountdown(left) || shown == leagues::ui::LeagueCountdown(left + 1000);
  };
  league.EnableIcon();
  ASSERT_TRUE(iconObject->activeSelf()) << "the running week shows the icon";
  EXPECT_EQ(icon->activeTimer->text(), "01m:30s");
  Step(75);  // a second and a quarter
  EXPECT_NE(icon->activeTimer->text(), "01m:30s") << "the time left moves on each second";
  EXPECT_TRUE(readsTimeLeft()) << icon->activeTimer->text();
  Step(60 * 31);
  EXPECT_TRUE(readsTimeLeft()) << icon->activeTimer->text();
  EXPECT_EQ(icon->activeTimer->text().rfind("00m:5", 0), 0u) << icon->activeTimer->text() << ": under a minute left";
  EXPECT_EQ(updates, 0) << "nothing but the text changes meanwhile";

  Step(60 * 61);
  EXPECT_EQ(countingAtTheEnd, std::optional<bool>(true)) << "the week's end on the icon: the places are being counted";
  EXPECT_GE(updates, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(icon->look(), leagues::ui::LeagueIconLook::ComingSoon) << "the week over, the next one is coming";
  Await([&] { return updates >= 2; });  // the back end asked for what comes next
  Utilities::ServerDateTimeSource::ResetForTests();
}

}  // namespace

namespace {

// The wallet's credits, as the claim makes them.
struct CountingWallet : contracts::Wallet {
  int64_t Add(contracts::Currency currency, int64_t amount, const contracts::CurrencySource&) override {
    (currency == contracts::Currency::Gems ? gems : coins) += amount;
    return amount;
  }
  void ReportSourced(int64_t, int64_t, const contracts::CurrencySource&) override {}
  int64_t gems = 0;
  int64_t coins = 0;
};

class LeagueResultTest : public LeaguesServiceTest {
 protected:
  void SetUp() override {
    LeaguesServiceTest::SetUp();
    engine().SetService<contracts::Wallet>(wallet_);
  }
  // The back end's gift of the week's result, as the inbox's claim hands it.
  std::string Gift(const std::string& player, int league, int next, int rank, int64_t week = kWeek) {
    engine::JsonNode report = engine::JsonNode::Object();
    report.Set("playerId", engine::JsonNode(player));
    report.Set("currentLeagueId", engine::JsonNode(league));
    report.Set("nextLeagueId", engine::JsonNode(next));
    report.Set("score", engine::JsonNode(14));
    report.Set("rank", engine::JsonNode(rank));
    report.Set("giveRewards", engine::JsonNode(true));
    report.Set("leagueStartTime", engine::JsonNode(week));
    engine::JsonNode gift = engine::JsonNode::Object();
    gift.Set("messageId", engine::JsonNode("m-" + std::to_string(week)));
    gift.Set("giftSource", engine::JsonNode("LeaderboardReward"));
    gift.Set("report", report);
    return gift.Dump();
  }
  static constexpr int64_t kWeek = 1'798'416'000'000;
  std::shared_ptr<CountingWallet> wallet_ = std::make_shared<CountingWallet>();
};

TEST_F(LeagueResultTest, TheWeeksResultIsKeptThenPaidOnceFromTheRewardTable) {
  LogIn();
  LeaguesService& league = Run();
  int ended = 0;
  league.LeaderboardEnded()->Add([&ended] { ++ended; });
  ASSERT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 1, 2, 2)));
  ASSERT_TRUE(league.PendingResult());
  EXPECT_EQ(ended, 1) << "the week is over on the device";
  EXPECT_TRUE(league.leaderboardStatus().Is(leagues::LeaderboardStatus::ReadyToScheduleNextLeaderboard));
  EXPECT_EQ(wallet_->gems, 0) << "taking the report pays nothing";

  ASSERT_TRUE(league.ClaimLeagueReward());
  EXPECT_EQ(wallet_->gems, 15) << "League1's band of places 2-3";
  EXPECT_EQ(wallet_->coins, 300);
  EXPECT_FALSE(league.PendingResult());
  EXPECT_EQ(league.LeagueLeaderboardDataLeagueId(), 2) << "the next week's league";
  EXPECT_FALSE(league.ClaimLeagueReward()) << "nothing left to claim";

  // The same report again, in this run or the next, pays nothing.
  EXPECT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 1, 2, 2)));
  LeaguesService& next = Run();
  EXPECT_TRUE(next.ApplyLeagueRewardGift(Gift(next.OwnPlayerId(), 1, 2, 2)));
  EXPECT_FALSE(next.PendingResult());
  EXPECT_FALSE(next.ClaimLeagueReward());
  EXPECT_EQ(wallet_->gems, 15);
  EXPECT_EQ(wallet_->coins, 300);
}

TEST_F(LeagueResultTest, AReportThatIsNotThePlayersOrCannotBePaidNowPaysNothing) {
  LogIn();
  LeaguesService& league = Run();
  struct Case {
    const char* what;
    std::string gift;
  };
  const Case cases[] = {
      {"another player's report", Gift("someone-else", 1, 1, 1)},
      {"a gift with no report", R"({"messageId":"m-1","giftSource":"LeaderboardReward"})"},
      {"no JSON", "{oops"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(league.ApplyLeagueRewardGift(c.gift)) << c.what << ": taken, so it does not come back";
    EXPECT_FALSE(league.PendingResult()) << c.what;
    EXPECT_FALSE(league.ClaimLeagueReward()) << c.what;
  }

  // Offline at the claim: nothing is paid and the result stays for later.
  ASSERT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 3, 2, 1)));
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(league.ClaimLeagueReward());
  EXPECT_TRUE(league.PendingResult());
  // A second week's result waits in the inbox while the first is unpaid.
  EXPECT_FALSE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 2, 2, 1, kWeek + 7 * kDayMillis)));
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The reset of a week (a demotion, the settings) keeps the unpaid result.
  league.ResetLeaderboard();
  ASSERT_TRUE(league.ClaimLeagueReward());
  EXPECT_EQ(wallet_->gems, 40) << "League3's first place";
  EXPECT_EQ(wallet_->coins, 900);
}

// The league's reports as the analytics services receive them, through the
// shipped routing: the entry quest's start and completion, the week's begin,
// the week's end with rank, stars and bracket, and an undone quest's failure.
class LeagueReportsTest : public LeagueResultTest {
 protected:
  // The routes read the league's reporter through the contract.
  struct Reporter : contracts::Leagues {
    explicit Reporter(std::unique_ptr<LeaguesService>& service) : service(service) {}
    const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return service->AnalyticsReporter(); }
    std::unique_ptr<LeaguesService>& service;
  };
  void SetUp() override {
    LeagueResultTest::SetUp();
    analytics::RoutingTable shipped = analytics::LoadRoutingTable();
    ASSERT_TRUE(shipped.fromData) << "the shipped routing did not read";
    manager_->set_routing(std::move(shipped));
    manager_->set_outlets(outlets_);
    engine().SetService<contracts::Analytics>(manager_);
    engine().SetService<contracts::Leagues>(std::make_shared<Reporter>(service_));
  }
  // The league reports sent since the last call: name and the six values.
  std::vector<std::vector<std::string>> Sent() {
    std::vector<std::vector<std::string>> out;
    for (const auto& event : outlets_->gameStateLabs) {
      if (event.name != "Leaderboard" && event.name != "Leaderboard_entry") continue;
      std::vector<std::string> row{event.name};
      for (const char* key : {"custom_metric_1", "custom_metric_2", "custom_attrib_1", "custom_attrib_2",
                              "custom_attrib_3", "custom_attrib_4"}) {
        const auto value = event.Value(key);
        row.push_back(!value                                              ? "<no key>"
                      : std::holds_alternative<analytics::Absent>(*value) ? "null"
                                                                          : analytics::ValueText(*value));
      }
      out.push_back(row);
    }
    outlets_->gameStateLabs.clear();
    return out;
  }
  // Firebase's league status reports since the last call: the status, the
  // league, the stars and the client id.
  std::vector<std::vector<std::string>> FirebaseSent() {
    std::vector<std::vector<std::string>> out;
    for (const auto& event : outlets_->firebase) {
      if (event.name != "Leaderboard") continue;
      std::vector<std::string> row;
      for (const char* key : {"LeaderboardStatus", "CurrentLeague", "Stars", "client_id"}) {
        const auto value = event.Value(key);
        row.push_back(value ? analytics::ValueText(*value) : "<no key>");
      }
      out.push_back(row);
    }
    outlets_->firebase.clear();
    return out;
  }
  using Rows = std::vector<std::vector<std::string>>;
  std::shared_ptr<analytics::AnalyticsManager> manager_ = std::make_shared<analytics::AnalyticsManager>();
  std::shared_ptr<analyticstest::RecordingOutlets> outlets_ = std::make_shared<analyticstest::RecordingOutlets>();
};

TEST_F(LeagueReportsTest, TheEntryQuestAndTheWeeksBeginAreReportedAsTheStarsArePosted) {
  LogIn();
  Run();
  Sent();
  Post(3);
  EXPECT_EQ(Sent(), (Rows{{"Leaderboard_entry", "0", "0", "start", "null", "null", "null"}}));
  Post(4);
  EXPECT_EQ(Sent(), Rows{}) << "the quest started already";
  Post(5);
  EXPECT_EQ(Sent(), (Rows{{"Leaderboard_entry", "0", "0", "complete", "success", "null", "null"},
                          {"Leaderboard", "0", "0", "begin", "Bronze", "null", "null"}}));
  Post(2);
  EXPECT_EQ(Sent(), Rows{}) << "a post after the quest reports nothing of it";
}

// Firebase hears the player's status in the league: playing at each post
// the back end took, started when the entry quest completes, completed with
// the week's stars at the result's claim; nothing while Firebase is not
// ready.
TEST_F(LeagueReportsTest, FirebaseHearsThePlayersStatusAtEachTakenPostTheQuestsEndAndTheClaim) {
  LogIn();
  LeaguesService& league = Run();
  FirebaseSent();
  Post(3);
  EXPECT_EQ(FirebaseSent(), (Rows{{"Playing", "Bronze", "0", ""}})) << "the quest's stars are not the week's";
  Post(4);
  Post(5);
  EXPECT_EQ(FirebaseSent(),
            (Rows{{"Playing", "Bronze", "0", ""}, {"Started", "Bronze", "12", ""}, {"Playing", "Bronze", "12", ""}}))
      << "the post that completes the quest carries its stars";
  outlets_->firebaseReady = false;
  Post(2);
  EXPECT_EQ(FirebaseSent(), Rows{}) << "Firebase not ready: nothing is sent";
  outlets_->firebaseReady = true;
  ASSERT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 2, 3, 1, kWeek)));
  ASSERT_TRUE(league.ClaimLeagueReward());
  const Rows claimed = FirebaseSent();
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(claimed[0][0], "Completed");
  EXPECT_EQ(claimed[0][1], "Silver") << "the finished league's name";
  EXPECT_EQ(claimed[0][2], "14") << "the week's stars";
}

TEST_F(LeagueReportsTest, TheWeeksEndReportsRankStarsAndBracketAndAnUndoneQuestFails) {
  LogIn();
  LeaguesService& league = Run();
  struct Case {
    const char* what;
    int league;
    int next;
    int rank;
    Rows sent;
  };
  const Case cases[] = {
      {"promoted",
       1,
       2,
       2,
       {{"Leaderboard", "2", "14", "complete", "Bronze", "Silver", "Promotion"},
        {"Leaderboard_entry", "0", "0", "complete", "fail", "null", "null"}}},
      {"demoted",
       3,
       2,
       19,
       {{"Leaderboard", "19", "14", "complete", "Gold", "Silver", "Demotion"},
        {"Leaderboard_entry", "0", "0", "complete", "fail", "null", "null"}}},
      {"kept",
       2,
       2,
       8,
       {{"Leaderboard", "8", "14", "complete", "Silver", "Silver", "Retain"},
        {"Leaderboard_entry", "0", "0", "complete", "fail", "null", "null"}}},
  };
  int64_t week = kWeek;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), c.league, c.next, c.rank, week)));
    week += 7 * kDayMillis;
    Sent();
    ASSERT_TRUE(league.ClaimLeagueReward());
    EXPECT_EQ(Sent(), c.sent);
  }
  // A week whose entry quest was done ends without a failure.
  league.SetStarQuestAsCompleted();
  ASSERT_TRUE(league.IsEntryQuestCompleted());
  ASSERT_TRUE(league.ApplyLeagueRewardGift(Gift(league.OwnPlayerId(), 1, 1, 4, week)));
  Sent();
  ASSERT_TRUE(league.ClaimLeagueReward());
  EXPECT_EQ(Sent(), (Rows{{"Leaderboard", "4", "14", "complete", "Bronze", "Bronze", "Retain"}}));
}

}  // namespace

namespace {

// The entry reward pays from the back end's gift alone: once a week and
// league, for this player, from the gift's league row; a restart does not
// pay it again, and the entry popup opened with a full bar pays nothing.
TEST_F(LeagueResultTest, TheEntryRewardPaysOnlyFromTheBackEndsGiftOnceAWeekAndLeague) {
  LogIn();
  LeaguesService& league = Run();
  ASSERT_TRUE(league.IsRunning());
  const auto entryGift = [](const std::string& player, int leagueId, int64_t week) {
    return R"({"giftName":"LeaderboardEntryReward","entry":{"playerId":")" + player + R"(","leagueId":)" +
           std::to_string(leagueId) + R"(,"leagueStartTime":)" + std::to_string(week) + "}}";
  };
  const std::string own = league.OwnPlayerId();
  struct Case {
    const char* what;
    std::string gift;
    int64_t gems;  // the wallet's total after the case
    int64_t coins;
  };
  // Bronze pays 5 gems and 100 coins, Gold 15 and 300.
  const Case cases[] = {
      {"the player's Bronze gift", entryGift(own, 1, kWeek), 5, 100},
      {"the same gift again", entryGift(own, 1, kWeek), 5, 100},
      {"another player's gift", entryGift("someone-else", 3, kWeek), 5, 100},
      {"a league the list does not have", entryGift(own, 9, kWeek), 5, 100},
      {"a gift without its week", R"({"entry":{"playerId":")" + own + R"(","leagueId":3}})", 5, 100},
      {"Gold the same week", entryGift(own, 3, kWeek), 20, 400},
      {"Bronze the next week", entryGift(own, 1, kWeek + 7 * kDayMillis), 25, 500},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(league.ApplyLeagueRewardGift(c.gift)) << c.what << ": taken, so it does not come back";
    EXPECT_EQ(wallet_->gems, c.gems) << c.what;
    EXPECT_EQ(wallet_->coins, c.coins) << c.what;
    EXPECT_FALSE(league.PendingResult()) << c.what << ": no week's result";
  }

  // The entry popup over a full bar pays nothing of its own.
  leagues::kQuestStarsKey.SetInt(league.CurrentLeagueData().EntryQuestAmount);
  league.OpenEntryscreenPopup();
  EXPECT_EQ(wallet_->gems, 25);

  // After a restart the paid gifts stay paid.
  LeaguesService& restarted = Run(false);
  EXPECT_TRUE(restarted.ApplyLeagueRewardGift(entryGift(own, 3, kWeek)));
  EXPECT_EQ(wallet_->gems, 25);
  EXPECT_EQ(wallet_->coins, 500);
}

}  // namespace
