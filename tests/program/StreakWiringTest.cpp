// The streak event in the running program. Registered, it is served by its
// one object and, with the authored record (switched off), every caller that
// branches on it finds it off: not running, nothing lost, no back key taken,
// no trail. Against the local back end, a served record that switches it on
// reaches the streak's handler through the session's registry and the
// dispatcher; entering the city map then creates the player's first event,
// running on the early ladder; the analytics reporter holds its start; the
// tutorial's tap on the icon is saved; the cloud copy carries the progress
// through the streak's slot and a damaged copy is brought into range; only
// the streak's screens, not built yet, answer from the contract's defaults;
// and the wipe deletes the streak's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakKeys.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"
#include "program/ProgramWithBackend.h"
#include "progression/tutorial/OnBoarding.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"

namespace {

using contracts::Get;
using contracts::StreakEventState;
using contracts::StreakStatus;
using events::streak::StreakProgress::Progress;

TEST(StreakContractsTest, TheStreakIsServedByItsOneObjectAndTheAuthoredRecordKeepsItOff) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::StreakEvent& streak = Get<contracts::StreakEvent>();
  ASSERT_NE(dynamic_cast<events::streak::StreakService*>(&streak), nullptr);
  streak.StartProcess();
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"streak running", streak.currentState() == StreakEventState::Running},
      {"streak lost", streak.streakStatus() == StreakStatus::Lost},
      {"streak takes the back key", streak.OnBack()},
      {"streak trail to show", streak.showTrailOnce()},
      {"streak switched on", streak.IsFeatureEnabled()},
      {"streak bundle loaded", streak.IsBundleLoaded()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(streak.currentState(), StreakEventState::Locked);
  EXPECT_FALSE(events::streak::kProgressKey.Has()) << "a locked streak writes nothing";
}

// The authored "TRV_StreakEvent" with its switch on, as live operations serve it.
std::string AuthoredRecordSwitchedOn() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_StreakEvent", std::string()), nullptr, false);
  record["experimentData"]["enableFeature"] = true;
  return record.dump();
}

class StreakWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StreakWiringTest() : ProgramWithBackendTest("streak-wiring", "StreakWiringPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_StreakEvent", AuthoredRecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  // Through the menus' play button onto the city map, with the served record in.
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::streak::StreakEventFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(StreakWiringTest, AServedSwitchOpensTheStreakOnTheMapAndTheGamesCallersReachItsOneObject) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  auto* streak = dynamic_cast<events::streak::StreakService*>(&Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  const auto handler = std::dynamic_pointer_cast<events::streak::StreakEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StreakEventFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the session's start put the streak's handler in the registry";
  EXPECT_EQ(handler->streakEventFirebaseData().eventData.size(), 7u) << "the served record reached it";

  // The map's entry (or the next screen change) evaluates the phases: the
  // player's first event is created and runs.
  ASSERT_TRUE(StepUntil([&] { return streak->currentState() == StreakEventState::Running; }, 600));
  EXPECT_EQ(Progress().eventId, 1);
  EXPECT_EQ(streak->manager().GetEvent()->TotalMilestone(), 7) << "the early ladder";
  ASSERT_NE(streak->AnalyticsReporter(), nullptr);
  EXPECT_EQ(streak->AnalyticsReporter()->CustomAttrib1, "start");

  // The tutorial's tap on the streak's icon.
  ASSERT_NE(OnBoarding::instance(), nullptr);
  OnBoarding::instance()->TappedOnStreakEventForOnBoarding();
  EXPECT_TRUE(Progress().isTopOnFTUECompleted);

  // The cloud copy's slot carries the progress; a damaged copy is brought into range.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.streakEventProgressData.IsObject()) << copy.streakEventProgressData.Dump();
  EXPECT_EQ(copy.streakEventProgressData.Find("eventId")->AsInt(), 1);
  ASSERT_TRUE(engine::JsonNode::TryParse(R"({"eventId":1,"eventStartTime":)" +
                                             std::to_string(Progress().eventStartTime) +
                                             R"(,"milestoneNum":-3,"prevMilestoneNum":2,"streakStatus":2})",
                                         copy.streakEventProgressData));
  copy.featureKeys = engine::JsonNode::Object();
  GameData::instance->pBGameData = copy;
  Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(copy);
  EXPECT_EQ(Progress().milestoneNum, 0);
  EXPECT_EQ(Progress().prevMilestoneNum, 2);
  EXPECT_EQ(streak->streakStatus(), StreakStatus::Lost);

  // What still answers from the contract's defaults is the streak's screens alone.
  const std::set<std::string> screens = {"StreakEvent::ShowPopup", "StreakEvent::OnBack",
                                         "StreakEvent::IsMainPopupLoaded", "StreakEvent::LoadMainPopup",
                                         "StreakEvent::RefreshIconState"};
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (contracts::ContractOf(entry) == "StreakEvent") {
      EXPECT_TRUE(screens.count(entry)) << entry;
    }

  // The wipe deletes the player's streak, its level-start copy with it.
  events::streak::StreakProgress::SetLevelStartCopy(Progress());
  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::streak::kProgressKey.Has());
  EXPECT_FALSE(events::streak::kLevelStartCopyKey.Has());
}

}  // namespace
