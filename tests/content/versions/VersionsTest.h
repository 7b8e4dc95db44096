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
#include "platform/contentserver/ContentServer.h"
#include "support/EngineTest.h"

namespace versions_tests {

inline void ResetStatics() {
  Utilities::DownloadHandler::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  EncryptDecryptData::ResetForTests();
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  ::DependencyResolver::ResetForTests();
  DownloadManager::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class VersionsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("tarvello-versions-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath((root_ / "data").string());
    ResetStatics();
    EngineTest::SetUp();
    capture_ = std::make_unique<engine::LogCapture>();
    engine::InstallSystemServices(engine());
    http_ = &engine::HttpService::Install(engine());
    fake = &http_->UseFakeTransport();
  }
  void TearDown() override {
    release_ = true;
    capture_.reset();
    EngineTest::TearDown();
    // After the engine: its transport closes kept-alive connections first.
    server_.reset();
    truncating_.stop();
    if (truncatingThread_.joinable()) truncatingThread_.join();
    engine::ThreadPool::ShutdownShared();
    ResetStatics();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root_);
  }

  // The content server over `folder` (the shipped sample content by default)
  // with the fault routes below, fetched through libcurl; the endpoint's root
  // becomes the server. Routes:
  //   /fault/500           answers 500
  //   /fault/hold          answers only when the test ends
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
    truncatingThread_ = std::thread([this] { truncating_.listen_after_bind(); });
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
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
    return false;
  }

  engine::LogCapture& log() { return *capture_; }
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
  std::string ServerUrl(const std::string& path) const { return server_->baseUrl() + path; }

  std::filesystem::path root_;
  engine::HttpService* http_ = nullptr;
  engine::FakeHttpTransport* fake = nullptr;
  std::unique_ptr<platform::ContentServer> server_;
  std::atomic<bool> release_{false};
  // A body of 4096 bytes promised, 11 sent.
  std::string truncatingUrl_;
  httplib::Server truncating_;
  std::thread truncatingThread_;
  std::unique_ptr<engine::LogCapture> capture_;
};

}  // namespace versions_tests
