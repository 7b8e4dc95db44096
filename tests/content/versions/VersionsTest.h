#pragma once
// Fixture of the data-version and download-manager tests: a fresh engine on
// a manual clock with system services and the scripted HTTP transport, a
// private persistent data folder, and every class with static state reset.
// UseContentServer switches to libcurl and a local content server; its
// routes answer with errors, hold a request, or cut a body short.

#include <gtest/gtest.h>
#include <httplib.h>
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

#include "content/paths/AwsConstants.h"
#include "content/versions/DownloadManager.h"
#include "core/crypto/CipherSettings.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "platform/backend/ContentServer.h"
#include "support/HttpEngineTest.h"
#include "support/ListeningServer.h"

namespace versions_tests {

inline void ResetAllStatics() {
  Utilities::DownloadHandler::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  EncryptDecryptData::ResetForTests();
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  ::DependencyResolver::ResetForTests();
  DownloadManager::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class VersionsTest : public testing_support::HttpEngineTest {
 protected:
  VersionsTest() : HttpEngineTest("versions") {}
  void ResetStatics() override { ResetAllStatics(); }
  void BeforeEngineStops() override { release_ = true; }
  void AfterEngineStops() override {
    // After the engine: its transport closes kept-alive connections first.
    server_.reset();
    truncating_.stop();
    if (truncatingThread_.joinable()) truncatingThread_.join();
  }
  void AfterWorkersStop() override { ResetAllStatics(); }

  // The content server over `folder` (the shipped sample content by default)
  // with the fault routes below, fetched through libcurl; the endpoint's root
  // becomes the server. Routes:
  //   /fault/500           answers 500
  //   /fault/hold          answers only when the test ends
  //   /fault/portal        answers 200 with a web page
  //   /fault/empty         answers 200 with no body
  //   /fault/redirect      redirects to the sample level data
  void UseContentServer(std::string folder = {}) {
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    if (folder.empty()) folder = engine::Paths::assetsPath() + "/content";
    server_ = std::make_unique<platform::ContentServer>(folder);
    server_->AddRoute("GET", "/fault/500", [](const platform::ContentRequest&) {
      platform::ContentResponse r;
      r.status = 500;
      r.body = "<html>down</html>";
      return r;
    });
    std::atomic<bool>* release = &release_;
    server_->AddRoute("GET", "/fault/hold", [release](const platform::ContentRequest&) {
      for (int i = 0; i < 1000 && !release->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return platform::ContentResponse{};
    });
    // Answers that arrive whole and well but are no data file.
    server_->AddRoute("GET", "/fault/portal", [](const platform::ContentRequest&) {
      platform::ContentResponse r;
      r.status = 200;
      r.body = "<html>Sign in to the hotel network</html>";
      return r;
    });
    server_->AddRoute("GET", "/fault/empty", [](const platform::ContentRequest&) {
      platform::ContentResponse r;
      r.status = 200;
      return r;
    });
    server_->AddRoute("GET", "/fault/redirect", [](const platform::ContentRequest&) {
      platform::ContentResponse r;
      r.status = 302;
      r.headers.emplace_back("Location", "/Game+Config+Sheets/DynamicData/LevelData/V_1.0/CityLevelData.txt");
      return r;
    });
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    // The content server always sends whole bodies; a body cut short comes
    // from a server of our own that promises more than it sends.
    truncating_.Get("/fault/truncated", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(4096, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("{\"partial\":", 11);
        return false;
      });
    });
    const int port = truncating_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    truncatingUrl_ = "http://127.0.0.1:" + std::to_string(port) + "/fault/truncated";
    truncatingThread_ = testing_support::ListenInBackground(truncating_);
    http_->UseCurlTransport();
    fake = nullptr;
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  // An address on this machine where nothing listens.
  static std::string ClosedAddress() {
    platform::ContentServer probe(std::filesystem::temp_directory_path().string());
    const int port = probe.Start(0);
    probe.Stop();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
  }

  // Steps frames until done() holds; the server and workers run on real
  // time, so each frame leaves them a moment. Fails instead of hanging.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 6000) {
    return StepUntil(done, maxFrames, 1.0f / 60.0f, std::chrono::microseconds(300));
  }

  std::string ServerUrl(const std::string& path) const { return server_->baseUrl() + path; }

  std::unique_ptr<platform::ContentServer> server_;
  std::atomic<bool> release_{false};
  // A body of 4096 bytes promised, 11 sent.
  std::string truncatingUrl_;
  httplib::Server truncating_;
  std::thread truncatingThread_;
};

}  // namespace versions_tests
