#pragma once
// Fixture of the REST and download-queue tests: a fresh engine on a manual
// clock with system services (the main-thread queue) and the scripted HTTP
// transport, a host behaviour for the REST routines, a private persistent
// data folder, and every class with static state reset.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/crypto/CipherSettings.h"
#include "core/rest/DownloadHandler.h"
#include "core/rest/RestApiExecutor.h"
#include "core/rest/WebRequestHandler.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "support/EngineTest.h"

namespace rest_tests {

// The screen object on which a request runs.
class Host : public engine::Behaviour {
  TRV_COMPONENT(Host, "Tests.RestHost")
};

inline void ResetStatics() {
  Vessik::Core::Api::RestApiExecutor::ResetForTests();
  Utilities::DownloadHandler::ResetForTests();
  WebRequestHandler::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  EncryptDecryptData::ResetForTests();
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class RestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("tarvello-rest-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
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
    hostObject = engine::GameObject::Create("Screen");
    host = hostObject->AddComponent<Host>();
  }
  void TearDown() override {
    capture_.reset();
    EngineTest::TearDown();
    engine::ThreadPool::ShutdownShared();
    ResetStatics();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root_);
  }

  void Frames(int n, float dt = 1.0f / 60.0f) { Step(n, dt); }
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
    return false;
  }

  engine::LogCapture& log() { return *capture_; }
  std::string DataFile(const std::string& relative) const { return (root_ / "data" / relative).string(); }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root_;
  engine::HttpService* http_ = nullptr;
  engine::FakeHttpTransport* fake = nullptr;
  engine::GameObject* hostObject = nullptr;
  Host* host = nullptr;
  std::unique_ptr<engine::LogCapture> capture_;
};

}  // namespace rest_tests
