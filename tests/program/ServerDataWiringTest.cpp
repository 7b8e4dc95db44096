// The server data documents in the running program: the loading scene's
// game-data step reaches the live-ops configuration, which hands the
// document to its owners, and a damaged downloaded copy is passed over for
// the packaged one.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInProcess.h"
#include "app/splash/SplashGameData.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiDriver.h"
#include "program/Scenes.h"
#include "state/global/Global.h"

namespace {

using Utilities::BasicUtilities;

constexpr const char* kGameData = "ProductData/ServerData";

class ServerDataWiringTest : public programtest::ProgramInProcessTest {
 protected:
  ServerDataWiringTest() : ProgramInProcessTest("server-data-wiring", "ServerDataWiring#1") {}
  void SetUp() override {
    SplashGameDataProgress::ResetForTests();
    ProgramInProcessTest::SetUp();
  }
  static std::string Packaged() { return engine::Resources::LoadText(kGameData).value_or(""); }
  // From the first scene until the loading scene has read the game data;
  // false if a minute of game time does not get there.
  bool ReachTheGameDataStep() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    for (float t = 0; t < 60; t += kFrame) {
      if (!Global::gameData.empty()) return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return false;
  }
  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(ServerDataWiringTest, TheLoadingScenesGameDataStepHandsTheDocumentOut) {
  ASSERT_TRUE(ReachTheGameDataStep());
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ")
      << "the loading scene did not reach the game data document's owners";
  EXPECT_FLOAT_EQ(SplashGameDataProgress::progressCounter, 0.1f);
  EXPECT_EQ(Global::gameData, Packaged());
}

TEST_F(ServerDataWiringTest, ADamagedDownloadedCopyIsPassedOverForThePackagedOne) {
  BasicUtilities::WriteFile(kGameData, std::string("<html>Sign in to the network</html>"), true);
  ASSERT_TRUE(ReachTheGameDataStep());
  EXPECT_EQ(Global::gameData, Packaged());
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
}

}  // namespace
