// The partner wallet's main handler against the back end in this process
// (through libcurl): the record from "TRV_RidoVE", the session the back end
// opens after the run's login, once per run, the balance, reward claims paid
// once by the partner's ledger, the saved progression and its cloud copy,
// and logs that carry no token, secret or number.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/localisation/Localization.h"
#include "contracts/Analytics.h"
#include "contracts/Partners.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/rest/BackendSession.h"
#include "engine/json/JsonNode.h"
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

// Starts a real back end on a local port for each test and lets the wallet reach it over HTTP.
// Replies therefore arrive some frames later, and tests wait with Await() or let frames pass with
// Pump() instead of reading results straight after a call.
class WalletServiceTest : public testing_support::HttpEngineTest {
 protected:
  WalletServiceTest() : HttpEngineTest("wallet") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    // libcurl takes proxies from these variables; one set on the build machine would draw the
    // calls away from the local back end.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    // The data folder lies under the test's own root, so no ledger is carried over from another
    // test. The clock is read through a lambda at each use, so moving backendNow_ takes effect
    // without a restart.
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""),
        .dataFolder = (root_ / "backend").string(),
        .modules = backend::Modules({.nowUnixSeconds = [this] { return backendNow_.load(); }})});
    // Port 0 asks the system for a free one, so the address is known only after the start and is
    // published to the session code afterwards.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    ::setenv(BackendSession::kAddressVariable, backend_->baseUrl().c_str(), 1);
    Global::starsAchievedPerLevel.assign(960, 0);
    Global::starsAchievedPerLevel[2] = 1;  // the third level of the first street: the unlock
  }
  // The login session and the resolver's registrations are static and would otherwise leak from
  // one test into the next.
  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void BeforeEngineStops() override {
    // The wallet goes while the engine is still running, and before the statics it was set up with
    // are reset.
    wallet_.reset();
    ResetStatics();
    ::unsetenv(BackendSession::kAddressVariable);
  }
  void AfterEngineStops() override {
    // WalletLinkTest's hook captures its fixture, so it must be gone before the fixture is. The
    // back end is dropped last, after the wallet and the engine that call it.
    backend::partners::SetOneTimeCodeHook({});
    backend_.reset();
  }

  // A run's wallet, with the record the live-ops pass hands over.
  void StartWallet(const std::string& record) {
    // The order matters: the dependencies first, so that the live-ops handler can be resolved;
    // then the saved progression; then the record, which may switch the wallet on and start its
    // session.
    wallet_ = std::make_unique<RidoveMainHandler>();
    wallet_->InitializeDependencies();
    wallet_->LoadData();
    auto handler =
        std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>());
    // A fatal assertion in a helper leaves just the helper, so the calling test goes on, but the
    // null handler is not used.
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(record);
  }
  // Maps three reward events to the partner's names and leaves others out on purpose: "Streak#9"
  // is missing, which is how the claim test gets NoToken.
  std::string ActiveRecord() const {
    return R"({"isActive":true,"mainInfoData":{"mainServerUrl":")" + Trimmed(backend_->baseUrl()) +
           R"("},"errorCodeData":[{"errorCode":"409","localization":"encounterError"}],
              "rewardEventIds":[{"idInGame":"DailyReward#1","idInRidoVE":"trv_daily_reward_1"},
                                {"idInGame":"DailyReward#3","idInRidoVE":"trv_daily_reward_3"},
                                {"idInGame":"Streak#2","idInRidoVE":"trv_streak_2"}]})";
  }
  // Drops every slash at the end, so "a/b//" becomes "a/b". The emptiness check stands before
  // back(), which must not be called on an empty string.
  static std::string Trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }
  // Up to 3000 frames of a sixtieth of a second, with a real pause of a millisecond between them
  // so that the network has time to answer. It returns as soon as the condition holds, so the
  // limit costs time only on failure.
  bool Await(const std::function<bool()>& done) {
    return StepUntil(done, 3000, 1.0f / 60, std::chrono::milliseconds(1));
  }
  // Frames for replies that must not come.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Sleeps for real as well as stepping: without the pause the frames could all pass before an
      // unwanted reply had any chance to arrive, and the check after them would prove nothing.
      Step(1, 1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  PartnerRewardAnswer Claim(const std::string& eventId) {
    // Empty until the callback runs, which separates "no answer yet" from an answer that happens
    // to equal the default one.
    std::optional<PartnerRewardAnswer> got;
    wallet_->ClaimRewardEvent(eventId, [&](PartnerRewardAnswer a) { got = a; });
    EXPECT_TRUE(Await([&] { return got.has_value(); }));
    return got.value_or(PartnerRewardAnswer{});
  }
  void AwaitSession() {
    // Waits for the token itself, since the login and the session request have to finish before it
    // exists.
    ASSERT_TRUE(Await([&] { return wallet_->Data().HasRidoveAuthToken(); })) << "the session opened";
  }

  // A new run of the game: a new wallet and a new login.
  void NextRun() {
    // The old wallet is dropped before the login it used. The back end, its ledger and its clock
    // stay as they are, so whatever is remembered afterwards was remembered there or on the
    // device.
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
  // One text is no JSON at all; the other is valid JSON but an array instead of an object. Neither
  // may switch the wallet on.
  for (const char* text : {"not json", "[1,2]"}) {
    wallet_->InitializeDependencies();
    std::dynamic_pointer_cast<partners::wallet::LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>())
        ->ReceiveRemoteData(text);
    EXPECT_TRUE(wallet_->IsKillSwitchEnabled()) << text;
  }
  EXPECT_TRUE(log().Contains("is no wallet record"));
  // Pumps before looking, so that a session wrongly started by one of the texts above would have
  // had time to show.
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
  // Asks for a session once more by hand, on top of the repeated record. If either started one,
  // the new token would differ from the one kept above.
  wallet_->CheckAndInvokeSessionApi();
  Pump(200);
  EXPECT_EQ(wallet_->Data().authToken, token);
  EXPECT_TRUE(log().Contains("[RidoVE] - POST /partners/wallet/session 200"));
  EXPECT_TRUE(log().Contains("[RidoVE] - GET /fe/wallet/balance 200"));
  EXPECT_FALSE(log().Contains(token)) << "the token is in no log line";
  EXPECT_FALSE(log().Contains("x-client-secret"));
}

TEST_F(WalletServiceTest, ASessionThatCannotOpenLeavesNoTokenAndClaimsFail) {
  // Stopped before the wallet starts, so the run's login already finds nobody to answer.
  backend_->Stop();  // the back end is down for this run
  StartWallet(ActiveRecord());
  Pump(200);
  EXPECT_FALSE(wallet_->Data().HasRidoveAuthToken());
  EXPECT_TRUE(wallet_->Data().authToken.empty());
  // Failed, not Unavailable: the record is active and the level is unlocked, so the claim gets
  // past those gates and stops at the missing session.
  const PartnerRewardAnswer answer = Claim("Streak#2");
  EXPECT_EQ(answer.outcome, Outcome::Failed) << "nothing is granted without the partner's record";
}

TEST_F(WalletServiceTest, AClaimIsPaidOnceByThePartnersLedger) {
  StartWallet(ActiveRecord());
  AwaitSession();
  const PartnerRewardAnswer first = Claim("Streak#2");
  ASSERT_EQ(first.outcome, Outcome::Granted) << first.message;
  EXPECT_GT(first.rewardAmount, 0);
  // The amount given is known with the claim's answer, while the balance is fetched separately and
  // has to be waited for.
  EXPECT_EQ(wallet_->Data().kCashGiven, first.rewardAmount);
  ASSERT_TRUE(Await([&] { return wallet_->Data().localBalance == first.rewardAmount; })) << "the ledger's balance";

  const PartnerRewardAnswer again = Claim("Streak#2");
  EXPECT_EQ(again.outcome, Outcome::Failed) << "the back end refuses the same milestone";
  EXPECT_FALSE(again.message.empty());
  // Ends before any ledger is involved: the record has no partner name for this event, so there is
  // nothing to claim under.
  EXPECT_EQ(Claim("Streak#9").outcome, Outcome::NoToken);
  EXPECT_EQ(Claim("DailyReward#1").outcome, Outcome::Granted);
  EXPECT_EQ(Claim("DailyReward#3").outcome, Outcome::Failed) << "the player's third day is not here yet";

  // A new run (a reinstall, a restored save) claims nothing again.
  NextRun();
  // The wallet is new and holds no memory of the claim, so the refusal has to come from the back
  // end's ledger.
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Failed);
}

TEST_F(WalletServiceTest, TheDailyLoginsThirdDayIsGrantedOnceOnThePlayersThirdDay) {
  StartWallet(ActiveRecord());
  AwaitSession();
  // Refused on the first day, yet granted on the third below: a refusal does not use the reward
  // up.
  EXPECT_EQ(Claim("DailyReward#3").outcome, Outcome::Failed) << "a device whose calendar says day 3 on day 1";
  for (int day = 2; day <= 3; ++day) {
    // The day moves on the back end's clock and each day gets its own run with its own login. The
    // device's calendar plays no part.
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
  // Taking the star away does not stop the session from opening, as the wait below shows; it is
  // the claim that is turned down.
  Global::starsAchievedPerLevel[2] = 0;
  StartWallet(ActiveRecord());
  AwaitSession();
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Unavailable);
  // The same run then grants the same claim, so the level is looked at on each claim and not
  // remembered from the start.
  Global::starsAchievedPerLevel[2] = 2;
  EXPECT_EQ(Claim("Streak#2").outcome, Outcome::Granted);
}

TEST_F(WalletServiceTest, TheProgressionIsSavedAndACloudCopyThatDoesNotReadChangesNothing) {
  // An empty record leaves the wallet switched off; saving and loading the progression has to work
  // regardless.
  StartWallet("");
  wallet_->set_isIntroDone(true);
  wallet_->SaveData(false);
  // A second handler knows nothing of the first one's memory, so the flag it loads can only come
  // from the saved data.
  wallet_ = std::make_unique<RidoveMainHandler>();
  wallet_->LoadData();
  EXPECT_TRUE(wallet_->Progression().isIntroDone);
  const std::string copy = wallet_->RidoVEProgressData().value_or("");
  // Text that does not parse is dropped as a whole: the copy read back equals the one taken
  // before.
  wallet_->set_RidoVEProgressData("not a record");
  EXPECT_EQ(wallet_->RidoVEProgressData().value_or(""), copy);
  // No SaveData() follows, so the setter itself must write the copy to the device for the next
  // handler to find it.
  wallet_->set_RidoVEProgressData(
      R"({"isIntroDone":false,"cityLevelRewardInfos":[{"cityId":1,"levelId":5,"rewardGiven":10}]})");
  wallet_ = std::make_unique<RidoveMainHandler>();
  wallet_->LoadData();
  EXPECT_FALSE(wallet_->Progression().isIntroDone) << "the restored copy was saved on the device";
  // Looks the entry up by city and then level, the pair given in the restored copy.
  ASSERT_NE(wallet_->Progression().GetRewardInfo(1, 5), nullptr);
}

// The partner analytics events the game's analytics received.
class AnalyticsRecorder : public contracts::Analytics {
 public:
  struct Event {
    std::string name;
    CustomData fields;
  };
  // An event sent without fields is stored with an empty set, so tests can read the fields without
  // checking for their absence first.
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData, bool) override {
    events.push_back({eventName, customData.value_or(CustomData{})});
  }
  // Returns copies in the order received, which lets a test say that the failed login came before
  // the successful one.
  std::vector<Event> Named(const std::string& name) const {
    std::vector<Event> found;
    for (const Event& e : events)
      if (e.name == name) found.push_back(e);
    return found;
  }
  std::vector<Event> events;
};

// The wallet with every reward event of the partner's and the refusals'
// own texts, the outbox's codes kept by their authCode, and a clock of the
// code cool-down the test moves.
class WalletLinkTest : public WalletServiceTest {
 protected:
  void SetUp() override {
    WalletServiceTest::SetUp();
    // Set before the wallet starts, so no code can be missed. The lock is there because the hook
    // is called from the back end's side while the test reads the same map in LatestCode().
    backend::partners::SetOneTimeCodeHook([this](const std::string& authCode, const std::string& code) {
      std::lock_guard<std::mutex> lock(codesMutex_);
      codes_[authCode] = code;
    });
    // Joins the back end's own list of events with commas, so each event it can pay has a partner
    // name in this record, unlike the three of ActiveRecord().
    std::string tokens;
    for (const backend::partners::RewardEvent& e : backend::partners::RewardEvents())
      tokens += std::string(tokens.empty() ? "" : ",") + R"({"idInGame":")" + e.idInGame + R"(","idInRidoVE":")" +
                e.token + R"("})";
    StartWallet(R"({"isActive":true,"otpCoolDownSeconds":60,"mainInfoData":{"mainServerUrl":")" +
                Trimmed(backend_->baseUrl()) + R"("},"errorCodeData":[)" + AuthoredRefusalTable() +
                R"(],"rewardEventIds":[)" + tokens + "]}");
    // Set after StartWallet(), which creates the handler. NextRun() makes another handler, and
    // that one does not get this clock.
    wallet_->set_clock([this] { return walletNow_; });
    AwaitSession();
  }
  // The refusals' texts as the game's authored "TRV_RidoVE" maps them.
  static std::string AuthoredRefusalTable() {
    std::ifstream file(std::filesystem::path(TARVELLO_ASSETS_DIR) / "content/RemoteConfig/RemoteConfigValues.json");
    const std::string values((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Parsed twice: the file maps keys to strings, and the string under "TRV_RidoVE" is itself
    // JSON text.
    const engine::JsonNode record = engine::JsonNode::Parse(engine::JsonNode::Parse(values)["TRV_RidoVE"].Value());
    const std::string table = record["experimentData"]["errorCodeData"].Dump();
    // An empty array is dumped as two characters, "[]", so a size above 2 means that the table has
    // entries.
    EXPECT_GT(table.size(), 2u) << "the authored record maps the refusals";
    // Cuts the outer brackets, since the caller writes its own around the text: "[a,b]" becomes
    // "a,b".
    return table.substr(1, table.size() - 2);
  }

  partners::wallet::WalletCallAnswer Call(const std::function<void(partners::wallet::WalletCallDone)>& call) {
    std::optional<partners::wallet::WalletCallAnswer> got;
    call([&](const partners::wallet::WalletCallAnswer& a) { got = a; });
    EXPECT_TRUE(Await([&] { return got.has_value(); }));
    return got.value_or(partners::wallet::WalletCallAnswer{false, "no answer"});
  }
  partners::wallet::WalletCallAnswer Register(const std::string& number) {
    return Call([&](auto done) { wallet_->RegisterOtp(number, "+91", std::move(done)); });
  }
  partners::wallet::WalletCallAnswer Verify(const std::string& code) {
    return Call([&](auto done) { wallet_->VerifyOtp(code, std::move(done)); });
  }
  partners::wallet::WalletCallAnswer Resend() {
    return Call([&](auto done) { wallet_->ResendOtp(std::move(done)); });
  }
  // The outbox's code of the latest register or resend.
  std::string LatestCode() {
    std::lock_guard<std::mutex> lock(codesMutex_);
    // Codes are filed under the authCode the back end issued, and Data() holds the one from the
    // latest reply. The result is empty if no code was recorded for it.
    const auto found = codes_.find(std::to_string(wallet_->Data().authCode));
    return found == codes_.end() ? std::string() : found->second;
  }
  // The result has six digits and differs from the given code: "111111" gives "222222", anything
  // else gives "111111". A refusal is then due to the value and not the shape.
  static std::string WrongCodeFor(const std::string& code) { return code == "111111" ? "222222" : "111111"; }
  void LinkPhone() {
    ASSERT_TRUE(Register(kNumber).ok);
    const partners::wallet::WalletCallAnswer verified = Verify(LatestCode());
    ASSERT_TRUE(verified.ok) << verified.message;
  }
  // Moves both clocks by the same amount: the wallet's governs the cool-down, the back end's the
  // age of codes and the hourly limit. Moving one alone would let them disagree.
  void Wait(std::int64_t seconds) {
    walletNow_ += seconds;
    backendNow_ += seconds;
  }
  // Ten digits without the country code, the form the register call takes; the linked number has
  // "+91" in front.
  static constexpr const char* kNumber = "9876543210";

  // Starts at the same second as the back end's clock, and Wait() keeps the two together.
  std::int64_t walletNow_ = 1799323200;
  std::mutex codesMutex_;
  std::map<std::string, std::string> codes_;
};

TEST_F(WalletLinkTest, APhoneIsLinkedWithTheOutboxsCodeAndTheNewSessionBringsTheNumber) {
  ASSERT_FALSE(wallet_->Data().IsPhoneNumberLinked());
  // Numbers the login screen's pattern refuses are never sent.
  for (const char* refused : {"5876543210", "987654321", "+919876543210", ""}) {
    const auto answer = Register(refused);
    EXPECT_FALSE(answer.ok) << refused;
    EXPECT_EQ(answer.message, Localization::Get("ridoVELoginPopupText3")) << refused;
  }
  // Each call leaves its path in the log, so a missing path shows that the refusals were decided
  // before anything was sent.
  EXPECT_FALSE(log().Contains("/fe/users/auth/otp/register"));

  ASSERT_TRUE(Register(kNumber).ok);
  // The number typed in is kept separately from the linked one, which stays empty until a code is
  // accepted.
  EXPECT_EQ(wallet_->Data().phoneNumber, kNumber);
  EXPECT_EQ(wallet_->Data().countryCode, "+91");
  const std::string code = LatestCode();
  ASSERT_EQ(code.size(), 6u) << "the outbox holds the code of the reply's authCode";

  // One wrong try must leave the code usable, because the right one is accepted further down.
  const auto wrong = Verify(WrongCodeFor(code));
  EXPECT_FALSE(wrong.ok);
  EXPECT_EQ(wrong.message, Localization::Get("ridoVEWrongCode"));
  EXPECT_FALSE(wallet_->Data().IsPhoneNumberLinked());
  const auto cut = Verify("12345");
  EXPECT_FALSE(cut.ok) << "five digits are no code";

  const auto right = Verify(code);
  ASSERT_TRUE(right.ok) << right.message;
  // Already present when Verify() answers, with no waiting here, so the answer comes after the
  // session has been renewed.
  EXPECT_EQ(wallet_->Data().linkedPhoneNum, std::string("+91") + kNumber) << "the renewed session's number";
  EXPECT_EQ(wallet_->Data().GetMaskedLinkedPhoneNum(), "+91 987XXXX210");
  EXPECT_TRUE(wallet_->Data().HasRidoveAuthToken());
  EXPECT_EQ(Verify(code).message, Localization::Get("ridoVECodeUsedUp")) << "a code works once";

  // Read before the next run, which replaces the handler and its Data() with it.
  const std::string authCode = std::to_string(wallet_->Data().authCode);
  // The next run's session knows the link without a new code.
  NextRun();
  EXPECT_EQ(wallet_->Data().linkedPhoneNum, std::string("+91") + kNumber);
  for (const std::string& secret : {code, std::string(kNumber), authCode})
    EXPECT_FALSE(log().Contains(secret)) << "no code or number in the log";
}

TEST_F(WalletLinkTest, ThePartnersEventsFillTheirSlotsAndCarryNoCodeNumberOrToken) {
  auto analytics = std::make_shared<AnalyticsRecorder>();
  // Installed after the set-up, so the first session's events are not in the recorder and the
  // counts below cover this test's calls alone.
  engine().SetStandIn<contracts::Analytics>(analytics);
  ASSERT_TRUE(Register(kNumber).ok);
  const std::string code = LatestCode();
  // One refused and one accepted code give exactly the two login events checked below, in that
  // order.
  EXPECT_FALSE(Verify(WrongCodeFor(code)).ok);
  ASSERT_TRUE(Verify(code).ok);
  ASSERT_EQ(Claim("Streak#4").outcome, Outcome::Granted);
  ASSERT_EQ(Claim("LevelWin").outcome, Outcome::Granted);

  const auto logins = analytics->Named("Kgen-login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].fields.at("custom_attrib_1"), "[RidoVE] -login fail");
  EXPECT_EQ(logins[0].fields.at("custom_attrib_2"), Localization::Get("ridoVEWrongCode"));
  EXPECT_EQ(logins[1].fields.at("custom_attrib_1"), "[RidoVE] - login success");
  // An unused text slot is sent as the word "null" and an unused number as "0"; the slots are
  // present either way, so at() finds them.
  EXPECT_EQ(logins[1].fields.at("custom_attrib_3"), "null") << "a slot not given";
  EXPECT_EQ(logins[1].fields.at("custom_metric_1"), "0");

  const auto sourced = analytics->Named("currency_sourced");
  ASSERT_EQ(sourced.size(), 2u);
  const struct {
    const char* slot;
    // "Streak#4" is split into its kind, "streak", and its milestone, "ms_4", and the currency
    // goes to the fourth slot.
    const char* value;
  } streak[] = {{"custom_attrib_1", "streak"}, {"custom_attrib_2", "ms_4"}, {"custom_attrib_3", ""},
                {"custom_attrib_4", "KCash"},  {"custom_metric_1", "0"},    {"custom_metric_4", "50"}};
  for (const auto& c : streak) EXPECT_EQ(sourced[0].fields.at(c.slot), c.value) << c.slot;
  // An event without a milestone fills its slots differently: the currency moves up to the first.
  EXPECT_EQ(sourced[1].fields.at("custom_attrib_1"), "KCash") << "a won level names only the currency";

  // Taken at the end, so it is the token of the session renewed by the accepted code, the one in
  // use during the claims.
  const std::string token = wallet_->Data().authToken;
  for (const AnalyticsRecorder::Event& e : analytics->events)
    for (const auto& [slot, value] : e.fields)
      for (const std::string& secret : {code, std::string(kNumber), token})
        EXPECT_EQ(value.find(secret), std::string::npos) << e.name << " " << slot;
}

TEST_F(WalletLinkTest, EachCodeRefusalShowsItsOwnText) {
  // Too many wrong tries end the code, even for the right one after them.
  ASSERT_TRUE(Register(kNumber).ok);
  const std::string first = LatestCode();
  // Uses up exactly the permitted number of tries; the right code after them then gets the same
  // text as a code that was already used.
  for (int i = 0; i < backend::partners::kCodeTries; ++i) EXPECT_FALSE(Verify(WrongCodeFor(first)).ok);
  EXPECT_EQ(Verify(first).message, Localization::Get("ridoVECodeUsedUp"));

  // Register and resend share the cool-down: nothing is sent inside it.
  const auto early = Resend();
  EXPECT_FALSE(early.ok);
  EXPECT_EQ(early.message, Localization::Get("ridoVECodeWait"));
  EXPECT_EQ(Register(kNumber).message, Localization::Get("ridoVECodeWait"));
  // The full 60 seconds remain because neither clock has moved since the register. The refused
  // resend and register in between did not change that.
  EXPECT_EQ(wallet_->CodeCoolDownLeft(walletNow_), 60);
  Wait(59);
  // 59 of 60 seconds have passed, so 1 is left; one second more brings it to 0, and the resend is
  // accepted.
  EXPECT_EQ(wallet_->CodeCoolDownLeft(walletNow_), 1);
  Wait(1);
  ASSERT_TRUE(Resend().ok);
  EXPECT_NE(LatestCode(), first);

  // A code older than ten minutes has expired.
  const std::string second = LatestCode();
  // Waits exactly the lifetime of a code from the moment it was sent, so a code is already expired
  // when its age equals the limit.
  Wait(backend::partners::kCodeSeconds);
  EXPECT_EQ(Verify(second).message, Localization::Get("ridoVECodeExpired"));

  // The partner sends a few codes an hour to a number; then it refuses.
  for (int sent = 2; sent < backend::partners::kCodesPerWindow; ++sent) {
    // Gets past the cool-down each time; without it the refusal would be the wallet's own "wait"
    // text and would not reach the partner's limit.
    Wait(60);
    ASSERT_TRUE(Resend().ok) << "code " << sent + 1;
  }
  Wait(60);
  EXPECT_EQ(Resend().message, Localization::Get("ridoVETooManyCodes"));
  EXPECT_TRUE(log().Contains("[RidoVE] - POST /fe/users/auth/otp/resend 429"));
}

TEST_F(WalletLinkTest, AWithdrawalTakesTheWholeBalanceAboveTheFloorAsTheLedgersDebit) {
  // The balance is below the floor here too, yet the text names the missing phone, so the link is
  // checked first.
  const auto unlinked = Call([&](auto done) { wallet_->Withdraw(std::move(done)); });
  EXPECT_FALSE(unlinked.ok);
  EXPECT_EQ(unlinked.message, Localization::Get("ridoVEPhoneNotLinked"));
  LinkPhone();
  ASSERT_EQ(Claim("LevelWin").outcome, Outcome::Granted);
  const auto below = Call([&](auto done) { wallet_->Withdraw(std::move(done)); });
  EXPECT_FALSE(below.ok) << "25 is below the floor";
  EXPECT_EQ(below.message, Localization::Get("ridoVEBelowMinimum"));

  // Starts from the 25 of the won level; the loop adds what each claim answered, so the test does
  // not depend on the size of each reward.
  int expected = 25;
  for (int milestone = 1; milestone <= 7; ++milestone) {
    const PartnerRewardAnswer granted = Claim("Streak#" + std::to_string(milestone));
    ASSERT_EQ(granted.outcome, Outcome::Granted) << milestone;
    expected += granted.rewardAmount;
  }
  ASSERT_TRUE(Await([&] { return wallet_->Data().localBalance == expected; }));
  // Guards the withdrawal after it: if the rewards were ever too small, the test would stop here
  // with the plain reason.
  ASSERT_GE(expected, wallet_->Data().minWithdrawAmount);
  ASSERT_TRUE(Call([&](auto done) { wallet_->Withdraw(std::move(done)); }).ok);
  // Everything earned is taken, not just the floor.
  EXPECT_EQ(wallet_->Data().withdrawnBalance, expected);
  ASSERT_TRUE(Await([&] { return wallet_->Data().localBalance == 0; })) << "the ledger's balance after the debit";

  ASSERT_TRUE(Call([&](auto done) { wallet_->GetTransactions(std::move(done)); }).ok);
  const auto& list = wallet_->Data().transactions;
  // One won level and seven milestones make eight credits, and the withdrawal is the ninth entry.
  ASSERT_EQ(list.size(), 9u) << "eight credits and the debit";
  EXPECT_EQ(list[0].transactionType, "DEBIT");
  // The debit's amount is positive; its type is what marks it as money going out.
  EXPECT_EQ(list[0].amount, expected);
  EXPECT_EQ(list[1].transactionType, "CREDIT");
  EXPECT_EQ(list[1].eventName, "Streak#7");
  EXPECT_FALSE(Call([&](auto done) { wallet_->Withdraw(std::move(done)); }).ok) << "nothing left to withdraw";
}

TEST(WalletRecordsTest, TheLinkedNumberIsShownMasked) {
  Corvane::RidoVE::Modals::RidoveData data;
  data.linkedPhoneISDCode = "+91";
  const struct {
    // The country code is cut from the front, leaving 9876543210, of which the first three and
    // last three digits stay: 987XXXX210. A number without the code in front gives an empty text,
    // so it is not shown unmasked.
    const char* linked;
    const char* shown;
  } cases[] = {{"+919876543210", "+91 987XXXX210"}, {"987654321", ""}, {"", ""}};
  for (const auto& c : cases) {
    data.linkedPhoneNum = c.linked;
    EXPECT_EQ(data.GetMaskedLinkedPhoneNum(), c.shown) << c.linked;
  }
}

}  // namespace
