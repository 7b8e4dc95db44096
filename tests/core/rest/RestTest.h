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
#include "support/HttpEngineTest.h"

namespace rest_tests {

// The screen object on which a request runs.
class Host : public engine::Behaviour {
  TRV_COMPONENT(Host, "Tests.RestHost")
};

inline void ResetAllStatics() {
  Vessik::Core::Api::RestApiExecutor::ResetForTests();
  Utilities::DownloadHandler::ResetForTests();
  WebRequestHandler::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  EncryptDecryptData::ResetForTests();
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class RestTest : public testing_support::HttpEngineTest {
 protected:
  RestTest() : HttpEngineTest("rest") {}
  void SetUp() override {
    HttpEngineTest::SetUp();
    hostObject = engine::GameObject::Create("Screen");
    host = hostObject->AddComponent<Host>();
  }
  void ResetStatics() override { ResetAllStatics(); }
  void AfterWorkersStop() override { ResetAllStatics(); }

  void Frames(int n, float dt = 1.0f / 60.0f) { Step(n, dt); }
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return StepUntil(done, maxFrames, 1.0f / 60.0f, std::chrono::microseconds(200));
  }

  engine::GameObject* hostObject = nullptr;
  Host* host = nullptr;
};

}  // namespace rest_tests
