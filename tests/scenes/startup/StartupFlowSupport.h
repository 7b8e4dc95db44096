#pragma once
// The game's start as the program runs it: the real start-up scenes and their
// components over a manual clock, in-memory preferences, the scripted HTTP
// transport and the desktop Android layer, with every static the flow touches
// put back between tests. The device starts offline and the time service
// unanswered; Online() gives it a network and a reply.
// Helpers step the flow to its milestones and tap as a player would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/connectivity/InitPlugins.h"
#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "content/paths/AwsConstants.h"
#include "core/app/FoundationStartup.h"
#include "core/app/GameEntryPoint.h"
#include "core/app/LowMemoryHandler.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/SceneSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupViews.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"
#include "ui/animevents/AnimationEvents.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace startup_flow {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

class StartupFlowTest : public testing_support::HttpEngineTest {
 public:
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

 protected:
  StartupFlowTest() : HttpEngineTest("startup-flow") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    engine::ui::UiModule::Install();
    engine::InputFeed::Install();
    platform::InstallDesktopAndroidPlatform(engine());
    engine::Application::set_systemLanguageOverride(engine::SystemLanguage::English);
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);

    Corvane::Tarvello::Utilities::RegisterFoundationScenes();
    startup::RegisterStartupMethods();
    startup::RegisterStartupScenes();
    // The party-bus sheet, as the program's live-ops module puts it in:
    // without it the loading scene would wait for the sheet for ever.
    engine().SetStandIn<contracts::PartyBus>(std::make_shared<liveops::sheets::PartyBusSheets>());
    // As the program decides it for a build without the first street.
    Global::isDemoLevelEnabled = engine::SceneManager::HasScene(AnimationEvents::kDemoLevelSceneName);
  }

  void ResetStatics() override {
    Global::ResetForTests();
    Localization::ResetForTests();
    ScriptLocalize::ResetForTests();
    SoundManager::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    SettingScript::ResetForTests();
    PauseMenuState::ResetForTests();
    ServerDataHandler::ResetForTests();
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    AndroidNative::ResetForTests();
    InitPlugins::ResetForTests();
    PopUpManager::ResetForTests();
    PNPermissionManager::ResetForTests();
    ConnectionCheck::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Vessik::Engine::Singleton::Singleton<Corvane::Games::ZQ::GameEntryPoint>::ResetForTests();
    Hub::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    Corvane::Tarvello::Utilities::LowMemoryHandler::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
    engine::RenderPipeline::ResetForTests();
    engine::Sprites::ResetForTests();
    engine::Application::ResetForTests();
    engine::InputFeed::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }
  void AfterEngineStops() override {
    engine::Painter::SetFontRasterizer(nullptr);
    ResetStatics();
  }

  // The text language the player chose earlier (saved, so the agreement
  // scene keeps it).
  void ChooseLanguage(const std::string& language) {
    Global::set_oldLanguageSelected(language);
    Localization::set_language(language);
  }
  // The time service answers every request with this reply.
  void Online(const std::string& reply) {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    fake->AddReply(MenuSystem::TimeServiceUrl(), {.status = 200, .body = reply});
  }

  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  // Steps until done() holds; fails after `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1, kFrame);
    }
    if (done()) return true;
    ADD_FAILURE() << "not reached within " << seconds << " s: " << what;
    return false;
  }
  bool RunUntilScene(const std::string& name, float seconds) {
    return RunUntil([&] { return ActiveScene() == name; }, seconds, "scene " + name);
  }

  // The loading scene's login choice, as the player sees it.
  static bool LoginChoiceShown() {
    ServerDataHandler* splash = ServerDataHandler::instance();
    return splash && Shown(splash->facebookButtonParent.get());
  }

  // The launch up to the login choice on "Splash".
  bool LaunchToLoginChoice() {
    engine::SceneManager::LoadScene(startup::kAgreementSceneName);
    if (!RunUntilScene(startup::kSplashSceneName, 10)) return false;
    return RunUntil(LoginChoiceShown, 10, "the login choice");
  }

  // Through the start-up scenes as a guest to the main menu, its curtain
  // open: the menu's host, or null when the menu was not reached.
  MenuSystem* OpenMainMenuAsGuest() {
    if (!LaunchToLoginChoice() || !engine::ui::UiDriver::Tap("GuestButton")) return nullptr;
    Step(1, kFrame);
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return nullptr;
    MenuSystem* host = MenuSystem::instance();
    if (!host) return nullptr;
    auto open = [&] { return host->currentStateID == StateID::MainMenuState && !MenuSystem::isBackDisabled; };
    return RunUntil(open, 5, "the main menu, curtain open") ? host : nullptr;
  }

  // A tap through the event system on the centre of the named object.
  void TapOn(const std::string& objectName) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap(objectName)) << objectName;
    Step(1, kFrame);
  }
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step(1, kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step(1, kFrame);
  }

  // The real font rasteriser where the back end is built; the shots then show
  // their texts.
  void UseFonts() {
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto sdl = std::make_shared<engine::SdlFontRasterizer>();
    if (!sdl->faces().empty()) engine::Painter::SetFontRasterizer(sdl);
#endif
  }

  // What escaped a callback, a routine or an invoke (the engine logs it and
  // goes on): a wiring fault shows up here first.
  std::vector<std::string> Escaped() {
    std::vector<std::string> out;
    for (const engine::LogMessage& m : log().messages())
      if (m.type == engine::LogType::Exception || m.type == engine::LogType::Assert) out.push_back(m.text);
    return out;
  }

  static constexpr float kFrame = 0.05f;
};

}  // namespace startup_flow
