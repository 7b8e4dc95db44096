#pragma once
// A fresh engine plus a private temporary folder holding the persistent data
// folder ("data") and the assets folder ("assets"), removed after the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace storage_tests {

class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarvello-storage-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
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
