// The cloud-script gift calls against the local back end: a new player's
// referral gift reaches the inviter's inbox as the server's "Friends" gift;
// a referral the back end refuses (its own link) or a function the back end
// does not know (400 "CloudScriptNotFound") comes back as not sent with the
// back end's reason, and a call with no back end fails without an answer
// code. The friend referral's invitee is given its gems only on the back
// end's record of the sent gift.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/rest/BackendSession.h"
#include "engine/json/JsonNode.h"
#include "engine/system/Application.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "services/social/network/FriendReferral.h"
#include "services/social/network/ReferralKeys.h"
#include "services/social/referral/GiftApiHandler.h"
#include "services/social/referral/PlayFabCloudScriptHandler.h"
#include "support/HttpEngineTest.h"

namespace {

using social::referral::GiftApiHandler;
using social::referral::GiftSendResult;
using social::referral::PlayFabCloudScriptHandler;

// Runs each test against a back end started inside the test process and reached through the curl
// transport. Two device names give two players, inviter_ and me_; the server address and the
// device name reach BackendSession through environment variables, so both are process-wide and
// have to be set before a session is obtained.
class CloudScriptGiftTest : public testing_support::HttpEngineTest {
 protected:
  CloudScriptGiftTest() : HttpEngineTest("cloud-script-gifts") {}

  void ResetStatics() override {
    BackendSession::ResetForTests();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // curl reads its proxy settings from these variables, and one left set could send the local
    // requests elsewhere. Upper-case HTTP_PROXY is not in the list because curl ignores it.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = DataFile("backend"), .modules = platform::backend::Modules({})});
    // The address variable is filled from the running server, so a failed start has to end the
    // setup here, before a login is tried.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    // The order matters: the session left behind is that of the last login, so the gifts below go
    // out as the invitee. Swapped, the inviter would be the one calling.
    inviter_ = LogInAs("the inviter's phone");
    me_ = LogInAs("the invitee's phone");
  }
  // Environment variables and the static session outlive the fixture object, so they are cleared
  // here for the next test.
  void BeforeEngineStops() override {
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    ResetStatics();
  }
  // The server goes last, so that a request still under way while the engine stops has its peer.
  void AfterEngineStops() override { server_.reset(); }

  // This run's session is the device's player; its id.
  std::string LogInAs(const std::string& device) {
    // The session is static and belongs to one device; it is dropped before the new device name is
    // set, so that the login below is made for that name and not answered from the earlier player.
    BackendSession::ResetForTests();
    ::setenv(BackendSession::kDeviceVariable, device.c_str(), 1);
    bool done = false;
    BackendSession::Obtain(server_->baseUrl(), [&](const std::string&, const std::string&) { done = true; });
    EXPECT_TRUE(Settle([&] { return done; }));
    return BackendSession::PlayerId(server_->baseUrl());
  }
  bool Settle(const std::function<bool()>& done) {
    // 3000 steps of 1/60 s are 50 seconds of engine time, and 3000 times 500 microseconds are 1.5
    // seconds of clock time for the real transfer.
    return StepUntil(done, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
  }
  GiftSendResult Send(const std::string& receiver) {
    std::optional<GiftSendResult> result;
    // The handler is a temporary that is gone when this statement ends, while the answer arrives
    // in the steps after it; the call must not depend on the handler staying alive.
    GiftApiHandler().SendGiftToPlayer({receiver, me_, "Referral", true}, [&](const GiftSendResult& r) { result = r; });
    EXPECT_TRUE(Settle([&] { return result.has_value(); }));
    return result.value_or(GiftSendResult{false, "no answer"});
  }
  // Counts in the server's own database, so the result does not rest on what the client believes
  // it sent. The sender is matched inside the stored JSON text: for a player P1 the pattern is
  // %"from":"P1"%, which a text with a space after the colon would not match.
  int FriendsGiftsOf(const std::string& player) {
    int count = 0;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows =
          sql.Execute("SELECT COUNT(*) FROM inbox_gifts WHERE player = ?1 AND source = 'Friends' AND fields LIKE ?2",
                      {player, "%\"from\":\"" + me_ + "\"%"});
      // COUNT(*) gives one row even when no gift matches, so the first cell is there and reads 0.
      count = static_cast<int>(std::get<std::int64_t>(rows[0][0]));
      return true;
    });
    return count;
  }

  std::unique_ptr<platform::backend::Backend> server_;
  std::string inviter_;
  std::string me_;
};

TEST_F(CloudScriptGiftTest, ANewPlayersReferralReachesTheInviterOnceAndTheBackEndsRefusalsComeBackAsNotSent) {
  ASSERT_FALSE(inviter_.empty());
  ASSERT_FALSE(me_.empty());
  ASSERT_NE(inviter_, me_);

  const GiftSendResult sent = Send(inviter_);
  EXPECT_TRUE(sent.sent) << sent.reason;
  EXPECT_EQ(FriendsGiftsOf(inviter_), 1);
  EXPECT_TRUE(log().Contains("Send Gift Success : "));

  // The first row depends on the gift sent above: the same link succeeds once and is refused from
  // then on. The reasons are compared as whole texts, so the handler has to pass the server's
  // words on unchanged.
  const struct {
    std::string receiver;
    const char* reason;
  } refused[] = {
      {inviter_, "already referred"},
      {me_, "a player cannot refer itself"},
      {"NO-SUCH-PLAYER", "no such inviter"},
  };
  for (const auto& c : refused) {
    const GiftSendResult result = Send(c.receiver);
    EXPECT_FALSE(result.sent) << c.receiver;
    EXPECT_EQ(result.reason, c.reason) << c.receiver;
  }
  EXPECT_EQ(FriendsGiftsOf(inviter_), 1) << "the inviter is paid for one friend once";
}

TEST_F(CloudScriptGiftTest, AFunctionTheBackEndDoesNotKnowAndAMissingBackEndReachOnFailure) {
  std::optional<accounts::PlayfabError> error;
  PlayFabCloudScriptHandler::ExecuteCloudScript(
      "AskForLives", engine::JsonNode::Object(), [](const engine::JsonNode&) { FAIL() << "no such function"; },
      [&](const accounts::PlayfabError& e) { error = e; });
  // An assertion and not an expectation, because the lines below read through the optional.
  ASSERT_TRUE(Settle([&] { return error.has_value(); }));
  EXPECT_EQ(error->httpCode, 400);
  EXPECT_EQ(error->error, social::referral::kCloudScriptNotFound);
  EXPECT_NE(error->errorMessage.find("AskForLives"), std::string::npos) << error->errorMessage;

  ::unsetenv(BackendSession::kAddressVariable);
  // Without this the next wait would end at once on the 400 of the first call, and the second call
  // would go unchecked.
  error.reset();
  PlayFabCloudScriptHandler::ExecuteCloudScript(
      social::referral::CloudScriptFunction::SendOrAskGift, engine::JsonNode::Object(),
      [](const engine::JsonNode&) { FAIL() << "there is no back end"; },
      [&](const accounts::PlayfabError& e) { error = e; });
  ASSERT_TRUE(Settle([&] { return error.has_value(); }));
  // Code 0 with an empty error name tells a call that got no answer from one the server refused;
  // the message is still filled in.
  EXPECT_EQ(error->httpCode, 0);
  EXPECT_TRUE(error->error.empty());
  EXPECT_FALSE(error->errorMessage.empty());
}

TEST_F(CloudScriptGiftTest, TheInviteeIsGivenItsGemsOnlyOnTheBackEndsRecordOfTheSentGift) {
  const auto linkTo = [](const std::string& player) {
    return std::string(social::network::kReferralLinkBase) + "&playfabID=" + player;
  };
  // Both flags live outside the fixture, so the test sets its own starting state: a new user who
  // has not yet joined through an invite.
  accounts::PlayfabLoginHandler::IsNewUser = true;
  social::network::kPlayerJoinedThroughInvite.SetInt(0);
  {
    social::network::FriendReferFeature referral;
    referral.ReceiveLink(linkTo(me_));  // its own link: the back end refuses it
    // A refusal changes no state that could be waited for, so the log line marks the moment the
    // answer has been handled; only then does the unset flag below prove anything.
    ASSERT_TRUE(Settle([&] { return log().Contains("[FriendRefer] the back end did not send the inviter's gift"); }));
    EXPECT_FALSE(referral.PlayerJoinedThroughInvite());

    // The same object takes a second link after the refusal, so a refused link must not use up the
    // player's one referral.
    referral.ReceiveLink(linkTo(inviter_));
    ASSERT_TRUE(Settle([&] { return referral.PlayerJoinedThroughInvite(); }));
  }
  EXPECT_EQ(FriendsGiftsOf(inviter_), 1);
  // Static, so it is put back for the tests that run after this one.
  accounts::PlayfabLoginHandler::IsNewUser = false;
}

}  // namespace
