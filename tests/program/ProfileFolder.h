#pragma once
// Runs of the program on one profile folder of the test's own, with the
// save cipher set: each run is an engine with the headless program started
// on it, closed as a player closes the game (what it wrote is committed).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace programtest {

// One run of the program on the profile folder: the registration, the
// scenes and the headless back ends, as Run sets them up.
struct HeadlessProgramRun {
  HeadlessProgramRun() { backends = StartHeadlessProgram(engine); }
  ~HeadlessProgramRun() {
    engine::PlayerPrefs::Commit();
    engine.Quit();
  }
  std::unique_ptr<program::Backends> backends;
  engine::Engine engine;
};

// The profile folder (named after `label`) and the cipher keyed by `password`
// for every run of a test; the saved state's statics forgotten afterwards.
class ProfileFolderTest : public ::testing::Test {
 protected:
  ProfileFolderTest(const std::string& label, std::string password) : data_(label), password_(std::move(password)) {}
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests({password_, "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }

  testing_support::TempFolder data_;

 private:
  std::string password_;
};

}  // namespace programtest
