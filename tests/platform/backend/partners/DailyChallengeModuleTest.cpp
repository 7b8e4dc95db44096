// The partner's multiplier challenge in the back end, on a scripted clock:
// a stake taken and settled once by its id, the pay decided and entered in
// the wallet's ledger by the service, the day's and month's limits, and the
// served challenge record.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/partners/DailyChallengeModule.h"
#include "platform/backend/partners/PartnerWalletModule.h"

namespace daily_challenge_module_test {

namespace fs = std::filesystem;
namespace partners = platform::backend::partners;
using nlohmann::json;
using platform::ContentRequest;
using platform::backend::Backend;

// Thursday 2027-01-07 12:00 UTC.
constexpr std::int64_t kThursday = 1799323200;
// Seconds in a day. Whole multiples added to kThursday stay at 12:00 UTC, so each step lands in
// the middle of another UTC day.
constexpr std::int64_t kDay = 24 * 3600;
// 2027-02-01 00:30 UTC.
constexpr std::int64_t kFebruary = 1801441800;

// The status and the parsed body of one answer. A body that is not JSON is held as a discarded
// value, and reading a field from it with value() throws and ends the test.
struct Reply {
  int status = 0;
  json body;
};

// Hands requests to the back end in process, with no socket. A player here is a login token, which
// is exchanged for wallet tokens; the tests pass the wallet token around and logins_ remembers
// which login it came from.
class DailyChallengeModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello-challenge-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{
        .contentRoot = (temp_ / "content").string(),
        .dataFolder = (temp_ / "data").string(),
        .modules = platform::backend::Modules({.nowUnixSeconds = [this] { return now_.load(); }})});
    // Keeps the log lines so that a test can check what was not written. The mutex lets the back
    // end log from another thread while Log() reads.
    backend_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_ += line + "\n";
    });
    // Opens the data without starting a server, which is enough for Handle.
    ASSERT_TRUE(backend_->OpenData()) << backend_->lastError();
  }
  void TearDown() override {
    // Must come before the members are destroyed: log_ and its mutex are declared after backend_
    // and would go first, while the logger still points at them.
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }

  // Fills both the request's own fields and its header list, as the content type and the
  // authorization exist in both. The wallet's user token travels only in the headers passed in.
  Reply Send(const std::string& method, const std::string& path, const std::string& body,
             std::vector<std::pair<std::string, std::string>> headers = {}, const std::string& bearer = {}) {
    ContentRequest request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.contentType = "application/json";
    headers.emplace_back("Content-Type", "application/json");
    if (!bearer.empty()) {
      request.authorization = "Bearer " + bearer;
      headers.emplace_back("Authorization", request.authorization);
    }
    request.headers = std::move(headers);
    const auto response = backend_->Handle(std::move(request));
    return {response.status, json::parse(response.body, nullptr, false)};
  }
  // A new player's wallet access token, opened by the back end.
  std::string NewWallet() {
    // Opening a session with an empty body makes a new player, so each call gives a wallet with no
    // stakes and no earnings.
    const Reply login = Send("POST", Backend::kSessionPath, "");
    return Mint(login.body.value("token", ""));
  }
  // A new wallet session for the same player (a session lasts a day).
  std::string Renew(const std::string& token) { return Mint(logins_.at(token)); }
  // Exchanges a login token for a wallet token and records the pair. Renewed tokens are recorded
  // too, so a token from Renew can itself be renewed; Renew throws for a token that did not come
  // from here.
  std::string Mint(const std::string& bearer) {
    const Reply minted = Send("POST", partners::kMintSessionPath, "", {}, bearer);
    EXPECT_EQ(minted.status, 200) << minted.body.dump();
    const std::string token = minted.body.value("access_token", "");
    logins_[token] = bearer;
    return token;
  }
  // Without a body the text "null" is sent, also on a GET. An empty token leaves the header out,
  // which is not the same case as a wrong token.
  Reply Secure(const std::string& method, const std::string& path, const std::string& token,
               const json& body = nullptr) {
    std::vector<std::pair<std::string, std::string>> headers;
    if (!token.empty()) headers.emplace_back(partners::kUserTokenHeader, token);
    return Send(method, path, body.dump(), headers);
  }
  json ChallengeBody() const { return {{"multiplierChallengeID", partners::Challenge().id}}; }
  Reply Perform(const std::string& token) {
    return Secure("POST", partners::kPerformStakePath, token, ChallengeBody());
  }
  // Names the stake by its id and reports only the outcome. No amount is sent, so the pay is the
  // service's to work out.
  Reply Complete(const std::string& token, const std::string& transactionId, const std::string& outcome) {
    return Secure("PUT", partners::kCompleteStakePath, token, {{"transactionID", transactionId}, {"outcome", outcome}});
  }
  // A stake taken and settled with the outcome: the settlement's reply.
  Reply Play(const std::string& token, const std::string& outcome) {
    // Uses up one of the day's five stakes, and with "WON" one of the day's three wins as well.
    const Reply stake = Perform(token);
    EXPECT_EQ(stake.status, 200) << stake.body.dump();
    return Complete(token, stake.body.value("transactionID", ""), outcome);
  }
  // This route answers 200 even when a limit is reached and tells the reason in the message, while
  // taking a stake then answers 403.
  std::string EligibilityMessage(const std::string& token) {
    const Reply r = Secure("POST", partners::kStakeEligibilityPath, token, ChallengeBody());
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body.value("message", "");
  }
  // The default of -1 keeps a failed reply apart from a real balance of 0.
  std::int64_t Balance(const std::string& token) {
    return Secure("GET", partners::kBalancePath, token).body.value("earned_balance", -1);
  }
  std::int64_t MonthEarnings(const std::string& token) {
    const Reply r = Secure("GET", partners::kMonthEarningsPath, token);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body.value("currentMonthEarnings", -1);
  }
  std::string Log() {
    std::lock_guard lock(logMutex_);
    return log_;
  }

  fs::path temp_;
  std::atomic<std::int64_t> now_{kThursday};
  std::unique_ptr<Backend> backend_;
  std::mutex logMutex_;
  std::string log_;
  // Wallet token to the login token it was minted from.
  std::map<std::string, std::string> logins_;
};

TEST_F(DailyChallengeModuleTest, EveryRouteWantsALiveWalletToken) {
  const std::string token = NewWallet();
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"GET", std::string(partners::kChallengeDetailsPath) + "/" + partners::Challenge().id},
      {"GET", partners::kMonthEarningsPath},
      {"POST", partners::kStakeEligibilityPath},
      {"POST", partners::kPerformStakePath},
      {"PUT", partners::kCompleteStakePath},
  };
  for (const auto& [method, path] : routes) {
    SCOPED_TRACE(method + " " + path);
    // An absent token and a live one with a character added must be refused alike, and before the
    // route looks at the challenge.
    for (const std::string& wrong : {std::string(), token + "0"}) {
      const Reply r = Secure(method, path, wrong, ChallengeBody());
      EXPECT_EQ(r.status, 401);
      EXPECT_EQ(r.body["errCode"], "UNAUTHORIZED");
    }
  }
  // The token was minted at the clock's start, so this is exactly its age limit: a token is
  // already dead at that second and not only after it.
  now_ += partners::kAccessTokenSeconds;
  EXPECT_EQ(Perform(token).status, 401) << "an ended wallet session";
}

TEST_F(DailyChallengeModuleTest, TheDetailsNameTheTermsTheServiceEnforces) {
  const std::string token = NewWallet();
  const Reply details =
      Secure("GET", std::string(partners::kChallengeDetailsPath) + "/" + partners::Challenge().id, token);
  ASSERT_EQ(details.status, 200) << details.body.dump();
  EXPECT_EQ(details.body["ID"], partners::Challenge().id);
  // These terms carry the arithmetic of the later tests: a win pays 50 * 2 = 100, three wins a day
  // make 300, and the cap of 4500 is reached after 45 wins.
  EXPECT_EQ(details.body["stakeAmount"], 50);
  EXPECT_EQ(details.body["rewardMultiplier"], 2);
  EXPECT_EQ(details.body["dailyUserParticipationLimit"], 5);
  EXPECT_EQ(details.body["dailyUserWinningLimit"], 3);
  EXPECT_EQ(details.body["monthlyEarningCap"], 4500);
  EXPECT_EQ(details.body["isDailyUserWinningLimitApplicable"], true);

  const Reply unknown = Secure("GET", std::string(partners::kChallengeDetailsPath) + "/Another__Challenge", token);
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.body["errCode"], "MULTIPLIER_CHALLENGE_NOT_FOUND");
  const Reply wrongStake = Secure("POST", partners::kPerformStakePath, token, {{"multiplierChallengeID", "x"}});
  EXPECT_EQ(wrongStake.status, 404) << "a stake on a challenge the service does not run";
}

TEST_F(DailyChallengeModuleTest, AStakeSettlesOnceByItsIdAndAWinPaysIntoTheLedger) {
  const std::string token = NewWallet();
  EXPECT_EQ(EligibilityMessage(token), partners::kEligibleMessage);

  const Reply stake = Perform(token);
  ASSERT_EQ(stake.status, 200) << stake.body.dump();
  // A stake is open until it is settled and has earned nothing so far.
  EXPECT_EQ(stake.body["txnStatus"], "IN_PROGRESS");
  EXPECT_EQ(stake.body["stakeAmount"], 50);
  EXPECT_EQ(stake.body["rewardEarned"], 0);
  EXPECT_EQ(Balance(token), 0) << "the stake itself costs the wallet nothing";
  const std::string id = stake.body["transactionID"];

  // Another player cannot settle it.
  const std::string other = NewWallet();
  // The real id with another player's token looks like an unknown id, and the attempt leaves the
  // stake open for its owner, who wins it below.
  const Reply stolen = Complete(other, id, "WON");
  EXPECT_EQ(stolen.status, 404);
  EXPECT_EQ(stolen.body["errCode"], partners::kTransactionNotFound);

  // An outcome other than the known ones is refused without closing the stake, so the same id can
  // still be settled.
  const Reply badOutcome = Complete(token, id, "DRAW");
  EXPECT_EQ(badOutcome.status, 400);
  EXPECT_EQ(badOutcome.body["errCode"], "INVALID_OUTCOME");

  const Reply won = Complete(token, id, "WON");
  ASSERT_EQ(won.status, 200) << won.body.dump();
  EXPECT_EQ(won.body["transactionID"], id);
  EXPECT_EQ(won.body["txnStatus"], "WON");
  EXPECT_EQ(won.body["rewardEarned"], 100) << "stake times the multiplier";
  EXPECT_EQ(Balance(token), 100);
  EXPECT_EQ(MonthEarnings(token), 100);
  const Reply list = Secure("GET", partners::kTransactionsPath, token);
  // One entry only: the win is in the ledger, and the stake before it left no entry.
  ASSERT_EQ(list.body["transactions"].size(), 1u);
  EXPECT_EQ(list.body["transactions"][0]["amount"], 100);
  EXPECT_EQ(list.body["transactions"][0]["description"]["platformProtocolsTxnName"], "DailyChallenge");

  // Settled once: a replay, with either outcome, pays nothing more.
  for (const char* outcome : {"WON", "LOST"}) {
    // A settled stake answers as if the id had never existed. "LOST" is tried as well, so a win
    // cannot be turned round afterwards either.
    SCOPED_TRACE(outcome);
    const Reply again = Complete(token, id, outcome);
    EXPECT_EQ(again.status, 404);
    EXPECT_EQ(again.body["errCode"], partners::kTransactionNotFound);
  }
  EXPECT_EQ(Complete(token, "", "WON").status, 404) << "no id";
  EXPECT_EQ(Balance(token), 100);

  // A lost stake closes with 200 like a won one, but leaves the balance and the month's earnings
  // at 100.
  const Reply lost = Play(token, "LOST");
  ASSERT_EQ(lost.status, 200) << lost.body.dump();
  EXPECT_EQ(lost.body["txnStatus"], "LOST");
  EXPECT_EQ(lost.body["rewardEarned"], 0);
  EXPECT_EQ(Balance(token), 100);
  EXPECT_EQ(MonthEarnings(token), 100);
  EXPECT_EQ(MonthEarnings(other), 0) << "each player sees only their own earnings";
  // The wallet token opens the wallet by itself, so it must not appear in the log after all these
  // calls.
  EXPECT_EQ(Log().find(token), std::string::npos);
}

TEST_F(DailyChallengeModuleTest, TheDaysStakesAndWinsAreCappedAndANewDayOpensThemAgain) {
  std::string token = NewWallet();
  // Five stakes a day, whatever they bring.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Play(token, "LOST").status, 200) << i;
  // The message and the refused stake must agree, so both are asked once the five stakes are used
  // up.
  EXPECT_NE(EligibilityMessage(token), partners::kEligibleMessage);
  const Reply sixth = Perform(token);
  EXPECT_EQ(sixth.status, 403);
  EXPECT_EQ(sixth.body["errCode"], "DAILY_PARTICIPATION_LIMIT_REACHED");

  // The next UTC day: three wins, then a stake taken before the third win
  // was settled tries to win a fourth time.
  now_ = kThursday + kDay;
  // A day has passed and the old wallet token with it. The renewed one belongs to the same player,
  // so balance and limits carry over.
  token = Renew(token);
  EXPECT_EQ(EligibilityMessage(token), partners::kEligibleMessage);
  ASSERT_EQ(Play(token, "WON").status, 200);
  ASSERT_EQ(Play(token, "WON").status, 200);
  // With two wins settled, two more stakes are taken before either is settled. An open stake does
  // not count as a win, so the limit of three has to be checked again at settlement.
  const Reply third = Perform(token);
  const Reply fourth = Perform(token);
  ASSERT_EQ(third.status, 200);
  ASSERT_EQ(fourth.status, 200) << "two open stakes, both within the day's wins";
  ASSERT_EQ(Complete(token, third.body["transactionID"], "WON").status, 200);
  EXPECT_EQ(Balance(token), 300);

  // The limit is enforced here by refusing with 403, and the stake is closed all the same. The
  // second attempt below gets the not-found code, not the limit's.
  const Reply pastLimit = Complete(token, fourth.body["transactionID"], "WON");
  EXPECT_EQ(pastLimit.status, 403) << pastLimit.body.dump();
  EXPECT_EQ(pastLimit.body["errCode"], "DAILY_WINNING_LIMIT_REACHED");
  EXPECT_EQ(Balance(token), 300) << "a win past the day's limit pays nothing";
  EXPECT_EQ(Complete(token, fourth.body["transactionID"], "WON").body["errCode"], partners::kTransactionNotFound)
      << "the refused stake is closed, so the game can clear it";
  EXPECT_NE(EligibilityMessage(token), partners::kEligibleMessage);
  // Four of the day's five stakes are used, so it is the wins and not the participation that
  // refuse this one.
  EXPECT_EQ(Perform(token).body["errCode"], "DAILY_WINNING_LIMIT_REACHED");

  // Saturday: the wins are open again.
  now_ = kThursday + 2 * kDay;
  token = Renew(token);
  ASSERT_EQ(Play(token, "WON").status, 200);
  // The 300 of the day before plus one win of 100.
  EXPECT_EQ(Balance(token), 400);
}

TEST_F(DailyChallengeModuleTest, TheMonthsCapStopsThePayAndANewMonthStartsFromNothing) {
  std::string token = NewWallet();
  // 100 a win, three wins a day: the 4500 cap is reached on the 15th day (the 21st).
  for (int day = 0; day < 15; ++day) {
    // Days 0 to 14 run from the 7th to the 21st, so the whole loop stays in January.
    now_ = kThursday + day * kDay;
    // Each renewal starts from the token of the day before, which works because Mint records every
    // token it hands out.
    token = Renew(token);
    for (int win = 0; win < 3; ++win) {
      const Reply r = Play(token, "WON");
      ASSERT_EQ(r.status, 200) << "day " << day << " win " << win << ": " << r.body.dump();
    }
  }
  // 15 days * 3 wins * 100 = 4500, so the last win reaches the cap exactly and is still paid in
  // full.
  EXPECT_EQ(MonthEarnings(token), 4500);
  EXPECT_EQ(Balance(token), 4500);
  // A new day with no stakes or wins yet, so the daily limits are open and only the month's cap
  // can refuse.
  now_ = kThursday + 15 * kDay;
  token = Renew(token);
  EXPECT_NE(EligibilityMessage(token), partners::kEligibleMessage);
  const Reply capped = Perform(token);
  EXPECT_EQ(capped.status, 403);
  EXPECT_EQ(capped.body["errCode"], "MONTHLY_EARNING_CAP_REACHED");

  // Half an hour into the new month in UTC, though less than thirty days after the first win: the
  // cap follows the calendar month.
  now_ = kFebruary;
  token = Renew(token);
  EXPECT_EQ(MonthEarnings(token), 0);
  const Reply february = Play(token, "WON");
  ASSERT_EQ(february.status, 200) << february.body.dump();
  EXPECT_EQ(february.body["rewardEarned"], 100);
  // Only the month's earnings start again; the balance keeps the 4500 and grows by 100.
  EXPECT_EQ(Balance(token), 4600);
}

TEST_F(DailyChallengeModuleTest, TheServedRecordNamesThisBackEndAndKeepsItsSwitch) {
  // Runs the record's filling inside a database call, since it needs the statements, and changes
  // the entries in place.
  auto fill = [this](json& entries) {
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      partners::FillServedChallengeRecord(sql, "http://127.0.0.1:8080/", entries);
      return true;
    });
  };
  json entries = {
      {partners::kChallengeRemoteConfigKey,
       R"({"runningStatus":false,"experimentData":{"isActive":false,"retryCount":3,"mainServerUrl":"","challengeId":"Corvane__Tarvello__2xPlay"}})"},
      {"TRV_Other", "{}"}};
  fill(entries);
  // The entry stays a JSON text inside the JSON object, so it has to be parsed before its fields
  // can be compared.
  const json record = json::parse(entries[partners::kChallengeRemoteConfigKey].get<std::string>());
  // The address was given with a slash at the end and is served without it, so a path that begins
  // with a slash can be appended.
  EXPECT_EQ(record["experimentData"]["mainServerUrl"], "http://127.0.0.1:8080");
  // Only the address is filled in: a challenge that was switched off stays off, and the id stays
  // as it was written.
  EXPECT_EQ(record["experimentData"]["isActive"], false);
  EXPECT_EQ(record["experimentData"]["challengeId"], "Corvane__Tarvello__2xPlay");
  EXPECT_EQ(entries["TRV_Other"], "{}");

  // A value that cannot be parsed is left exactly as it was and does not throw, so one bad record
  // does not stop the others from being served.
  json unreadable = {{partners::kChallengeRemoteConfigKey, "not json"}};
  fill(unreadable);
  EXPECT_EQ(unreadable[partners::kChallengeRemoteConfigKey], "not json");
}

}  // namespace daily_challenge_module_test
