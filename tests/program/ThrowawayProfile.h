#pragma once
// A fixture whose runs of the program keep their player data in a throwaway
// folder of their own (removed again afterwards), with the log kept quiet;
// it runs the program as a player would start it and opens the profile's
// store between runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "state/global/Global.h"

namespace programtest {

class ThrowawayProfileTest : public ::testing::Test {
 protected:
  explicit ThrowawayProfileTest(const std::string& name) : name_(name) {}
  void SetUp() override {
    engine::Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() / ("tarvello-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::Paths::set_persistentDataPath((dir_ / "data").string());
    // Each run starts as in a new process: the game's saved state's statics
    // (the level being played among them, which the rows of a bot's run are
    // counted by) as the program's start finds them, and what else lives
    // for the process.
    Global::ResetForTests();
    program::ForgetTheEarlierRuns();
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
    engine::Log::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // One headless run of the program with the bot's `plan`; what it printed.
  std::string Run(const std::string& plan, int& exit) {
    testing::internal::CaptureStdout();
    exit = program::Main({"--headless", "--autoplay", plan});
    return testing::internal::GetCapturedStdout();
  }

  // Runs `use` on the profile's preference store, as the game reads and writes it.
  template <typename Use>
  void WithProfile(Use use) {
    engine::Engine engine;
    auto store = std::make_shared<engine::SqlitePreferenceStore>(
        (dir_ / "data" / engine::SqlitePreferenceStore::kDefaultFileName).string());
    engine.SetService<engine::PreferenceStore>(store);
    use();
    store->Commit();
    engine.RemoveService<engine::PreferenceStore>();
  }

  std::filesystem::path dir_;

 private:
  std::string name_;
};

}  // namespace programtest
