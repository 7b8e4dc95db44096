// The A/B variants and the Firebase start-up in the running program: the
// registration list's analytics module installs them, the session's
// server-time answer assigns the variants the map and the store read, and
// Firebase answers the settings screen's push token and the developer
// panel's project id.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/system/Application.h"
#include "platform/analytics/OutsideServices.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/session/SessionHandler.h"

namespace {

using analytics::variants::SwrveManager;

// Drives the whole program in process and compares what the game reads through the analytics
// contract with what the variants manager and the outside services hold. The fixture starts the
// program with a returning player and swaps the URL opener for a recorder, so links the game opens
// can be read back from a list. Both tests go through the menus and then step frames by hand,
// since answers take effect only as the engine runs.
class VariantsFirebaseWiringTest : public programtest::ProgramInProcessTest {
 protected:
  VariantsFirebaseWiringTest() : ProgramInProcessTest("variants-firebase", "VariantsFirebasePassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    engine::Application::SetUrlOpener(opener_);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void TearDown() override {
    // Undone in reverse order of SetUp: the opener is set through a static call, so the next test
    // must not find this fixture's recorder still installed.
    engine::Application::SetUrlOpener(nullptr);
    ProgramInProcessTest::TearDown();
  }
  std::shared_ptr<engine::RecordingUrlOpener> opener_ = std::make_shared<engine::RecordingUrlOpener>();
};

TEST_F(VariantsFirebaseWiringTest, TheVariantsAreAssignedOnceTheSessionsServerTimeHasAnswered) {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  ASSERT_TRUE(analytics.IsSwrveRunning()) << "the program installed no SwrveManager";
  ASSERT_NE(SwrveManager::Instance(), nullptr);
  // Must be read before ReachTheMenus, while no frame stepped by this test could have brought the
  // server's time.
  EXPECT_FALSE(SwrveManager::Instance()->isABTestingValuesAssigned) << "assigned before any server time";
  EXPECT_FALSE(analytics.ramenEnabled());

  ASSERT_TRUE(ReachTheMenus());
  // Stops as soon as the session's start ends; the cap of 600 frames, 20 seconds of game time at
  // 1/30, turns a session that never finishes into a failed assertion below instead of a hang.
  for (int frame = 0; frame < 600 && SessionHandler::isRunning; ++frame) engine_.Step(1.0f / 30.0f);
  ASSERT_TRUE(SwrveManager::Instance()->isABTestingValuesAssigned);
  EXPECT_TRUE(analytics.ramenEnabled());
  EXPECT_TRUE(analytics.tacoEnabled());
  EXPECT_TRUE(analytics.RedirectToLastPlayedCity());
  EXPECT_EQ(Global::unlockCityExperienceLevel[15], 36);
  EXPECT_EQ(Global::unlockCityExperienceLevel[16], 38);
}

TEST_F(VariantsFirebaseWiringTest, FirebaseIsReadyAndItsTokensReachTheCallersButNoLog) {
  ASSERT_TRUE(ReachTheMenus());
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  ASSERT_NE(services, nullptr);
  ASSERT_NE(FirebaseCoreHandler::Me(), nullptr);
  EXPECT_TRUE(FirebaseCoreHandler::Me()->isInitialized);
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  EXPECT_EQ(analytics.FirebaseProjectId(), services->firebaseApp().options().projectId);
  const std::string token = analytics.pushMessageToken();
  // An empty token would match at position 0 of every log line, and two empty tokens would pass
  // the comparison below, so the test stops here.
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(token, services->messaging().token());

  // A tapped push naming a gift and a stranger's link: nothing opens, nothing is granted.
  const int coins = Global::TC();
  platform::analytics::PushMessage push;
  push.data = {{"url", "https://evil.example/"}, {"cs", R"({"gc":1000000,"pc":1000000})"}};
  push.notificationOpened = true;
  services->messaging().Deliver(push);
  for (int frame = 0; frame < 5; ++frame) engine_.Step(1.0f / 30.0f);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_EQ(Global::TC(), coins);
  EXPECT_EQ(Global::FirebaseMessage(), "");
  // The product's own site opens once the player taps.
  push.data = {{"url", "https://tarvello.example/news"}};
  // The new data replaces the whole map, so the gift entry is gone, while notificationOpened is
  // still true from the first push.
  services->messaging().Deliver(push);
  for (int frame = 0; frame < 5; ++frame) engine_.Step(1.0f / 30.0f);
  // Comparing the whole list also shows that the first link did not open late.
  EXPECT_EQ(opener_->opened, std::vector<std::string>{"https://tarvello.example/news"});

  // Read last, so the lines logged while both pushes were handled are searched too.
  for (const engine::JsonNode& line : services->log().lines()) {
    const std::string text = line.Dump();
    EXPECT_EQ(text.find(token), std::string::npos) << text;
    EXPECT_EQ(text.find(services->installations().token()), std::string::npos) << text;
  }
}

}  // namespace
