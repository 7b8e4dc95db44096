// The HUD's XP bar: set at once by SetHUDValue, animated by PlayerXPProgressBar.

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "state/experience/ExperienceFakes.h"

namespace state_test {
namespace {

// Carries no behaviour of its own; it exists because a coroutine needs a component to run on.
struct BarHost : engine::Behaviour {
  TRV_COMPONENT(BarHost, "Tests.BarHost")
};

class PlayerXpBar : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    screens = Install<FixedMenuSystem>();
    gp = Install<RecordingGPAchievements>();
  }
  void StartAnimation() {
    host = engine::GameObject::Create("Main loop")->AddComponent<BarHost>();
    host->StartCoroutine(PlayerExperience::PlayerXPProgressBar());
  }

  std::shared_ptr<FixedMenuSystem> screens;
  std::shared_ptr<RecordingGPAchievements> gp;
  // Null until StartAnimation runs; the fixture never deletes it.
  BarHost* host = nullptr;
};

TEST_F(PlayerXpBar, SetHUDValueFillsTheMenuBarAndInALevelTheLevelBar) {
  PlayerExperience::set_PX(30);
  // 30 of 120 XP is a quarter, the 0.25 expected of both bars below.
  PlayerExperience::target = 120;
  PlayerExperience::SetHUDValue();  // no main-menu state: nothing to do

  auto menu = Install<FakeMainMenu>();
  // Starts from a known 0 so the check after the next call shows that the level bar was left alone
  // outside a level.
  menu->w.inGameHudPlayerXpProgressBar->set_fillAmount(0.0f);
  PlayerExperience::SetHUDValue();
  EXPECT_FLOAT_EQ(menu->w.menuHudPlayerXpProgressBar->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(menu->w.inGameHudPlayerXpProgressBar->fillAmount(), 0.0f);

  screens->state = PlayerExperience::kInGameState;
  PlayerExperience::SetHUDValue();
  EXPECT_FLOAT_EQ(menu->w.inGameHudPlayerXpProgressBar->fillAmount(), 0.25f);
}

TEST_F(PlayerXpBar, AnimationWaitsHalfASecondThenGrowsToTheProgressAndRefreshesTheTreasury) {
  auto menu = Install<FakeMainMenu>();
  screens->state = PlayerExperience::kInGameState;
  menu->w.menuHudPlayerXpProgressBar->set_fillAmount(0.2f);
  menu->w.inGameHudPlayerXpProgressBar->set_fillAmount(0.2f);
  PlayerExperience::set_PX(30);
  PlayerExperience::target = 120;
  StartAnimation();

  Step(3, 0.125f);  // 0.375 s: still waiting
  EXPECT_FLOAT_EQ(menu->w.menuHudPlayerXpProgressBar->fillAmount(), 0.2f);

  // Six steps make 0.75 s, past the half-second wait but too early for the bar to have reached
  // 0.25.
  Step(3, 0.125f);
  const float growing = menu->w.menuHudPlayerXpProgressBar->fillAmount();
  EXPECT_GT(growing, 0.2f);
  EXPECT_LT(growing, 0.25f);
  // The treasury refresh belongs to the end of the animation, so nothing may be recorded while the
  // bar still grows.
  EXPECT_TRUE(menu->events.empty());

  Step(20, 0.125f);  // 0.05 needs ten steps of 0.005
  // Compared exactly, unlike the checks above: the bar must end on the progress itself, not on a
  // sum of steps that is merely close.
  EXPECT_EQ(menu->w.menuHudPlayerXpProgressBar->fillAmount(), 0.25f);
  EXPECT_EQ(menu->w.inGameHudPlayerXpProgressBar->fillAmount(), 0.25f);
  EXPECT_EQ(menu->events, (std::vector<std::string>{"treasury"}));
  EXPECT_EQ(gp->checked, (std::vector<int>{20, 21, 22}));
}

TEST_F(PlayerXpBar, AnimationEndsWhenTheXpExceedsTheTarget) {
  // One call raises the level once; the surplus may still be above the new
  // target. The bar cannot go past full, so the animation stops there.
  auto menu = Install<FakeMainMenu>();
  // The progress would be 150 / 120 = 1.25, which a bar capped at 1 can't reach. From 0.98 to full
  // takes about four steps of 0.005, well within the 20 frames run below.
  menu->w.menuHudPlayerXpProgressBar->set_fillAmount(0.98f);
  PlayerExperience::set_PX(150);
  PlayerExperience::target = 120;
  StartAnimation();
  Step(20, 0.125f);
  EXPECT_EQ(menu->w.menuHudPlayerXpProgressBar->fillAmount(), 1.0f);
  EXPECT_EQ(menu->events, (std::vector<std::string>{"treasury"}));
}

TEST_F(PlayerXpBar, AnimationStopsQuietlyWhenTheMenuGoesAway) {
  auto menu = Install<FakeMainMenu>();
  menu->w.menuHudPlayerXpProgressBar->set_fillAmount(0.0f);
  PlayerExperience::set_PX(60);
  PlayerExperience::target = 120;
  // Capturing starts before the coroutine does, so an exception logged at any point of its run is
  // counted.
  engine::LogCapture log;
  StartAnimation();
  // After 0.75 s the wait is over and growth has begun. Going from 0 to 0.5 takes about 100 steps,
  // so the menu is removed midway.
  Step(6, 0.125f);
  engine().RemoveService<contracts::MainMenu>();
  // Twice the frames the full growth needs: an animation that had carried on would have finished
  // and recorded its refresh and achievement checks. The test's own pointer keeps the removed menu
  // readable.
  Step(200, 0.125f);
  EXPECT_TRUE(menu->events.empty());
  EXPECT_TRUE(gp->checked.empty());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace state_test
