// What the pause screen and the settings screen answer each other for the
// run (contracts::PauseScreen, contracts::Settings): each answers for the
// component on the screen host's object, so the two screens on a host reach
// each other (the pause's settings button opens the settings over it,
// closing the settings during a level brings the pause panel back), and
// without a host, or without the screens on it, each answers as an absent
// feature does even while such screens live elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "StartupFlowSupport.h"
#include "contracts/Contract.h"
#include "contracts/PauseScreen.h"
#include "contracts/Settings.h"

namespace startup_flow {
namespace {

using engine::GameObject;

struct Screens {
  GameObject* object = nullptr;
  PauseMenuState* pause = nullptr;
  SettingScript* settings = nullptr;
  GameObject* pauseMenu = nullptr;  // the pause panel, shown under its parent
};

// The pause and settings screens on one object, the host's when withHost.
Screens MakeScreens(const char* name, bool withHost) {
  Screens s;
  engine::ConstructionScope scope;
  s.object = GameObject::Create(name);
  if (withHost) s.object->AddComponent<MenuSystem>()->set_enabled(false);  // its own start-up is not under test
  s.pause = s.object->AddComponent<PauseMenuState>();
  s.settings = s.object->AddComponent<SettingScript>();
  GameObject* parent = GameObject::Create("PauseMenuParent");
  s.pauseMenu = GameObject::Create("PauseMenu", parent->transform());
  s.pause->pauseMenu = s.pauseMenu;
  return s;
}

class PauseSettingsLinksTest : public StartupFlowTest {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    forPause = engine::FindCurrentService<contracts::Settings>();
    forSettings = engine::FindCurrentService<contracts::PauseScreen>();
    ASSERT_NE(forPause, nullptr);
    ASSERT_NE(forSettings, nullptr);
  }

  contracts::Settings* forPause = nullptr;
  contracts::PauseScreen* forSettings = nullptr;
};

TEST_F(PauseSettingsLinksTest, TheScreensOnTheHostReachEachOther) {
  Screens s = MakeScreens("MenuSystem", true);
  Step();
  // A level is paused.
  PauseMenuState::isGamePause = true;
  Global::isGamePlayState = true;

  EXPECT_FALSE(forPause->enabled()) << "the settings start closed";
  EXPECT_TRUE(forSettings->isGamePause());
  EXPECT_EQ(forSettings->pauseMenu(), s.pauseMenu);

  s.pause->OnClickPauseScreenEvents(PauseMenuState::kSettings);
  EXPECT_TRUE(s.settings->enabled());
  EXPECT_TRUE(forPause->enabled());
  EXPECT_FALSE(s.pauseMenu->activeInHierarchy()) << "the settings cover the pause panel";

  forPause->OnSettingsBack();
  EXPECT_FALSE(s.settings->enabled());
  EXPECT_FALSE(forPause->enabled());
  EXPECT_TRUE(s.pauseMenu->activeInHierarchy()) << "closing the settings brings the pause panel back";

  forPause->set_enabled(true);
  EXPECT_TRUE(s.settings->enabled());
  forPause->set_enabled(false);
  EXPECT_FALSE(s.settings->enabled());

  PauseMenuState::isGamePause = false;
  EXPECT_FALSE(forSettings->isGamePause());
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// While a pause screen lives it serves the contract itself, and it still
// answers for the screen on the host: a pause screen elsewhere pauses nothing.
TEST_F(PauseSettingsLinksTest, ALivePauseScreenAnswersForTheOneOnTheHost) {
  Screens onHost = MakeScreens("MenuSystem", true);
  Screens elsewhere = MakeScreens("Elsewhere", false);
  Step();
  PauseMenuState::isGamePause = true;
  contracts::PauseScreen& pause = contracts::Get<contracts::PauseScreen>();
  EXPECT_NE(&pause, forSettings) << "the live screen serves over the statics";
  EXPECT_TRUE(pause.isGamePause());
  EXPECT_EQ(pause.pauseMenu(), onHost.pauseMenu);
  EXPECT_NE(pause.pauseMenu(), elsewhere.pauseMenu);
  PauseMenuState::isGamePause = false;
}

struct AbsentCase {
  const char* name;
  // Arranges the screen host of the case.
  std::function<void()> arrange;
};
void PrintTo(const AbsentCase& c, std::ostream* os) { *os << c.name; }

class PauseSettingsAbsentTest : public PauseSettingsLinksTest, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(PauseSettingsAbsentTest, WithoutTheScreensOnTheHostBothLinksAnswerAsAbsent) {
  GetParam().arrange();
  // Screens that live, but not on the host.
  Screens elsewhere = MakeScreens("Elsewhere", false);
  Step();
  PauseMenuState::isGamePause = true;

  EXPECT_FALSE(forPause->enabled());
  forPause->set_enabled(true);
  EXPECT_FALSE(elsewhere.settings->enabled());
  forPause->OnSettingsBack();
  EXPECT_FALSE(forSettings->isGamePause()) << "no pause screen, no paused level";
  EXPECT_EQ(forSettings->pauseMenu(), nullptr);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, PauseSettingsAbsentTest,
    ::testing::Values(AbsentCase{"NoHost", [] {}},
                      AbsentCase{"HostWithoutTheScreens",
                                 [] {
                                   engine::ConstructionScope scope;
                                   GameObject::Create("MenuSystem")->AddComponent<MenuSystem>()->set_enabled(false);
                                 }},
                      AbsentCase{"DestroyedHost",
                                 [] {
                                   Screens gone = MakeScreens("MenuSystem", true);
                                   ASSERT_EQ(MenuSystem::instance(), gone.object->GetComponent<MenuSystem>());
                                   engine::Destroy(gone.object);
                                   engine::Engine::Current().StepFrames(1, 0.05f);
                                   ASSERT_EQ(MenuSystem::instance(), nullptr);
                                 }}),
    [](const ::testing::TestParamInfo<AbsentCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace startup_flow
