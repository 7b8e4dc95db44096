// The application service and its quitting through the scene "AppQuit".

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "core/app/AppDependencies.h"
#include "core/app/AppFixture.h"
#include "core/app/FoundationStartup.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using app_tests::AppFixture;
using Corvane::Tarvello::Utilities::AppDependencies;
using Corvane::Tarvello::Utilities::ApplicationHandler;

// Counts Save and remembers the active scene at that moment.
class SaveCountingStore final : public engine::PreferenceStore {
 public:
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner_.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override { inner_.Set(key, std::move(value)); }
  bool Has(std::string_view key) override { return inner_.Has(key); }
  void Delete(std::string_view key) override { inner_.Delete(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  // Only records the call and does not pass it to inner_, which already holds the values in
  // memory. The scene name is taken during the call, so a test can tell whether the save came
  // before or after a scene change.
  void Save() override {
    ++saves;
    sceneAtSave = engine::SceneManager::GetActiveScene().name();
  }
  std::vector<std::string> Keys() override { return inner_.Keys(); }

  int saves = 0;
  std::string sceneAtSave;

 private:
  engine::MemoryPreferenceStore inner_;
};

class ApplicationHandlerTest : public AppFixture {
 protected:
  // The base SetUp comes first, as it provides the engine that the store and the scenes are
  // registered with.
  void SetUp() override {
    AppFixture::SetUp();
    prefs_ = std::make_shared<SaveCountingStore>();
    // The fixture keeps its own pointer to the store, so tests can read the counters after the
    // engine has been given it.
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine::SceneManager::RegisterScene("CityMap", [] { engine::GameObject::Create("Map"); });
    engine::SceneManager::RegisterScene("Kitchen", [] { engine::GameObject::Create("Kitchen"); });
    engine::SceneManager::LoadScene("CityMap");
    // A requested scene becomes active only when a frame runs, so this step makes CityMap the
    // active scene before each test body starts.
    Step();
  }

  std::shared_ptr<SaveCountingStore> prefs_;
};

// Initialize only makes the handler available: the instance table has no entry until the first
// request builds one, and later requests, by accessor or by Get, return that same object.
TEST_F(ApplicationHandlerTest, RegistryBuildsOneHandlerOnFirstUse) {
  EXPECT_EQ(AppDependencies::ApplicationHandler(), nullptr);  // before Initialize

  AppDependencies::Initialize();
  EXPECT_EQ(::DependencyResolver::instances().count(typeid(ApplicationHandler)), 0u);
  auto handler = AppDependencies::ApplicationHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(AppDependencies::ApplicationHandler(), handler);
  EXPECT_EQ(AppDependencies::Get<ApplicationHandler>(), handler);
}

// Follows a quit in two stages. QuitApplication saves at once and asks for the scene "AppQuit";
// the engine is asked to quit only after that scene has loaded some frames later.
TEST_F(ApplicationHandlerTest, QuittingSavesThenEndsTheGameWhenAppQuitHasLoaded) {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();  // a second call changes nothing
  AppDependencies::Initialize();
  engine::LogCapture capture;

  AppDependencies::ApplicationHandler()->QuitApplication();
  EXPECT_EQ(prefs_->saves, 1);
  EXPECT_EQ(prefs_->sceneAtSave, "CityMap");  // saved before anything else happens
  // No frame has run since the request, so the scene is still pending and nothing may have asked
  // the engine to quit.
  EXPECT_FALSE(engine().quitRequested());

  Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "AppQuit");
  EXPECT_TRUE(capture.Contains(engine::LogType::Log, "<color=yellow>SceneManager_sceneLoaded  : AppQuit</color>"));
  EXPECT_TRUE(engine().quitRequested());
}

// The handler reacts to every loaded scene by logging its name but quits for "AppQuit" alone, so a
// load that overtakes the quit keeps the game running.
TEST_F(ApplicationHandlerTest, AnotherSceneLoadedAfterQuitOnlyWritesItsLine) {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  ApplicationHandler handler;
  engine::LogCapture capture;

  handler.QuitApplication();
  // Must come before any Step, while the load of "AppQuit" is still waiting to be replaced.
  engine::SceneManager::LoadScene("Kitchen");  // replaces the pending load of "AppQuit"
  Step(3);

  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Kitchen");
  EXPECT_TRUE(capture.Contains(engine::LogType::Log, "<color=yellow>SceneManager_sceneLoaded  : Kitchen</color>"));
  EXPECT_FALSE(engine().quitRequested());

  // Still listening: a later "AppQuit" load quits.
  engine::SceneManager::LoadScene("AppQuit");
  Step();
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ApplicationHandlerTest, HandlerGoneBeforeTheSceneArrivesDoesNothing) {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  // Held by a unique_ptr so that the test can destroy it between the quit request and the scene's
  // arrival.
  auto handler = std::make_unique<ApplicationHandler>();
  engine::LogCapture capture;
  handler->QuitApplication();
  handler.reset();

  Step(3);
  // The scene still loads without the handler. This shows that the missing log line and quit below
  // come from the handler no longer listening, not from a load that never happened.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "AppQuit");
  EXPECT_FALSE(capture.Contains("SceneManager_sceneLoaded"));
  EXPECT_FALSE(engine().quitRequested());
}

}  // namespace
