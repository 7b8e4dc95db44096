#pragma once
// A fresh engine (manual clock, system services installed) over a private
// temporary persistent data folder, with every storage class reset. Workers
// really run, so tests that wait for an enciphered write step frames until it
// lands (StepUntil) instead of counting frames.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/crypto/CipherSettings.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/DataLoader.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace storage_tests {

// Remembers every Set in order, so a test can tell that a value was never
// written, not merely overwritten later.
class RecordingPreferenceStore final : public engine::PreferenceStore {
 public:
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner_.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override {
    {
      std::lock_guard lock(mutex_);
      sets_.emplace_back(std::string(key), value);
    }
    inner_.Set(key, std::move(value));
  }
  bool Has(std::string_view key) override { return inner_.Has(key); }
  void Delete(std::string_view key) override { inner_.Delete(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  void Save() override { ++saves; }
  std::vector<std::string> Keys() override { return inner_.Keys(); }

  std::vector<std::pair<std::string, engine::PreferenceValue>> sets() const {
    std::lock_guard lock(mutex_);
    return sets_;
  }
  int saves = 0;

 private:
  engine::MemoryPreferenceStore inner_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, engine::PreferenceValue>> sets_;
};

inline void ResetStorageStatics() {
  EncryptDecryptData::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  Utilities::DataLoader::ResetForTests();
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
  engine::PlayerPrefs::ResetForTests();
}

class StorageFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("tarvello-core-storage-" + testing_support::FolderSafe(info->test_suite_name()) + "-" +
             testing_support::FolderSafe(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath((root_ / "data").string());
    ResetStorageStatics();
    EngineTest::SetUp();
    StartEngineServices();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::ThreadPool::ShutdownShared();
    ResetStorageStatics();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root_);
  }

  // What a fresh engine of the program gets: the frame systems and a store.
  void StartEngineServices() {
    engine::InstallSystemServices(engine());
    prefs = std::make_shared<RecordingPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(prefs);
  }

  // Steps frames until done() holds; workers get a moment between frames.
  // Fails the test (instead of hanging) when it never does.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
    return false;
  }

  std::string dataPath() const { return (root_ / "data").string(); }
  std::string DataFile(const std::string& relative) const { return (root_ / "data" / relative).string(); }

  static std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path root_;
  std::shared_ptr<RecordingPreferenceStore> prefs;
};

// Stored forms of "250" and of {"coins":250,"chef":"Zoë"}, made by openssl
// (make_vectors.sh).
inline const std::string kStored250 = "UHE4c0t3NDdSeuSZfNd+BByG";
inline const std::string kStoredJson = "UHE4c0t3NDdSekRcv0nIC+p2iJ0nq7afrmJQozg/PPntCYkFk0NZh7U2";

}  // namespace storage_tests
