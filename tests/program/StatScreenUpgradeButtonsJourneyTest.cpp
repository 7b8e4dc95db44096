// The street stat screen's kitchen and restaurant buttons as a player taps
// them on the city map, in the program's own wiring: each opens that
// street's upgrade screen in the menu scene, and its back key leads on to the
// street's level map, as the level map's own buttons and the level result do.
// The curtain's move from the city map used to load the street's scene, whose
// host has no upgrade screens: the tap started a level instead.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiDriver.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "scenes/startup/StartupViews.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace statscreenbuttons {

using programtest::kFrame;
using programtest::Screen;

struct Case {
  int street;
  const char* button;
  StateID opens;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.button << " of street " << c.street; }

// The streets whose art comes with the game (the others' stat screens wait
// for a download), each with its restaurant button and two with the kitchen's.
constexpr Case kCases[] = {
    {0, "ExteriorUpgradeButton", StateID::ExteriorUpgradeState},
    {0, "KitchenUpgradeButton", StateID::UpgradeMenuState},
    {1, "ExteriorUpgradeButton", StateID::ExteriorUpgradeState},
    {6, "ExteriorUpgradeButton", StateID::ExteriorUpgradeState},
    {6, "KitchenUpgradeButton", StateID::UpgradeMenuState},
};

bool InTheMenuScene() { return engine::SceneManager::GetActiveScene().name() == startup::kMainMenuSceneName; }

bool Settled(StateID screen) { return Screen() == screen && !MenuSystem::isBackDisabled && InTheMenuScene(); }

class StatScreenUpgradeButtons : public programtest::WithPlayerTaps<programtest::ProgramInProcessTest>,
                                 public ::testing::WithParamInterface<Case> {
 protected:
  StatScreenUpgradeButtons() : WithPlayerTaps("stat-screen-buttons", "StatScreenButtons#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 20);
    Global::set_IsDemoLevelCompleted(true);
    programtest::MenuLessonsBehind();
    const int street = GetParam().street;
    Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    if (street != 0) Global::latestLevelUnlocked[static_cast<size_t>(street)] = 4;
    Global::SaveCityDetails();
    GameManagerWallet::set_TC(5000);
    GameManagerWallet::set_TG(50);
  }

  bool Until(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      // The map's first visit introduces Zuze over it.
      if (programtest::Shown("ZuzePopup") && !MenuSystem::isBackDisabled)
        engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      Frames(1);
    }
    return done();
  }
  void Escape() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }

  streetshots::Shots shots_{"stat-screen-buttons"};
};

TEST_P(StatScreenUpgradeButtons, OpenTheStreetsUpgradeScreenAndItsBackLeadsToTheStreetsLevelMap) {
  const Case c = GetParam();
  ASSERT_TRUE(ReachTheMenus());
  MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
  ASSERT_TRUE(Until([] { return Settled(StateID::CitySelectionState) && !programtest::Shown("ZuzePopup"); }, 300));
  Frames(30);

  contracts::Get<contracts::CityMapLive>().SetStatScreen(c.street);
  ASSERT_TRUE(Until([&] { return programtest::Shown("StatScreen") && Find(c.button) != nullptr; }, 300))
      << c.button << " on the stat screen of street " << c.street;
  Tap(c.button);
  ASSERT_FALSE(HasFatalFailure());

  ASSERT_TRUE(Until([&] { return Settled(c.opens) || Screen() == StateID::InGameState; }, 900))
      << "no upgrade screen after the tap; screen " << static_cast<int>(Screen()) << " in scene "
      << engine::SceneManager::GetActiveScene().name();
  ASSERT_EQ(Screen(), c.opens) << "the tap started a level";
  EXPECT_EQ(Global::cityID, c.street);
  if (c.opens == StateID::ExteriorUpgradeState) {
    ExteriorUpgradeState* decor = ExteriorUpgradeState::instance();
    ASSERT_NE(decor, nullptr);
    EXPECT_TRUE(decor->exteriorUpgradeScreen && decor->exteriorUpgradeScreen->activeInHierarchy());
  } else {
    UpgradeMenuState* kitchen = UpgradeMenuState::instance();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->upgradeScreen && kitchen->upgradeScreen->activeInHierarchy());
  }

  Frames(30);
  // With $TARVELLO_SCREENSHOT_DIR set, the screen as the tap opened it, wide and tall.
  const std::string name = std::string(c.button) + "-street" + std::to_string(c.street);
  if (c.opens == StateID::ExteriorUpgradeState)
    ShootBothSizes(shots_, name, {"NextButton"});
  else
    ShootBothSizes(shots_, name, {});
  Escape();
  ASSERT_TRUE(Until([] { return Settled(StateID::LevelSelectionState); }, 300))
      << "the back key left the screen for " << static_cast<int>(Screen());
  EXPECT_EQ(Global::cityID, c.street) << "the level map of another street";
}

INSTANTIATE_TEST_SUITE_P(Streets, StatScreenUpgradeButtons, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.button) + "OfStreet" + std::to_string(p.param.street);
                         });

}  // namespace statscreenbuttons
