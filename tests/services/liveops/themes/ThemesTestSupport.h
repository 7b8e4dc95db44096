/*
 * Runs the real theme objects between a device, made of preferences and a data folder, and a
 * content server played by the HTTP fake. A test first caches a record and stores or serves a
 * bundle, then calls StartTheme, and after that makes the manager and the pictures: the record is
 * read while the theme's objects are made, and the manager's creation runs the check. Frames and
 * Until then step the engine so that fetches and loads can finish. The hooks around the engine's
 * life reset the shared statics, so one test's objects and cached record do not reach the next.
 */
#pragma once
// Fixture of the theme tests: an engine with scripted HTTP and a private data
// folder, the theme's objects registered afresh, a canvas to put sprites on,
// and the theme bundle the content server ships.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "content/paths/AwsConstants.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/liveops/themes/SplashUIHandler.h"
#include "services/liveops/themes/ThemeSprites.h"
#include "services/liveops/themes/ThemesABManager.h"
#include "services/liveops/themes/ThemesDependencies.h"
#include "support/HttpEngineTest.h"

namespace themes_test {

namespace TA = Corvane::ThemesAB;
using TA::SpriteHandlers::ThemeSpriteManager;
using TA::SpriteHandlers::ThemeSpriteReplacer;

inline constexpr const char* kRoot = "https://cdn.example/";
// Asks for the same version that PutBundleOnDevice saves by default, so the two together mean a
// current bundle on the device.
inline constexpr const char* kThemeOn = R"({"isThemeEnabled":true,"themeVersion":"V_1.0"})";
// Length of one step in seconds; Frames(30) is one second of game time.
inline constexpr float kFrame = 1.0f / 30.0f;

// Spells the address out separately from the code under test. If that code asked for another path,
// the fake's reply would not match the request.
inline std::string BundleUrl(const std::string& version) {
  return std::string(kRoot) + "EventAssets/Themes/Android/" + version + "/themesbundle";
}

class ThemesTest : public testing_support::HttpEngineTest {
 protected:
  ThemesTest() : HttpEngineTest("themes") {}

  void ResetStatics() override {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    ThemeSpriteManager::ResetForTests();
    TA::Manager::ThemesABManager::ResetForTests();
    // Puts fetches under the root that BundleUrl uses, where the scripted replies are found.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kRoot);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // Online by default, as the fetching tests need it; a test of the offline case changes this
    // before it starts the theme.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The real V_1.0 file is the body for every version a test stores or serves, so a test tells
    // versions apart by address and saved text, not by content.
    shipped = ReadFile(engine::Paths::assetsPath() + "/content/EventAssets/Themes/Android/V_1.0/themesbundle");
    ASSERT_FALSE(shipped.empty()) << "the theme bundle is missing from assets/content";
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  }
  // Lets go of the resolver's objects, the signal hub and the coroutines while the engine still
  // runs; the managers' statics follow once it has stopped.
  void BeforeEngineStops() override {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    CoroutineScheduler::ResetForTests();
  }
  void AfterEngineStops() override {
    ThemeSpriteManager::ResetForTests();
    TA::Manager::ThemesABManager::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
  }

  // The run's theme objects, made as the live-ops module makes them, over
  // whatever the preferences cache.
  void StartTheme() {
    ::DependencyResolver::ResetForTests();
    TA::ThemesDependencies::Initialize();
    // Replaces the pointers of an earlier run. Until this line they keep that run's objects alive,
    // even though the resolver has already dropped them.
    liveOps = TA::ThemesDependencies::LiveOpsManager();
    bundles = TA::ThemesDependencies::BundleHandler();
  }
  static void CacheRecord(const std::string& json) { engine::PlayerPrefs::SetString("ThemesABFirebaseData", json); }
  // Stores the file and its version together, as a finished fetch leaves them. Passing a version
  // other than the record's gives an outdated bundle.
  void PutBundleOnDevice(const std::string& savedVersion = "V_1.0") {
    WriteFile(DataFile("Themes/EventAssets/themesbundle"), shipped);
    engine::PlayerPrefs::SetString("ThemesBundleVersion", savedVersion);
  }
  bool BundleOnDevice() const { return DataFileExists("Themes/EventAssets/themesbundle"); }
  // Any status but 200 carries plain text in place of the bundle.
  void Serve(const std::string& version, int status = 200) {
    fake->AddReply(BundleUrl(version), {.status = status, .body = status == 200 ? shipped : "Server error"});
  }

  // A picture showing `sprite`, with a replacer.
  ThemeSpriteReplacer* Picture(const std::string& name, const std::string& sprite) {
    engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
    // The image gets its sprite before the replacer is added, so that the replacer has a picture
    // to take its name from when it wakes.
    go->AddComponent<engine::ui::Image>()->set_sprite(engine::Sprites::Get(sprite));
    return go->AddComponent<ThemeSpriteReplacer>();
  }
  static engine::SpritePtr Shown(ThemeSpriteReplacer* r) { return r->imageComponent->sprite(); }
  engine::SpritePtr Themed(const std::string& name) const { return bundles->GetSprite(name); }
  ThemeSpriteManager* MakeManager() {
    return engine::GameObject::Create("ThemeSpriteManager")->AddComponent<ThemeSpriteManager>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1, kFrame);
      // Game time moves only by the steps, so this short real pause gives work outside the frame,
      // such as loading, a chance to finish.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Gives up after 600 steps, 20 seconds of game time, and then returns false, so callers assert
  // on the result.
  bool Until(const std::function<bool()>& done) { return StepUntil(done, 600, kFrame, std::chrono::microseconds(500)); }

  std::string shipped;
  engine::ui::Canvas* canvas = nullptr;
  std::shared_ptr<TA::LiveOps::Modal::ThemesABLiveOpsManager> liveOps;
  std::shared_ptr<TA::ResourceHandler::ThemesABBundleHandler> bundles;
};

}  // namespace themes_test
