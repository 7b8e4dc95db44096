// The reward claim over the run's back-end session: a rewarded ad the back
// end recorded on the network's signed callback is paid once, on a later
// frame, by the amount the back end's placement table names; every way of not
// getting a granted answer (a second claim, another placement, no back end,
// no answer within the wait) pays nothing, with a log line.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/rest/BackendSession.h"
#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/modules/Modules.h"
#include "services/ads/claims/AdsBackend.h"
#include "services/ads/claims/RewardClaims.h"
#include "support/HttpEngineTest.h"
#include "support/ListeningServer.h"

namespace {

using nlohmann::json;
namespace protocol = platform::backend::ads;

// The back end gets this value in its settings and Watched() signs with it; with two different
// values the callback's signature would not match.
constexpr const char* kNetworkSecret = "the claims test's network secret";

// StartBackend() runs a real back end inside the test process, Watched() plays the player's device
// and the ad network against it, and Claim() sends the claim through the game's own code. The last
// two meet in the impression id.
class RewardClaimsTest : public testing_support::HttpEngineTest {
 protected:
  RewardClaimsTest() : HttpEngineTest("reward-claims") {}

  // The session and the wait are static and outlive a test. Without this the 0.3 seconds of the
  // last test, or a ticket from a server that is gone, would carry over into the next one.
  void ResetStatics() override {
    BackendSession::ResetForTests();
    ads::claims::SetBackendWaitForTests(0);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    ::setenv(BackendSession::kDeviceVariable, "claims-device", 1);
  }
  // Environment variables belong to the whole process, so a leftover address would point a later
  // test at a server that has stopped.
  void BeforeEngineStops() override {
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    ResetStatics();
  }
  // The back end is destroyed only once the engine has stopped, so the engine does not lose its
  // server while it is still running.
  void AfterEngineStops() override { server_.reset(); }

  void StartBackend() {
    // An ofstream does not create folders, so the folder has to exist first.
    std::filesystem::create_directories(DataFile("Ads"));
    // The stream is a temporary and closes at the end of this statement, so the whole table is on
    // disk before the back end starts.
    std::ofstream(DataFile("Ads/AdsData.json"))
        << R"({"rewardsData":[{"placement":"Free_Coins","rewardAmount":25,"rewardName":"Coins"}]})";
    platform::backend::ModuleSettings settings;
    settings.ads.adSeconds = 0;
    settings.ads.networkSecret = kNetworkSecret;
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile(""),
                                           .dataFolder = DataFile("backend"),
                                           .modules = platform::backend::Modules(settings)});
    // Port 0 lets the system choose a free port, so runs side by side do not collide. The address
    // is published only after a successful start, because the port is not known before.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
  }
  // The run's session ticket, as the game logs in.
  std::string Ticket() {
    // The optional tells "no answer yet" from an answer with an empty ticket, so the stepping
    // stops at either kind of answer.
    std::optional<std::string> ticket;
    BackendSession::Obtain(BackendSession::AddressFromEnvironment(),
                           [&](const std::string& token, const std::string&) { ticket = token; });
    StepUntil([&] { return ticket.has_value(); }, 2000, 1.0f / 60.0f, std::chrono::microseconds(500));
    return ticket.value_or("");
  }
  // A showing of this run's player, confirmed by the network's signed callback.
  std::string Watched(const std::string& placement, bool complete = true) {
    // This client is separate from the engine's own HTTP, so its calls block here and need no
    // frames.
    httplib::Client client("127.0.0.1", server_->port());
    // The ticket ties the showing to this run's player, the same one who claims it later.
    const httplib::Headers auth{{"Authorization", "Bearer " + Ticket()}};
    auto opened = client.Post(std::string(protocol::kImpressionsPath), auth,
                              json{{"adUnitId", "unit"}, {"placement", placement}, {"adFormat", "REWARDED"}}.dump(),
                              "application/json");
    EXPECT_TRUE(opened && opened->status == 200);
    // A failed request or a missing field gives an empty id instead of a crash; the expectation
    // above has already reported the failed request.
    const std::string id = opened ? json::parse(opened->body).value("impressionId", "") : "";
    if (complete) {
      // The body is built once, then both signed and sent. The signature covers its exact bytes,
      // so even a changed space between the two uses would make it wrong.
      const std::string body = json{{"impressionId", id}, {"placement", placement}, {"adUnitId", "unit"}}.dump();
      const std::string signature = engine::crypto::ToHex(engine::crypto::HmacSha256(
          engine::crypto::AsBytes(std::string(kNetworkSecret)), engine::crypto::AsBytes(body)));
      // The callback carries no player ticket, because it comes from the network and not from the
      // device; the signature header vouches for it.
      auto done =
          client.Post(std::string(protocol::kRewardCallbackPath),
                      httplib::Headers{{std::string(protocol::kSignatureHeader), signature}}, body, "application/json");
      EXPECT_TRUE(done && json::parse(done->body).value("rewarded", false));
    }
    return id;
  }
  // Claims and steps until the answer; the answer never comes inside the
  // call. Whether each answer granted; the last one in last_.
  std::vector<bool> Claim(const std::string& id, const std::string& placement) {
    std::vector<bool> answers;
    ads::claims::ClaimReward(id, placement, [&](const ads::claims::ClaimAnswer& answer) {
      answers.push_back(answer.granted);
      last_ = answer;
    });
    // A caller may rely on the callback not running before ClaimReward() returns, even when the
    // refusal needs no server.
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    StepUntil([&] { return !answers.empty(); }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
    // Five more frames give a second answer the chance to show up. Comparing the whole vector with
    // one element then checks that exactly one came.
    Step(5, 1.0f / 60.0f);
    return answers;
  }

  std::unique_ptr<platform::backend::Backend> server_;
  ads::claims::ClaimAnswer last_;
};

TEST_F(RewardClaimsTest, RecordedRewardIsGrantedOnceAndOnlyForItsPlacement) {
  StartBackend();
  const std::string id = Watched("Free_Coins");
  // The wrong placement is tried first on purpose: its refusal must not use the record up, or the
  // next claim with the right one would fail.
  EXPECT_EQ(Claim(id, "Double_Coins"), std::vector<bool>{false});
  EXPECT_EQ(Claim(id, "Free_Coins"), std::vector<bool>{true});
  EXPECT_EQ(last_.rewardAmount, 25.0) << "the amount of the back end's table";
  EXPECT_EQ(last_.rewardName, "Coins");
  EXPECT_TRUE(log().Contains("[Ads][Claim] The back end granted"));
  // The same id and placement as the granted claim are now refused, so what pays once is the
  // record, not the request.
  EXPECT_EQ(Claim(id, "Free_Coins"), std::vector<bool>{false});
  EXPECT_TRUE(log().Contains("(claimed); nothing is paid"));
}

TEST_F(RewardClaimsTest, ShowingWithoutARecordedRewardPaysNothing) {
  StartBackend();
  // The showing was opened but no callback followed, so the back end knows the id and still has no
  // reward for it.
  const std::string unfinished = Watched("Free_Coins", /*complete=*/false);
  EXPECT_EQ(Claim(unfinished, "Free_Coins"), std::vector<bool>{false});
  EXPECT_TRUE(log().Contains("(no-record); nothing is paid"));
  EXPECT_EQ(Claim("", "Free_Coins"), std::vector<bool>{false});
}

TEST_F(RewardClaimsTest, NoBackEndPaysNothingOnALaterFrame) {
  ::unsetenv(BackendSession::kAddressVariable);
  // With no address there is nowhere to send the claim, yet the refusal still comes through the
  // callback on a later frame, so callers need no separate path for it.
  EXPECT_EQ(Claim("0123456789abcdef0123456789abcdef", "Free_Coins"), std::vector<bool>{false});
  EXPECT_TRUE(log().Contains("no back end address"));
}

TEST_F(RewardClaimsTest, BadReplyPaysNothing) {
  httplib::Server fake;
  // The login has to succeed, or the claim would fail before it reached the reply under test.
  fake.Post("/Client/LoginWithAndroidDeviceID", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"data":{"SessionTicket":"ticket","PlayFabId":"player"}})", "application/json");
  });
  fake.Post(std::string(protocol::kClaimPath), [](const httplib::Request&, httplib::Response& res) {
    // The reply is valid JSON with a normal status, but granted is a text and not a boolean. It
    // must count as no answer instead of being read as a yes.
    res.set_content(R"({"granted":"yes"})", "application/json");
  });
  // Each connection closes after one request, so stop() and join() do not have to wait for an idle
  // one to time out.
  fake.set_keep_alive_max_count(1);
  // The port is bound before the thread starts, so its number is known when the address is
  // published.
  const int port = fake.bind_to_any_port("127.0.0.1");
  std::thread serving = testing_support::ListenInBackground(fake);
  ::setenv(BackendSession::kAddressVariable, ("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), 1);
  EXPECT_EQ(Claim("abc", "Free_Coins"), std::vector<bool>{false});
  EXPECT_TRUE(log().Contains("did not answer the claim"));
  // The serving thread ends only when listening stops, so a join() before this would not return.
  fake.stop();
  serving.join();
}

TEST_F(RewardClaimsTest, AnswerThatDoesNotComeWithinTheWaitPaysNothing) {
  httplib::Server slow;
  slow.Post("/Client/LoginWithAndroidDeviceID", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"data":{"SessionTicket":"ticket","PlayFabId":"player"}})", "application/json");
  });
  slow.Post(std::string(protocol::kClaimPath), [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    // The late reply is a grant, so using it in spite of the expired wait would turn the result
    // into true and fail the test.
    res.set_content(R"({"granted":true})", "application/json");
  });
  slow.set_keep_alive_max_count(1);
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving = testing_support::ListenInBackground(slow);
  ::setenv(BackendSession::kAddressVariable, ("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), 1);
  ads::claims::SetBackendWaitForTests(0.3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Claim("abc", "Free_Coins"), std::vector<bool>{false});
  // The limit lies between the wait of 300 ms and the reply at 1200 ms, which shows that the wait
  // gave the answer and not the server.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_TRUE(log().Contains("did not answer the claim"));
  slow.stop();
  serving.join();
}

}  // namespace
