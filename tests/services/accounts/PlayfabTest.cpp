// The silent login by device id and the inbox of gifts, against the local
// back end: the player id the login saves, what offline or a missing back
// end leave, and how each gift is claimed once and applied once whatever
// else happens around the claim.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Leagues.h"
#include "contracts/Social.h"
#include "core/devtools/DevToolKeys.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/json/JsonNode.h"
#include "engine/net/HttpService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "services/accounts/AccountsKeys.h"
#include "services/accounts/playfab/PlayfabDataHandler.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "support/HttpEngineTest.h"

namespace {

using accounts::PlayfabLoginHandler;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// A receiver of gifts that applies what it is told to, and remembers each.
struct Receiver {
  // When false, Take refuses the gift and does not record it, which is how a test makes a gift
  // that is claimed but not applied.
  bool applies = true;
  std::vector<nlohmann::json> gifts;
  // Runs inside the claim, before the gift is accepted or refused, so a test can let something
  // else happen at that very moment.
  std::function<void()> whileApplying;
  // The result tells the inbox whether the gift was applied. Text that is not valid JSON would
  // throw in the parse.
  bool Take(const std::string& text) {
    if (whileApplying) whileApplying();
    if (!applies) return false;
    gifts.push_back(nlohmann::json::parse(text));
    return true;
  }
};
// Points at a Receiver that the fixture owns, so the tests read the gifts there and not from the
// service. Answering true to AppliesSupportGifts is what allows support gifts to be claimed at
// all.
struct SupportDesk : contracts::Social {
  Receiver* receiver;
  explicit SupportDesk(Receiver* r) : receiver(r) {}
  bool ApplySupportGift(const std::string& gift) override { return receiver->Take(gift); }
  bool AppliesSupportGifts() override { return true; }
};
struct LeagueDesk : contracts::Leagues {
  Receiver* receiver;
  explicit LeagueDesk(Receiver* r) : receiver(r) {}
  bool ApplyLeagueRewardGift(const std::string& gift) override { return receiver->Take(gift); }
};

// Runs the real login and inbox code over HTTP against a back end in the same process. Each test
// calls Run for a login, sends gifts straight into the database, reads the inbox with Fetch, and
// then compares the receivers, the back end's list and the claims kept on the device.
class PlayfabTest : public testing_support::HttpEngineTest {
 protected:
  PlayfabTest() : HttpEngineTest("playfab") {}

  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // Curl reads these variables and would send the calls for the local back end through a proxy
    // set on the machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = DataFile("backend"), .modules = platform::backend::Modules({})});
    // Port 0 lets the system pick a free one, so the address is known only after the start. That
    // is why the variable with the address is set below and not before.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ::setenv(BackendSession::kDeviceVariable, "device-one", 1);
  }
  void BeforeEngineStops() override {
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    ResetStatics();
  }
  // The back end goes after the engine, so requests still open while the engine stops have a
  // server on the other side.
  void AfterEngineStops() override { server_.reset(); }

  // A run of the game on this device: its install, then remote configuration
  // comes in; the login's outcome, or nothing when none came.
  std::optional<bool> Run() {
    // Forgets the session as a new process would. What is saved on the device stays, which is what
    // lets a test compare one run with the next.
    BackendSession::ResetForTests();
    outcomes_.clear();
    accounts::InstallPlayfabForRun(engine());
    // The callback list is static, so the delegate is added for this run and removed at its end.
    // Left in place, it would be called twice in the next run.
    PlayfabLoginHandler::LoginCallback() += outcome_;
    Hub::Me().Fire(RemoteConfigActivatedSignal{});
    Settle();
    PlayfabLoginHandler::LoginCallback() -= outcome_;
    // Keeps two cases apart: no value means that no login was tried, false means that one was
    // tried and failed.
    if (outcomes_.empty()) return std::nullopt;
    return outcomes_.front();
  }
  // Not part of SetUp, because one test needs to start without any receiver and add them later.
  void Receivers() {
    engine().SetService<contracts::Social>(std::make_shared<SupportDesk>(&support_));
    engine().SetService<contracts::Leagues>(std::make_shared<LeagueDesk>(&league_));
  }
  // The gift is addressed to the player id of the last login, so a successful Run has to come
  // first.
  std::string SendGift(const std::string& source, const nlohmann::json& fields) {
    std::string id;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      id = platform::backend::accounts::SendGift(sql, PlayfabLoginHandler::PlayfabID(), source, fields);
      return true;
    });
    return id;
  }
  // The gifts the back end still lists for the player, as message id -> claimed.
  std::map<std::string, bool> Listed() {
    // Shows how far a gift has come: false is waiting, true is claimed but not applied, and a gift
    // missing from the map has been applied.
    std::map<std::string, bool> listed;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row :
           sql.Execute("SELECT message_id, claimed_at IS NOT NULL FROM inbox_gifts WHERE applied_at IS NULL"))
        listed[std::get<std::string>(row[0])] = std::get<std::int64_t>(row[1]) != 0;
      return true;
    });
    return listed;
  }
  // Reads the inbox and lets every answer come back.
  void Fetch(int times = 1) {
    // All reads start before any answer is awaited, so with two or more they overlap and compete
    // for the same gifts.
    for (int i = 0; i < times; ++i) accounts::FetchInboxData();
    Settle();
  }
  // Steps until no request is on its way (each answer may send the next).
  void Settle() {
    // One idle check is not enough, since an answer may cause the next request a little later.
    // Five in a row are needed, and a request in between starts the count again: after idle, idle,
    // busy it still takes five more idle checks.
    int quiet = 0;
    StepUntil([&] { return (http_->inFlightCount() == 0 ? ++quiet : quiet = 0) >= 5; }, 3000, 1.0f / 60.0f,
              std::chrono::microseconds(500));
  }
  // The raw text as stored. Empty means that no claim was ever written, while an empty JSON array
  // means that claims were written and all are finished.
  std::string Kept() { return accounts::kAccountsKeys["PlayfabClaimedGifts"].GetString(); }

  std::unique_ptr<platform::backend::Backend> server_;
  std::vector<bool> outcomes_;
  // One member object is used for both adding and removing, so that the removal finds the same
  // delegate.
  engine::Delegate<bool> outcome_{[this](bool ok) { outcomes_.push_back(ok); }};
  Receiver support_;
  Receiver league_;
};

TEST_F(PlayfabTest, TheSameDeviceLogsInAsTheSamePlayerEveryRunAndTheIdIsSaved) {
  ASSERT_EQ(Run(), true);
  const std::string first = PlayfabLoginHandler::PlayfabID();
  EXPECT_FALSE(first.empty());
  // The id is read from two places, the login's saved value and the session's, and they have to
  // agree.
  EXPECT_EQ(first, BackendSession::PlayerId(server_->baseUrl())) << "the saved id is the back end's player";
  EXPECT_TRUE(PlayfabLoginHandler::IsNewUser);
  EXPECT_TRUE(PlayfabLoginHandler::IsPlayfabLoggedIn());
  // A second activation in the run asks for nothing more.
  Hub::Me().Fire(RemoteConfigActivatedSignal{});
  EXPECT_TRUE(log().Contains("[PlayFab] - Login Already called, returning."));

  // The session was forgotten in between, so the same id must come from the back end knowing the
  // device.
  ASSERT_EQ(Run(), true);
  EXPECT_EQ(PlayfabLoginHandler::PlayfabID(), first);
  EXPECT_FALSE(PlayfabLoginHandler::IsNewUser) << "the device's account exists";

  ::setenv(BackendSession::kDeviceVariable, "device-two", 1);
  ASSERT_EQ(Run(), true);
  EXPECT_NE(PlayfabLoginHandler::PlayfabID(), first);
  EXPECT_TRUE(PlayfabLoginHandler::IsNewUser);

  // Neither the id nor a ticket is in a log line.
  for (const engine::LogMessage& line : log().messages()) EXPECT_EQ(line.text.find(first), std::string::npos);
}

TEST_F(PlayfabTest, WithoutANetworkOrABackEndThereIsNoLoginAndTheSavedIdStays) {
  // Stands for an id saved by an earlier run, so a failed or skipped login that cleared it would
  // be noticed at the end.
  DevTools::kDevToolKeys["SavedPlayfabID"].SetString("kept-id");

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Run(), std::nullopt) << "offline: no login is tried";
  EXPECT_TRUE(log().Contains("[PlayFab] - offline: no login in this run."));
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The network is back and the signal comes again, but without a new install. The delegate is
  // already removed by now, so the login state is checked instead of an outcome.
  Hub::Me().Fire(RemoteConfigActivatedSignal{});
  Settle();
  EXPECT_FALSE(PlayfabLoginHandler::IsPlayfabLoggedIn()) << "nothing retries later in the run";

  server_->Stop();
  // The address is still set, so a login is tried and fails, giving false. Once the variable is
  // removed below there is nothing to try, and Run gives no value.
  EXPECT_EQ(Run(), false);
  EXPECT_TRUE(log().Contains("[PlayFab] - LogIn Failed, ERROR: "));
  ::unsetenv(BackendSession::kAddressVariable);
  EXPECT_EQ(Run(), std::nullopt) << "no back end: the run plays offline";
  EXPECT_TRUE(log().Contains(engine::LogType::Log, "[PlayFab] - no back end: no login in this run."));
  EXPECT_EQ(PlayfabLoginHandler::PlayfabID(), "kept-id");
  EXPECT_FALSE(PlayfabLoginHandler::IsPlayfabLoggedIn());
  accounts::FetchInboxData();  // not logged in: nothing, and no crash
}

TEST_F(PlayfabTest, EachGiftIsAppliedOnceByTheReceiverOfItsRecordedSourceAndThenLeavesTheInbox) {
  Receivers();
  ASSERT_EQ(Run(), true);
  // The fields name another source than the one the gift is recorded under. The support receiver
  // must still get it, because the recorded source decides.
  const std::string support =
      SendGift("CustomerSupport", {{"data", {{"gc", 500}, {"pc", 5}}}, {"giftSource", "LeaderboardReward"}});
  const std::string league = SendGift("LeaderboardReward", {{"report", {{"rank", 2}, {"giveRewards", true}}}});
  // A forged source in the fields does not decide the receiver; an unhandled source stays untouched.
  const std::string other = SendGift("PreRegister", {{"giftSource", "CustomerSupport"}, {"data", {{"gc", 9}}}});

  // Two reads at once (a login and a city-map entry) still apply each gift once.
  Fetch(2);
  ASSERT_EQ(support_.gifts.size(), 1u);
  EXPECT_EQ(support_.gifts[0]["messageId"], support);
  EXPECT_EQ(support_.gifts[0]["data"]["gc"], 500);
  ASSERT_EQ(league_.gifts.size(), 1u);
  EXPECT_EQ(league_.gifts[0]["report"]["rank"], 2);
  EXPECT_EQ(Listed(), (std::map<std::string, bool>{{other, false}})) << "applied gifts left, the other one stays";
  // The claims of both gifts were kept on the device and removed again once they were applied,
  // which leaves an empty array and not an empty text.
  EXPECT_EQ(nlohmann::json::parse(Kept()), nlohmann::json::array()) << "nothing waits on the device";

  Fetch();
  EXPECT_EQ(support_.gifts.size(), 1u);
  EXPECT_EQ(league_.gifts.size(), 1u);
}

TEST_F(PlayfabTest, AGiftThatArrivesDuringAClaimIsKeptForTheNextRead) {
  Receivers();
  ASSERT_EQ(Run(), true);
  SendGift("CustomerSupport", {{"data", {{"gc", 1}}}});
  std::string late;
  // Sends the second gift while the first is being applied. The check for an empty id keeps it to
  // one: the hook runs again when that second gift is applied and must not send a third.
  support_.whileApplying = [&] {
    if (late.empty()) late = SendGift("CustomerSupport", {{"data", {{"gc", 2}}}});
  };
  Fetch();
  ASSERT_EQ(support_.gifts.size(), 1u);
  // The late gift was not in the list this read had fetched, so it must stay unclaimed and must
  // not be cleared along with the first one.
  EXPECT_EQ(Listed(), (std::map<std::string, bool>{{late, false}})) << "the gift that came meanwhile is not lost";
  Fetch();
  ASSERT_EQ(support_.gifts.size(), 2u);
  EXPECT_EQ(support_.gifts[1]["data"]["gc"], 2);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(PlayfabTest, GiftsWhoseReceiverTheGameHasNotBuiltWaitInTheInboxUnclaimedUntilItIsBuilt) {
  ASSERT_EQ(Run(), true);  // no receiver: the contracts' stand-ins
  const std::string support = SendGift("CustomerSupport", {{"data", {{"gc", 300}}}});
  const std::string league = SendGift("LeaderboardReward", {{"report", {{"rank", 3}}}});
  // Reading twice shows that a waiting gift stays untouched however often the inbox is read.
  Fetch(2);
  EXPECT_EQ(Listed(), (std::map<std::string, bool>{{support, false}, {league, false}}))
      << "nothing claims a gift no part of the game can apply";
  EXPECT_TRUE(Kept().empty()) << "nothing is kept on the device for it either";
  EXPECT_TRUE(log().Contains("CustomerSupport gift(s) wait in the inbox unclaimed"));
  EXPECT_TRUE(log().Contains("LeaderboardReward gift(s) wait in the inbox unclaimed"));

  // The records of the read, by the inbox's names.
  auto data =
      std::dynamic_pointer_cast<accounts::PlayfabDataHandler>(::DependencyResolver::Resolve<::PlayfabDataHandler>());
  // The resolver knows the handler by its interface. The cast reaches the class that holds the
  // records, and gives null if something else is registered.
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->csData.Gifts.size(), 1u);
  EXPECT_EQ(data->csData.Gifts[0].messageId, support) << "the back end's id, which a claim names";
  EXPECT_EQ(data->csData.Gifts[0].data.gc, 300);
  ASSERT_EQ(data->leaderboardData.Gifts.size(), 1u);
  EXPECT_EQ(data->leaderboardData.Gifts[0].report.rank, 3);
  EXPECT_FALSE(data->storedGiftData.empty());

  // Once the game has the receivers, the waiting gifts are applied, once.
  Receivers();
  Fetch();
  ASSERT_EQ(support_.gifts.size(), 1u);
  EXPECT_EQ(support_.gifts[0]["data"]["gc"], 300);
  ASSERT_EQ(league_.gifts.size(), 1u);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(PlayfabTest, AGiftItsReceiverDoesNotApplyWaitsOnTheDeviceAcrossRunsAndIsAppliedOnceItTakesIt) {
  Receivers();
  // The claim still goes through on the back end, and the refusal comes only when the gift is
  // handed over.
  league_.applies = false;
  ASSERT_EQ(Run(), true);
  const std::string gift = SendGift("LeaderboardReward", {{"report", {{"rank", 1}}}});
  Fetch();
  EXPECT_TRUE(league_.gifts.empty());
  EXPECT_EQ(Listed(), (std::map<std::string, bool>{{gift, true}})) << "claimed, not applied: still in the inbox";
  // One entry with applied still false is what a later run needs: the back end already counts the
  // gift as claimed, so this record is what says it has not been granted yet.
  const nlohmann::json kept = nlohmann::json::parse(Kept());
  ASSERT_EQ(kept.size(), 1u) << "the claim is kept on the device before anything applies it";
  EXPECT_EQ(kept[0]["messageId"], gift);
  EXPECT_FALSE(kept[0]["applied"].get<bool>());

  Fetch();
  EXPECT_TRUE(league_.gifts.empty());
  // The receiver goes on refusing until this run has settled, so the gift is applied by the Fetch
  // below and not by anything the login sets off.
  ASSERT_EQ(Run(), true);  // a later run, the claim read back from the store
  league_.applies = true;
  Fetch();
  ASSERT_EQ(league_.gifts.size(), 1u);
  EXPECT_EQ(league_.gifts[0]["report"]["rank"], 1);
  EXPECT_TRUE(Listed().empty());
  Fetch();
  EXPECT_EQ(league_.gifts.size(), 1u) << "the replayed claim grants nothing";
}

TEST_F(PlayfabTest, ABrokenInboxMessageIsLoggedAndTheOthersAreStillHandled) {
  Receivers();
  ASSERT_EQ(Run(), true);
  const std::string broken = SendGift("CustomerSupport", {{"data", {{"gc", 7}}}});
  const std::string good = SendGift("CustomerSupport", {{"data", {{"gc", 8}}}});
  // The source is blanked directly in the database after sending, which gives a message that the
  // inbox lists but cannot assign to a receiver.
  server_->database().Run([&](platform::backend::Database::Statements& sql) {
    sql.Execute("UPDATE inbox_gifts SET source = '' WHERE message_id = ?1", {broken});
    return true;
  });
  Fetch();
  ASSERT_EQ(support_.gifts.size(), 1u);
  EXPECT_EQ(support_.gifts[0]["messageId"], good);
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "is broken (no message id or gift source)"));
  EXPECT_EQ(Listed(), (std::map<std::string, bool>{{broken, false}})) << "the broken message is not lost";

  // Damaged kept claims: nothing more is claimed, and the text is left for mending.
  accounts::kAccountsKeys["PlayfabClaimedGifts"].SetString("[{not json");
  // A sound gift that would normally be applied. It has to wait, because with the kept claims
  // unreadable the game cannot tell which ones were already granted.
  SendGift("CustomerSupport", {{"data", {{"gc", 9}}}});
  Fetch();
  EXPECT_EQ(support_.gifts.size(), 1u);
  // The damaged text is still there unchanged. Writing a new list over it would lose the claims it
  // may still hold.
  EXPECT_EQ(Kept(), "[{not json");
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "the kept inbox claims are damaged"));
}

}  // namespace
