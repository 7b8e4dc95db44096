// The visual theme in the running program: a "TRV_Themes" value handed to the
// registry's handler, as the remote-configuration dispatcher hands it, turns
// the theme on; the next start fetches the theme bundle and themes the
// splash art, and the start after that opens the bundle from the device and
// first shows the splash already themed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/crypto/CipherSettings.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "program/HeadlessProgram.h"
#include "program/Scenes.h"
#include "services/liveops/themes/SplashUIHandler.h"
#include "services/liveops/themes/ThemesABManager.h"
#include "services/liveops/themes/ThemesDependencies.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using Corvane::Framework::Cryptography::CipherSettings;
using Corvane::ThemesAB::ThemesDependencies;
using Corvane::ThemesAB::Manager::SplashUIHandler;
using programtest::kFrame;

constexpr const char* kThemeOn = R"({"isThemeEnabled":true,"themeVersion":"V_1.0"})";

std::string ShippedBundle() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/EventAssets/Themes/Android/V_1.0/themesbundle",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One launch of the program on the test's profile, its web requests scripted.
struct Launch {
  explicit Launch(const std::string& bundle) {
    // A new process: the registry and the scene singletons start empty.
    ::DependencyResolver::ResetForTests();
    Corvane::ThemesAB::SpriteHandlers::ThemeSpriteManager::ResetForTests();
    Corvane::ThemesAB::Manager::ThemesABManager::ResetForTests();
    backends = programtest::StartHeadlessProgram(engine);
    engine::HttpService* http = engine::HttpService::Find();
    if (!http) {
      ADD_FAILURE() << "the program has no web requests";
      return;
    }
    fake = &http->UseFakeTransport();
    fake->AddReply(Corvane::ThemesAB::ResourceHandler::ThemesABBundleUrl().GetURL("V_1.0"),
                   {.status = 200, .body = bundle});
    engine::SceneManager::LoadScene(program::kFirstScene);
  }
  ~Launch() {
    engine::PlayerPrefs::Commit();
    engine.Quit();
  }
  // The splash's hold-back, once the splash scene is up (answering the
  // consent and agreement on the way, as a player does).
  SplashUIHandler* Splash() {
    for (int i = 0; i < 400; ++i) {
      if (auto found = engine::FindObjectsOfType<SplashUIHandler>(true); !found.empty()) return found.front();
      for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      engine.Step(kFrame);
    }
    ADD_FAILURE() << "the splash scene never came";
    return nullptr;
  }
  // One frame as the program steps it.
  void Frame() {
    float delta = kFrame;
    if (!backends->BeginFrame(delta)) return;
    engine.Step(delta);
    backends->EndFrame();
  }
  std::unique_ptr<program::Backends> backends;
  engine::Engine engine;
  engine::FakeHttpTransport* fake = nullptr;
};

class ThemeWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    CipherSettings::SetForTests({"ThemeWiringPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    bundle_ = ShippedBundle();
    ASSERT_FALSE(bundle_.empty());
  }
  void TearDown() override {
    CipherSettings::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  bool BundleOnDevice() const {
    return std::filesystem::exists(std::filesystem::path(data_.path()) / "Themes/EventAssets/themesbundle");
  }

  testing_support::TempFolder data_{"theme-wiring"};
  std::string bundle_;
};

TEST_F(ThemeWiring, ARemoteThemeValueThemesTheSplashFromTheNextStartOn) {
  {
    Launch first(bundle_);
    SplashUIHandler* splash = first.Splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->splashObejct->activeSelf()) << "no theme yet: the plain splash at once";
    auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::Get<::ThemesABLiveOpsManager>();
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(kThemeOn);
    ASSERT_TRUE(ThemesDependencies::LiveOpsManager());
    EXPECT_EQ(ThemesDependencies::LiveOpsManager().get(), handler.get()) << "the theme's own handler answers";
    EXPECT_TRUE(ThemesDependencies::LiveOpsManager()->LiveOpsData.isThemeEnabled);
    EXPECT_FALSE(BundleOnDevice()) << "the check ran before the value: nothing is fetched in this run";
  }
  {
    Launch second(bundle_);
    SplashUIHandler* splash = second.Splash();
    ASSERT_TRUE(splash);
    auto bundles = ThemesDependencies::BundleHandler();
    ASSERT_TRUE(bundles);
    auto* art = splash->splashObejct->GetComponent<engine::ui::Image>();
    auto themed = [&] { return bundles->GetSprite("Logo") && art->sprite() == bundles->GetSprite("Logo"); };
    // The program's own frames: the bundle's copy is written to the disk on
    // the wall clock, and the frames wait for it as a player's would, where
    // a count of free-running frames raced past it on a busy machine.
    for (int i = 0; i < 600 && !themed(); ++i) second.Frame();
    ASSERT_TRUE(bundles->GetSprite("Logo")) << "the bundle was fetched and its assets published";
    EXPECT_TRUE(BundleOnDevice());
    EXPECT_EQ(art->sprite(), bundles->GetSprite("Logo")) << "the splash art takes the theme when it arrives";
  }
  {
    Launch third(bundle_);
    SplashUIHandler* splash = third.Splash();
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->splashObejct->activeSelf()) << "held back while the bundle on the device opens";
    auto bundles = ThemesDependencies::BundleHandler();
    for (int i = 0; i < 40 && !splash->splashObejct->activeSelf(); ++i) third.engine.Step(kFrame);
    ASSERT_TRUE(splash->splashObejct->activeSelf());
    EXPECT_EQ(splash->splashObejct->GetComponent<engine::ui::Image>()->sprite(), bundles->GetSprite("Logo"))
        << "first shown themed";
    for (const auto& request : third.fake->requests())
      EXPECT_EQ(request.url.find("themesbundle"), std::string::npos) << "opened from the device, not fetched again";
  }
}

}  // namespace
