#pragma once
// A fresh engine over a private persistent data folder, with the registries,
// the singletons, the server clock and the signal hub all reset, so each case
// sees a first start of the program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/app/GameEntryPoint.h"
#include "core/app/LowMemoryHandler.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/storage/Paths.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace app_tests {

class AppFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("tarvello-app-" + testing_support::FolderSafe(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    engine::Paths::set_persistentDataPath(dataDir_.string());
  }

  void TearDown() override {
    // Services first: some of them hold handlers on the engine's events.
    ResetStatics();
    EngineTest::TearDown();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(dataDir_);
  }

  static void ResetStatics() {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Vessik::Engine::Singleton::Singleton<Corvane::Games::ZQ::GameEntryPoint>::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    Corvane::Tarvello::Utilities::LowMemoryHandler::ResetForTests();
  }

  std::filesystem::path dataDir_;
};

}  // namespace app_tests
