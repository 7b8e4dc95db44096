#pragma once
// Fixture of the asset-handler tests: a fresh engine on a manual clock with
// the scripted HTTP transport, a private persistent data folder (the bundle
// cache lives there), and the downloader, schedulers and preference store
// reset. Publish() puts a bundle and its manifest on the scripted endpoint.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/assets/AssetBundleHandler.h"
#include "content/assets/ResourcesExtensions.h"
#include "content/downloader/AsyncDownloader.h"
#include "core/timing/CoroutineScheduler.h"
#include "core/timing/CoroutineSystemScheduler.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "platform/backend/ContentServer.h"
#include "support/HttpEngineTest.h"

namespace assets_tests {

namespace AH = Vessik::Engine::AssetHandler;

inline const std::string kFolder = "https://cdn.example/EventAssets/MergeEvent/Android/V_1.0/";
// The merge event's bundle, and the sprite it carries, by their name.
inline constexpr const char* kMergeEventBundle = "Merge-Event-Generic";

inline void ResetAllStatics() {
  AsyncDownloader::ResetForTests();
  CoroutineScheduler::ResetForTests();
  Corvane::Engine::CoroutineSystem::CoroutineScheduler::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
  AH::ResourcesExtensions::ResetForTests();
}

// One request's outcome, as the completion saw it.
struct Completion {
  int calls = 0;
  bool ok = false;
  bool hadResult = false;
  std::string error;
  engine::SpritePtr sprite;
  engine::BundleAsset asset;
};

class AssetsTest : public testing_support::HttpEngineTest {
 protected:
  AssetsTest() : HttpEngineTest("assets") {}
  void ResetStatics() override { ResetAllStatics(); }
  void BeforeEngineStops() override {
    handler_.reset();
    ResetAllStatics();
  }
  void AfterEngineStops() override { server_.reset(); }

  AH::AssetBundleHandler& handler() {
    if (!handler_) handler_ = std::make_unique<AH::AssetBundleHandler>();
    return *handler_;
  }
  // A new handler over the same preferences and disk, as after a restart.
  void Restart() {
    handler_.reset();
    ResetAllStatics();
  }

  // Frames of 0.25 s (exact in binary); against a real server frames of
  // 1/60 s, so a download's 3-second stall limit stays far above the time a
  // local request takes. Each frame waits 2 ms of wall time, so that limit
  // is at least 0.36 s of the server's time even on a loaded machine, where
  // a shorter wait let a slow local request count as stalled and be asked
  // for again.
  void Frames(int n) { Step(n, frameDelta_); }
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 4000) {
    return StepUntil(done, maxFrames, frameDelta_, std::chrono::microseconds(2000));
  }

  // The sample picture the shipped bundle is built from.
  static std::vector<uint8_t> SamplePng() {
    std::ifstream in(
        engine::Paths::assetsPath() +
            "/content-src/EventAssets/MergeEvent/Android/V_1.0/Merge-Event-Generic/Merge-Event-Generic.png",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A bundle with a sprite named `name` and a text "Notes"; `salt` changes
  // its bytes (and so its hash).
  static std::vector<uint8_t> MakeBundle(const std::string& name, const std::string& salt = "v1") {
    engine::BundleWriter writer;
    writer.AddSprite(name, SamplePng());
    writer.AddText("Notes", std::vector<uint8_t>(salt.begin(), salt.end()));
    return writer.Build();
  }
  static std::string HashOf(const std::vector<uint8_t>& bundle) {
    return engine::AssetBundle::Open(bundle).bundle->hash().ToString();
  }
  static std::string Manifest(const std::string& assetName, const std::string& hash) {
    return R"({"tag":"MergeEvent","assetPath":")" + assetName + R"(","assetName":")" + assetName +
           R"(","dependencies":[],"hash":")" + hash + R"(","version":"V_1.0","customData":null,"size":1})";
  }
  // Puts `bundle` under `name` in the folder, with a manifest for `requested`.
  void Publish(const std::string& requested, const std::string& name, const std::vector<uint8_t>& bundle,
               const std::string& folder = kFolder) {
    fake->AddReply(folder + Lower(requested) + ".json", {.status = 200, .body = Manifest(name, HashOf(bundle))});
    fake->AddReply(folder + name, {.status = 200, .body = std::string(bundle.begin(), bundle.end())});
  }
  // Writes a bundle and its manifest into a folder a content server serves.
  static void PublishFiles(const std::filesystem::path& folder, const std::string& name,
                           const std::vector<uint8_t>& bundle) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (Lower(name) + ".json"), std::ios::binary) << Manifest(name, HashOf(bundle));
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
  }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  std::vector<std::string> RequestedUrls() const {
    std::vector<std::string> urls;
    for (const auto& r : fake->requests()) urls.push_back(r.url);
    return urls;
  }

  // Completions that record into `c` (kept by the test).
  static AH::AssetDownloadCompleteDelegate<engine::Sprite> SpriteInto(Completion& c) {
    return [&c](bool ok, const AH::AssetResponse<engine::Sprite>* r, const std::string& error) {
      ++c.calls;
      c.ok = ok;
      c.hadResult = r != nullptr;
      c.error = error;
      if (r) c.sprite = r->assetObject;
    };
  }
  static AH::AssetDownloadCompleteDelegate<> AnyInto(Completion& c) {
    return [&c](bool ok, const AH::AssetResponse<>* r, const std::string& error) {
      ++c.calls;
      c.ok = ok;
      c.hadResult = r != nullptr;
      c.error = error;
      if (r) c.asset = r->assetObject;
    };
  }

  // The local content server over `folder` (the shipped sample content by
  // default), fetched through libcurl; served requests are counted.
  void UseContentServer(std::string folder = {}) {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    if (folder.empty()) folder = engine::Paths::assetsPath() + "/content";
    server_ = std::make_unique<platform::ContentServer>(folder);
    served_ = std::make_shared<std::atomic<int>>(0);
    server_->SetLogger([served = served_](const std::string&) { ++*served; });
    server_->AddRoute("GET", "/Broken/merge-event-generic.json", [](const platform::ContentRequest&) {
      platform::ContentResponse r;
      r.status = 500;
      return r;
    });
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    http_->UseCurlTransport();
    fake = nullptr;
    frameDelta_ = 1.0f / 60.0f;
  }
  static std::string ClosedAddress() {
    platform::ContentServer probe(std::filesystem::temp_directory_path().string());
    const int port = probe.Start(0);
    probe.Stop();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
  }

  std::unique_ptr<platform::ContentServer> server_;
  std::shared_ptr<std::atomic<int>> served_;
  float frameDelta_ = 0.25f;
  std::unique_ptr<AH::AssetBundleHandler> handler_;
};

}  // namespace assets_tests
