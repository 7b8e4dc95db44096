// The one-time social SDK start: once per run whichever scene holds the
// starter first, one registered starter at a time.

#include <gtest/gtest.h>

#include <memory>

#include "app/connectivity/InitPlugins.h"
#include "contracts/Contract.h"
#include "contracts/Plugins.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

// `InitSdk` only counts and leaves `initialized` as it was. A test that needs an initialised SDK
// sets the field itself.
class FakeSdk : public contracts::Social {
 public:
  bool initialized = false;
  int activations = 0;
  int inits = 0;
  bool IsSdkInitialized() override { return initialized; }
  void ActivateApp() override { ++activations; }
  void InitSdk() override { ++inits; }
  void CheckFacebookLikedPopup() override {}
  void OnClickConfirmFBLogout() override {}
};

class InitPluginsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    InitPlugins::ResetForTests();
    sdk = std::make_shared<FakeSdk>();
    engine().SetService<contracts::Social>(sdk);
  }
  void TearDown() override {
    InitPlugins::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // `initFB` is assigned after `AddComponent`; the scope delays the starter's first actions until
  // the function returns, so it reads the value given here.
  static InitPlugins* MakeStarter(bool initFB = true, const char* name = "InitPlugins") {
    engine::ConstructionScope scope;
    auto* starter = engine::GameObject::Create(name)->AddComponent<InitPlugins>();
    starter->initFB = initFB;
    return starter;
  }

  std::shared_ptr<FakeSdk> sdk;
};

TEST_F(InitPluginsTest, TheFirstSceneStartsTheSdkAndALaterSceneDoesNothing) {
  engine::SceneManager::RegisterScene("Splash", [] { MakeStarter(); });
  engine::SceneManager::RegisterScene("MainMenu", [] { MakeStarter(); });
  engine::SceneManager::LoadScene("Splash");
  // One frame for the scene switch and one for the starter to run.
  Step(2);
  EXPECT_TRUE(Global::pluginsInitialized);
  EXPECT_EQ(sdk->inits, 1);
  EXPECT_EQ(sdk->activations, 0);

  // With the SDK marked as initialised, a second start would show up as an activation. Both
  // counters staying put prove that the later starter did neither.
  sdk->initialized = true;
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  ASSERT_NE(InitPlugins::instance(), nullptr) << "the new scene's starter took over the registration";
  EXPECT_EQ(sdk->inits, 1);
  EXPECT_EQ(sdk->activations, 0);
}

// An SDK that is already up gets `ActivateApp` instead of `InitSdk`, not both.
TEST_F(InitPluginsTest, AnInitialisedSdkIsToldOfTheActivation) {
  sdk->initialized = true;
  MakeStarter();
  Step();
  EXPECT_EQ(sdk->activations, 1);
  EXPECT_EQ(sdk->inits, 0);
}

TEST_F(InitPluginsTest, WithoutTheSwitchOrTheSdkTheRunStillCountsAsStarted) {
  MakeStarter(false);
  Step();
  EXPECT_TRUE(Global::pluginsInitialized);
  EXPECT_EQ(sdk->inits + sdk->activations, 0);

  // Cleared by hand to play a second run in the same test; while it is true, a new starter does
  // nothing.
  Global::pluginsInitialized = false;
  engine().RemoveService<contracts::Social>();
  // The old starter has to be gone before the next one is made, since a second starter beside a
  // living one removes itself.
  engine::Destroy(InitPlugins::instance()->gameObject());
  Step();
  MakeStarter();
  EXPECT_NO_THROW(Step());
  EXPECT_TRUE(Global::pluginsInitialized);
}

// The run's answer (the registration list's plug-in starter module) reads the
// starter registered at each call: before one, and after it went, the SDK is
// not wanted.
TEST_F(InitPluginsTest, TheScreenHostReadsTheRegisteredStartersSwitch) {
  InstallPluginsForRun(engine());
  // The same reference is used to the end of the test: its answer follows the starter registered
  // at each call, so it need not be fetched again.
  contracts::Plugins& plugins = contracts::Get<contracts::Plugins>();
  EXPECT_FALSE(plugins.initFB()) << "no starter yet";
  InitPlugins* starter = MakeStarter(false);
  EXPECT_FALSE(plugins.initFB());
  starter->initFB = true;
  EXPECT_TRUE(plugins.initFB());
  engine::Destroy(starter->gameObject());
  // Until this frame has passed the destroyed starter may still be registered.
  Step();
  EXPECT_FALSE(plugins.initFB()) << "no starter: the SDK is not wanted";
  MakeStarter(true, "Later");
  EXPECT_TRUE(plugins.initFB()) << "a later starter is read in its turn";
}

TEST_F(InitPluginsTest, ASecondStarterRemovesItselfAndTheRegistrationFollowsTheObject) {
  EXPECT_EQ(InitPlugins::instance(), nullptr);
  InitPlugins* first = MakeStarter();
  // Held through a `Ref`, which turns empty once the object is destroyed; a raw pointer could not
  // be tested afterwards.
  engine::Ref<engine::GameObject> second = MakeStarter(true, "Second")->gameObject();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(InitPlugins::instance(), first);
  EXPECT_EQ(sdk->inits, 1);

  // Drops only the static pointer and leaves the object in the scene, which forces `instance()` to
  // search for it.
  InitPlugins::_instance = nullptr;
  EXPECT_EQ(InitPlugins::instance(), first) << "found among the scene objects";
  engine::Destroy(first->gameObject());
  Step();
  // Read from the field, not through `instance()`, which would start that search again.
  EXPECT_FALSE(InitPlugins::_instance);

  MakeStarter();
  engine().Quit();
  EXPECT_FALSE(InitPlugins::_instance) << "cleared when the app quits";
}

}  // namespace
