#pragma once
// The program over several runs on one profile, against the local back end
// whose time service's clock the test moves between the runs (one engine at
// a time, as a player closes the game and opens it again later). Each run
// starts with the process's statics as a new process has them; the profile
// folder, the cipher and the back end's data stay.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "core/crypto/CipherSettings.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace programtest {

class ProgramOverRestartsTest : public ::testing::Test {
 protected:
  ProgramOverRestartsTest(const std::string& label, std::string password)
      : data_(label), password_(std::move(password)) {}

  // With the back end running, before the first run (the served values).
  virtual void BeforeTheFirstRun(platform::backend::Backend& /*backend*/) {}

  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = data_.path(),
                                           .dataFolder = data_.path() + "/backend",
                                           .modules = platform::backend::Modules({.clock = clock_})});
    ASSERT_GT(server_->Start(platform::backend::Backend::kKeptPort), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, server_->baseUrl().c_str(), 1);
    BeforeTheFirstRun(*server_);
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests({password_, "Salt123456", "IvIvIvIvIvIvIvIv"});
    Start();
  }
  void TearDown() override {
    Stop();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    BackendSession::ResetForTests();
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
    server_.reset();
  }
  // A new run of the program: the process's statics as a new process has them.
  void Start() {
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    CitySelectionState::ResetForTests();
    UpgradeManager::ResetForTests();
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine_.emplace();
    backends_ = StartHeadlessProgram(*engine_);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The game closed: what it wrote is on the disk.
  void Stop() {
    if (!engine_) return;
    engine::PlayerPrefs::Commit();
    engine_->Quit();
    backends_.reset();
    engine_.reset();
  }
  // The game closed for `seconds` of the back end's clock, then opened again.
  void RestartLater(std::int64_t seconds) {
    Stop();
    clock_->SetOffsetSeconds(clock_->offsetSeconds() + seconds);
    Start();
  }
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      program::PaceFasterThanTheWall(*engine_, frameBegan_, 1.0f / 30.0f);
      engine_->Step(1.0f / 30.0f);
    }
    return done();
  }
  // Through the start-up scenes onto the city map, until `ready` holds there.
  bool OnTheCityMap(const std::function<bool()>& ready) {
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil(
        [&ready] {
          for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
            if (Shown(name)) engine::ui::UiDriver::Tap(name);
          if (Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled) return ready();
          if (Screen() != StateID::CitySelectionState && Shown("PlayButton") && !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        6000);
  }
  // A tap on the button of that name once it shows with the back key free.
  bool Tap(const char* name) {
    if (!StepUntil([name] { return Shown(name) && !MenuSystem::isBackDisabled; }, 600)) return false;
    return engine::ui::UiDriver::Tap(name);
  }

  testing_support::TempFolder data_;
  // The machine's clock, moved on by the test.
  std::shared_ptr<platform::backend::timeservice::Clock> clock_ =
      std::make_shared<platform::backend::timeservice::Clock>();
  std::unique_ptr<platform::backend::Backend> server_;
  std::optional<engine::Engine> engine_;
  std::unique_ptr<program::Backends> backends_;
  std::chrono::steady_clock::time_point frameBegan_;

 private:
  std::string password_;
};

}  // namespace programtest
