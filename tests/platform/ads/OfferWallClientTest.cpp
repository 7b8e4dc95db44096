// The offer-wall stand-in: it connects or not as its script says, on a later
// frame, and has nothing of its own to offer.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "platform/ads/OfferWallClient.h"
#include "support/EngineTest.h"

namespace {

namespace wall = platform::offerwall;

// Scripts the offer-wall client through an environment variable and checks what its callbacks and
// queries report. The client is a set of free functions whose state outlives a test, so SetUp and
// TearDown both clear the variable and reset the client. The tests keep each answer in an
// optional, step two frames and only then read it.
class OfferWallClientTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::unsetenv(wall::kScriptVariable);
    wall::ResetForTests();
  }
  void TearDown() override {
    wall::ResetForTests();
    ::unsetenv(wall::kScriptVariable);
    EngineTest::TearDown();
  }
};

TEST_F(OfferWallClientTest, ConnectsOrNotAsItsScriptSaysOnALaterFrame) {
  struct Case {
    const char* environment;
    bool connects;
  };
  // An empty script and an unknown word both connect; of these four only connect=fail does not.
  for (const Case& c :
       {Case{"", true}, Case{"connect=ok", true}, Case{"connect=fail", false}, Case{"connect=sometimes", true}}) {
    SCOPED_TRACE(c.environment);
    // Without the reset, a connection made in the case before would still stand when connect=fail
    // is tried.
    wall::ResetForTests();
    ::setenv(wall::kScriptVariable, c.environment, 1);
    std::optional<bool> answer;
    int answeredAt = -1;
    const int called = engine::Time::frameCount();
    wall::Connect("key", {.userConsent = true, .belowConsentAge = false}, [&](bool connected) {
      answer = connected;
      answeredAt = engine::Time::frameCount();
    });
    EXPECT_FALSE(answer);
    Step(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, c.connects);
    // Strictly greater, so an answer given in the frame of the call fails.
    EXPECT_GT(answeredAt, called);
    EXPECT_EQ(wall::IsConnected(), c.connects);
    EXPECT_TRUE(wall::LastConnectSettings().userConsent);
  }
}

TEST_F(OfferWallClientTest, HasNoContentAndNoCurrencyOfItsOwn) {
  // The flag doubles as the expected result: a request succeeds, and its error text is empty,
  // exactly when connected.
  for (const bool connected : {false, true}) {
    SCOPED_TRACE(connected ? "connected" : "not connected");
    wall::ResetForTests();
    if (connected) {
      wall::Connect("key", {}, {});
      Step(2);
    }
    std::optional<bool> requested;
    std::string requestError;
    wall::RequestContent("TapPlacement", [&](bool success, const std::string& error) {
      requested = success;
      requestError = error;
    });
    std::optional<int> balance;
    std::string balanceError, currency;
    wall::GetCurrencyBalance([&](const std::string& name, int amount, const std::string& error) {
      currency = name;
      balance = amount;
      balanceError = error;
    });
    EXPECT_FALSE(requested);
    Step(2);
    ASSERT_TRUE(requested);
    EXPECT_EQ(*requested, connected);
    EXPECT_EQ(requestError.empty(), connected);
    ASSERT_TRUE(balance);
    // Balance and currency name are the same in both states; only the error text tells them apart.
    EXPECT_EQ(*balance, 0);
    EXPECT_EQ(currency, wall::kCurrencyName);
    EXPECT_EQ(balanceError.empty(), connected);
    // A request that succeeded still leaves nothing to show.
    EXPECT_FALSE(wall::IsContentReady("TapPlacement"));
    EXPECT_FALSE(wall::ShowContent("TapPlacement"));
  }
}

}  // namespace
