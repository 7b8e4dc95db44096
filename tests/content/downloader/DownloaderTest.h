#pragma once
// Fixture of the downloader tests: a fresh engine on a manual clock with the
// scripted HTTP transport, a private persistent data folder, and every
// downloader, scheduler and bundle registry reset. A journal collects the
// deliveries of operations in the order they happen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/downloader/AsyncDownloader.h"
#include "core/timing/CoroutineScheduler.h"
#include "core/timing/CoroutineSystemScheduler.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "support/EngineTest.h"

namespace downloader_tests {

using Journal = std::vector<std::string>;

inline void ResetStatics() {
  AsyncDownloader::ResetForTests();
  CoroutineScheduler::ResetForTests();
  Corvane::Engine::CoroutineSystem::CoroutineScheduler::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class DownloaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("tarvello-downloader-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath((root_ / "data").string());
    ResetStatics();
    EngineTest::SetUp();
    capture_ = std::make_unique<engine::LogCapture>();  // after the log was reset
    engine::InstallSystemServices(engine());
    http_ = &engine::HttpService::Install(engine());
    fake = &http_->UseFakeTransport();
  }
  void TearDown() override {
    ResetStatics();  // while the engine lives: the scene triggers unsubscribe
    capture_.reset();
    EngineTest::TearDown();
    engine::ThreadPool::ShutdownShared();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root_);
  }

  // Disk copies are read through "file://" requests, which only the real
  // transport serves; no network is involved.
  void UseCurl() { http_->UseCurlTransport(); }

  // Frames of 0.25 s (exact in binary), so deadlines never hinge on rounding.
  void Frames(int n) { Step(n, 0.25f); }
  void Seconds(float s) { Frames(static_cast<int>(s / 0.25f)); }

  // Steps frames until done() holds; real work (workers, files) gets a moment
  // between frames. Fails the test instead of hanging.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, 0.25f);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
    return false;
  }

  // Every delivery of op, written to the journal as "<name>:<what>".
  template <class Op>
  void Record(const std::shared_ptr<Op>& op, const std::string& name) {
    using AsyncDownloader::AsyncContinuationOptions;
    Journal* j = &journal;
    op->Then([j, name](const std::any&) { j->push_back(name + ":then"); });
    op->Catch([j, name](const std::exception& e) { j->push_back(name + ":catch " + e.what()); });
    op->Finally([j, name] { j->push_back(name + ":finally"); });
    for (auto [option, label] : {std::pair{AsyncContinuationOptions::OnSuccess, "success"},
                                 std::pair{AsyncContinuationOptions::OnFailure, "failure"},
                                 std::pair{AsyncContinuationOptions::OnCancelled, "cancelled"},
                                 std::pair{AsyncContinuationOptions::OnRetry, "retry"},
                                 std::pair{AsyncContinuationOptions::OnCached, "cached"}}) {
      std::string text = name + ":" + label;
      op->ContinueWith([j, text] { j->push_back(text); }, option);
    }
  }

  size_t Requests() const { return fake->requests().size(); }
  std::string DataFile(const std::string& relative) const { return (root_ / "data" / relative).string(); }
  bool DataFileExists(const std::string& relative) const { return std::filesystem::exists(root_ / "data" / relative); }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A small sound bundle and its hash.
  static std::vector<uint8_t> MakeBundle(const std::string& text = "hello") {
    engine::BundleWriter writer;
    writer.AddText("Greeting", std::vector<uint8_t>(text.begin(), text.end()));
    return writer.Build();
  }
  static std::string BundleBody(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  std::filesystem::path root_;
  engine::HttpService* http_ = nullptr;
  engine::FakeHttpTransport* fake = nullptr;
  Journal journal;
  std::unique_ptr<engine::LogCapture> capture_;
  engine::LogCapture& log() { return *capture_; }
};

}  // namespace downloader_tests
