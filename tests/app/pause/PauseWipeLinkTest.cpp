// The wipe reaches PauseMenuState::isGamePause through its link.

#include <gtest/gtest.h>

#include "app/pause/PauseMenuState.h"
#include "contracts/PauseScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class PauseWipeLinkTest : public testing_support::EngineTest {
 protected:
  // The engine goes first, so nothing alive in it can touch the static pause state after
  // ResetForTests has put it back.
  void TearDown() override {
    engine_.reset();
    PauseMenuState::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(PauseWipeLinkTest, ThePauseScreenInstallsALinkThatOutlivesIt) {
  engine::GameObject* host = engine::GameObject::Create("MenuSystem");
  auto* pause = host->AddComponent<PauseMenuState>();
  EXPECT_FALSE(pause->enabled());
  EXPECT_EQ(pause->stateID, StateID::PauseMenuState);
  // The component is gone before the link is asked for, so the link cannot be working through it.
  engine::DestroyImmediate(host);

  auto* link = engine().Serving<contracts::PauseScreen>();
  ASSERT_NE(link, nullptr);
  // Set to true first, so the false read below can only come from the link's write.
  PauseMenuState::isGamePause = true;
  link->set_isGamePause(false);
  EXPECT_FALSE(PauseMenuState::isGamePause);
}

}  // namespace
