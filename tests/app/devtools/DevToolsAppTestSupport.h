/*
 * Brings process-wide state to a known starting point around each test. SetUp points the data path
 * at a new folder, clears the statics, then registers dependencies, installs the tools and sets
 * reachability, in that order because the clearing step covers the resolvers and the application
 * state. TearDown works backwards from the engine to the folder and clears the statics again, so
 * nothing in them carries over in either direction. Derived fixtures call this SetUp first and
 * then put their fakes behind the engine's service interfaces with Install.
 */
#pragma once
// An engine with the registries, the global state and the preference store
// fresh, a temporary persistent data folder, the network up, the start-up
// scenes registered, and the developer tools installed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/announcement/ZuzePopupManager.h"
#include "app/devtools/DebugTool.h"
#include "app/sound/SoundManager.h"
#include "core/devtools/DevTools.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace devtoolsapptest {

class DevToolsAppTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::make_unique<testing_support::TempFolder>("app-devtools");
    engine::Paths::set_persistentDataPath(folder->path());
    ResetStatics();
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::Initialize();
    DevTools::DevTools::Install();
    SetOnline(true);
    engine::SceneManager::RegisterScene("Splash", [] {});
    engine::SceneManager::RegisterScene("MainMenu", [] {});
  }
  void TearDown() override {
    // The engine goes first, so its objects are destroyed while the tools, the statics and the
    // data folder still exist.
    engine_.reset();
    DevTools::DevTools::Uninstall();
    ResetStatics();
    engine::Paths::ResetForTests();
    folder.reset();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    Global::ResetForTests();
    UnloadGlobal::ResetForTests();
    SoundManager::ResetForTests();
    PlayerExperience::ResetForTests();
    DebugTool::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }
  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  template <class T, class L>
  std::shared_ptr<T> Install() {
    // T must convert to L. The caller keeps the concrete type and can read the fake's counters,
    // while the engine looks it up by L.
    auto link = std::make_shared<T>();
    engine().SetService<L>(link);
    return link;
  }
  std::string Path(const std::string& name) const { return folder->path() + "/" + name; }

  std::unique_ptr<testing_support::TempFolder> folder;
};

}  // namespace devtoolsapptest
