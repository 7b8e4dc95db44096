// The social network's log-in and session over the scripted stand-in: each
// answer's outcome (logged in with the user id saved, cancelled, failed, no
// answer within the wait), the guards against a second log-in, the log-out,
// and the token, which is held for the run and never reaches the saved data.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "platform/social/SocialNetwork.h"
#include "services/social/SocialTestKit.h"
#include "services/social/network/FacebookManager.h"
#include "services/social/network/NetworkKeys.h"

namespace {

namespace sdk = platform::social;

class NetworkLoginTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    sdk::ResetForTests();
    SocialTest::SetUp();
    engine().SetService<contracts::Analytics>(recorder);
    service.InitSdk();
  }
  void TearDown() override {
    sdk::ResetForTests();
    SocialTest::TearDown();
  }
  // Every saved value as text, to look for the token in.
  std::string SavedText() {
    std::string all;
    for (const std::string& key : prefs->Keys()) {
      all += key + "=";
      if (std::optional<engine::PreferenceValue> value = prefs->Get(key))
        if (const std::string* text = std::get_if<std::string>(&*value)) all += *text;
      all += "\n";
    }
    return all;
  }
  std::shared_ptr<social_kit::EventRecorder> recorder = std::make_shared<social_kit::EventRecorder>();
};

TEST_F(NetworkLoginTest, InitialisingTheSdkActivatesTheAppOnce) {
  EXPECT_TRUE(service.IsSdkInitialized());
  service.InitSdk();
  EXPECT_EQ(sdk::Record().inits, 1);
  EXPECT_EQ(sdk::Record().activations, 1);
}

TEST_F(NetworkLoginTest, EachScriptedAnswerEndsTheLoginAsItSays) {
  struct Case {
    sdk::NetworkScript script;
    bool loggedIn;
  };
  for (const Case c : {Case{sdk::NetworkScript::Succeed, true}, Case{sdk::NetworkScript::Cancel, false},
                       Case{sdk::NetworkScript::Fail, false}}) {
    SCOPED_TRACE(static_cast<int>(c.script));
    sdk::SetScript(c.script);
    service.CallFBLogin(0);
    EXPECT_EQ(service.IsLoggedIn(), c.loggedIn);
    EXPECT_FALSE(service.facebook().fbBusy());
    EXPECT_EQ(service.userId(), c.loggedIn ? sdk::kDefaultUserId : "");
    EXPECT_EQ(service.facebook().accessToken().empty(), !c.loggedIn);
    EXPECT_EQ(recorder->Count(contracts::AnalyticsEventName::fb_login), c.loggedIn ? 1 : 0);
    service.Logout();
    Step(2);
    recorder->events.clear();
    social::network::kUserId.Delete();
  }
}

TEST_F(NetworkLoginTest, ALoginWithNoAnswerFailsWhenItsWaitRunsOut) {
  sdk::SetScript(sdk::NetworkScript::TimeOut);
  service.CallFBLogin(0);
  EXPECT_TRUE(service.facebook().fbBusy());
  // While it waits, a second log-in asks nothing.
  service.CallFBLogin(0);
  EXPECT_EQ(sdk::Record().logins, 1);

  Step(static_cast<int>((social::network::kLoginWaitSeconds - 1) * 10), 0.1f);
  EXPECT_TRUE(service.facebook().fbBusy());
  Step(20, 0.1f);
  EXPECT_FALSE(service.facebook().fbBusy());
  EXPECT_FALSE(service.IsLoggedIn());
  EXPECT_EQ(recorder->Count(contracts::AnalyticsEventName::fb_login), 0);

  // The player may try again once the wait is over.
  sdk::SetScript(sdk::NetworkScript::Succeed);
  service.CallFBLogin(0);
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(sdk::Record().logins, 2);
}

// The loading scene's log-in: each outcome marks the scene's error (whose
// notice offers the log-in again) or keeps the user id and pays nothing
// there; offline, or while its answer is awaited, a tap asks the network nothing.
TEST_F(NetworkLoginTest, TheLoadingScenesLoginMarksItsErrorOrKeepsTheUserAndPaysNothing) {
  struct Case {
    sdk::NetworkScript script;
    bool online, loggedIn;
    int logins;
  };
  int logins = 0;
  for (const Case c :
       {Case{sdk::NetworkScript::Succeed, false, false, 0}, Case{sdk::NetworkScript::Cancel, true, false, 1},
        Case{sdk::NetworkScript::Fail, true, false, 1}, Case{sdk::NetworkScript::TimeOut, true, false, 1},
        Case{sdk::NetworkScript::Succeed, true, true, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.script) * 10 + c.online);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    sdk::SetScript(c.script);
    service.CallFBLoginForPB();
    // While an answer is awaited, a second tap asks nothing.
    if (c.script == sdk::NetworkScript::TimeOut) service.CallFBLoginForPB();
    logins += c.logins;
    EXPECT_EQ(sdk::Record().logins, logins);
    Step(static_cast<int>((social::network::kLoginWaitSeconds + 1) * 10), 0.1f);
    EXPECT_EQ(service.IsLoggedIn(), c.loggedIn);
    EXPECT_EQ(service.isFBError(), !c.loggedIn);
    EXPECT_EQ(service.userId(), c.loggedIn ? sdk::kDefaultUserId : "");
  }
  EXPECT_FALSE(service.launchedOnce()) << "the loading scene paid the first log-in's reward";
}

TEST_F(NetworkLoginTest, TheWindowsDialogDecidesAnUnscriptedLogin) {
  std::function<void(bool)> answer;
  std::vector<std::string> asked;
  sdk::SetPresenter([&](const std::vector<std::string>& permissions, std::function<void(bool)> done) {
    asked = permissions;
    answer = std::move(done);
  });
  service.CallFBLogin(0);
  ASSERT_TRUE(answer);
  EXPECT_EQ(asked, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_TRUE(service.facebook().fbBusy());
  std::exchange(answer, nullptr)(false);
  EXPECT_FALSE(service.IsLoggedIn());
  EXPECT_FALSE(service.facebook().fbBusy());

  service.CallFBLogin(0);
  ASSERT_TRUE(answer);
  answer(true);
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(sdk::Record().dialogsShown, 2);
}

TEST_F(NetworkLoginTest, ALoginWhileLoggedInOrOfflineAsksTheNetworkNothing) {
  sdk::SetScript(sdk::NetworkScript::Succeed);
  service.CallFBLogin(0);
  service.CallFBLogin(0);
  EXPECT_EQ(sdk::Record().logins, 1);

  service.Logout();
  Step(2);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  service.CallFBLogin(0);
  EXPECT_EQ(sdk::Record().logins, 1);
  EXPECT_FALSE(service.facebook().fbBusy());
}

TEST_F(NetworkLoginTest, TheTokenIsHeldForTheRunOnlyAndLogoutDropsIt) {
  prefs->Set("accessToken", engine::PreferenceValue{std::string("EAATleftbyanolderbuild")});
  StartRun();
  EXPECT_FALSE(prefs->Has("accessToken"));

  sdk::SetScript(sdk::NetworkScript::Succeed);
  service.CallFBLogin(0);
  const std::string token = service.facebook().accessToken();
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(SavedText().find(token), std::string::npos) << SavedText();
  EXPECT_EQ(sdk::CurrentAccessToken()->Summary().find(token), std::string::npos);

  service.Logout();
  EXPECT_TRUE(service.facebook().accessToken().empty());
  Step(2);
  EXPECT_FALSE(service.IsLoggedIn());
  // The user id outlives the log-out.
  EXPECT_EQ(service.userId(), sdk::kDefaultUserId);
}

TEST_F(NetworkLoginTest, AnOfflineLogoutStillDropsTheTokenTheGameHolds) {
  sdk::SetScript(sdk::NetworkScript::Succeed);
  service.CallFBLogin(0);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  service.Logout();
  Step(2);
  EXPECT_TRUE(service.facebook().accessToken().empty());
  EXPECT_EQ(sdk::Record().logouts, 0);
}

}  // namespace
