#pragma once
// Fixture of the account client's tests: the scripted HTTP transport, an
// account-login record pointing at a test host with a known key and vector,
// a screen object for the requests, and the registry and hub reset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/rest/RestApiExecutor.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/MainThreadQueue.h"
#include "support/HttpEngineTest.h"

namespace cvlogin_tests {

inline const std::string kHost = "https://accounts.example";
// 32 characters: AES-256; the vector is 16.
inline const std::string kKey = "0123456789abcdef0123456789abcdef";
inline const std::string kIv = "abcdef9876543210";

class Screen : public engine::Behaviour {
  TRV_COMPONENT(Screen, "Tests.CvLoginScreen")
};

struct Reply {
  bool isSuccess = false;
  std::string result;
  int calls = 0;
  engine::JsonNode envelope() const { return engine::JsonNode::Parse(result); }
};

inline std::string LoginRecordJson(std::string host = kHost + "/", std::string key = kKey, std::string iv = kIv) {
  engine::JsonNode n = engine::JsonNode::Object();
  n.Set("isActive", engine::JsonNode(true));
  n.Set("gameID", engine::JsonNode("TRV"));
  n.Set("hostUrl", engine::JsonNode(host));
  n.Set("secretKey", engine::JsonNode(key));
  n.Set("ivKey", engine::JsonNode(iv));
  return n.Dump();
}

inline void ResetCvLoginStatics() {
  Vessik::Core::Api::RestApiExecutor::ResetForTests();
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
  engine::MainThreadQueue::ResetForTests();
}

class CvLoginTest : public testing_support::HttpEngineTest {
 protected:
  CvLoginTest() : HttpEngineTest("cvlogin") {}
  void SetUp() override {
    HttpEngineTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    record = std::make_shared<CVLoginFirebaseDataHandler>();
  }
  void TearDown() override {
    handler_.reset();
    record.reset();
    HttpEngineTest::TearDown();
  }
  void ResetStatics() override { ResetCvLoginStatics(); }
  void AfterWorkersStop() override { ResetCvLoginStatics(); }

  // The client, built once (as the module's DIManager would).
  Corvane::Games::CvLogin::CvLoginHandler& handler() {
    if (!handler_) {
      handler_ = std::make_unique<Corvane::Games::CvLogin::CvLoginHandler>();
      // Resolvable as the running game's one instance (the fixture owns it).
      Vessik::Core::Dependency::DependencyResolver::Register<Corvane::Games::CvLogin::CvLoginHandler>(
          std::shared_ptr<Corvane::Games::CvLogin::CvLoginHandler>(handler_.get(), [](auto*) {}));
    }
    return *handler_;
  }
  void ApplyRecord(std::string json = LoginRecordJson()) { record->SetCVLoginData(json); }

  // Runs one operation and steps until its callback came (once).
  Reply Await(const std::function<void(Corvane::Games::CvLogin::ApiCallback)>& start, int maxFrames = 400,
              float dt = 1.0f / 60.0f) {
    auto reply = std::make_shared<Reply>();
    start([reply](bool ok, const std::string& result) {
      reply->isSuccess = ok;
      reply->result = result;
      ++reply->calls;
    });
    EXPECT_EQ(reply->calls, 0) << "never inside the call";
    StepUntil([&] { return reply->calls > 0; }, maxFrames, dt, std::chrono::microseconds(100));
    Step(2);
    EXPECT_EQ(reply->calls, 1);
    return *reply;
  }

  void Answer(std::string_view path, std::string body, int status = 200) {
    fake->AddReply(kHost + std::string(path),
                   {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = std::move(body)});
  }
  // The body of the i-th request sent, parsed.
  engine::JsonNode SentBody(size_t i) const {
    const auto& body = fake->requests().at(i).body;
    return engine::JsonNode::Parse(std::string(body.begin(), body.end()));
  }
  std::string SentPath(size_t i) const {
    const std::string& url = fake->requests().at(i).url;
    return url.substr(kHost.size());
  }
  std::string AllLog() const {
    std::string all;
    for (const auto& m : capture_->messages()) all += m.text + "\n" + m.stackTrace + "\n";
    return all;
  }

  Screen* screen = nullptr;
  std::shared_ptr<CVLoginFirebaseDataHandler> record;
  std::unique_ptr<Corvane::Games::CvLogin::CvLoginHandler> handler_;
};

}  // namespace cvlogin_tests
