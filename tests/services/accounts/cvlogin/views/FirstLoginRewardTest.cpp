// The first-login gems as the back end grants them: a sign-in's offer earns
// the reward once and is reported applied after the record and the offer's
// id are kept; the id stays kept (and is reported again) until the back end
// answers; an offer whose id is kept earns nothing twice; a waiting earned
// reward keeps a new offer on the back end; and the city map's resume
// reports a kept id or claims an offer the device never kept.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/accounts/AccountsKeys.h"
#include "services/accounts/cvlogin/screens/CvLoginClient.h"
#include "services/accounts/cvlogin/views/AccountViewsFixture.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"

namespace cvlogintest {
namespace {

using Corvane::Games::CvLogin::FirstLoginReward;
using Corvane::Games::CvLogin::ScreenApiCallback;

// Only the reward's two requests; each waits for the test to answer it.
struct RewardClient : Corvane::Games::CvLogin::ICvLoginClient {
  struct Call {
    std::string name, rewardId;
    ScreenApiCallback reply;
  };
  std::deque<Call> pending;
  std::vector<std::string> sent;
  bool signedIn = true;

  void Answer(bool ok, const std::string& resData) {
    ASSERT_FALSE(pending.empty());
    Call call = std::move(pending.front());
    pending.pop_front();
    call.reply(ok, R"({"code":200,"resultCode":1,"resData":)" + resData + "}");
  }
  void ClaimFirstLoginReward(ScreenApiCallback cb) override {
    sent.push_back("claim");
    pending.push_back({"claim", "", std::move(cb)});
  }
  void FirstLoginRewardApplied(const std::string& id, ScreenApiCallback cb) override {
    sent.push_back("applied " + id);
    pending.push_back({"applied", id, std::move(cb)});
  }
  bool IsSignedIn() override { return signedIn; }

  void VerifyPlayer(const std::string&, ScreenApiCallback) override {}
  void RegisterPlayer(const std::string&, const std::string&, const std::string&, ScreenApiCallback) override {}
  void SendOtp(const std::string&, ScreenApiCallback) override {}
  void SendLoginOtp(const std::string&, ScreenApiCallback) override {}
  void VerifyOtp(const std::string&, const std::string&, ScreenApiCallback) override {}
  void VerifyLoginOtp(const std::string&, const std::string&, ScreenApiCallback) override {}
  std::string EnteredEmailID() override { return {}; }
  void set_EnteredEmailID(const std::string&) override {}
  void set_ReferenceId(const std::string&) override {}
  void set_tempCVID(const std::string&) override {}
  void set_CvId(const std::string&) override {}
  void set_EmailId(const std::string&) override {}
  void set_RefreshToken(const std::string&) override {}
  void set_AccessToken(const std::string&) override {}
  void set_XsollaAccessToken(const std::string&) override {}
  void set_TokenType(const std::string&) override {}
  void set_PlayerName(const std::string&) override {}
  void set_SetCvIdToPlayfabPlayerData(bool) override {}
};

class FirstLoginRewardTest : public AccountViewsFixture {
 protected:
  void SetUp() override {
    AccountViewsFixture::SetUp();
    Corvane::Games::CvLogin::SetCvLoginClient(client);
    FirstLoginReward::onEarned = [this] { ++earnedOutside; };
  }
  void TearDown() override {
    Corvane::Games::CvLogin::SetCvLoginClient(nullptr);
    FirstLoginReward::ResetForTests();
    AccountViewsFixture::TearDown();
  }
  CVProgressionData Record() { return module->progression->CVProgressionData(); }
  static std::string Kept() { return FirstLoginReward::KeptOffer(); }

  std::shared_ptr<RewardClient> client = std::make_shared<RewardClient>();
  int earnedOutside = 0;
};

TEST_F(FirstLoginRewardTest, AnOfferIsEarnedAndItsIdKeptUntilTheBackEndAnswersTheReport) {
  FirstLoginReward::NoteOffer(R"({"resData":{"firstLoginRewardDue":true,"firstLoginRewardId":"r-1"}})");
  const std::optional<std::string> offer = FirstLoginReward::TakeOffer();
  ASSERT_TRUE(offer);
  EXPECT_FALSE(FirstLoginReward::TakeOffer()) << "used up";
  EXPECT_TRUE(FirstLoginReward::Earn(*offer));
  EXPECT_TRUE(Record().canClaimReward);
  EXPECT_FALSE(Record().isRewardClaimed);
  EXPECT_EQ(Kept(), "r-1") << "kept with the earned record";
  EXPECT_EQ(client->sent, (std::vector<std::string>{"applied r-1"}));

  // The report did not get through: kept, and the next entry of the city map reports it again.
  client->Answer(false, R"({"message":"offline"})");
  EXPECT_EQ(Kept(), "r-1");
  FirstLoginReward::Resume();
  EXPECT_EQ(client->sent.back(), "applied r-1");
  // A sign-in that offers the same reward again (a kill before the answer) earns nothing twice.
  EXPECT_FALSE(FirstLoginReward::Earn("r-1"));
  EXPECT_EQ(module->progression->writes, 1);
  client->Answer(true, R"({"applied":true})");
  client->Answer(true, R"({"applied":true})");
  EXPECT_EQ(Kept(), "");
  EXPECT_EQ(earnedOutside, 0) << "earned on the complete screen, which the city map offers itself";
}

TEST_F(FirstLoginRewardTest, TheCityMapsResumeClaimsAnOfferTheDeviceNeverKeptAndOffersItAtOnce) {
  struct Case {
    const char* what;
    bool signedIn;
    const char* claimReply;  // nothing: no claim is sent
    CVProgressionData before, after;
    std::vector<std::string> sent;
    int earned;
  };
  const std::vector<Case> cases{
      {"killed before the save: the claim earns it and reports it",
       true,
       R"({"firstLoginRewardDue":true,"firstLoginRewardId":"r-2"})",
       {false, false},
       {true, false},
       {"claim", "applied r-2"},
       1},
      {"nothing offered",
       true,
       R"({"firstLoginRewardDue":false,"firstLoginRewardId":""})",
       {false, false},
       {false, false},
       {"claim"},
       0},
      {"an earned reward waits for its claim: the offer waits on the back end",
       true,
       R"({"firstLoginRewardDue":true,"firstLoginRewardId":"r-3"})",
       {true, false},
       {true, false},
       {"claim"},
       0},
      {"no account signed in: nothing is asked", false, nullptr, {false, false}, {false, false}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    module->progression->set_CVProgressionData(c.before);
    client->sent.clear();
    client->signedIn = c.signedIn;
    earnedOutside = 0;
    FirstLoginReward::Resume();
    if (c.claimReply) client->Answer(true, c.claimReply);
    EXPECT_EQ(client->sent, c.sent);
    EXPECT_EQ(Record().canClaimReward, c.after.canClaimReward);
    EXPECT_EQ(Record().isRewardClaimed, c.after.isRewardClaimed);
    EXPECT_EQ(earnedOutside, c.earned);
    while (!client->pending.empty()) client->Answer(true, R"({"applied":true})");
    EXPECT_EQ(Kept(), "");
  }
}

TEST_F(FirstLoginRewardTest, AKeptIdTheBackEndDoesNotHoldForThisDeviceIsDroppedAndOneAskIsUnderWayAtATime) {
  EXPECT_TRUE(FirstLoginReward::Earn("r-4"));
  FirstLoginReward::Resume();
  EXPECT_EQ(client->sent, (std::vector<std::string>{"applied r-4"})) << "the first report's answer is awaited";
  client->Answer(true, R"({"applied":false,"message":"This device holds no such reward"})");
  EXPECT_EQ(Kept(), "");
  EXPECT_TRUE(Record().canClaimReward) << "the earned record stays: the gems may be the player's already";
}

}  // namespace
}  // namespace cvlogintest
