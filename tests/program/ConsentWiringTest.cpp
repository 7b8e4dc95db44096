// The consent flow in the running program: the form a new player meets on
// the first scene is the consent service's, answered on the game's dialog;
// the analytics contract reads the answer and the attribution SDK follows
// it; a reset through the contract (the debug panel's) asks again and limits
// the SDK until the new answer.

#include <gtest/gtest.h>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "platform/analytics/OutsideServices.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/consent/ConsentFormHelper.h"

namespace {

class ConsentWiringTest : public programtest::ProgramInProcessTest {
 protected:
  ConsentWiringTest() : ProgramInProcessTest("consent-wiring", "ConsentWiringPassword#1") {}

 public:
  bool FormShown() { return programtest::Shown("ConsentPopUp"); }
  // Frames until `done`, at most `seconds` of game time.
  bool RunUntil(bool (ConsentWiringTest::*done)(), float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
      if ((this->*done)()) return true;
      engine_.Step(1.0f / 30.0f);
    }
    return (this->*done)();
  }
};

TEST_F(ConsentWiringTest, TheFirstScenesFormIsAnsweredOnTheDialogAndAResetThroughTheContractAsksAgain) {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  ASSERT_NE(services, nullptr) << "the program installed no outside services";
  // A player past the demo, so the start-up leads to the menus.
  programtest::ReturningPastaPlayer(6, 7, 10);
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  EXPECT_FALSE(analytics.IsConsentFlowCompleted());
  EXPECT_EQ(analytics.LastKnownConsentStatus(), contracts::GoogleConsentStatus::Unknown);

  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(RunUntil(&ConsentWiringTest::FormShown, 10)) << "a new player meets the consent form";
  EXPECT_TRUE(*services->singular().dataSharingLimited());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConsentAcceptButton"));
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_TRUE(analytics.IsConsentFlowCompleted());
  EXPECT_EQ(analytics.LastKnownConsentStatus(), contracts::GoogleConsentStatus::Received);
  EXPECT_FALSE(*services->singular().dataSharingLimited());
  EXPECT_TRUE(services->singular().trackingOptedIn());

  analytics.ResetConsentInfo();
  EXPECT_EQ(analytics.LastKnownConsentStatus(), contracts::GoogleConsentStatus::Unknown);
  EXPECT_TRUE(*services->singular().dataSharingLimited()) << "limited again until the new answer";
  ASSERT_TRUE(RunUntil(&ConsentWiringTest::FormShown, 10)) << "the form asks again over the menus";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConsentDeclineButton"));
  for (int i = 0; i < 10 && !analytics.IsConsentFlowCompleted(); ++i) engine_.Step(1.0f / 30.0f);
  EXPECT_EQ(analytics.LastKnownConsentStatus(), contracts::GoogleConsentStatus::Declined);
  EXPECT_TRUE(*services->singular().dataSharingLimited());
  EXPECT_FALSE(FormShown());
}

}  // namespace
