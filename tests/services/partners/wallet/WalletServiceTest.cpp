// The partner wallet's main handler against the back end in this process
// (through libcurl): the record from "TRV_RidoVE", the session the back end
// opens after the run's login, once per run, the balance, reward claims paid
// once by the partner's ledger, the saved progression and its cloud copy,
// and logs that carry no token, secret or number.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "contracts/Partners.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/rest/BackendSession.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/partners/PartnerWalletModule.h"
#include "services/partners/wallet/WalletService.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

namespace backend = platform::backend;
using contracts::PartnerRewardAnswer;
using partners::wallet::RidoveMainHandler;
using Outcome = PartnerRewardAnswer::Outcome;
using StandIn = ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler;

class WalletServiceTest : public testing_support::HttpEngineTest {
 protected:
  WalletServiceTest() : HttpEngineTest("wallet") {}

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
    Global::starsAchievedPerLevel[2] = 1;  // the third level of the first street: the unlock
  }
  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void BeforeEngineStops() override {
    wallet_.reset();
    ResetStatics();
    ::unsetenv(BackendSession::kAddressVariable);
  }
  void AfterEngineStops() override { backend_.reset(); }

  // A run's wallet, with the record the live-ops pass hands over.
  void StartWallet(const std::string& record) {
    wallet_ = std::make_unique<RidoveMainHandler>();
    wallet_->InitializeDependencies();
    wallet_->LoadData();
    auto handler =
        std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>());
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(record);
  }
  std::string ActiveRecord() const {
    return R"({"isActive":true,"mainInfoData":{"mainServerUrl":")" + Trimmed(backend_->baseUrl()) +
           R"("},"errorCodeData":[{"errorCode":"409","localization":"encounterError"}],
              "rewardEventIds":[{"idInGame":"DailyReward#1","idInRidoVE":"trv_daily_reward_1"},
                                {"idInGame":"DailyReward#3","idInRidoVE":"trv_daily_reward_3"},
                                {"idInGame":"Streak#2","idInRidoVE":"trv_streak_2"}]})";
  }
  static std::string Trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }
  bool Await(const std::function<bool()>& done) {
    return StepUntil(done, 3000, 1.0f / 60, std::chrono::milliseconds(1));
  }
  // Frames for replies that must not come.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1, 1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  PartnerRewardAnswer Claim(const std::string& eventId) {
    std::optional<PartnerRewardAnswer> got;
    wallet_->ClaimRewardEvent(eventId, [&](PartnerRewardAnswer a) { got = a; });
    EXPECT_TRUE(Await([&] { return got.has_value(); }));
    return got.value_or(PartnerRewardAnswer{});
  }
  void AwaitSession() {
    ASSERT_TRUE(Await([&] { return wallet_->Data().HasRidoveAuthToken(); })) << "the session opened";
  }

  // A new run of the game: a new wallet and a new login.
  void NextRun() {
    wallet_.reset();
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    StartWallet(ActiveRecord());
    AwaitSession();
  }

  // Wednesday 2027-01-06 12:00 UTC, on the back end's clock.
  std::atomic<std::int64_t> backendNow_{1799323200};
  std::unique_ptr<backend::Backend> backend_;
  std::unique_ptr<RidoveMainHandler> wallet_;
};

TEST_F(WalletServiceTest, WithoutAnActiveRecordNothingIsAskedAndNothingIsPaid) {
  StartWallet("");
  EXPECT_TRUE(wallet_->IsKillSwitchEnabled()) << "each run starts switched off";
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Unavailable);
  for (const char* text : {"not json", "[1,2]"}) {
    wallet_->InitializeDependencies();
    std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>())
        ->ReceiveRemoteData(text);
    EXPECT_TRUE(wallet_->IsKillSwitchEnabled()) << text;
  }
  EXPECT_TRUE(log().Contains("is no wallet record"));
  Pump(100);
  EXPECT_FALSE(wallet_->Data().isInvokedOnce) << "no session while off";
}

TEST_F(WalletServiceTest, TheSessionOpensOncePerRunAndTheBalanceFollows) {
  StartWallet(ActiveRecord());
  AwaitSession();
  EXPECT_TRUE(wallet_->Data().linkedPhoneNum.empty()) << "a guest session";
  // A second record of the run starts no second session.
  const std::string token = wallet_->Data().authToken;
  std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>())
      ->ReceiveRemoteData(ActiveRecord());
  wallet_->CheckAndInvokeSessionApi();
  Pump(200);
  EXPECT_EQ(wallet_->Data().authToken, token);
  EXPECT_TRUE(log().Contains("[RidoVE] - POST /partners/wallet/session 200"));
  EXPECT_TRUE(log().Contains("[RidoVE] - GET /fe/wallet/balance 200"));
  EXPECT_FALSE(log().Contains(token)) << "the token is in no log line";
  EXPECT_FALSE(log().Contains("x-client-secret"));
}

TEST_F(WalletServiceTest, ASessionThatCannotOpenLeavesNoTokenAndClaimsFail) {
  backend_->Stop();  // the back end is down for this run
  StartWallet(ActiveRecord());
  Pump(200);
  EXPECT_FALSE(wallet_->Data().HasRidoveAuthToken());
  EXPECT_TRUE(wallet_->Data().authToken.empty());
  const PartnerRewardAnswer answer = Claim("Streak#2");
  EXPECT_EQ(answer.outcome, Outcome::Failed) << "nothing is granted without the partner's record";
}

TEST_F(WalletServiceTest, AClaimIsPaidOnceByThePartnersLedger) {
  StartWallet(ActiveRecord());
  AwaitSession();
  const PartnerRewardAnswer first = Claim("Streak#2");
  ASSERT_EQ(first.outcome, Outcome::Granted) << first.message;
  EXPECT_GT(first.rewardAmount, 0);
  EXPECT_EQ(wallet_->Data().kCashGiven, first.rewardAmount);
  ASSERT_TRUE(Await([&] { return wallet_->Data().localBalance == first.rewardAmount; })) << "the ledger's balance";

  const PartnerRewardAnswer again = Claim("Streak#2");
  EXPECT_EQ(again.outcome, Outcome::Failed) << "the back end refuses the same milestone";
  EXPECT_FALSE(again.message.empty());
  EXPECT_EQ(Claim("Streak#9").outcome, Outcome::NoToken);
  EXPECT_EQ(Claim("DailyReward#1").outcome, Outcome::Granted);
  EXPECT_EQ(Claim("DailyReward#3").outcome, Outcome::Failed) << "the player's third day is not here yet";

  // A new run (a reinstall, a restored save) claims nothing again.
  NextRun();
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Failed);
}

TEST_F(WalletServiceTest, TheDailyLoginsThirdDayIsGrantedOnceOnThePlayersThirdDay) {
  StartWallet(ActiveRecord());
  AwaitSession();
  EXPECT_EQ(Claim("DailyReward#3").outcome, Outcome::Failed) << "a device whose calendar says day 3 on day 1";
  for (int day = 2; day <= 3; ++day) {
    backendNow_ += 24 * 3600;
    NextRun();
  }
  const PartnerRewardAnswer third = Claim("DailyReward#3");
  ASSERT_EQ(third.outcome, Outcome::Granted) << third.message;
  EXPECT_GT(third.rewardAmount, 0);
  NextRun();
  EXPECT_EQ(Claim("DailyReward#3").outcome, Outcome::Failed) << "granted once";
}

TEST_F(WalletServiceTest, TheUnlockLevelGatesTheClaims) {
  Global::starsAchievedPerLevel[2] = 0;
  StartWallet(ActiveRecord());
  AwaitSession();
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Unavailable);
  Global::starsAchievedPerLevel[2] = 2;
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Granted);
}

TEST_F(WalletServiceTest, TheProgressionIsSavedAndACloudCopyThatDoesNotReadChangesNothing) {
  StartWallet("");
  wallet_->set_isIntroDone(true);
  wallet_->SaveData(false);
  wallet_ = std::make_unique<RidoveMainHandler>();
  wallet_->LoadData();
  EXPECT_TRUE(wallet_->Progression().isIntroDone);
  const std::string copy = wallet_->RidoVEProgressData().value_or("");
  wallet_->set_RidoVEProgressData("not a record");
  EXPECT_EQ(wallet_->RidoVEProgressData().value_or(""), copy);
  wallet_->set_RidoVEProgressData(
      R"({"isIntroDone":false,"cityLevelRewardInfos":[{"cityId":1,"levelId":5,"rewardGiven":10}]})");
  wallet_ = std::make_unique<RidoveMainHandler>();
  wallet_->LoadData();
  EXPECT_FALSE(wallet_->Progression().isIntroDone) << "the restored copy was saved on the device";
  ASSERT_NE(wallet_->Progression().GetRewardInfo(1, 5), nullptr);
}

TEST(WalletRecordsTest, TheLinkedNumberIsShownMasked) {
  Corvane::RidoVE::Modals::RidoveData data;
  data.linkedPhoneISDCode = "+91";
  const struct {
    const char* linked;
    const char* shown;
  } cases[] = {{"+919876543210", "+91 987XXXX210"}, {"987654321", ""}, {"", ""}};
  for (const auto& c : cases) {
    data.linkedPhoneNum = c.linked;
    EXPECT_EQ(data.GetMaskedLinkedPhoneNum(), c.shown) << c.linked;
  }
}

}  // namespace
