// The league gateway against the back end's leagues module in this process:
// only registered keys go out, a call needs the run's player, each call gets
// its own reply even when calls of one function overlap, and an execution
// error or a refused parameter fails the call with no result.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rest/BackendSession.h"
#include "engine/json/JsonNode.h"
#include "events/leagues/LLApi.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "support/HttpEngineTest.h"

namespace {

namespace backend = platform::backend;
using leagues::LLAPI;
using leagues::LLApiHandler;

// The defaults double as the answer for a reply that never came: Call returns a plain Reply{}
// after a timed-out wait, which a test then reads as a failed call.
struct Reply {
  bool ok = false;
  engine::JsonNode result;
};

class LLApiTest : public testing_support::HttpEngineTest {
 protected:
  LLApiTest() : HttpEngineTest("leagues") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    // libcurl takes a proxy from these variables, which would send the requests for the in-process
    // back end elsewhere, so they are cleared before the curl transport is chosen.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = (root_ / "backend").string(), .modules = backend::Modules({})});
    // The base URL is read only after Start has returned a positive value; a failed start ends
    // SetUp here with the back end's own reason.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    root_url_ = backend_->baseUrl();
  }
  // The session and the call state are static and would otherwise carry one test's player or
  // pending calls into the next.
  void ResetStatics() override {
    BackendSession::ResetForTests();
    leagues::LLApiCall::ResetForTests();
  }
  // Teardown has an order: the statics are cleared while the engine still runs, and the back end
  // is destroyed only once the engine has stopped, so the server outlives the client side.
  void BeforeEngineStops() override { ResetStatics(); }
  void AfterEngineStops() override { backend_.reset(); }

  // Obtain answers through a callback, so the engine is stepped until it comes. The callback alone
  // does not prove a login; the player id held for this URL does.
  void LogIn() {
    bool done = false;
    BackendSession::Obtain(root_url_, [&](const std::string&, const std::string&) { done = true; });
    Await([&] { return done; });
    ASSERT_FALSE(BackendSession::PlayerId(root_url_).empty());
  }
  // A fatal assertion leaves only the function it stands in, so after a timeout the caller carries
  // on and has to cope with a missing reply, as Call does.
  void Await(const std::function<bool()>& done) {
    ASSERT_TRUE(StepUntil(done, 3000, 1.0f / 60, std::chrono::milliseconds(1)));
  }
  // Starts the key and collects its replies.
  std::shared_ptr<std::vector<Reply>> Start(LLApiHandler& gateway, LLAPI key,
                                            const engine::JsonNode& parameters = engine::JsonNode::Object()) {
    // The callback shares ownership of the list, so a late reply still has somewhere to go. A list
    // rather than a single slot lets a test notice a call answered twice.
    auto replies = std::make_shared<std::vector<Reply>>();
    gateway.InitiateApiCall(key, parameters, [replies](bool ok, const engine::JsonNode& result) {
      replies->push_back({ok, result});
    });
    // Nothing is stepped here: a call refused on the spot already has its reply in the list on
    // return, while one that goes out is still waiting.
    return replies;
  }
  Reply Call(LLApiHandler& gateway, LLAPI key, const engine::JsonNode& parameters = engine::JsonNode::Object()) {
    auto replies = Start(gateway, key, parameters);
    Await([&] { return !replies->empty(); });
    EXPECT_EQ(replies->size(), 1u);
    return replies->empty() ? Reply{} : replies->front();
  }
  // Builds the parameters of an UpdateStats post: Stars(3) gives {"value":3}.
  static engine::JsonNode Stars(int value) {
    engine::JsonNode parameters = engine::JsonNode::Object();
    parameters.Set("value", engine::JsonNode(value));
    return parameters;
  }

  std::unique_ptr<backend::Backend> backend_;
  std::string root_url_;
};

// Having a function name and being registered are separate: GenerateBucket and GetUserDetails both
// map to a name, yet neither may be sent.
TEST_F(LLApiTest, TheRegisteredKeysAndTheirFunctions) {
  struct Case {
    LLAPI key;
    const char* function;
    bool registered;
  };
  const Case cases[] = {
      {LLAPI::GenerateBucket, "GenerateLeagueBucketData", false},
      {LLAPI::GetLeaderboard, "GetLeaderboard", true},
      {LLAPI::GetLeaderboardStatus, "GetLeaderboardStatus", true},
      {LLAPI::GetUserDetails, "SearchUserDetails", false},
      {LLAPI::UpdateStats, "UpdatePlayerStatisticToLeaderboard", true},
      {LLAPI::UpdatePlayerProfileToLeague, "UpdatePlayerProfileToLeaderboard", true},
      {LLAPI::UpdatePlayerStreak, "UpdatePlayerLeagueStreak", true},
      {LLAPI::DemoteInactivePlayer, "DemoteInactivePlayer", true},
      {LLAPI::GetPlayerInfo, "GetPlayerInfo", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leagues::FunctionName(c.key), c.function);
    EXPECT_EQ(leagues::IsRegistered(c.key), c.registered) << c.function;
  }
}

TEST_F(LLApiTest, WithoutThePlayerNothingIsSentAndTheCallFails) {
  LLApiHandler gateway(root_url_);
  // No LogIn comes first, and the reply is read without stepping the engine, so the refusal has to
  // arrive before InitiateApiCall returns.
  auto replies = Start(gateway, LLAPI::GetLeaderboardStatus);
  ASSERT_EQ(replies->size(), 1u);
  EXPECT_FALSE(replies->front().ok);
  EXPECT_TRUE(log().Contains("Player is offline"));
}

TEST_F(LLApiTest, AnUnregisteredKeyFailsWithoutACall) {
  // With a player logged in, the missing registration is what is left to fail the call.
  LogIn();
  LLApiHandler gateway(root_url_);
  auto replies = Start(gateway, LLAPI::GenerateBucket);
  ASSERT_EQ(replies->size(), 1u);
  EXPECT_FALSE(replies->front().ok);
}

TEST_F(LLApiTest, AClosedLeagueSendsNothing) {
  LogIn();
  LLApiHandler gateway(root_url_);
  gateway.SetAvailability([] { return false; });
  auto replies = Start(gateway, LLAPI::UpdateStats, Stars(3));
  ASSERT_EQ(replies->size(), 1u);
  EXPECT_FALSE(replies->front().ok);
  // An empty function lifts the availability check again, so the board can be fetched to look for
  // traces of the refused post.
  gateway.SetAvailability({});
  const Reply board = Call(gateway, LLAPI::GetLeaderboard);
  ASSERT_TRUE(board.ok);
  for (const engine::JsonNode& entry : board.result["data"]["leaderboard"].items())
    if (entry["playerId"].text() == BackendSession::PlayerId(root_url_)) {
      // Had the 3 stars gone out, the player's score would show them. A bucket without the player
      // passes too, as nothing was counted there either.
      EXPECT_EQ(entry["score"].AsInt(), 0);
    }
}

TEST_F(LLApiTest, TheStatusAndPlayerInfoArriveAsTheFunctionsResults) {
  LogIn();
  LLApiHandler gateway(root_url_);
  const Reply status = Call(gateway, LLAPI::GetLeaderboardStatus);
  ASSERT_TRUE(status.ok);
  EXPECT_EQ(status.result["data"]["status"].AsInt(), 1);
  const Reply info = Call(gateway, LLAPI::GetPlayerInfo);
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(info.result["data"]["playerInfo"]["playerId"].text(), BackendSession::PlayerId(root_url_));
  EXPECT_EQ(info.result["data"]["leagueInfo"]["id"].AsInt(), 1);
}

TEST_F(LLApiTest, OverlappingPostsEachGetTheirOwnReply) {
  LogIn();
  LLApiHandler gateway(root_url_);
  // Both posts start before the engine is stepped, so they overlap, and the different star counts
  // tell their replies apart: a swapped or shared reply would show the wrong lastScore below.
  auto first = Start(gateway, LLAPI::UpdateStats, Stars(3));
  auto second = Start(gateway, LLAPI::UpdateStats, Stars(2));
  Await([&] { return !first->empty() && !second->empty(); });
  ASSERT_EQ(first->size(), 1u);
  ASSERT_EQ(second->size(), 1u);
  EXPECT_TRUE(first->front().ok);
  EXPECT_TRUE(second->front().ok);
  // Each reply is the bucket after its own post, with that post's stars last.
  const auto own = [&](const Reply& reply) {
    for (const engine::JsonNode& entry : reply.result["data"]["leaderboard"].items())
      if (entry["playerId"].text() == BackendSession::PlayerId(root_url_)) return entry["lastScore"].AsInt();
    // No entry has this score, so a reply without the player's row fails the comparison with 3 or
    // 2.
    return -1;
  };
  EXPECT_EQ(own(first->front()), 3);
  EXPECT_EQ(own(second->front()), 2);
}

TEST_F(LLApiTest, ARefusedParameterOrAnExecutionErrorFailsTheCall) {
  LogIn();
  LLApiHandler gateway(root_url_);
  const Reply refused = Call(gateway, LLAPI::UpdateStats, Stars(500));
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.result.IsNull());
  EXPECT_TRUE(log().Contains("LLAPI Execution done with validation error"));

  auto unknown = std::make_shared<std::vector<Reply>>();
  // TriggerAPICall takes the function's name directly instead of a key, which lets the test ask
  // for a function that no key stands for.
  gateway.TriggerAPICall("NoSuchLeagueFunction", engine::JsonNode::Object(),
                         [unknown](bool ok, const engine::JsonNode& result) {
                           unknown->push_back({ok, result});
                         });
  Await([&] { return !unknown->empty(); });
  EXPECT_FALSE(unknown->front().ok);
  EXPECT_TRUE(log().Contains("LLAPI Completed with Errors"));
}

}  // namespace
