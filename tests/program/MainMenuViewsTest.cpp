// The main menu's views as the program builds them, a returning player gone
// through the start-up scenes to the menus:
//  - on a screen of each shape, the menu HUD (the experience bar and the coin
//    and gem counters in the screen's top corners) and the level's HUD (the
//    pause and mission buttons in its corners) keep inside the safe area: on
//    a tall phone clear of its cut-out and rounded corners;
//  - the new-street screen shows the banner of the street the experience
//    logic announces, and only that one, until the screen closes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/hud/HudBehaviours.h"
#include "ui/views/ScreenFit.h"

namespace {

using programtest::Screen;

struct ScreenShape {
  const char* name;
  int width, height;
  engine::Rect safeArea;  // empty: the whole screen
};

class MainMenuViews : public programtest::ProgramInProcessTest {
 protected:
  MainMenuViews() : ProgramInProcessTest("main-menu-views", "MainMenuViewsPassword#1") {}

  static constexpr float kFrame = 1.0f / 30.0f;
};

class ScreenFit : public MainMenuViews, public testing::WithParamInterface<ScreenShape> {
 protected:
  // The HUD of that name is fitted to the safe area and spans it, and what
  // sits at its edges lies in it.
  static void ExpectFitted(const char* name, std::initializer_list<const char*> atTheEdges) {
    SCOPED_TRACE(name);
    engine::ui::UiModule::UpdateLayout();
    const engine::Rect safe = engine::Screen::safeArea();
    engine::GameObject* hud = engine::GameObject::Find(name);
    ASSERT_TRUE(hud && hud->activeInHierarchy());
    auto* handler = hud->GetComponent<SafeAreaHandler>();
    ASSERT_NE(handler, nullptr) << "not fitted to the safe area";
    EXPECT_EQ(handler->LastSafeArea, safe);
    const engine::Rect spans =
        engine::ui::RectTransformUtility::ScreenBounds(hud->GetComponent<engine::ui::RectTransform>(), nullptr);
    EXPECT_NEAR(spans.x, safe.x, 1.0f);
    EXPECT_NEAR(spans.x + spans.width, safe.x + safe.width, 1.0f);
    EXPECT_NEAR(spans.y, safe.y, 1.0f);
    EXPECT_NEAR(spans.y + spans.height, safe.y + safe.height, 1.0f);
    for (const char* edge : atTheEdges) {
      engine::GameObject* go = engine::GameObject::Find(edge);
      ASSERT_NE(go, nullptr) << edge;
      const engine::Rect r =
          engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
      EXPECT_GE(r.x, safe.x - 0.5f) << edge << " runs under the left edge's cut-out";
      EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f) << edge << " runs under the right edge's cut-out";
      EXPECT_GE(r.y, safe.y - 0.5f) << edge << " runs under the bottom edge";
      EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f) << edge << " runs under the top edge";
    }
  }
};

TEST_P(ScreenFit, TheMenuAndLevelHudsKeepInsideTheSafeArea) {
  const ScreenShape& shape = GetParam();
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  engine::Screen::SetSize(shape.width, shape.height);
  engine::Screen::SetSafeArea(shape.safeArea);
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen()) << " in "
                               << engine::SceneManager::GetActiveScene().name();
  ExpectFitted("MenuHUD", {"MenuHUD/XPBar", "MenuHUD/CoinCounter", "MenuHUD/GemCounter"});

  // Level 2 of the pasta street, opened as from the level map, once play runs.
  autoplay::PrepareLevel({false, 2});
  engine::SceneManager::LoadScene("City1");
  bool playing = false;
  for (int i = 0; i < 300 && !playing; ++i) {
    engine_.Step(kFrame);
    GameManager* session = GameManager::instance();
    playing = session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside;
  }
  ASSERT_TRUE(playing) << "play did not start on City1";
  ExpectFitted("InGameHUD", {"InGameHUD/PauseButton", "InGameHUD/MissionButton"});
}

TEST_F(MainMenuViews, TheNewStreetScreenShowsTheAnnouncedStreetsBannerAlone) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  auto* banner = dynamic_cast<EnableCityBanner*>(menu->enablecityBanner.get());
  ASSERT_NE(banner, nullptr) << "the new-street screen's banner is not wired";
  engine::GameObject* banners = banner->gameObject();
  ASSERT_EQ(banners->name(), "CityBanner");
  auto shown = [banners] {
    std::string names;
    for (int i = 0; i < banners->transform()->childCount(); ++i)
      if (engine::GameObject* go = banners->transform()->GetChild(i)->gameObject(); go->activeSelf())
        names += (names.empty() ? "" : " ") + go->name();
    return names;
  };
  ASSERT_EQ(shown(), "");

  // The pizza street announced (street 1), as the level-up of a new street does.
  PlayerExperience::SetCityUnlockSprite(1);
  contracts::Get<contracts::MainMenu>().EnableCityBannerOnEnableCustom();
  EXPECT_EQ(shown(), "Banner_02 Food_02 Name_02");
  // A street past the barbecue street's (which has no banner) shows the banner one place lower.
  contracts::Get<contracts::MainMenu>().EnableCityBannerOnDisableCustom();
  EXPECT_EQ(shown(), "");
  PlayerExperience::SetCityUnlockSprite(8);
  contracts::Get<contracts::MainMenu>().EnableCityBannerOnEnableCustom();
  EXPECT_EQ(shown(), "Banner_08 Food_08 Name_08");
  contracts::Get<contracts::MainMenu>().EnableCityBannerOnDisableCustom();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(EnableCityBanner::index, -1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(
                             // A 20:9 phone held sideways: a camera cut-out and rounded corners at
                             // both short edges.
                             ScreenShape{"Phone20By9", 2400, 1080, {110, 0, 2180, 1080}},
                             // A 16:9 screen with no cut-out: the HUD spans the whole screen.
                             ScreenShape{"Screen16By9", 1280, 720, {}}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) {
                           return std::string(shape.param.name);
                         });

}  // namespace
