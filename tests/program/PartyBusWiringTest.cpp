// The party bus in the running program: the bus screen (screen state 11)
// reaches the run's converter through the Offers object on its entry; the
// converter makes the screen's views then and offers the send button to a
// player at the stop. The screen's back key returns to the city map, whose
// entry sets up the bus's face there (made then, not at launch).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/partybus/CoinToGemConverter.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using namespace programtest;

// Objects of that name in the scene, shown or not.
int CountNamed(const std::string& name) {
  int count = 0;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == name) ++count;
  return count;
}

class PartyBusWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  PartyBusWiringTest() : ProgramWithBackendTest("partybus-wiring", "PartyBusWiringPassword#1") {}
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
};

TEST_F(PartyBusWiringTest, TheBusScreensEntryReachesTheConverterAndMakesItsViews) {
  ASSERT_TRUE(ReachTheMenus());
  offers::partybus::CoinToGemConverter* bus = offers::partybus::CoinToGemConverter::instance();
  ASSERT_NE(bus, nullptr) << "the menu scene made no converter";
  EXPECT_EQ(CountNamed("PartyBusSendButton"), 0) << "the bus screen's views came at launch";

  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  host->changeState(StateID::SlotMachineState, false);
  StepUntil([host] { return host->currentStateID == StateID::SlotMachineState; }, 300, programtest::kFrame, true);
  ASSERT_EQ(host->currentStateID, StateID::SlotMachineState);
  StepUntil([] { return programtest::Shown("PartyBusSendButton"); }, 120, programtest::kFrame, true);
  EXPECT_TRUE(programtest::Shown("PartyBusSendButton")) << "the converter did not set the bus screen up";
  EXPECT_FALSE(contracts::Get<contracts::Offers>().IsCoolDownPeriodOn());
  EXPECT_EQ(contracts::Get<contracts::Offers>().gemsOffered(), bus->gemsOffered);
  EXPECT_EQ(CountNamed("PartyBusSendButton"), 1);
  // The screen over the running program's menus, at a desktop's and a phone's shape.
  streetshots::Shots shots("partybus");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    StepUntil([] { return false; }, 3, programtest::kFrame, true);
    shots.Shoot("partybus-screen-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);

  // The back key: the city map, with the bus's face beside its venue.
  host->onBackClicked();
  StepUntil([host] { return host->currentStateID == StateID::CitySelectionState; }, 300, programtest::kFrame, true);
  ASSERT_EQ(host->currentStateID, StateID::CitySelectionState);
  StepUntil([] { return CountNamed("PartyBusMapTimer") > 0; }, 120, programtest::kFrame, true);
  EXPECT_EQ(CountNamed("PartyBusMapTimer"), 1) << "the city map's entry did not set the bus up";
  EXPECT_FALSE(programtest::Shown("PartyBusMapTimer")) << "a bus at its stop shows a countdown";
}

}  // namespace
