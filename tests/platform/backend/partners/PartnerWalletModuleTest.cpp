// The partner wallet module of the back end on a scripted clock: the session
// the back end opens for its player with credentials the game never sees,
// phone linking by one-time code (its life, tries, single use and send
// limits), the ledger's balance, claims paid once, withdrawals and the
// transaction list, and what never reaches the log.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/partners/PartnerWalletModule.h"

namespace {

namespace fs = std::filesystem;
namespace partners = platform::backend::partners;
using nlohmann::json;
using platform::ContentRequest;
using platform::backend::Backend;

// Wednesday 2027-01-06 12:00 UTC.
constexpr std::int64_t kWednesday = 1799323200;
// Added to a clock that starts at noon UTC, so each step lands at noon of the next UTC day, twelve
// hours away from a change of date.
constexpr std::int64_t kDay = 24 * 3600;

// A body that is not JSON becomes nlohmann's discarded value instead of an exception, so a test
// can still check the status of such an answer.
struct Reply {
  int status = 0;
  json body;
};

// Each test gets its own folder, back end and clock, and talks to the back end through Send. Two
// callbacks hold this fixture's address, the one-time code hook and the logger, so both have to be
// out of use before the members they write to are destroyed; TearDown sees to that.
class PartnerWalletModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run side by side out of each other's
    // folders.
    temp_ = fs::temp_directory_path() / ("tarvello-partners-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    // Codes are kept by authCode and never removed, so a test can still look up a code after a
    // newer one has been sent. The hook is set through a free function rather than on the back
    // end, so it stays in place across Restart.
    partners::SetOneTimeCodeHook([this](const std::string& authCode, const std::string& code) {
      std::lock_guard lock(codesMutex_);
      codes_[authCode] = code;
    });
    Restart();
  }
  void TearDown() override {
    // The hook captures this, so it is cleared before the fixture goes away; left in place, it
    // would write to a destroyed map.
    partners::SetOneTimeCodeHook({});
    // The back end goes before its folder is removed, as its data lies there. It also has to go
    // before the members' own destruction, which runs in reverse order of declaration and would
    // end the log and its mutex first.
    backend_.reset();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(temp_, ec);
  }
  // A back end on the same data folder (a new one the first time).
  void Restart() {
    // Released first because the assignment below builds the new back end before it drops the old
    // one; without this line, two would exist on the same data folder at once.
    backend_.reset();
    // The clock is a callback that reads now_ on every call, so a test moves time by changing
    // now_, with no restart. The paths are the same each time, which is what lets a later back end
    // find the earlier one's data.
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{
        .contentRoot = (temp_ / "content").string(),
        .dataFolder = (temp_ / "data").string(),
        .oneTimeCodeFile = (temp_ / "outbox" / "code.txt").string(),
        .modules = platform::backend::Modules({.nowUnixSeconds = [this] { return now_.load(); }})});
    // Set before OpenData so that lines logged while opening are caught too. A restart does not
    // clear log_, so Log covers every back end of the test.
    backend_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_ += line + "\n";
    });
    // A fatal failure here leaves Restart only; when SetUp made the call, googletest then skips
    // the test body.
    ASSERT_TRUE(backend_->OpenData()) << backend_->lastError();
  }

  // Calls the back end's Handle directly, with no socket between. The other helpers all end here,
  // and they differ in the headers they add: the bearer is the run's login, while the wallet's
  // access token travels in a header of its own.
  Reply Send(const std::string& method, const std::string& path, const std::string& body,
             std::vector<std::pair<std::string, std::string>> headers = {}, const std::string& bearer = {}) {
    ContentRequest request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.contentType = "application/json";
    headers.emplace_back("Content-Type", "application/json");
    // An empty bearer leaves the authorization out altogether rather than sending an empty one.
    // When there is one, it is given both as the request's own field and in the header list.
    if (!bearer.empty()) {
      request.authorization = "Bearer " + bearer;
      headers.emplace_back("Authorization", request.authorization);
    }
    request.headers = std::move(headers);
    const auto response = backend_->Handle(std::move(request));
    return {response.status, json::parse(response.body, nullptr, false)};
  }
  // The run's login with the back end: its player and session token.
  std::pair<std::string, std::string> LogIn() {
    // Tests that need a second player or a fresh account rely on each call giving a new player. To
    // open another session for the same player, they keep the bearer and call Mint again.
    const Reply r = Send("POST", Backend::kSessionPath, "");
    return {r.body["player"], r.body["token"]};
  }
  // The game's wallet session, opened by its back end: the access token.
  Reply Mint(const std::string& bearer) { return Send("POST", partners::kMintSessionPath, "", {}, bearer); }
  // Uses EXPECT because googletest's ASSERT macros need a function that returns void. After a
  // failed mint the test goes on with an empty token, which Secure sends as no token at all.
  std::string NewWallet() {
    const Reply minted = Mint(LogIn().second);
    EXPECT_EQ(minted.status, 200) << minted.body.dump();
    return minted.body.value("access_token", "");
  }
  // The default body is JSON null, so a call without a body sends the four characters null, not an
  // empty body.
  Reply Secure(const std::string& method, const std::string& path, const std::string& token,
               const json& body = nullptr) {
    std::vector<std::pair<std::string, std::string>> headers;
    if (!token.empty()) headers.emplace_back(partners::kUserTokenHeader, token);
    return Send(method, path, body.dump(), headers);
  }
  // A first send and a resend take the same body, so the path alone tells them apart.
  Reply Register(const std::string& token, const std::string& phone, const char* path = partners::kRegisterOtpPath) {
    return Secure("POST", path, token, {{"phone_number", phone}, {"countryCode", "+91"}});
  }
  // The authCode comes as text from Register but is sent as a number, and std::stoll throws if it
  // is not one. The otp is taken as JSON so that a test can send it as text or as a number.
  Reply Verify(const std::string& token, const std::string& phone, const std::string& authCode, const json& otp) {
    return Secure("POST", partners::kVerifyOtpPath, token,
                  {{"phone_number", phone}, {"countryCode", "+91"}, {"authCode", std::stoll(authCode)}, {"otp", otp}});
  }
  // An authCode the hook never reported gives an empty string, since the map's operator[] inserts
  // one.
  std::string CodeOf(const std::string& authCode) {
    std::lock_guard lock(codesMutex_);
    return codes_[authCode];
  }
  // Links the phone with the outbox's code.
  void Link(const std::string& token, const std::string& phone) {
    // The ASSERT checks below return from Link only, not from the test that called it.
    const Reply registered = Register(token, phone);
    ASSERT_EQ(registered.status, 200) << registered.body.dump();
    const std::string authCode = registered.body["authCode"];
    const Reply verified = Verify(token, phone, authCode, CodeOf(authCode));
    ASSERT_EQ(verified.status, 200) << verified.body.dump();
  }
  Reply Claim(const std::string& token, const std::string& rewardToken) {
    return Secure("POST", std::string(partners::kRewardClaimPath) + "/" + rewardToken, token);
  }
  // Both balance members have to agree on every call. A missing earned_balance reads as -1, which
  // matches no sum the tests expect.
  std::int64_t Balance(const std::string& token) {
    const Reply r = Secure("GET", partners::kBalancePath, token);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    EXPECT_EQ(r.body["earned_balance"], r.body["lazy_balance"]);
    return r.body.value("earned_balance", -1);
  }
  std::string Log() {
    std::lock_guard lock(logMutex_);
    return log_;
  }

  fs::path temp_;
  // Atomic, so the back end may read the clock on another thread while a test moves it; the two
  // mutexes do the same for the codes and the log.
  std::atomic<std::int64_t> now_{kWednesday};
  std::unique_ptr<Backend> backend_;
  std::mutex codesMutex_;
  std::map<std::string, std::string> codes_;
  std::mutex logMutex_;
  std::string log_;
};

TEST_F(PartnerWalletModuleTest, TheBackEndOpensTheSessionWithCredentialsTheGameNeverSees) {
  const auto [player, bearer] = LogIn();
  const Reply minted = Mint(bearer);
  ASSERT_EQ(minted.status, 200) << minted.body.dump();
  std::vector<std::string> members;
  // nlohmann's default object keeps its keys sorted, so the list can be compared in a fixed order,
  // and a member added to the answer later fails the test.
  for (const auto& [key, value] : minted.body.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"access_token", "is_new_user", "linked_phone"}))
      << "neither the client's credentials nor the refresh token reach the game";
  EXPECT_EQ(minted.body["is_new_user"], true);
  const std::string token = minted.body["access_token"];
  EXPECT_EQ(Balance(token), 0) << "the minted token opens the player's wallet";
  EXPECT_EQ(Mint("").status, 401) << "only under the run's login";

  // The partner's own session route takes only the client's credentials.
  platform::backend::partners::ClientCredentials credentials;
  // Read straight from the database, since no answer to the game carries them.
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    credentials = partners::ClientCredentialsOf(sql);
    return true;
  });
  // The cases below need a real secret: an empty one would be left out of the headers, and
  // searching the log for it would match at position 0.
  ASSERT_FALSE(credentials.secret.empty());
  const json body = {{"user_id", player}, {"metadata", {{"pseudo_user_id", nullptr}}}};
  const struct {
    const char* what;
    std::string id;
    std::string secret;
    int status;
  } cases[] = {
      {"the right pair", credentials.id, credentials.secret, 200},
      {"a wrong secret", credentials.id, credentials.secret + "x", 401},
      {"no secret", credentials.id, "", 401},
      {"a wrong id", "someone-else", credentials.secret, 401},
      {"nothing", "", "", 401},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::string, std::string>> headers;
    // An empty id or secret stands for a header that is not sent, so the last case sends neither.
    if (!c.id.empty()) headers.emplace_back(partners::kClientIdHeader, c.id);
    if (!c.secret.empty()) headers.emplace_back(partners::kClientSecretHeader, c.secret);
    const Reply r = Send("POST", partners::kSessionPath, body.dump(), headers);
    EXPECT_EQ(r.status, c.status) << r.body.dump();
    if (c.status == 200) {
      for (const char* member : {"user_id", "phonenumber", "wallet_address", "is_new_user", "access_token",
                                 "refresh_token", "linked_phone", "ridove_wallet_address", "date_joined"})
        EXPECT_TRUE(r.body.contains(member)) << member;
      EXPECT_EQ(r.body["user_id"], player);
      EXPECT_FALSE(r.body.dump().find(credentials.secret) != std::string::npos);
    } else {
      EXPECT_FALSE(r.body.contains("access_token"));
    }
  }
  // The credentials are right here, so the 400 can only come from the body.
  EXPECT_EQ(Send("POST", partners::kSessionPath, json{{"metadata", json::object()}}.dump(),
                 {{partners::kClientIdHeader, credentials.id}, {partners::kClientSecretHeader, credentials.secret}})
                .status,
            400)
      << "no user_id";

  // The credentials survive a restart: they are the data file's.
  Restart();
  platform::backend::partners::ClientCredentials again;
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    again = partners::ClientCredentialsOf(sql);
    return true;
  });
  EXPECT_EQ(again.id, credentials.id);
  EXPECT_EQ(again.secret, credentials.secret);
  // The log holds the lines of both back ends, before and after the restart.
  EXPECT_EQ(Log().find(credentials.secret), std::string::npos);
}

TEST_F(PartnerWalletModuleTest, EveryWalletRouteWantsALiveToken) {
  const std::string token = NewWallet();
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"POST", partners::kRegisterOtpPath}, {"POST", partners::kResendOtpPath},
      {"POST", partners::kVerifyOtpPath},   {"GET", partners::kBalancePath},
      {"POST", partners::kWithdrawPath},    {"POST", std::string(partners::kRewardClaimPath) + "/trv_streak_1"},
      {"GET", partners::kTransactionsPath},
  };
  for (const auto& [method, path] : routes) {
    SCOPED_TRACE(method + " " + path);
    // The empty object lacks what the phone routes need, and still the answer is 401, so the token
    // is checked before the body.
    EXPECT_EQ(Secure(method, path, "", json::object()).status, 401);
    // One character too many on a live token must not pass.
    EXPECT_EQ(Secure(method, path, token + "0", json::object()).status, 401);
  }
  // The clock stands at exactly the token's lifetime after the mint, so the last valid second is
  // the one before.
  now_ += partners::kAccessTokenSeconds;
  EXPECT_EQ(Secure("GET", partners::kBalancePath, token).status, 401) << "an ended session";
}

TEST_F(PartnerWalletModuleTest, APhoneIsLinkedWithTheOutboxsCodeAndTheLinkOutlivesARestart) {
  const auto [player, bearer] = LogIn();
  const std::string token = Mint(bearer).body["access_token"];
  const std::string phone = "9876543210";
  const Reply registered = Register(token, phone);
  ASSERT_EQ(registered.status, 200) << registered.body.dump();
  EXPECT_EQ(registered.body["isNewUser"], true);
  const std::string authCode = registered.body["authCode"];
  EXPECT_NO_THROW(std::stoll(authCode)) << "a whole number as text";
  const std::string code = CodeOf(authCode);
  ASSERT_EQ(code.size(), 6u);

  // The outbox file: the latest code alone, for the owner only.
  const fs::path outbox = temp_ / "outbox" / "code.txt";
  std::ifstream file(outbox);
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, code);
  struct stat info {};
  ASSERT_EQ(::stat(outbox.c_str(), &info), 0);
  // The mask drops the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The code as text, leading zero and all, is what the game sends.
  const Reply verified = Verify(token, phone, authCode, code);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  EXPECT_EQ(Verify(token, phone, authCode, code).status, 400) << "a code works once";

  Restart();
  // The bearer from before the restart still works, so the run's login is kept in the data folder
  // as well.
  const Reply again = Mint(bearer);
  ASSERT_EQ(again.status, 200) << again.body.dump();
  EXPECT_EQ(again.body["linked_phone"], "+91" + phone) << "the link is the back end's, kept without a new code";
  EXPECT_EQ(again.body["is_new_user"], false);

  // Another wallet cannot take the number.
  const std::string other = NewWallet();
  const Reply taken = Register(other, phone);
  // A number linked elsewhere still gets a code; the conflict shows only once the right code is
  // given, as a 409.
  ASSERT_EQ(taken.status, 200);
  const std::string takenAuth = taken.body["authCode"];
  EXPECT_EQ(Verify(other, phone, takenAuth, CodeOf(takenAuth)).status, 409);

  const std::string log = Log();
  for (const std::string& secret : {code, token, phone, authCode})
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log carries no code, token or number";
}

TEST_F(PartnerWalletModuleTest, ACodeLivesTenMinutesAllowsAFewTriesAndEndsWithANewerOne) {
  const std::string token = NewWallet();
  const std::string phone = "7000000001";
  // Every call counts as a send. With the resend this test needs four for one account and number
  // in little more than ten minutes, so it passes only while the send limit leaves room for them.
  auto fresh = [&] {
    const Reply r = Register(token, phone);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body.value("authCode", "");
  };
  auto wrong = [&](const std::string& authCode) {
    const std::string code = CodeOf(authCode);
    // Never the real code: 000000 is used unless that is the code sent, and then 000001.
    return std::string(code == "000000" ? "000001" : "000000");
  };

  // Wrong tries, then the right code too late.
  std::string authCode = fresh();
  // Uses up exactly the allowed tries, so the right code that follows is refused for the count
  // alone; the clock has not moved.
  for (int i = 0; i < partners::kCodeTries; ++i)
    EXPECT_EQ(Verify(token, phone, authCode, wrong(authCode)).status, 400) << "try " << i;
  EXPECT_EQ(Verify(token, phone, authCode, CodeOf(authCode)).status, 400) << "no tries left";

  // Expired.
  authCode = fresh();
  // A code is already dead when its age equals its lifetime, not one second later.
  now_ += partners::kCodeSeconds;
  EXPECT_EQ(Verify(token, phone, authCode, CodeOf(authCode)).status, 400);

  // A resend ends the earlier code; the newer one works. A number the
  // account did not register has nothing to resend.
  authCode = fresh();
  const Reply resent = Register(token, phone, partners::kResendOtpPath);
  ASSERT_EQ(resent.status, 200) << resent.body.dump();
  const std::string newer = resent.body["authCode"];
  EXPECT_NE(newer, authCode);
  EXPECT_EQ(Verify(token, phone, authCode, CodeOf(authCode)).status, 400) << "ended by the resend";
  EXPECT_EQ(Register(token, "7000000002", partners::kResendOtpPath).status, 404);
  // The same code as a whole number of six digits or fewer is read padded.
  const std::string code = CodeOf(newer);
  // Turning the code into a number drops its leading zeros: 004217 is sent as 4217 and has to be
  // read as 004217 again.
  EXPECT_EQ(Verify(token, phone, newer, std::stoll(code)).status, 200);
}

TEST_F(PartnerWalletModuleTest, TheNumberIsAnIndianMobileNumber) {
  const std::string token = NewWallet();
  // Number and country are JSON values so that a case can send null or a bare number. A null
  // country is accepted like +91, while the right ten digits sent as a number are refused.
  const struct {
    json number;
    json country;
    int status;
  } cases[] = {
      {"9876543210", "+91", 200},
      {"6000000000", "91", 200},
      {"8123456789", nullptr, 200},
      {"5876543210", "+91", 400},
      {"987654321", "+91", 400},
      {"98765432100", "+91", 400},
      {"98765a3210", "+91", 400},
      {"+919876543210", "+91", 400},
      {9876543210LL, "+91", 400},
      {"9876543210", "+1", 400},
      {"", "+91", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number.dump() + " " + c.country.dump());
    EXPECT_EQ(
        Secure("POST", partners::kRegisterOtpPath, token, {{"phone_number", c.number}, {"countryCode", c.country}})
            .status,
        c.status);
  }
}

TEST_F(PartnerWalletModuleTest, CodesAreLimitedPerAccountAndPerNumber) {
  const std::string token = NewWallet();
  // Reaches the account's limit and the number's limit together; the checks below then change one
  // of the two at a time to show that each holds alone.
  for (std::int64_t i = 0; i < partners::kCodesPerWindow; ++i)
    ASSERT_EQ(Register(token, "9000000000").status, 200) << i;
  EXPECT_EQ(Register(token, "9000000001").status, 429) << "the account's sends, over any number";
  EXPECT_EQ(Register(token, "9000000000", partners::kResendOtpPath).status, 429) << "resends count too";
  EXPECT_EQ(Register(NewWallet(), "9000000000").status, 429) << "the number's sends, over any account";
  // Neither this account nor this number has a send yet, so the refusals above are not a limit on
  // all sends.
  EXPECT_EQ(Register(NewWallet(), "9000000002").status, 200);
  // The token is used again after the whole window, so the access token has to live longer than
  // the window.
  now_ += partners::kCodeWindowSeconds;
  EXPECT_EQ(Register(token, "9000000001").status, 200) << "an hour later";
}

TEST_F(PartnerWalletModuleTest, EachRewardIsPaidOnceAndTheLedgerIsTheBalance) {
  const auto [player, bearer] = LogIn();
  const std::string token = Mint(bearer).body["access_token"];

  const Reply paid = Claim(token, "trv_streak_3");
  ASSERT_EQ(paid.status, 200) << paid.body.dump();
  for (const char* member : {"userID", "rewardID", "eventID", "rewardStatus", "createdAt", "updatedAt", "rewardAmount"})
    EXPECT_TRUE(paid.body.contains(member)) << member;
  EXPECT_EQ(paid.body["eventID"], "trv_streak_3");
  EXPECT_EQ(paid.body["userID"], player);
  // The amount itself is not fixed here, only that it is above zero and that the balance equals
  // it.
  const std::int64_t amount = paid.body["rewardAmount"];
  EXPECT_GT(amount, 0);
  EXPECT_EQ(Claim(token, "trv_streak_3").status, 409) << "a second claim of the same milestone";
  EXPECT_EQ(Claim(token, "not_a_token").status, 404);
  EXPECT_EQ(Balance(token), amount);

  // A new session of the same player (a reinstall, a restored save) claims nothing again.
  const std::string later = Mint(bearer).body["access_token"];
  EXPECT_EQ(Claim(later, "trv_streak_3").status, 409);
  // Another player's claim is their own.
  EXPECT_EQ(Claim(NewWallet(), "trv_streak_3").status, 200);
  EXPECT_EQ(Balance(token), amount);
}

TEST_F(PartnerWalletModuleTest, TheDailyLoginsDayIsPaidOnlyOnThePlayersDayOfThatNumber) {
  const auto [player, bearer] = LogIn();
  std::string token = Mint(bearer).body["access_token"];
  EXPECT_EQ(Claim(token, "trv_daily_reward_1").status, 200);
  // Refused with 403 rather than 409: the day has not come yet, and the refusal does not use up
  // the reward, which is paid two days later.
  EXPECT_EQ(Claim(token, "trv_daily_reward_3").status, 403) << "a device whose progress says day 3 on day 1";
  now_ += kDay;
  // Minted anew after each day's step, so the claims do not depend on how long an access token
  // lives.
  token = Mint(bearer).body["access_token"];
  EXPECT_EQ(Claim(token, "trv_daily_reward_2").status, 200);
  EXPECT_EQ(Claim(token, "trv_daily_reward_3").status, 403);
  now_ += kDay;
  token = Mint(bearer).body["access_token"];
  const Reply third = Claim(token, "trv_daily_reward_3");
  EXPECT_EQ(third.status, 200) << third.body.dump();
  EXPECT_EQ(Claim(token, "trv_daily_reward_3").status, 409) << "once, whatever the device's calendar says";
}

TEST_F(PartnerWalletModuleTest, AWithdrawalTakesTheWholeBalanceAboveTheMinimumToTheLinkedPhone) {
  const std::string token = NewWallet();
  std::int64_t earned = 0;
  for (const char* reward :
       {"trv_streak_1", "trv_streak_2", "trv_streak_3", "trv_streak_4", "trv_streak_5", "trv_streak_6"}) {
    // A second between claims gives each its own time, which the order of the list checked below
    // builds on.
    now_ += 1;
    const Reply r = Claim(token, reward);
    ASSERT_EQ(r.status, 200) << reward;
    earned += r.body["rewardAmount"].get<std::int64_t>();
  }
  // Guards the test's own premise: six streak rewards must stay below the minimum and all eight
  // rewards must reach it. If the amounts change, these two checks fail before the withdrawal is
  // blamed.
  ASSERT_LT(earned, partners::kMinBalanceToWithdraw);
  // The balance is below the minimum as well, so the 403 shows that the missing phone is checked
  // first.
  EXPECT_EQ(Secure("POST", partners::kWithdrawPath, token).status, 403) << "no linked phone";
  Link(token, "9123456789");
  EXPECT_EQ(Secure("POST", partners::kWithdrawPath, token).status, 400) << "below the minimum";
  EXPECT_EQ(Balance(token), earned) << "a refused withdrawal takes nothing";
  now_ += 1;
  earned += Claim(token, "trv_streak_7").body["rewardAmount"].get<std::int64_t>();
  now_ += 1;
  earned += Claim(token, "trv_level_win").body["rewardAmount"].get<std::int64_t>();
  ASSERT_GE(earned, partners::kMinBalanceToWithdraw);
  // The clock has not moved since the last claim, so the withdrawal shares its second with
  // LevelWin and must still be listed before it.
  const Reply withdrawn = Secure("POST", partners::kWithdrawPath, token);
  ASSERT_EQ(withdrawn.status, 200) << withdrawn.body.dump();
  EXPECT_EQ(withdrawn.body["amount"], earned);
  EXPECT_EQ(Balance(token), 0);
  EXPECT_EQ(Secure("POST", partners::kWithdrawPath, token).status, 400) << "nothing left to take twice";

  // The transactions, newest first: the withdrawal's DEBIT, then each claim.
  const Reply list = Secure("GET", partners::kTransactionsPath, token);
  ASSERT_EQ(list.status, 200) << list.body.dump();
  const json& transactions = list.body["transactions"];
  // Seven streak claims, one level win and one withdrawal make nine.
  ASSERT_EQ(transactions.size(), 9u);
  EXPECT_EQ(transactions[0]["amount"], earned);
  EXPECT_EQ(transactions[0]["description"]["platformProtocolsTxnType"], "DEBIT");
  EXPECT_EQ(transactions[1]["description"]["platformProtocolsTxnName"], "LevelWin");
  EXPECT_EQ(transactions[2]["description"]["platformProtocolsTxnName"], "Streak#7");
  EXPECT_EQ(transactions[8]["description"]["platformProtocolsTxnName"], "Streak#1");
  std::int64_t sum = 0;
  for (const json& t : transactions) {
    const bool credit = t["description"]["platformProtocolsTxnType"] == "CREDIT";
    // Amounts are listed without a sign, so the type decides it: the eight credits add up to what
    // was earned, and the one debit takes the same sum away, which leaves 0.
    sum += credit ? t["amount"].get<std::int64_t>() : -t["amount"].get<std::int64_t>();
    EXPECT_TRUE(t.contains("created_at") && t.contains("uid"));
  }
  EXPECT_EQ(sum, 0) << "the list is the ledger";
}

}  // namespace
