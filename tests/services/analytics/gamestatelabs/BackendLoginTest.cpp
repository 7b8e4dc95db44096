// GameStateLabs' start on the run's login with the local back end, as the
// install wires it: the back end's first contact gives the player, the login
// signal starts the SDK with that player's id, and the new account's first
// session goes out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/json/JsonNode.h"
#include "engine/net/HttpService.h"
#include "platform/analytics/OutsideServices.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/analytics/gamestatelabs/GameStateLabsInstall.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "support/HttpEngineTest.h"

namespace {

using namespace Corvane::Tarvello::VIZ_Scripts;

class BackendLoginTest : public testing_support::HttpEngineTest {
 protected:
  BackendLoginTest() : HttpEngineTest("gsl-login") {}

  void ResetStatics() override {
    BackendSession::ResetForTests();
    VIZManager::ResetForTests();
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = DataFile("backend"), .modules = platform::backend::Modules({})});
    server_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(answeredMutex_);
      answered_.push_back(line);
    });
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = platform::analytics::ServiceScript{};
    services_ = &platform::analytics::InstallOutsideServices(engine(), settings);
  }
  void BeforeEngineStops() override {
    ::unsetenv(BackendSession::kAddressVariable);
    ResetStatics();
  }
  void AfterEngineStops() override { server_.reset(); }

  bool WaitForLogin() {
    return StepUntil([] { return !BackendSession::PlayerId(BackendSession::AddressFromEnvironment()).empty(); }, 5000,
                     1.0f / 60.0f, std::chrono::microseconds(1000));
  }
  std::vector<engine::JsonNode> Tracked() const { return services_->log().LinesOf("GameStateLabs", "Track"); }

  size_t Logins() {
    std::lock_guard lock(answeredMutex_);
    return static_cast<size_t>(std::count_if(answered_.begin(), answered_.end(), [](const std::string& line) {
      return line.find(BackendSession::kPath) != std::string::npos;
    }));
  }

  std::unique_ptr<platform::backend::Backend> server_;
  std::mutex answeredMutex_;
  std::vector<std::string> answered_;  // the back end's line per answered request
  platform::analytics::OutsideServices* services_ = nullptr;
  bool consent_ = true;
};

TEST_F(BackendLoginTest, TheRunsLoginStartsTheSdkWithTheBackEndsPlayer) {
  InstallGameStateLabsForRun(engine(), [this] { return consent_; });
  EXPECT_FALSE(VIZ_Initializer::isInitialized) << "nothing starts before the back end answers";
  ASSERT_TRUE(WaitForLogin());
  EXPECT_TRUE(VIZ_Initializer::isInitialized);
  ASSERT_EQ(services_->log().LinesOf("GameStateLabs", "Initialize").size(), 1u);
  EXPECT_TRUE(services_->gameStateLabs().initialized());
  const auto tracked = Tracked();
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0]["params"]["name"].text(), "first_session");
  // The back end's player id is in no log line of the game.
  const std::string player = BackendSession::PlayerId(BackendSession::AddressFromEnvironment());
  for (const engine::LogMessage& line : log().messages()) EXPECT_EQ(line.text.find(player), std::string::npos);

  // Later callers get the kept session: no second login, no second first session.
  std::string again;
  BackendSession::Obtain(BackendSession::AddressFromEnvironment(),
                         [&](const std::string& token, const std::string&) { again = token; });
  EXPECT_FALSE(again.empty());
  EXPECT_EQ(BackendSession::PlayerId(BackendSession::AddressFromEnvironment()), player);

  VIZManager::Me().TriggerAvatarSetEvent("chef_2");
  EXPECT_EQ(services_->log().LinesOf("GameStateLabs", "Initialize").size(), 1u);
  ASSERT_EQ(Tracked().size(), 2u);
  EXPECT_EQ(Tracked()[1]["params"]["name"].text(), "avatar_selected");
}

TEST_F(BackendLoginTest, ALoginBeforeConsentStartsNothingUntilTheConsentArrives) {
  consent_ = false;
  InstallGameStateLabsForRun(engine(), [this] { return consent_; });
  ASSERT_TRUE(WaitForLogin());
  Step(3);
  EXPECT_FALSE(VIZ_Initializer::isInitialized);
  EXPECT_TRUE(services_->log().lines().empty());

  consent_ = true;
  VIZManager::Me().TriggerAvatarSetEvent("chef_2");
  EXPECT_TRUE(VIZ_Initializer::isInitialized);
  const auto tracked = Tracked();
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0]["params"]["name"].text(), "first_session");
  EXPECT_EQ(tracked[1]["params"]["name"].text(), "avatar_selected");
}

// A new player's first frames meet the session from several features before
// its login is answered: they share that one login, each hears the same
// ticket and the account is told once, as new. Each used to send a login of
// its own; the first reply back won, and it could be the one that found the
// player the other had just made, telling the run it was no new account.
TEST_F(BackendLoginTest, CallersThatComeWhileTheLoginIsOnItsWayShareItAndTheNewAccountIsToldOnce) {
  struct Told {
    std::vector<bool> newAccount;
    void On(const PlayfabIDCreated& signal) { newAccount.push_back(signal.newAccount); }
  } told;
  using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
  Hub::Me().SubscribeSignal(&told, &Told::On);
  const std::string root = BackendSession::AddressFromEnvironment();
  std::array<std::string, 4> tokens;
  for (size_t i = 0; i < 3; ++i)
    BackendSession::Obtain(root, [&tokens, i](const std::string& token, const std::string&) { tokens[i] = token; });
  BackendSession::LogIn([&tokens](const std::string& token, const std::string&) { tokens[3] = token; });
  const bool answered = StepUntil(
      [&] { return std::all_of(tokens.begin(), tokens.end(), [](const std::string& t) { return !t.empty(); }); }, 5000,
      1.0f / 60.0f, std::chrono::microseconds(1000));
  Hub::Me().UnsubscribeSignal(&told, &Told::On);
  ASSERT_TRUE(answered);
  for (const std::string& token : tokens) EXPECT_EQ(token, tokens[0]);
  EXPECT_EQ(Logins(), 1u) << "one login reached the back end";
  EXPECT_EQ(told.newAccount, std::vector<bool>{true});

  // A caller after the answer takes the kept ticket without a login.
  std::string later;
  BackendSession::Obtain(root, [&later](const std::string& token, const std::string&) { later = token; });
  EXPECT_EQ(later, tokens[0]);
  EXPECT_EQ(Logins(), 1u);
}

}  // namespace
