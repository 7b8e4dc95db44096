// What the ad mediation is handed in the running program, against the local
// back end, as the player answers the consent form: after a decline the ads
// still start (the mediation is told consent is not given) and it holds no
// id of the player's; once the player accepts (the form asked again after a
// reset), it is handed the back end's player id.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiDriver.h"
#include "platform/ads/MediationClient.h"
#include "program/ProgramWithBackend.h"

namespace {

class AdsConsentWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  AdsConsentWiringTest() : ProgramWithBackendTest("ads-consent", "AdsConsentWiringPassword#1") {}

  static std::string PlayerId() { return BackendSession::PlayerId(BackendSession::AddressFromEnvironment()); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
      if (done()) return true;
      PacedStep(1.0f / 30.0f);
    }
    return done();
  }
};

TEST_F(AdsConsentWiringTest, ADeclineGivesTheMediationNoPlayerIdAndAnAcceptGivesItTheBackEndsOne) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(RunUntil([] { return programtest::Shown("ConsentPopUp"); }, 10)) << "a new player meets the form";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConsentDeclineButton"));
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_EQ(analytics.LastKnownConsentStatus(), contracts::GoogleConsentStatus::Declined);
  ASSERT_TRUE(RunUntil([] { return !PlayerId().empty() && platform::ads::IsInitialized(); }, 20))
      << "the back end's login or the ads' start did not come";
  RunUntil([] { return false; }, 2);
  EXPECT_FALSE(platform::ads::HasUserConsent());
  EXPECT_EQ(platform::ads::UserId(), "") << "the mediation holds the player's id after a decline";

  analytics.ResetConsentInfo();
  ASSERT_TRUE(RunUntil([] { return programtest::Shown("ConsentPopUp"); }, 10)) << "the form asks again";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConsentAcceptButton"));
  ASSERT_TRUE(RunUntil([] { return platform::ads::UserId() == PlayerId(); }, 5))
      << "the mediation was not handed the player's id once consent was given";
  EXPECT_TRUE(platform::ads::HasUserConsent());
}

}  // namespace
