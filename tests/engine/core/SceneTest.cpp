/*
 * Checks scene loading by the order of the callbacks it causes. The fixture registers two scenes
 * that each build one labelled Recorder, and adds listeners that write scene events to the
 * recorders' journal, so a single list shows how the two interleave. Tests ask for a load, step
 * the frame that carries it out, then check the result.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/EngineTest.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;
using Journal = std::vector<std::string>;

class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal().clear();
    SceneManager::RegisterScene("MainMenu", [] {
      auto* r = GameObject::Create("Menu")->AddComponent<Recorder>();
      r->label = "Menu";
      r->logUpdates = false;
    });
    // Registered second, which matches the build index of 1 checked after the switch to City1.
    SceneManager::RegisterScene("City1", [] {
      auto* r = GameObject::Create("Kitchen")->AddComponent<Recorder>();
      r->label = "Kitchen";
      r->logUpdates = false;
    });
    SceneManager::sceneLoaded().Add(
        Delegate<Scene&, LoadSceneMode>([](Scene& s, LoadSceneMode) { journal().push_back("loaded:" + s.name()); }));
    SceneManager::sceneUnloaded().Add(Delegate<Scene&>([](Scene& s) { journal().push_back("unloaded:" + s.name()); }));
  }
  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  SceneManager::LoadScene("MainMenu");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
  EXPECT_EQ(take(), (Journal{"unloaded:", "Menu.Awake", "Menu.OnEnable", "loaded:MainMenu"}));
  Step();
  EXPECT_EQ(take(), (Journal{"Menu.Start"}));

  // A long-lived manager survives; the menu does not.
  auto* keeper = GameObject::Create("Keeper");
  auto* kr = keeper->AddComponent<Recorder>();
  kr->label = "Keeper";
  kr->logUpdates = false;
  DontDestroyOnLoad(keeper);
  take();
  SceneManager::LoadScene("City1");
  Step();
  Journal j = take();
  // The keeper's own callbacks land in the same journal; without them the list shows just the
  // switch: old objects go, their scene is reported unloaded, and new objects wake before theirs
  // is reported loaded.
  std::erase_if(j, [](auto& e) { return e.starts_with("Keeper."); });
  EXPECT_EQ(j, (Journal{"Menu.OnDisable", "Menu.OnDestroy", "unloaded:MainMenu", "Kitchen.Awake", "Kitchen.OnEnable",
                        "loaded:City1"}));
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("Menu"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenSwitches) {
  auto op = SceneManager::LoadSceneAsync("City1");
  ASSERT_NE(op, nullptr);
  // Holds the switch back: progress stays at 0.9 with the old scene active until the flag is set
  // and one more frame runs.
  op->allowSceneActivation = false;
  Step(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "City1");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
  LogCapture log;
  EXPECT_EQ(SceneManager::LoadSceneAsync("City99"), nullptr);
  SceneManager::LoadScene("City99");
  Step();
  EXPECT_TRUE(log.Contains(LogType::Error, "City99"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

TEST_F(SceneTest, OnlyRootsCanPersist) {
  LogCapture log;
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  // The refused child stays in the current scene under its root, so the load below destroys it.
  DontDestroyOnLoad(child);
  EXPECT_TRUE(log.Contains(LogType::Warning, "root"));
  SceneManager::LoadScene("MainMenu");
  Step();
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
}
