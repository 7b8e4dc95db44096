// The delivery event in the running program. Registered, it is served by its
// one object and, with the authored record (switched off), every caller finds
// it locked: no day, no popup, no back key taken, nothing written. Against the
// local back end, a served record that switches it on (milestones naming the
// reward tables' ids) reaches the event's handler through the session's
// registry and the dispatcher; entering the city map opens the player's first
// day with its first order; an order's delivery pays its reward and its
// milestone's through the program's reward model once, on the next map
// entry; the cloud copy carries the day through the event's slot; only the
// event's screens, popups and notifications, not built yet, answer from the
// contract's defaults; and the wipe deletes the player's day.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "events/vored/VoredConfig.h"
#include "events/vored/VoredKeys.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"
#include "program/ProgramWithBackend.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/session/SessionHandler.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;
using events::vored::VoredEventState;
using events::vored::VoredGamePlayState;
using events::vored::VoredProgress::Progress;

TEST(VoredContractsTest, TheDeliveryEventIsServedByItsOneObjectAndTheAuthoredRecordKeepsItLocked) {
  engine::Engine engine;
  program::RegisterFeatures(engine);
  contracts::VoredEvent& delivery = Get<contracts::VoredEvent>();
  auto* service = dynamic_cast<events::vored::VoredService*>(&delivery);
  ASSERT_NE(service, nullptr);
  delivery.StartProcess();
  delivery.StartDeliveryEvent();
  EXPECT_EQ(service->manager().currentState(), VoredEventState::LockedState);
  EXPECT_FALSE(service->manager().IsEventActive());
  EXPECT_TRUE(delivery.GetPopUpForAutoPopup().empty());
  EXPECT_FALSE(delivery.OnBack());
  EXPECT_FALSE(events::vored::kProgressKey.Has()) << "a locked event writes nothing";
  EXPECT_EQ(delivery.VoredEventProgressionData(), std::nullopt);
}

// The authored "TRV_VoredEvent" switched on, with every weekday's milestones at
// 5 and 10 smileys naming the reward tables' ids, as live operations serve it.
std::string AuthoredRecordSwitchedOn() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value("TRV_VoredEvent", std::string()), nullptr, false);
  nlohmann::json& data = record["experimentData"];
  data["enableFeature"] = true;
  data["voredEventSmileyReductionData"] = nlohmann::json::parse(
      R"([{"minThreshold":80,"smileyToGive":5},{"minThreshold":50,"smileyToGive":4},{"minThreshold":0,"smileyToGive":3}])");
  data["voredEventData"] = nlohmann::json::array();
  for (int day = 0; day < 7; ++day)
    data["voredEventData"].push_back(
        {{"eventActiveDay", day},
         {"voredEventMilestoneData",
          nlohmann::json::parse(
              R"([{"mileStoneNum":5,"mileStoneReward":"rg_3"},{"mileStoneNum":10,"mileStoneReward":"gp_3"}])")}});
  return record.dump();
}

class VoredWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  VoredWiringTest() : ProgramWithBackendTest("vored-wiring", "VoredWiringPassword#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_VoredEvent", AuthoredRecordSwitchedOn());
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    ProgramWithBackendTest::TearDown();
  }
  // Through the menus' play button onto the city map, with the served record in.
  bool OnTheCityMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return events::vored::VoredEventFirebaseDataHandler::Current().enableFeature;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
};

TEST_F(VoredWiringTest, AServedSwitchOpensTheDayOnTheMapAndADeliveryIsPaidOnceThroughTheRewardModel) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OnTheCityMap());
  auto* delivery = dynamic_cast<events::vored::VoredService*>(&Get<contracts::VoredEvent>());
  ASSERT_NE(delivery, nullptr);
  const auto handler = std::dynamic_pointer_cast<events::vored::VoredEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::VoredEventFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the session's start put the event's handler in the registry";
  EXPECT_EQ(handler->voredEventFirebaseData().voredEventData.size(), 7u) << "the served record reached it";

  // The event waits for this run's server time; the session's reply is stood
  // in, as the other wiring tests on the map do.
  SessionHandler::isServerTimeFetched = true;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (delivery->manager().IsEventActive()) return true;
        Get<contracts::VoredEvent>().StartProcess();
        return false;
      },
      5000))
      << "the event's state: "
      << static_cast<int>(delivery->manager().currentState().value_or(VoredEventState::LockedState))
      << ", the server's time known: " << Get<contracts::Session>().isServerTimeFetched();
  EXPECT_EQ(Progress().orderId, 1);
  EXPECT_EQ(Progress().currentState, VoredGamePlayState::OrderReceivedState);
  ASSERT_NE(delivery->AnalyticsReporter(), nullptr);
  EXPECT_EQ(delivery->AnalyticsReporter()->CustomAttrib3, "order_received");

  // A delivery of 5 smileys: its reward and the milestone's, paid on the next
  // evaluation through the program's reward model, once.
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  delivery->manager().SetRewardsAndSmiley(5, 3);
  Get<contracts::VoredEvent>().StartDeliveryEvent();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 5);
  Get<contracts::VoredEvent>().StartProcess();
  EXPECT_EQ(GameManagerWallet::TC(), coins + 100) << "nothing is paid twice";

  // The cloud copy's slot carries the day.
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  ASSERT_NE(cloud, nullptr);
  cloud->CaptureLiveState();
  const PBGameData copy = GameData::instance->pBGameData;
  ASSERT_TRUE(copy.voredEventProgressionData.IsObject()) << copy.voredEventProgressionData.Dump();
  EXPECT_EQ(copy.voredEventProgressionData.Find("currentMileStoneNum")->AsInt(), 5);

  // What still answers from the contract's defaults is the event's screens,
  // popups and notifications alone.
  const std::set<std::string> screens = {"VoredEvent::GetPopUpForAutoPopup", "VoredEvent::ShowPopup",
                                         "VoredEvent::OnBack", "VoredEvent::SetVoredNotification",
                                         "VoredEvent::CheckForEventPopup"};
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (contracts::ContractOf(entry) == "VoredEvent") {
      EXPECT_TRUE(screens.count(entry)) << entry;
    }

  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_FALSE(events::vored::kProgressKey.Has()) << "the wipe deletes the player's day";
}

}  // namespace
