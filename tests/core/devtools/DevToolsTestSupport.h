/*
 * Gives the dev tools tests a known starting state by resetting the process-wide registries,
 * preferences, paths, platform and panel log around each test. SetUp starts the engine first and
 * then clears what an earlier test may have left. TearDown uninstalls the dev tools before it
 * resets the registries and stores.
 */
#pragma once
// A fresh engine with an in-memory preference store, a temporary persistent
// data folder, empty registries and an empty panel log list.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/devtools/DebugToolAccess.h"
#include "core/devtools/DevTools.h"
#include "core/devtools/PanelLogList.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace devtoolstest {

class DevToolsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    DevTools::Logger::ResetForTests();
    DevTools::DebugToolAccess::set_livePanel(nullptr);
    // Android does not count as a development environment, so unless a test changes the platform,
    // a developer build needs a listed player.
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
    temp_ = std::make_unique<testing_support::TempFolder>("core-devtools");
    engine::Paths::set_persistentDataPath(temp_->path());
  }
  void TearDown() override {
    DevTools::DevTools::Uninstall();
    DevTools::DebugToolAccess::set_livePanel(nullptr);
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    DevTools::Logger::ResetForTests();
    engine::Application::ResetForTests();
    engine::Paths::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
    // The folder is released last, once the data path no longer refers to it and the engine is
    // down.
    temp_.reset();
  }
  std::string dataPath() const { return temp_->path(); }

  std::unique_ptr<testing_support::TempFolder> temp_;
};

}  // namespace devtoolstest
