// The daily challenge against the back end in this process (through
// libcurl), on the partner wallet's session: the day's and month's windows
// written only once the server's time arrived, the rules of a stakeable
// level, and the stake's life: taken at the level start, settled once with
// its own outcome, the partner's pay in the wallet, the attempt given back
// for a stake the partner no longer holds, the retries before the
// connection-failed screen, a quit from the pause screen and a kill.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Partners.h"
#include "contracts/ScreenHost.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/text/DateTime.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/partners/daily_challenge/DailyChallengeService.h"
#include "services/partners/wallet/WalletService.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

namespace backend = platform::backend;
using partners::daily_challenge::ChallengeScreens;
using partners::daily_challenge::DailyChallengeService;
using partners::daily_challenge::Screen;
using partners::wallet::RidoveMainHandler;
using ChallengeStandIn = ::Corvane::DailyChallenge::Manager::DailyChallengeLiveOpsManager;
using WalletStandIn = ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler;

// Thursday 2027-01-07 12:00 UTC.
constexpr std::int64_t kThursday = 1799323200;
constexpr std::int64_t kDay = 24 * 3600;

// The street map's play button was pressed (a street in its normal mode).
struct PlayPressed : contracts::CityMapStatics {
  bool isPlayButtonClicked() override { return true; }
};
// The screen the game shows.
struct Screens : contracts::ScreenHost {
  int state = 4;  // the level
  int currentStateID() override { return state; }
};
// The challenge's screens, recorded: each shows and waits for its button.
struct RecordedScreens : ChallengeScreens {
  std::vector<Screen>* shown;
  int* reward;
  RecordedScreens(std::vector<Screen>* s, int* r) : shown(s), reward(r) {}
  bool Show(Screen screen, int rewardEarned, std::function<void()>) override {
    shown->push_back(screen);
    *reward = rewardEarned;
    return true;
  }
  void Close(Screen) override {}
  bool OnBack() override { return false; }
  bool IsAnyPopupActive() const override { return false; }
  engine::GameObject* AutoPopupObject() override { return nullptr; }
  void ShowLevelCallout(engine::Transform*) override {}
  void HideLevelCallout(engine::Transform*) override {}
};

class DailyChallengeServiceTest : public testing_support::HttpEngineTest {
 protected:
  DailyChallengeServiceTest() : HttpEngineTest("challenge") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""),
        .dataFolder = (root_ / "backend").string(),
        .modules = backend::Modules({.nowUnixSeconds = [this] { return backendNow_.load(); }})});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    ::setenv(BackendSession::kAddressVariable, backend_->baseUrl().c_str(), 1);
    Global::starsAchievedPerLevel.assign(960, 0);
    for (int level = 0; level < 4; ++level) Global::starsAchievedPerLevel[level] = 2;  // street 0's first four
    Global::cityID = 0;
    Global::levelNumber = 5;  // never won
    Global::isSuperChefGameMode = false;
    engine().SetService<contracts::CityMapStatics>(std::make_shared<PlayPressed>());
    screenHost_ = std::make_shared<Screens>();
    engine().SetService<contracts::ScreenHost>(screenHost_);
    SetServerTime(kThursday);
  }
  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    Corvane::DailyChallenge::APIs::APIMainHandler::SetReachabilityForTests({});
  }
  void BeforeEngineStops() override {
    wallet_.reset();
    ResetStatics();
    ::unsetenv(BackendSession::kAddressVariable);
  }
  void AfterEngineStops() override { backend_.reset(); }

  // The session's server time (set once per run: a new one starts over).
  static void SetServerTime(std::int64_t unixSeconds) {
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(
        engine::DateTime::SpecifyKind(Global::ConvertTimestampToDateTimeUTC(unixSeconds), engine::DateTimeKind::Utc));
  }
  std::string BaseUrl() const {
    std::string url = backend_->baseUrl();
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }
  std::string WalletRecord() const {
    return R"({"isActive":true,"mainInfoData":{"mainServerUrl":")" + BaseUrl() + "\"}}";
  }
  std::string ChallengeRecord(bool active = true) const {
    return std::string(R"({"isActive":)") + (active ? "true" : "false") +
           R"(,"retryCount":3,"rewardKcashAmount":"100","unlockTrigger":{"isSingleTriggerValue":false,"triggerValue":0,
              "triggerOption":{"condition":0,"world":0,"restaurant":0,"level":3}},"mainServerUrl":")" +
           BaseUrl() + R"(","challengeId":"Corvane__Tarvello__2xPlay"})";
  }

  // A run of the game: the wallet with its session, then the challenge.
  void StartRun(const std::string& challengeRecord, bool withSession = true) {
    wallet_ = std::make_shared<RidoveMainHandler>();
    engine().SetService<contracts::Partners>(wallet_);
    wallet_->InitializeDependencies();
    wallet_->LoadData();
    partners::daily_challenge::InstallDailyChallengeForRun(engine(), wallet_.get());
    if (withSession) {
      std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<WalletStandIn>())
          ->ReceiveRemoteData(WalletRecord());
      ASSERT_TRUE(Await([&] { return wallet_->Data().HasRidoveAuthToken(); })) << "the wallet's session";
    }
    auto handler = std::dynamic_pointer_cast<partners::daily_challenge::DailyChallengeLiveOpsManager>(
        ::DependencyResolver::Resolve<ChallengeStandIn>());
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(challengeRecord);
  }
  // The game killed and started again on the same saved data.
  void NextRun(const std::string& challengeRecord) {
    wallet_.reset();
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    StartRun(challengeRecord);
  }
  DailyChallengeService& Challenge() {
    auto* service = dynamic_cast<DailyChallengeService*>(&contracts::Get<contracts::DailyChallenge>());
    EXPECT_NE(service, nullptr);
    return *service;
  }
  void RecordScreens() { Challenge().SetScreens(std::make_unique<RecordedScreens>(&shown_, &shownReward_)); }
  bool Await(const std::function<bool()>& done) {
    return StepUntil(done, 3000, 1.0f / 60, std::chrono::milliseconds(1));
  }
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1, 1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The month's announcement seen and the day opened, as on a map.
  void OpenDay() {
    Challenge().StartProcess();
    ASSERT_TRUE(Challenge().IsEventActive());
    Challenge().MarkMonthlyAnnouncementShown();
  }
  // The level start's stake, as the in-game state takes it.
  void TakeStake() {
    DailyChallengeService& c = Challenge();
    ASSERT_TRUE(c.IsLevelRewardable());
    c.set_isKGenAPIInitiated(true);
    contracts::Get<contracts::Partners>().PerformChallenge();
    ASSERT_TRUE(Await([&] { return !c.isKGenAPIInitiated(); }));
    ASSERT_TRUE(c.IsBonusKcashWithdrawn()) << "the stake is open";
  }
  // The wallet's balance as the partner's ledger has it now.
  std::int64_t Balance() {
    std::optional<bool> done;
    wallet_->InvokeGetBalanceAPI([&](bool ok) { done = ok; });
    EXPECT_TRUE(Await([&] { return done.has_value(); }));
    return wallet_->Data().localBalance;
  }
  // Settles the open stake as the level's result does, and waits for it.
  void Settle() {
    DailyChallengeService& c = Challenge();
    const std::size_t before = shown_.size();
    c.ShowConnectingScreen();
    c.CompleteChallenge(c.levelWinStatus());
    // The connecting screen, then the answer's.
    ASSERT_TRUE(Await([&] { return shown_.size() >= before + 2; }));
  }

  std::atomic<std::int64_t> backendNow_{kThursday};
  std::unique_ptr<backend::Backend> backend_;
  std::shared_ptr<RidoveMainHandler> wallet_;
  std::shared_ptr<Screens> screenHost_;
  std::vector<Screen> shown_;
  int shownReward_ = -1;
};

TEST_F(DailyChallengeServiceTest, WithoutTheWalletsSessionOrTheRecordNothingIsUnlockedOrSent) {
  StartRun(ChallengeRecord(), /*withSession=*/false);
  DailyChallengeService& c = Challenge();
  EXPECT_FALSE(c.IsUnlockConditionMet()) << "no wallet session";
  std::optional<std::string> refusal;
  c.MainAPIHandler().Invoke(Corvane::DailyChallenge::APIs::APITypes::GetCurrentMonthEarnings, nullptr,
                            [&](const auto& r) { refusal = r.response; });
  EXPECT_EQ(refusal, "Event not Enabled") << "answered at once, nothing sent";
  EXPECT_TRUE(c.MainAPIHandler().LastUrl(Corvane::DailyChallenge::APIs::APITypes::GetCurrentMonthEarnings).empty());

  NextRun(ChallengeRecord(/*active=*/false));
  EXPECT_FALSE(Challenge().IsUnlockConditionMet()) << "switched off";
  Challenge().StartProcess();
  EXPECT_EQ(Challenge().Progression().eventStartDate, 0) << "an off record writes no window";
  std::optional<std::string> off;
  Challenge().MainAPIHandler().Invoke(Corvane::DailyChallenge::APIs::APITypes::GetCurrentMonthEarnings, nullptr,
                                      [&](const auto& r) { off = r.response; });
  EXPECT_EQ(off, "Kill switch enabled");

  // Unreadable records switch it off too, with a line in the log.
  for (const char* text : {"not json", "[1,2]", "null"}) {
    std::dynamic_pointer_cast<partners::daily_challenge::DailyChallengeLiveOpsManager>(
        ::DependencyResolver::Resolve<ChallengeStandIn>())
        ->ReceiveRemoteData(text);
    EXPECT_FALSE(Challenge().IsFeatureEnabled()) << text;
  }
  EXPECT_TRUE(log().Contains("is no challenge record"));
}

TEST_F(DailyChallengeServiceTest, TheWindowsWaitForTheServersTimeThenOpenOnItsCalendar) {
  LLUtilities::ServerDateTime::ResetForTests();
  StartRun(ChallengeRecord());
  DailyChallengeService& c = Challenge();
  c.StartProcess();
  EXPECT_EQ(c.Progression().eventStartDate, 0) << "no window from the device's clock";
  EXPECT_EQ(c.Progression().dailyEventStartTime, 0);
  EXPECT_FALSE(c.IsEventActive());

  SetServerTime(kThursday);
  c.StartProcess();
  EXPECT_TRUE(c.IsEventActive());
  EXPECT_EQ(c.Progression().eventStartDate, 1798761600) << "2027-01-01 00:00 UTC";
  EXPECT_EQ(c.Progression().eventEndDate, 1801440000) << "2027-02-01 00:00 UTC";
  EXPECT_EQ(c.Progression().dailyEventStartTime, kThursday - 12 * 3600);
  EXPECT_EQ(c.Progression().dailyEventEndTime, kThursday + 12 * 3600);
  EXPECT_EQ(c.Progression().dailyDetails.currentDayAttemptsCount, 5);
  EXPECT_FALSE(c.Progression().isMonthlyAnnouncementShown) << "a new month's announcement is due";

  // The same day again changes nothing saved.
  c.MarkMonthlyAnnouncementShown();
  const std::string saved = partners::daily_challenge::kDailyChallengeProgression.GetString();
  c.StartProcess();
  EXPECT_EQ(partners::daily_challenge::kDailyChallengeProgression.GetString(), saved);

  // The next day: a new day's attempts and wins; the month stays.
  SetServerTime(kThursday + kDay);
  c.StartProcess();
  EXPECT_EQ(c.Progression().dailyEventStartTime, kThursday + 12 * 3600);
  EXPECT_EQ(c.Progression().eventStartDate, 1798761600);
  EXPECT_TRUE(c.Progression().isMonthlyAnnouncementShown);

  // February: the month moves and the announcement is due again.
  SetServerTime(1801440000 + 3600);
  c.StartProcess();
  EXPECT_EQ(c.Progression().eventStartDate, 1801440000);
  EXPECT_FALSE(c.Progression().isMonthlyAnnouncementShown);
}

// While a day runs its alarm and the month's count down on the server clock,
// and the day's end, with the game running, opens the next day: its attempts
// back to the partner's limit, the month kept, a new alarm.
TEST_F(DailyChallengeServiceTest, TheWindowsAlarmsCountDownAndTheDaysEndOpensTheNextDay) {
  struct ServerClock : Utilities::IServerDateTime {
    engine::DateTime Now() override { return LLUtilities::ServerDateTime::Now(); }
  };
  Utilities::ServerDateTimeSource::Install(std::make_shared<ServerClock>());
  StartRun(ChallengeRecord());
  DailyChallengeService& c = Challenge();
  std::vector<engine::TimeSpan> day, month;
  engine::Delegate<engine::TimeSpan> onDay([&](engine::TimeSpan left) { day.push_back(left); });
  engine::Delegate<engine::TimeSpan> onMonth([&](engine::TimeSpan left) { month.push_back(left); });
  c.DailyEventActiveTimer().Add(onDay);
  c.MonthlyEventActiveTimer().Add(onMonth);
  EXPECT_FALSE(c.IsDailyTimerRunning()) << "no alarm before the day opens";
  OpenDay();
  ASSERT_TRUE(c.IsDailyTimerRunning());
  ASSERT_TRUE(c.IsMonthlyTimerRunning());
  Pump(90);
  ASSERT_FALSE(day.empty());
  ASSERT_FALSE(month.empty());
  EXPECT_NEAR(day.back().TotalSeconds(), 12 * 3600, 5) << "Thursday noon: half the day left";
  EXPECT_NEAR(month.back().TotalSeconds(), 1801440000 - kThursday, 5) << "to February 1st";
  EXPECT_NEAR(c.DailyTimeLeft().TotalSeconds(), 12 * 3600, 5);
  TakeStake();
  EXPECT_EQ(c.Progression().dailyDetails.currentDayAttemptsCount, 4);

  SetServerTime(kThursday + 12 * 3600 + 2);
  ASSERT_TRUE(Await([&] { return c.Progression().dailyEventStartTime == kThursday + 12 * 3600; }))
      << "the day's end opened Friday";
  EXPECT_EQ(c.Progression().dailyDetails.currentDayAttemptsCount, 5) << "a new day's attempts";
  EXPECT_EQ(c.Progression().eventStartDate, 1798761600) << "the month stays";
  EXPECT_TRUE(c.IsDailyTimerRunning()) << "Friday's alarm";
  EXPECT_TRUE(c.IsBonusKcashWithdrawn()) << "an open stake waits to be settled";
  c.DailyEventActiveTimer().Remove(onDay);
  c.MonthlyEventActiveTimer().Remove(onMonth);
}

TEST_F(DailyChallengeServiceTest, OnlyANeverWonStreetLevelPlayedFromTheMapIsStaked) {
  StartRun(ChallengeRecord());
  DailyChallengeService& c = Challenge();
  c.MarkMonthlyAnnouncementShown();
  const struct {
    const char* what;
    int city;
    int level;
    bool superChef;
    bool rewardable;
  } cases[] = {
      {"a never-won level", 0, 5, false, true},
      {"a level with stars", 0, 2, false, false},
      {"the festival truck", 24, 1, false, false},
      {"a chef challenge", 0, 5, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Global::cityID = k.city;
    Global::levelNumber = k.level;
    Global::isSuperChefGameMode = k.superChef;
    EXPECT_EQ(c.IsLevelRewardable(), k.rewardable);
  }
  Global::cityID = 0;
  Global::levelNumber = 5;
  Global::isSuperChefGameMode = false;
  c.ResetProgressionData();
  EXPECT_FALSE(c.IsLevelRewardable()) << "not before the month's announcement was shown";

  // A street is finished by its last level: the 30th on street 14, else the 40th.
  Global::cityID = 14;
  Global::starsAchievedPerLevel[14 * 40 + 29] = 1;
  EXPECT_FALSE(c.HasLockedLevels());
  Global::cityID = 3;
  Global::starsAchievedPerLevel[3 * 40 + 29] = 1;
  EXPECT_TRUE(c.HasLockedLevels());
  Global::starsAchievedPerLevel[3 * 40 + 39] = 1;
  EXPECT_FALSE(c.HasLockedLevels());

  // The built-in trigger (level 0 of street 0) names no level: locked,
  // without reading before the table.
  std::dynamic_pointer_cast<partners::daily_challenge::DailyChallengeLiveOpsManager>(
      ::DependencyResolver::Resolve<ChallengeStandIn>())
      ->ReceiveRemoteData(R"({"isActive":true,"mainServerUrl":")" + BaseUrl() + "\"}");
  EXPECT_FALSE(c.IsUnlockConditionMet());
}

TEST_F(DailyChallengeServiceTest, AWonStakeIsSettledOnceAndTheWalletGrowsByThePartnersPay) {
  StartRun(ChallengeRecord());
  RecordScreens();
  OpenDay();
  TakeStake();
  DailyChallengeService& c = Challenge();
  EXPECT_EQ(c.Progression().dailyDetails.currentDayAttemptsCount, 4) << "one attempt used";
  EXPECT_EQ(c.Progression().transactionDetails.cityId, 0);
  EXPECT_EQ(c.Progression().transactionDetails.levelNo, 5);
  EXPECT_EQ(Balance(), 0);

  c.SetLevelWinStatus("WON");
  Settle();
  EXPECT_EQ(shown_, (std::vector<Screen>{Screen::Connecting, Screen::Reward}));
  EXPECT_EQ(shownReward_, 100) << "the reply's rewardEarned";
  EXPECT_FALSE(c.IsBonusKcashWithdrawn());
  EXPECT_EQ(c.Progression().dailyDetails.currentDayWinningCount, 1);
  EXPECT_TRUE(Await([&] { return wallet_->Data().localBalance == 100; })) << "the reward screen's balance";

  // Nothing is left to settle a second time.
  c.CompleteChallenge("WON");
  Pump(30);
  EXPECT_EQ(Balance(), 100);
  EXPECT_FALSE(log().Contains(wallet_->Data().authToken)) << "no token in the log";
}

// The partner's analytics of a stake: taken (the attempts left times the
// stake), won (the partner's pay and the day's wins), the won screen; none
// carries the session's token.
TEST_F(DailyChallengeServiceTest, TheStakeAndTheWinSendThePartnersEventsWithoutTheToken) {
  struct Recorder : contracts::Analytics {
    struct Event {
      std::string name;
      CustomData fields;
    };
    void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
      events.push_back({name, data.value_or(CustomData{})});
    }
    std::vector<Event> events;
  };
  auto analytics = std::make_shared<Recorder>();
  engine().SetStandIn<contracts::Analytics>(analytics);
  StartRun(ChallengeRecord());
  RecordScreens();
  OpenDay();
  TakeStake();
  Challenge().SetLevelWinStatus("WON");
  Settle();
  const struct {
    const char* event;
    std::vector<std::pair<const char*, const char*>> slots;
  } expected[] = {
      {"ui_button_click", {{"custom_metric_3", "200"}, {"custom_attrib_4", "KCash-daily challenge"}}},
      {"currency_sourced",
       {{"custom_attrib_1", "Level Complete Reward"},
        {"custom_attrib_2", "daily Kcash challenge"},
        {"custom_attrib_3", "ms_1"},
        {"custom_metric_4", "100"}}},
      {"ui_button_click", {{"custom_attrib_1", "lvl_won_screen"}, {"custom_attrib_4", "KCash-daily challenge"}}},
  };
  std::vector<const Recorder::Event*> challenge;
  for (const auto& e : analytics->events)
    if (e.name == "ui_button_click" || e.name == "currency_sourced") challenge.push_back(&e);
  ASSERT_EQ(challenge.size(), std::size(expected));
  for (std::size_t i = 0; i < challenge.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(challenge[i]->name, expected[i].event);
    for (const auto& [slot, value] : expected[i].slots) EXPECT_EQ(challenge[i]->fields.at(slot), value) << slot;
  }
  const std::string token = wallet_->Data().authToken;
  ASSERT_FALSE(token.empty());
  for (const auto& e : analytics->events)
    for (const auto& [slot, value] : e.fields) EXPECT_EQ(value.find(token), std::string::npos) << e.name;
}

TEST_F(DailyChallengeServiceTest, EachEndOfAStakeLeavesTheRightScreenAndRecord) {
  const struct {
    const char* what;
    // Before settling: how the stake is spoilt.
    std::function<void(DailyChallengeService&)> prepare;
    std::vector<Screen> screens;
    bool stakeOpen;
    int attempts;
    int wins;
    std::int64_t balance;
  } cases[] = {
      {"lost",
       [](DailyChallengeService& c) { c.SetLevelWinStatus("LOST"); },
       {Screen::Connecting, Screen::Lost},
       false,
       4,
       0,
       0},
      {"a stake the partner no longer holds",
       [](DailyChallengeService& c) {
         // The stored id is one the partner never issued.
         auto record = c.Progression();
         record.transactionDetails.transactionId = "0000";
         c.set_DailyChallengeProgressData(engine::ToJson(record));
       },
       {Screen::Connecting, Screen::ConnectionFailed},
       false,
       5,
       0,
       0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    NextRun(ChallengeRecord());
    shown_.clear();
    RecordScreens();
    Challenge().ResetProgressionData();
    OpenDay();
    TakeStake();
    const std::int64_t before = Balance();
    k.prepare(Challenge());
    Settle();
    EXPECT_EQ(shown_, k.screens);
    EXPECT_EQ(Challenge().IsBonusKcashWithdrawn(), k.stakeOpen);
    EXPECT_EQ(Challenge().Progression().dailyDetails.currentDayAttemptsCount, k.attempts)
        << "an attempt the partner no longer holds is given back";
    EXPECT_EQ(Challenge().Progression().dailyDetails.currentDayWinningCount, k.wins);
    EXPECT_EQ(Balance() - before, k.balance);
  }
}

TEST_F(DailyChallengeServiceTest, ThreeRetriesThenTheConnectionFailedScreenKeepsTheStakeForAMap) {
  StartRun(ChallengeRecord());
  RecordScreens();
  OpenDay();
  TakeStake();
  DailyChallengeService& c = Challenge();
  c.SetLevelWinStatus("WON");
  Corvane::DailyChallenge::APIs::APIMainHandler::SetReachabilityForTests([] { return false; });
  c.CompleteChallenge(c.levelWinStatus());
  // The retry screen's button, each time it shows.
  for (int retry = 1; retry <= 3; ++retry) {
    ASSERT_EQ(shown_.back(), Screen::Retry) << retry;
    c.HandleRetryFlow();
    EXPECT_EQ(c.RetryCountForCurrentLevel(), retry == 3 ? 0 : retry);
  }
  EXPECT_EQ(shown_.back(), Screen::ConnectionFailed) << "after the third retry failed";
  EXPECT_EQ(std::count(shown_.begin(), shown_.end(), Screen::Retry), 3);
  c.HandleConnectionFailedContinue();
  EXPECT_TRUE(c.IsBonusKcashWithdrawn()) << "the stake waits for a map";
  EXPECT_TRUE(c.isRetryExhausted());

  // The connection back, the city map settles it with its own outcome.
  Corvane::DailyChallenge::APIs::APIMainHandler::SetReachabilityForTests({});
  screenHost_->state = 2;
  const std::size_t before = shown_.size();
  c.SetLevelWinStatus("LOST");  // another level's result, in between
  c.StartEventProcess();
  c.CompleteChallenge(c.levelWinStatus());
  ASSERT_TRUE(Await([&] { return !c.IsBonusKcashWithdrawn(); }));
  EXPECT_EQ(shown_.size(), before) << "no screen on a map";
  EXPECT_TRUE(Await([&] { return wallet_->Data().localBalance == 100; })) << "settled as the won level it was";
}

TEST_F(DailyChallengeServiceTest, AQuitFromThePauseScreenAndAKillBothSettleTheStakeAsLost) {
  // A quit: the confirmation given (with no screen, the level is left).
  StartRun(ChallengeRecord());
  OpenDay();
  TakeStake();
  DailyChallengeService& c = Challenge();
  c.set_isQuitCalledFromPause(true);
  c.ShowPopup(contracts::DailyChallengePopup::ConfirmationScreen, nullptr);
  ASSERT_TRUE(Await([&] { return !c.IsBonusKcashWithdrawn(); }));
  EXPECT_EQ(c.levelWinStatus(), "LOST");
  EXPECT_FALSE(c.isQuitCalledFromPause());
  EXPECT_EQ(Balance(), 0);

  // A kill in the middle of a staked level; the next run wins another level
  // before the map settles the stake.
  TakeStake();
  NextRun(ChallengeRecord());
  DailyChallengeService& next = Challenge();
  ASSERT_TRUE(next.IsBonusKcashWithdrawn()) << "the stake outlives the kill";
  EXPECT_EQ(next.levelWinStatus(), "LOST");
  next.SetLevelWinStatus("WON");
  screenHost_->state = 2;
  next.StartEventProcess();
  next.CompleteChallenge(next.levelWinStatus());
  ASSERT_TRUE(Await([&] { return !next.IsBonusKcashWithdrawn(); }));
  EXPECT_TRUE(log().Contains("settled with its own outcome LOST"));
  EXPECT_EQ(Balance(), 0) << "the killed level paid nothing";
  EXPECT_EQ(next.Progression().dailyDetails.currentDayWinningCount, 0);
}

TEST_F(DailyChallengeServiceTest, TheEligibilityAnswerReachesTheMapAndTheLimitsComeFromThePartner) {
  StartRun(ChallengeRecord());
  OpenDay();
  DailyChallengeService& c = Challenge();
  ASSERT_TRUE(Await([&] { return log().Contains("Get Challenge API successful"); })) << "the terms are fetched";
  std::vector<bool> answers;
  struct Listener {
    std::vector<bool>* answers;
    void On(bool eligible) { answers->push_back(eligible); }
  } listener{&answers};
  c.OnEligibityCallbackReceived()->Add(engine::Delegate<bool>::Bind(&listener, &Listener::On));
  c.CheckEligibility();
  ASSERT_TRUE(Await([&] { return answers.size() == 1; }));
  EXPECT_TRUE(answers[0]);

  // Five stakes the partner took today leave no sixth.
  for (int i = 0; i < 5; ++i) {
    TakeStake();
    c.SetLevelWinStatus("LOST");
    c.CompleteChallenge(c.levelWinStatus());
    ASSERT_TRUE(Await([&] { return !c.IsBonusKcashWithdrawn(); }));
  }
  c.CheckEligibility();
  ASSERT_TRUE(Await([&] { return answers.size() == 2; }));
  EXPECT_FALSE(answers[1]);
  EXPECT_EQ(c.Progression().dailyDetails.currentDayAttemptsCount, 0);
  c.OnEligibityCallbackReceived()->Remove(engine::Delegate<bool>::Bind(&listener, &Listener::On));
}

TEST_F(DailyChallengeServiceTest, BadDataIsLoggedAndNoOpenStakeIsLost) {
  // A record that names no host: the stake is not taken, and nothing opens.
  StartRun(R"({"isActive":true,"unlockTrigger":{"triggerOption":{"restaurant":0,"level":3}},"mainServerUrl":""})");
  DailyChallengeService& c = Challenge();
  OpenDay();
  c.set_isKGenAPIInitiated(true);
  contracts::Get<contracts::Partners>().PerformChallenge();
  ASSERT_TRUE(Await([&] { return !c.isKGenAPIInitiated(); }));
  EXPECT_FALSE(c.IsBonusKcashWithdrawn());
  EXPECT_TRUE(log().Contains("Perform Challenge API failed"));
  EXPECT_TRUE(log().Contains("not an absolute address"));

  // An open stake survives an unreadable cloud copy and a copy without it.
  NextRun(ChallengeRecord());
  OpenDay();
  TakeStake();
  const std::string id = Challenge().Progression().transactionDetails.transactionId;
  Challenge().set_DailyChallengeProgressData("{not json");
  EXPECT_TRUE(log().Contains("does not read; the device keeps its own"));
  Challenge().set_DailyChallengeProgressData(R"({"dailyDetails":{"currentDayAttemptsCount":-4}})");
  EXPECT_EQ(Challenge().Progression().transactionDetails.transactionId, id) << "kept until it is settled";
  EXPECT_EQ(Challenge().Progression().dailyDetails.currentDayAttemptsCount, 0) << "a count never below nothing";

  // A damaged saved record starts afresh, with a line in the log.
  partners::daily_challenge::kDailyChallengeProgression.SetString("[1,2");
  Challenge().LoadData();
  EXPECT_TRUE(log().Contains("PlayerProgression data does not read"));
  EXPECT_FALSE(Challenge().IsBonusKcashWithdrawn());
}

}  // namespace
