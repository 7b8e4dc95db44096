#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

using menusystem_test::MenuSystemTest;

// A second host in the scene goes at once; until it is gone its Update does
// nothing, so the pending experience bar starts once, not twice.
TEST_F(MenuSystemTest, SecondHostIsDestroyedAndDoesNotStartTheBarTwice) {
  Step();  // the host's start
  auto* otherObject = engine::GameObject::Create("MenuSystem2");
  otherObject->AddComponent<MenuSystem>();
  EXPECT_EQ(MenuSystem::instance(), host);
  const size_t before = engine().runningRoutineCount();
  PlayerExperience::doUpdate = true;
  Step();
  EXPECT_EQ(engine().runningRoutineCount(), before + 1);
  EXPECT_EQ(engine::GameObject::Find("MenuSystem2"), nullptr);

  // Once the scene's host goes, the next lookup finds none.
  engine::Destroy(hostObject);
  Step();
  EXPECT_EQ(MenuSystem::instance(), nullptr);
}

TEST_F(MenuSystemTest, PendingXpBarAnimationStartsOnceOutsideTheMergeScene) {
  Step();  // the host's start
  const size_t before = engine().runningRoutineCount();
  PlayerExperience::doUpdate = true;
  Step();
  EXPECT_FALSE(PlayerExperience::doUpdate);
  EXPECT_EQ(engine().runningRoutineCount(), before + 1);

  // In the merge scene the request waits.
  engine::SceneManager::RegisterScene("MergeEvent",
                                      [] { engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>(); });
  engine::SceneManager::LoadScene("MergeEvent");
  Step(2);
  PlayerExperience::doUpdate = true;
  Step(3);
  EXPECT_TRUE(PlayerExperience::doUpdate);
}

TEST_F(MenuSystemTest, PendingLevelUpDrawsAboveThePauseScreen) {
  Screens({StateID::InGameState, StateID::PauseMenuState});
  auto* levelUp = Object("Canvas_LevelUp")->AddComponent<engine::ui::Canvas>();
  levelUp->set_sortingOrder(10);
  Global::set_isPlayerLevelUp(true);
  Step();  // the host starts; this scene has no main menu to enter
  host->changeState(StateID::InGameState, false);
  Step();
  EXPECT_EQ(levelUp->sortingOrder(), 10);  // only over the pause screen

  host->changeState(StateID::PauseMenuState, false);
  Step();
  EXPECT_EQ(levelUp->sortingOrder(), 76);
  EXPECT_EQ(host->levelUpPopUp.get(), levelUp->gameObject());
}
