// The REST runner through libcurl against a local cpp-httplib server on
// 127.0.0.1: what the server receives, and the envelope of its reply.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <mutex>
#include <thread>

#include "RestTest.h"
#include "engine/json/JsonNode.h"
#include "support/ListeningServer.h"

namespace {

using rest_tests::RestTest;
using Vessik::Core::Api::RestApiExecutor;

// Sends a real POST through libcurl to a server on the loopback address and compares what arrives
// there with what the runner reports back. The server runs on its own thread and stores the body
// and headers under a mutex, while the test steps engine frames until the callback comes. Setup
// binds the port before listening starts, and teardown closes the engine, stops the server and
// then joins its thread.
class RestLocalServerTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    server_.Post("/api/login", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Runs on the server's thread; the inner scope gives the lock back before the reply is
        // built.
        std::lock_guard lock(mutex_);
        receivedBody_ = req.body;
        receivedType_ = req.get_header_value("Content-Type");
        receivedLength_ = req.get_header_value("Content-Length");
      }
      res.status = 401;
      res.set_content(R"({"message":"wrong password"})", "application/json; charset=utf-8");
    });
    // The system picks a free port, and binding before the thread starts makes the number known to
    // the test. A failed bind gives a negative value.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = testing_support::ListenInBackground(server_);
  }
  void TearDown() override {
    // The engine first: its transport closes the kept-alive connections.
    RestTest::TearDown();
    server_.stop();
    // Teardown also runs after a failed assertion in setup, when the thread may never have been
    // started.
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string receivedBody_, receivedType_, receivedLength_;
};

TEST_F(RestLocalServerTest, PostReachesTheServerAndAnErrorReplyIsStillRead) {
  engine::JsonNode data = engine::JsonNode::Object();
  data.Set("email", engine::JsonNode("cook@example.com"));
  bool called = false, isSuccess = true;
  std::string result;
  RestApiExecutor(host).ExecuteApi("POST", "http://127.0.0.1:" + std::to_string(port_) + "/api/login",
                                   {{"Content-Type", "application/json"}}, data, [&](bool ok, const std::string& r) {
                                     called = true;
                                     isSuccess = ok;
                                     result = r;
                                   });
  FramesUntil([&] { return called; }, 5000);
  // Pairs with the lock in the server's handler, which wrote these strings from another thread.
  std::lock_guard lock(mutex_);
  EXPECT_EQ(receivedBody_, R"({"email":"cook@example.com"})");
  EXPECT_EQ(receivedType_, "application/json");
  // The length is in bytes of the serialised JSON, 28 for this body.
  EXPECT_EQ(receivedLength_, std::to_string(receivedBody_.size()));
  EXPECT_FALSE(isSuccess);
  const engine::JsonNode envelope = engine::JsonNode::Parse(result);
  EXPECT_EQ(envelope["code"].AsInt(), 401);
  EXPECT_EQ(envelope["resultCode"].Value(), "3 => ProtocolError");
  // The status of 401 makes the call a failure, yet the JSON body is parsed so the caller can read
  // the server's message.
  EXPECT_EQ(envelope["resData"]["message"].Value(), "wrong password");
}

}  // namespace
