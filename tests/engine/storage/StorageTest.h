#pragma once
// A fresh engine plus a private temporary folder holding the persistent data
// folder ("data") and the assets folder ("assets"), removed after the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace storage_tests {

class TempDir : public testing_support::TempFolder {
 public:
  TempDir() : TempFolder("storage") {}
};

// Plain iostream file access, independent of the code under test.
void WriteRaw(const std::string& path, const std::string& bytes);
std::string ReadRaw(const std::string& path);

class StorageTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath(dataPath());
    engine::Paths::set_assetsPath(assetsPath());
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Paths::ResetForTests();
  }

  std::string dataPath() const { return temp_.path() + "/data"; }
  std::string assetsPath() const { return temp_.path() + "/assets"; }
  std::string InTemp(const std::string& relative) const { return temp_.path() + "/" + relative; }

  TempDir temp_;
};

}  // namespace storage_tests
