// The device reachability test and the timed time-service request.

#include <gtest/gtest.h>

#include <cstdlib>

#include "MenuSystemTestSupport.h"
#include "content/paths/AwsConstants.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"

using namespace menusystem_test;
using engine::NetworkReachability;

namespace {

// Exercises the menu system's device reachability test and its timed request to the time service,
// the latter over a fake HTTP transport so that no real traffic is sent. The fixture clears the
// address variable before the base set-up and again at tear-down, because the process environment
// outlives a test, and it pins the base address that the expected URL is built on. A test gets an
// HTTP service only by calling Fake(); without that call the check runs with no service. Results
// are read from static flags of MenuSystem and ConnectionCheck.
class ConnectionTest : public MenuSystemTest {
 protected:
  void SetUp() override {
    unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    MenuSystemTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://content.example/root/");
  }
  void TearDown() override {
    unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    MenuSystemTest::TearDown();
  }
  engine::FakeHttpTransport& Fake() { return engine::HttpService::Install(engine()).UseFakeTransport(); }
};

constexpr const char* kTimeService = "https://content.example/root/services/index.php";

TEST_F(ConnectionTest, ReachabilityIsAskedAtEveryCall) {
  engine::Application::set_internetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(MenuSystem::CheckInternetConnection());
  EXPECT_TRUE(MenuSystem::HasConnection());
  engine::Application::set_internetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(MenuSystem::CheckInternetConnection());
  EXPECT_FALSE(MenuSystem::HasConnection());
}

TEST_F(ConnectionTest, SpeedCheckOutcomes) {
  struct Case {
    const char* name;
    std::optional<engine::FakeHttpReply> reply;  // nothing: the connection is refused
    NetworkReachability network;
    float secondsToEnd;  // when the check has ended at the latest
    bool online;
  };
  const Case cases[] = {
      {"the service answers", engine::FakeHttpReply{.status = 200, .body = "ok"},
       NetworkReachability::ReachableViaLocalAreaNetwork, 0.25f, true},
      {"an error status", engine::FakeHttpReply{.status = 503}, NetworkReachability::ReachableViaLocalAreaNetwork,
       0.25f, false},
      {"refused", std::nullopt, NetworkReachability::ReachableViaCarrierDataNetwork, 0.25f, false},
      {"no answer within five seconds", engine::FakeHttpReply{.hang = true},
       NetworkReachability::ReachableViaLocalAreaNetwork, 5.25f, false},
      {"failed without a network", std::nullopt, NetworkReachability::NotReachable, 0.25f, true},
  };
  // gtest has already run SetUp once, so each case tears down first and then builds a fresh
  // fixture; gtest's own TearDown ends the last one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& fake = Fake();
    if (c.reply) fake.AddReply(kTimeService, *c.reply);
    engine::Application::set_internetReachability(c.network);
    // Both flags start at the opposite of what is expected, so a check that never wrote them would
    // fail the case.
    MenuSystem::isOnlinePlayer = !c.online;
    ConnectionCheck::isInternetConnectionChecked = true;

    // The coroutine runs up to its first wait inside this call, so the cleared flag and the sent
    // request can be checked before any step.
    host->StartCoroutine(MenuSystem::CheckInternetSpeed());
    EXPECT_FALSE(ConnectionCheck::isInternetConnectionChecked);
    ASSERT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fake.requests()[0].url, kTimeService);
    EXPECT_EQ(fake.requests()[0].method, "GET");
    EXPECT_EQ(fake.requests()[0].totalTimeoutSeconds, 5.0);
    if (c.secondsToEnd > 1.0f) {
      // A hanging request holds the check until its time-out.
      Step(19, 0.25f);
      EXPECT_FALSE(ConnectionCheck::isInternetConnectionChecked);
    }
    // The two extra steps give slack: 0.25 s becomes 3 steps, 5.25 s becomes 23 on top of the 19
    // already taken.
    Step(static_cast<int>(c.secondsToEnd / 0.25f) + 2, 0.25f);
    EXPECT_TRUE(ConnectionCheck::isInternetConnectionChecked);
    // A failed request means offline only while the device reports a network; with NotReachable
    // the expected result is online.
    EXPECT_EQ(MenuSystem::isOnlinePlayer, c.online);
  }
}

TEST_F(ConnectionTest, WithoutAnHttpServiceTheCheckStillEnds) {
  engine::LogCapture log;
  host->StartCoroutine(MenuSystem::CheckInternetSpeed());
  // No step is taken: with nothing to wait for, the check finishes inside StartCoroutine.
  EXPECT_TRUE(ConnectionCheck::isInternetConnectionChecked);
  EXPECT_FALSE(MenuSystem::isOnlinePlayer);  // the device reports a network, yet nothing got through
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Time service request not sent"));
}

TEST_F(ConnectionTest, TimeServiceAddressIsADeploymentSetting) {
  EXPECT_EQ(MenuSystem::TimeServiceUrl(), kTimeService);

  // The variable replaces only the base. This one has no trailing slash and the default has one,
  // yet both give a single slash before "services".
  setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, "http://127.0.0.1:4000", 1);
  EXPECT_EQ(MenuSystem::TimeServiceUrl(), "http://127.0.0.1:4000/services/index.php");

  // Plain http to another machine is refused: the answer decides who is online.
  setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, "http://time.example/", 1);
  engine::LogCapture log;
  EXPECT_EQ(MenuSystem::TimeServiceUrl(), kTimeService);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable));
}

}  // namespace
