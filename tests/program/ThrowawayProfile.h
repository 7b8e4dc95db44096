#pragma once
// A fixture whose runs of the program keep their player data in a throwaway
// folder of their own (removed again afterwards), with the log kept quiet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace programtest {

class ThrowawayProfileTest : public ::testing::Test {
 protected:
  explicit ThrowawayProfileTest(const std::string& name) : name_(name) {}
  void SetUp() override {
    engine::Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() / ("tarvello-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::Paths::set_persistentDataPath((dir_ / "data").string());
  }
  void TearDown() override {
    engine::Paths::ResetForTests();
    engine::Log::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;

 private:
  std::string name_;
};

}  // namespace programtest
