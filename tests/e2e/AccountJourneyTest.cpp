// The e-mail account and the web shop as a new player meets them in the
// built program, against the back end in this process serving the packaged
// content: the bot registers on the city map with the code the back end
// sends (its code hook writes it where the bot reads it, TARVELLO_OTP_FILE)
// and claims the first-login gems, once; an order placed on the back end
// for the account is granted once and redeemed, also when the program is
// killed in the middle of the grant and started again.
//
// The back end's account and web-shop modules are the local back end's
// own; until they are part of the tree the cases say so and skip.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "OfferLines.h"

#define TARVELLO_ACCOUNT_JOURNEYS 1
#include <nlohmann/json.hpp>

#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/webshop/WebShopModule.h"

namespace e2e {
namespace accounts {
namespace {

using offerlines::Lines;
using offerlines::Printed;

constexpr const char* kEmail = "new.player@tarvello.test";
// The web shop's gem item (its reward factory gives gems for "gems").
constexpr const char* kGemsSku = "gems";
// The first-login gems when the account-login record names no amount.
constexpr int kFirstLoginGems = 5;
// The line the kill comes at: the web shop's reward screen shows once the
// order's grant has been written, before its claim is seen.
constexpr const char* kGrantWrittenLine = "webshop: reward screen";

// "account: reward claimed: gems A -> B" / "webshop: order claimed: gems A -> B".
std::vector<int> GemsPaid(const Journey& j, const char* format) {
  std::vector<int> paid;
  for (const std::string& line : Lines(j.output)) {
    int before = 0, after = 0;
    if (std::sscanf(line.c_str(), format, &before, &after) == 2) paid.push_back(after - before);
  }
  return paid;
}

class AccountJourney : public E2E {
 protected:
  void SetUp() override {
#ifndef TARVELLO_ACCOUNT_JOURNEYS
    GTEST_SKIP() << "the local back end has no account and web-shop modules in this tree";
#else
    E2E::SetUp();
    otpFile_ = folder_.path() + "/otp.txt";
    // The back end's code reaches the bot as a player reads it from the mail.
    platform::backend::cvaccounts::SetOneTimeCodeHook([file = otpFile_](const std::string&, const std::string& code) {
      std::ofstream out(file, std::ios::trunc);
      out << code << "\n";
    });
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
    env_["TARVELLO_OTP_FILE"] = otpFile_;
    env_["TARVELLO_ACCOUNT_EMAIL"] = kEmail;
#endif
  }
  void TearDown() override {
#ifdef TARVELLO_ACCOUNT_JOURNEYS
    platform::backend::cvaccounts::SetOneTimeCodeHook(nullptr);
#endif
  }

  // The player has won the first level (the account buttons are a
  // returning player's) and registers on the city map on the next start.
  Journey Register() {
    WonLevel1();
    const Journey j = RunJourney("journey", {"--account", "register"});
    EXPECT_EQ(j.exitCode, 0) << j.output;
    EXPECT_TRUE(Printed(j, "account: registered")) << j.output;
    return j;
  }
  // The web shop opens from the first level (the packaged record opens it at
  // experience level 6, which these short journeys do not reach).
  void WebShopFromTheFirstLevel() {
    std::ifstream in(std::string(std::getenv("TARVELLO_ASSETS")) + "/content/RemoteConfig/RemoteConfigValues.json");
    const nlohmann::json values = nlohmann::json::parse(in);
    nlohmann::json record = nlohmann::json::parse(values.at("Xsolla").get<std::string>());
    record["experimentData"]["unlockAtXp"] = 0;
    platform::backend::remoteconfig::SetValue(server_->database(), "Xsolla", record.dump());
  }
  // The orders the back end has marked redeemed.
  std::int64_t RedeemedOrders() {
    std::int64_t redeemed = -1;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT COUNT(*) FROM ws_orders WHERE redeemed_at IS NOT NULL");
      if (!rows.empty()) redeemed = std::get<std::int64_t>(rows[0][0]);
      return true;
    });
    return redeemed;
  }
  // An order of `packs` gem packs for the account, as the web shop's payment leaves it.
  void PlaceGemsOrder(int packs) {
#ifdef TARVELLO_ACCOUNT_JOURNEYS
    const std::optional<std::string> account = platform::backend::cvaccounts::AccountIdForEmail(*server_, kEmail);
    ASSERT_TRUE(account) << "no account for the player's address";
    std::optional<platform::backend::webshop::OrderItem> item = platform::backend::webshop::CatalogueItem(kGemsSku);
    ASSERT_TRUE(item) << "the web shop sells no " << kGemsSku;
    const std::vector<platform::backend::webshop::OrderItem> items(static_cast<size_t>(packs), *item);
    ASSERT_GT(platform::backend::webshop::PlaceOrder(*server_, *account, items), 0) << "the back end took no order";
#endif
  }

  std::string otpFile_;
};

// One number printed after `prefix` ("webshop: waiting for an order, gems 12").
std::vector<int> NumbersAfter(const Journey& j, const std::string& prefix) {
  std::vector<int> found;
  for (const std::string& line : Lines(j.output))
    if (line.rfind(prefix, 0) == 0) found.push_back(std::atoi(line.c_str() + prefix.size()));
  return found;
}

TEST_F(AccountJourney, ANewPlayerRegistersWithTheBackEndsCodeAndGetsTheFirstLoginGemsOnce) {
  const Journey first = Register();
  EXPECT_TRUE(Printed(first, "account: code entered")) << first.output;
  // Nothing personal in what the program printed or logged.
  EXPECT_EQ(first.output.find(kEmail), std::string::npos) << "the e-mail address reached the output";
  std::ifstream otp(otpFile_);
  std::string code;
  std::getline(otp, code);
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(first.output.find(code), std::string::npos) << "the one-time code reached the output";

  // The next start is the same account, signed in; the city map offers the
  // first-login gems, paid once.
  const Journey again = RunJourney("journey", {"--account", "register"});
  EXPECT_EQ(again.exitCode, 0) << again.output;
  const std::vector<int> paid = GemsPaid(again, "account: reward claimed: gems %d -> %d");
  ASSERT_EQ(paid.size(), 1u) << "the first-login reward was not offered\n" << again.output;
  EXPECT_EQ(paid[0], kFirstLoginGems);

  // And never again.
  const Journey later = RunJourney("journey", {"--account", "register"});
  EXPECT_EQ(later.exitCode, 0) << later.output;
  EXPECT_TRUE(Printed(later, "account: signed in already")) << later.output;
  EXPECT_TRUE(Printed(later, "account: no reward offered")) << later.output;
  EXPECT_TRUE(GemsPaid(later, "account: reward claimed: gems %d -> %d").empty()) << later.output;
}

TEST_F(AccountJourney, AWebShopOrderIsGrantedOnceAndRedeemedEvenWhenTheGameIsKilledInTheGrant) {
  WebShopFromTheFirstLevel();
  Register();
  PlaceGemsOrder(1);

  // Killed once the order's grant is written and its reward screen shows
  // (the grant may come at the launch, before the bot looks for it).
  int gemsAtTheKill = 0;
  {
    auto child = Start("journey", {"--account", "register", "--webshop", "--kill-at", kGrantWrittenLine});
    Journey killed = Read(*child);
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << "the order was not granted\n" << killed.output;
    const std::vector<int> screen = NumbersAfter(killed, "webshop: reward screen, gems ");
    ASSERT_EQ(screen.size(), 1u) << killed.output;
    gemsAtTheKill = screen[0];
    // The order's 500 gems and the first-login reward's 5 are in the wallet.
    EXPECT_GE(gemsAtTheKill, 505) << killed.output;
  }

  // Started again: nothing is paid a second time, and the back end is told
  // the order was taken.
  const Journey restarted = RunJourney("journey", {"--account", "register", "--webshop"});
  EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
  const std::vector<int> waiting = NumbersAfter(restarted, "webshop: waiting for an order, gems ");
  ASSERT_EQ(waiting.size(), 1u) << restarted.output;
  EXPECT_EQ(waiting[0], gemsAtTheKill) << "the order was granted again\n" << restarted.output;
  for (int paid : GemsPaid(restarted, "webshop: order claimed: gems %d -> %d"))
    EXPECT_EQ(paid, 0) << "the claim paid again\n" << restarted.output;
  EXPECT_EQ(RedeemedOrders(), 1) << "the back end was not told the order was taken";

  // A later start finds no order to grant.
  const Journey later = RunJourney("journey", {"--account", "register", "--webshop"});
  EXPECT_TRUE(Printed(later, "webshop: no order granted")) << later.output;
  EXPECT_TRUE(NumbersAfter(later, "webshop: reward screen, gems ").empty()) << later.output;

  // A new order for the account, whose first-login gems are long claimed,
  // is granted on the next start and its reward screen is the player's.
  PlaceGemsOrder(1);
  const Journey another = RunJourney("journey", {"--account", "register", "--webshop"});
  EXPECT_EQ(another.exitCode, 0) << another.output;
  const std::vector<int> before = NumbersAfter(another, "webshop: waiting for an order, gems ");
  const std::vector<int> shown = NumbersAfter(another, "webshop: reward screen, gems ");
  ASSERT_EQ(before.size(), 1u) << another.output;
  ASSERT_EQ(shown.size(), 1u) << "the order's reward screen was not the player's\n" << another.output;
  EXPECT_TRUE(Printed(another, "webshop: order claimed")) << another.output;
  EXPECT_EQ(RedeemedOrders(), 2) << another.output;
}

// The password's journeys: a second device signs in with the password,
// changes it on the settings screen, a third finds the old one refused and
// the new one taken, and a fourth signs in by code and sets a new password
// without the old one.
TEST_F(AccountJourney, APasswordSignsInOnAnotherDeviceChangesThereAndIsSetAgainAfterACodeSignIn) {
  env_["TARVELLO_ACCOUNT_PASSWORD"] = "First#Password1";
  Register();
  auto onDevice = [&](const std::string& name, const std::string& mode, const std::string& password,
                      const std::string& newPassword = "") {
    UseNewProfile(name);
    WonLevel1();
    env_["TARVELLO_ACCOUNT_PASSWORD"] = password;
    env_["TARVELLO_ACCOUNT_NEW_PASSWORD"] = newPassword;
    return RunJourney("journey", {"--account", mode});
  };
  const Journey second = onDevice("second-device", "change-password", "First#Password1", "Second#Password2");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Printed(second, "account: logged in with the password")) << second.output;
  EXPECT_TRUE(Printed(second, "account: password changed")) << second.output;

  const Journey old = onDevice("third-device", "password", "First#Password1");
  EXPECT_TRUE(Printed(old, "account: failed: CvGenericMessage: The e-mail address or the password is not right"))
      << old.output;
  const Journey changed = onDevice("fourth-device", "password", "Second#Password2");
  EXPECT_EQ(changed.exitCode, 0) << changed.output;
  EXPECT_TRUE(Printed(changed, "account: logged in with the password")) << changed.output;

  const Journey set = onDevice("fifth-device", "set-password", "", "Third#Password3");
  EXPECT_EQ(set.exitCode, 0) << set.output;
  EXPECT_TRUE(Printed(set, "account: logged in")) << set.output;
  EXPECT_TRUE(Printed(set, "account: password set")) << set.output;
  const Journey third = onDevice("sixth-device", "password", "Third#Password3");
  EXPECT_TRUE(Printed(third, "account: logged in with the password")) << third.output;
  // None of the passwords reached what the program printed or logged.
  for (const Journey* j : {&second, &old, &changed, &set, &third})
    for (const char* secret : {"First#Password1", "Second#Password2", "Third#Password3"})
      EXPECT_EQ(j->output.find(secret), std::string::npos) << secret;
}

// The line each verify's reply logs the moment it is handled: the kill comes
// there (0 frames later: before anything of the reply is saved) or that many
// frames later, each frame ended and saved.
constexpr const char* kRegisterVerified = "API:: OnVerifyRegisterOtpResponse > success  : True";
constexpr const char* kLoginVerified = "API:: OnVerifyLoginOtpResponse > success  : True";
constexpr int kKillFrames[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 30};

class FirstLoginGemsKill : public AccountJourney {
 protected:
  // Starts with the kill, then signs in with a code on the same device until
  // a start finds the device signed in and offers nothing; the first-login
  // gems each start paid.
  std::vector<int> KilledThenSignedIn(const std::string& killLine, int framesLater,
                                      const std::vector<std::string>& killedRun) {
    std::vector<std::string> args = killedRun;
    for (const std::string& more :
         {std::string("--kill-at"), killLine, std::string("--kill-later"), std::to_string(framesLater)})
      args.push_back(more);
    auto child = Start("journey", args);
    const Journey killed = Read(*child);
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << "the verify's reply never came\n" << killed.output;
    std::vector<int> paid = GemsPaid(killed, "account: reward claimed: gems %d -> %d");
    for (int start = 0; start < 6; ++start) {
      const Journey j = RunJourney("journey", {"--account", "login"});
      EXPECT_EQ(j.exitCode, 0) << j.output;
      for (int gems : GemsPaid(j, "account: reward claimed: gems %d -> %d")) paid.push_back(gems);
      if (Printed(j, "account: signed in already") && Printed(j, "account: no reward offered")) return paid;
    }
    ADD_FAILURE() << "the device never settled signed in";
    return paid;
  }
  // Whether the back end holds the account's reward as applied.
  bool RewardApplied(const std::string& email) {
    bool applied = false;
    const std::optional<std::string> account = platform::backend::cvaccounts::AccountIdForEmail(*server_, email);
    if (!account) return false;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      applied = !sql.Execute("SELECT 1 FROM cv_accounts WHERE id = ?1 AND reward_given_at IS NOT NULL",
                             {std::stoll(*account)})
                     .empty();
      return true;
    });
    return applied;
  }
  static int Total(const std::vector<int>& paid) {
    int total = 0;
    for (int gems : paid) total += gems;
    return total;
  }
};

TEST_F(FirstLoginGemsKill, AKillAtAnyFrameOfTheRegistrationsVerifyPaysTheFirstLoginGemsOnce) {
  for (int frames : kKillFrames) {
    SCOPED_TRACE("killed " + std::to_string(frames) + " frames after the registration's verify reply");
    const std::string email = "killed.register." + std::to_string(frames) + "@tarvello.test";
    env_["TARVELLO_ACCOUNT_EMAIL"] = email;
    UseNewProfile("register-" + std::to_string(frames));
    WonLevel1();
    const std::vector<int> paid = KilledThenSignedIn(kRegisterVerified, frames, {"--account", "register"});
    EXPECT_EQ(Total(paid), kFirstLoginGems) << "paid " << paid.size() << " times";
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(RewardApplied(email)) << "the back end was never told the reward was applied";
  }
}

TEST_F(FirstLoginGemsKill, AKillAtAnyFrameOfTheLoginsVerifyPaysTheFirstLoginGemsOnce) {
  for (int frames : kKillFrames) {
    SCOPED_TRACE("killed " + std::to_string(frames) + " frames after the login's verify reply");
    const std::string email = "killed.login." + std::to_string(frames) + "@tarvello.test";
    env_["TARVELLO_ACCOUNT_EMAIL"] = email;
    UseNewProfile("login-" + std::to_string(frames));
    WonLevel1();
    // The registration's verify killed before anything was kept: the
    // account's reward is still offered to this device, and the next sign-in
    // is the login whose verify is killed in turn.
    auto first = Start("journey", {"--account", "register", "--kill-at", kRegisterVerified});
    ASSERT_EQ(Read(*first).exitCode, 128 + SIGKILL);
    const std::vector<int> paid = KilledThenSignedIn(kLoginVerified, frames, {"--account", "login"});
    EXPECT_EQ(Total(paid), kFirstLoginGems) << "paid " << paid.size() << " times";
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(RewardApplied(email));
  }
}

// The web shop's record as a back end serves it with the shop switched off:
// the rest of it (its address, its keys) as the web-shop module fills it in.
void ServeTheWebShopSwitchedOff(platform::backend::Database::Statements& sql, const std::string& baseUrl,
                                nlohmann::json& entries) {
  platform::backend::webshop::FillServedRecord(sql, baseUrl, entries);
  if (!entries.contains("Xsolla")) return;
  nlohmann::json record = nlohmann::json::parse(entries["Xsolla"].get<std::string>());
  record["experimentData"]["enableFeature"] = false;
  entries["Xsolla"] = record.dump();
}

// The web shop's switch used to stop the game asking for its orders at all:
// a player who had paid on the web shop while the shop was not offered got
// nothing. Switched off, the paid order is granted once at the city map's
// entry and the back end told; no reward screen is raised for it.
TEST_F(AccountJourney, WithTheWebShopSwitchedOffAPaidOrderIsStillGrantedOnceAndRedeemed) {
  // The back end in this process again, serving the web shop switched off.
  std::vector<platform::backend::BackendModule> modules =
      platform::backend::Modules({.clock = backendClock_, .ads = backendAds_});
  for (platform::backend::BackendModule& module : modules)
    if (module.name == "remoteconfig")
      module = platform::backend::remoteconfig::Module(
          {&platform::backend::cvaccounts::FillServedRecord, &ServeTheWebShopSwitchedOff});
  server_.reset();
  server_ = std::make_unique<platform::backend::Backend>(
      platform::backend::BackendSettings{.contentRoot = std::string(std::getenv("TARVELLO_ASSETS")) + "/content",
                                         .dataFolder = folder_.path() + "/backend-shop-off",
                                         .modules = std::move(modules)});
  const int port = server_->Start();
  ASSERT_NE(port, 0) << server_->lastError();
  UseContentUrl(LoopbackUrl(port));
  env_["TARVELLO_BACKEND_URL"] = contentUrl_;

  Register();
  const std::optional<Saved> before = Report();
  ASSERT_TRUE(before.has_value());
  PlaceGemsOrder(1);
  const Journey shopOff = RunJourney("journey", {"--account", "register"});
  EXPECT_EQ(shopOff.exitCode, 0) << shopOff.output;
  EXPECT_EQ(RedeemedOrders(), 1) << "the back end was not told the order was taken\n" << shopOff.output;
  const std::optional<Saved> after = Report();
  ASSERT_TRUE(after.has_value());
  // The order's 500 gems, once (beside the first-login reward and what the
  // journey's levels give).
  EXPECT_GE(after->gems - before->gems, 500) << "the paid order was not granted\n" << shopOff.output;
  EXPECT_LT(after->gems - before->gems, 1000) << "granted twice\n" << shopOff.output;
  EXPECT_TRUE(NumbersAfter(shopOff, "webshop: reward screen, gems ").empty())
      << "the switched-off shop raised its reward screen\n"
      << shopOff.output;

  // A later start grants nothing again.
  const Journey later = RunJourney("journey", {"--account", "register"});
  EXPECT_EQ(later.exitCode, 0) << later.output;
  const std::optional<Saved> last = Report();
  ASSERT_TRUE(last.has_value());
  EXPECT_LT(last->gems - after->gems, 500) << "granted again\n" << later.output;
  EXPECT_EQ(RedeemedOrders(), 1);
}

}  // namespace
}  // namespace accounts
}  // namespace e2e
