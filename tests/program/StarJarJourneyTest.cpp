// The star jar played through the running program against the local back
// end: a served "TRV_StarHaul" switched on (every weekday, two days a run)
// reaches the jar's handler through the session; the event windows hand it
// this week's window and the run opens; levels won with new stars put them in
// the jar on the result screen (the jar shown there); the first milestone's
// gems are paid once through the reward model, a repeated claim pays nothing;
// and no member of the jar's contract answered from its defaults on the way,
// but for the event's own screens (the jar's views are the result screen's
// anchor only).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "autoplay/LevelRun.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramWithBackend.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;

std::string RecordSwitchedOn() {
  nlohmann::json days = nlohmann::json::array();
  for (int d = 0; d < 7; ++d)
    days.push_back(
        {{"eventActiveDay", d}, {"startHour", 0}, {"startMins", 0}, {"eventRuntimeInHours", 48}, {"themeId", 1}});
  const nlohmann::json record = {
      {"runningStatus", true},
      {"experimentData", {{"eventDataVersion", "V_1.0"}, {"enableFeature", true}, {"eventData", days}}}};
  return record.dump();
}

class StarJarJourneyTest : public programtest::ProgramWithBackendTest {
 protected:
  StarJarJourneyTest() : ProgramWithBackendTest("starjar-journey", "StarJarJourneyPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_StarHaul", RecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(2, 6, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramWithBackendTest::TearDown();
  }
  bool OnTheCityMapWithTheRecord() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::starjar::StarHaulFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(StarJarJourneyTest, AServedSwitchOpensARunLevelsWonFillTheJarAndAMilestonePaysOnce) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMapWithTheRecord()) << "the served record reached the jar's handler";
  auto* jar = dynamic_cast<events::starjar::StarJarService*>(&Get<contracts::StarCollectEvent>());
  ASSERT_NE(jar, nullptr) << "the program's jar is the built one";

  // This run's server time, as the session's reply brings it.
  SessionHandler::isServerTimeFetched = true;
  Get<contracts::EventWindows>().CheckStarHaulAndSuperChefWindows();
  jar->CheckTriggerCondition();
  ASSERT_TRUE(jar->IsStarCollectEventTimerStarted()) << "this week's window opens a run";
  ASSERT_TRUE(jar->milestones()) << "the packaged milestone rows read";

  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  int expected = 0;
  for (int level : {3, 4, 5}) {
    const int before = Global::starsAchievedPerLevel[static_cast<size_t>(level - 1)];
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
    ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
    if (!outcome.won()) continue;
    expected += std::max(0, outcome.stars - before);
    EXPECT_TRUE(engine::ShownInHierarchy(jar->jarObjectLevelResult())) << "the jar shows on the result screen";
    EXPECT_EQ(jar->EventStarsCollected(), std::min(expected, (*jar->milestones())[2].starsRequired))
        << "level " << level << ": " << autoplay::Describe(outcome);
  }
  ASSERT_GT(expected, 0) << "the bot won a level with new stars";

  // Enough stars for the first milestone, then its claim: paid once.
  jar->set_EventStarsCollected((*jar->milestones())[0].starsRequired);
  const int64_t gems = GameManagerWallet::TG();
  ASSERT_EQ(jar->MilestoneToClaim(), 1);
  jar->ClaimMileStoneReward();
  EXPECT_EQ(GameManagerWallet::TG(), gems + static_cast<int>((*jar->milestones())[0].gems));
  jar->ClaimMileStoneReward();
  EXPECT_EQ(GameManagerWallet::TG(), gems + static_cast<int>((*jar->milestones())[0].gems))
      << "a second claim with the next milestone not reached pays nothing";
  EXPECT_TRUE(jar->MilestoneRewardCollected(1));

  // The jar's own screens are not built: the members that hand them out
  // answer from their defaults; nothing else of the contract does.
  const std::set<std::string> screens = {"StarCollectEvent::rewardScreen", "StarCollectEvent::infoScreen",
                                         "StarCollectEvent::starCollectScreen", "StarCollectEvent::eventEndScreen"};
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures()) {
    if (contracts::ContractOf(entry) == "StarCollectEvent") {
      EXPECT_TRUE(screens.count(entry)) << entry << " answered from its defaults";
    }
  }
}

}  // namespace
