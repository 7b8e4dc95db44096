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
#include "support/HttpEngineTest.h"

namespace downloader_tests {

using Journal = std::vector<std::string>;

inline void ResetAllStatics() {
  AsyncDownloader::ResetForTests();
  CoroutineScheduler::ResetForTests();
  Corvane::Engine::CoroutineSystem::CoroutineScheduler::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class DownloaderTest : public testing_support::HttpEngineTest {
 protected:
  DownloaderTest() : HttpEngineTest("downloader") {}
  void ResetStatics() override { ResetAllStatics(); }
  // While the engine lives: the scene triggers unsubscribe.
  void BeforeEngineStops() override { ResetAllStatics(); }

  // Disk copies are read through "file://" requests, which only the real
  // transport serves; no network is involved.
  void UseCurl() { http_->UseCurlTransport(); }

  // Frames of 0.25 s (exact in binary), so deadlines never hinge on rounding.
  void Frames(int n) { Step(n, 0.25f); }
  void Seconds(float s) { Frames(static_cast<int>(s / 0.25f)); }

  // Steps frames until done() holds; real work (workers, files) gets a moment
  // between frames. Fails the test instead of hanging.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    return StepUntil(done, maxFrames, 0.25f, std::chrono::microseconds(500));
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

  // A small sound bundle and its hash.
  static std::vector<uint8_t> MakeBundle(const std::string& text = "hello") {
    engine::BundleWriter writer;
    writer.AddText("Greeting", std::vector<uint8_t>(text.begin(), text.end()));
    return writer.Build();
  }
  static std::string BundleBody(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  Journal journal;
};

}  // namespace downloader_tests
