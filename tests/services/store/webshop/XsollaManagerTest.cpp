// The web shop's order manager against a scripted back end: each call's
// method, address, headers and body; orders granted once and redeemed in
// stored order; one token refresh after a "400"; replies that cannot be used;
// the calls' preconditions; and log lines without secrets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rest/RestApiExecutor.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/MainThreadQueue.h"
#include "services/store/webshop/XsollaCipher.h"
#include "services/store/webshop/XsollaManager.h"
#include "support/HttpEngineTest.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;
using Corvane::Xsolla::Manager::DecryptWebShopText;
using Corvane::Xsolla::Manager::EncryptWebShopText;
using Corvane::Xsolla::Model::XsollaFirebaseData;
using store::webshop::XsollaManager;
using store::webshop::XsollaManagerPorts;

// The fixture puts this in the record's baseUrl, and Reply and RequestsTo prepend it to a path, so
// scripted and sent addresses match only if the manager joins the base and the path with nothing
// between them.
constexpr const char* kBase = "https://shop-backend.test";
constexpr const char* kTokenPath = "/api/ns/customer/affiliatecv/xsolla/token/v1/get";
constexpr const char* kPurchasePath = "/api/ns/cvs/xsolla/v1/getPurchaseData";
constexpr const char* kRedeemPath = "/api/ns/cvs/xsolla/v1/redeemItems";
// The key and the vector are 16 characters each. The cipher test below shows that 15 is refused
// for either, so a change here must keep an accepted length or Enc has no value to return.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";
// This must stay all digits: the token call sends it as a JSON string, the two order calls as a
// bare number.
constexpr const char* kCvId = "918273";
constexpr const char* kAccessToken = "acc-tok-5ecret";
constexpr const char* kShopToken = "xs-tok-5ecret";

// The result is dereferenced without a check, so callers must pass text that is not blank and a
// key the cipher accepts. The key parameter lets a test encipher under a key the manager does not
// hold.
std::string Enc(const std::string& plain, const char* key = kKey) { return *EncryptWebShopText(plain, key, kIv); }

// Builds an order with a single currency item, its price fixed at 1.99. The transaction number
// starts with a marker text that the log checks search for, so keep the two in step.
std::string OrderJson(int id, const std::string& sku, int quantity, bool isFree = false) {
  return "{\"txnNo\":\"TXN-PRIVATE-" + std::to_string(id) +
         "\",\"purchaseDate\":\"2027-01-01\",\"orderId\":" + std::to_string(id) +
         ",\"orderAmount\":1.99,\"isFree\":" + (isFree ? "true" : "false") +
         ",\"orderCurrency\":\"USD\",\"currency\":\"USD\",\"paidAmount\":1.99,\"xsollaOrderItem\":[{\"amount\":\"1."
         "99\","
         "\"quantity\":" +
         std::to_string(quantity) + ",\"sku\":\"" + sku + "\",\"type\":\"virtual_currency\"}]}";
}

// Base64 text holds no quote or backslash, so it can be pasted into the JSON without escaping.
std::string Enciphered(const std::string& plain) { return "{\"data\":\"" + Enc(plain) + "\"}"; }
// Orders keep the order given, and a comma is added only once the list holds something. An empty
// vector gives "orders":[], which is a valid reply with nothing to grant.
std::string OrdersReply(const std::vector<std::string>& orders) {
  std::string list;
  for (const std::string& o : orders) list += (list.empty() ? "" : ",") + o;
  return Enciphered("{\"orders\":[" + list + "],\"timestamp\":1767225600}");
}
// The ids are pasted in as they stand, so "5,3" becomes the array [5,3].
std::string RedeemReply(const std::string& ids) {
  return Enciphered("{\"orderId\":[" + ids + "],\"message\":\"ok\",\"status\":\"success\",\"timestamp\":1}");
}

// The manager runs here against ports that read and write the fixture's fields, while its HTTP
// requests end at the fake. A test scripts replies, calls the manager, settles, then checks the
// counters, the saved progress and the requests sent.
class XsollaManagerTest : public testing_support::HttpEngineTest {
 protected:
  XsollaManagerTest() : HttpEngineTest("webshop") {}

  // The executor and the queue keep static state that outlives a fixture object, so work left by
  // one test could otherwise reach the next.
  void ResetStatics() override {
    Vessik::Core::Api::RestApiExecutor::ResetForTests();
    engine::MainThreadQueue::ResetForTests();
  }
  void AfterWorkersStop() override { ResetStatics(); }

  // Saved progress is deleted before a manager exists, because a manager built over old progress
  // would treat its orders as already granted.
  void SetUp() override {
    HttpEngineTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    record.enableFeature = true;
    record.unlockAtXp = 1;
    record.baseUrl = kBase;
    record.secretKey = kKey;
    record.ivKey = kIv;
  }
  // The manager goes first, since its ports point into this fixture and the base tear-down should
  // not run under a live manager.
  void TearDown() override {
    manager.reset();
    HttpEngineTest::TearDown();
  }

  // The lambdas capture the fixture and read its fields when called, so a test may change cvId,
  // online or the record after the manager is built.
  XsollaManagerPorts Ports() {
    XsollaManagerPorts p;
    p.account.cvId = [this] { return cvId; };
    p.account.tokenType = [] { return std::string("Bearer"); };
    p.account.accessToken = [] { return std::string(kAccessToken); };
    p.account.setXsollaAccessToken = [this](const std::string& token) { shopToken = token; };
    // The answer comes before this call returns, so whatever the manager does after a refresh
    // already runs inside its own request for one.
    p.account.refreshAccessToken = [this](std::function<void(bool)> done) {
      ++refreshes;
      done(refreshSucceeds);
    };
    // The explicit return type matters: without it the lambda would return a copy of the record
    // rather than a reference to the one the tests change.
    p.record = [this]() -> const XsollaFirebaseData& { return record; };
    p.isOnline = [this] { return online; };
    p.isServerTimeFetched = [this] { return serverTime; };
    // A fixed time keeps the enciphered bodies the same on every run, which lets the tests compare
    // them with literal text.
    p.timeStamp = [] { return int64_t{1767225600}; };
    p.playerLevel = [] { return 10; };
    p.deviceType = [] { return std::string("UnKnown"); };
    // Whatever is not Gems is counted as coins.
    p.grant.giveRewards = [this](const std::vector<RewardsData>& rewards) {
      for (const RewardsData& r : rewards) (r.rewardType == RewardDataType::Gems ? gems : coins) += r.rewardValue;
    };
    p.grant.trackUsdSpent = [](double) {};
    p.grant.countPurchase = [] {};
    p.saveToCloud = [this] { ++cloudPushes; };
    p.queueRewardPopup = [this] { ++popupsQueued; };
    p.transport = Corvane::Xsolla::Manager::RestRunnerTransport();
    return p;
  }
  // Built on first use, so a test can adjust the fields first. Resetting the pointer and calling
  // this again stands for a new run: the object is new, but the saved preferences remain.
  XsollaManager& Manager() {
    if (!manager) manager = std::make_unique<XsollaManager>(Ports());
    return *manager;
  }

  // Replies added for the same address are used in the order they were added. The tests that
  // script two rounds depend on this.
  void Reply(const char* path, int status, std::string body) {
    engine::FakeHttpReply reply;
    reply.status = status;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.body = std::move(body);
    fake->AddReply(std::string(kBase) + path, std::move(reply));
  }
  // Long enough for a request, its reply and the call that follows from it: a redeem request sent
  // because of a purchase reply is already there after one Settle. Check results only after this.
  void Settle() { Step(20); }

  // Returns copies in sending order, counted from the start of the test. Clearing the fake's
  // replies does not clear these, so a test that loops over cases has to compare with an earlier
  // count.
  std::vector<engine::HttpTransferRequest> RequestsTo(const char* path) const {
    std::vector<engine::HttpTransferRequest> found;
    for (const auto& r : fake->requests())
      if (r.url == std::string(kBase) + path) found.push_back(r);
    return found;
  }
  static std::string Body(const engine::HttpTransferRequest& r) { return {r.body.begin(), r.body.end()}; }
  static std::string Deciphered(const engine::HttpTransferRequest& r) {
    const engine::JsonNode body = engine::JsonNode::Parse(Body(r));
    return DecryptWebShopText(body["requestData"].text(), kKey, kIv).value_or("<none>");
  }

  XsollaFirebaseData record;
  // An empty id stands for a player who is not logged in.
  std::string cvId = kCvId;
  // The starting text shows whether the token port was called: it stays "before" until the manager
  // stores something.
  std::string shopToken = "before";
  bool online = true, serverTime = true, refreshSucceeds = true;
  int coins = 0, gems = 0, refreshes = 0, cloudPushes = 0, popupsQueued = 0;
  std::unique_ptr<XsollaManager> manager;
};

TEST_F(XsollaManagerTest, TheCipherGivesTheKnownAnswersAndRefusesBadInput) {
  // This plain text is the purchase call's body with the fixture's id and time, so the same
  // expected value appears again in the test of what is sent.
  EXPECT_EQ(Enc("{\"cvsId\":918273,\"gameId\":\"TRV\",\"timeStamp\":1767225600}"),
            "CmKFS+ulLZ+7RYhUX0RfOPjds/vE+nYpu6bcWUnzbIjWRm+JXriWLo9FZ2P8nbeIO16/RLymF1QxDvWhOlH04Q==");
  EXPECT_EQ(EncryptWebShopText("hello", "0123456789abcdef0123456789abcdef", kIv).value_or(""),
            "Q2nyUtEfyLk1S2lwg4e9gQ==");
  EXPECT_EQ(DecryptWebShopText("Q2nyUtEfyLk1S2lwg4e9gQ==", "0123456789abcdef0123456789abcdef", kIv).value_or(""),
            "hello");
  struct Case {
    const char* what;
    bool encrypt;
    const char* text;
    const char* key;
    const char* iv;
  };
  // Each row breaks one thing. The last one takes the text made above with the 32-character key
  // and reads it with the 16-character one, so its length and Base64 are good and only the key is
  // wrong.
  const Case refused[] = {
      {"no vector", true, "x", kKey, ""},
      {"a vector of 15", true, "x", kKey, "fedcba987654321"},
      {"a key of 15", true, "x", "0123456789abcde", kIv},
      {"blank text", true, "   ", kKey, kIv},
      {"text that is not Base64", false, "%%not base64%%", kKey, kIv},
      {"the wrong key", false, "Q2nyUtEfyLk1S2lwg4e9gQ==", kKey, kIv},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    // A refusal must also give a reason, through this optional last argument.
    std::string why;
    const auto result =
        c.encrypt ? EncryptWebShopText(c.text, c.key, c.iv, &why) : DecryptWebShopText(c.text, c.key, c.iv, &why);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(XsollaManagerTest, EachCallSendsItsMethodAddressHeadersAndBody) {
  // The token reply is plain JSON, while the two order replies carry their content enciphered
  // under "data".
  Reply(kTokenPath, 200, std::string("{\"xsolla_access_token\":\"") + kShopToken + "\"}");
  Reply(kPurchasePath, 200, OrdersReply({OrderJson(5, "gems", 10), OrderJson(3, "Coins", 200)}));
  Reply(kRedeemPath, 200, RedeemReply("5,3"));
  Manager().InvokeGetTokenAPIOnce();
  Settle();
  Manager().InvokeGetPurchaseAPI();
  Settle();

  struct Case {
    const char* path;
    std::string body;  // the body, or its deciphered "requestData"
    bool enciphered;
  };
  // The redeem row has no call of its own in this test: the manager sends it after the purchase
  // reply. Its ids stand as the reply listed them, 5 before 3, and are not sorted.
  const Case cases[] = {
      {kTokenPath, "{\"cvsId\":\"918273\"}", false},
      {kPurchasePath, "{\"cvsId\":918273,\"gameId\":\"TRV\",\"timeStamp\":1767225600}", true},
      {kRedeemPath, "{\"cvsId\":918273,\"gameId\":\"TRV\",\"timeStamp\":1767225600,\"orderId\":[5,3]}", true},
  };
  const engine::HttpHeaderList headers = {{"Content-Type", "application/json"},
                                          {"Authorization", std::string("Bearer ") + kAccessToken},
                                          {"DEVICE_TYPE", "UnKnown"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto sent = RequestsTo(c.path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // Each listed header must be there with its exact value; further headers are allowed.
    for (const auto& h : headers)
      EXPECT_NE(std::find(sent[0].headers.begin(), sent[0].headers.end(), h), sent[0].headers.end()) << h.first;
    if (c.enciphered) {
      const engine::JsonNode body = engine::JsonNode::Parse(Body(sent[0]));
      // requestData must be the only key, so that no plain field travels beside the enciphered
      // text.
      EXPECT_EQ(body.keys(), std::vector<std::string>{"requestData"});
      EXPECT_EQ(Deciphered(sent[0]), c.body);
    } else {
      EXPECT_EQ(Body(sent[0]), c.body);
    }
  }
  EXPECT_EQ(
      Body(RequestsTo(kPurchasePath)[0]),
      "{\"requestData\":\"CmKFS+ulLZ+7RYhUX0RfOPjds/vE+nYpu6bcWUnzbIjWRm+JXriWLo9FZ2P8nbeIO16/RLymF1QxDvWhOlH04Q==\"}");
  EXPECT_EQ(shopToken, kShopToken);
  for (const char* secret : {kCvId, kAccessToken, kShopToken, kKey, kIv})
    EXPECT_FALSE(log().Contains(secret)) << "a log line shows " << secret;
}

// Round one grants orders 5 and 3 and asks to redeem both, but only 5 is confirmed, so 3 stays
// open. Round two lists 3 again and 8 twice: 3 is already stored, 8 is stored once, and the redeem
// call carries what is open, [3,8]. Gems end at 10 + 1 = 11 and coins at 200.
TEST_F(XsollaManagerTest, NewAndRepeatedOrdersAreGrantedOnceAndRedeemedInStoredOrder) {
  Reply(kPurchasePath, 200, OrdersReply({OrderJson(5, "gems", 10), OrderJson(3, "Coins", 200)}));
  Reply(kPurchasePath, 200,
        OrdersReply({OrderJson(3, "Coins", 200), OrderJson(8, "gems", 1), OrderJson(8, "gems", 1)}));
  Reply(kRedeemPath, 200, RedeemReply("5"));  // the back end confirms one of the two
  Reply(kRedeemPath, 200, RedeemReply("3,8"));
  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(gems, 10);
  EXPECT_EQ(coins, 200);
  // Two orders granted from one reply queue one popup.
  EXPECT_EQ(popupsQueued, 1);
  EXPECT_EQ(Manager().XsollaProgress().ProgressionData().GetUnRedeemedOrders(), (std::vector<int32_t>{3}));

  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(gems, 11) << "order 8 once, orders 5 and 3 not again";
  EXPECT_EQ(coins, 200);
  const auto redeems = RequestsTo(kRedeemPath);
  ASSERT_EQ(redeems.size(), 2u);
  EXPECT_NE(Deciphered(redeems[0]).find("\"orderId\":[5,3]"), std::string::npos);
  EXPECT_NE(Deciphered(redeems[1]).find("\"orderId\":[3,8]"), std::string::npos);
  EXPECT_TRUE(Manager().XsollaProgress().ProgressionData().GetUnRedeemedOrders().empty());

  // What a run saved: a new run grants nothing of it again.
  manager.reset();
  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(gems, 11);
  EXPECT_EQ(coins, 200);

  // The screen's list: every granted order once.
  EXPECT_TRUE(Manager().CanShowPopup());
  EXPECT_EQ(Manager().TakeRewardsToDisplay().size(), 3u);
  EXPECT_FALSE(Manager().CanShowPopup());

  for (const std::string& secret : {std::string(kCvId), std::string(kAccessToken), std::string(kKey), std::string(kIv),
                                    std::string("TXN-PRIVATE")}) {
    // Messages are searched one at a time so that a failure prints the line that shows the secret.
    for (const auto& m : log().messages())
      EXPECT_EQ(m.text.find(secret), std::string::npos) << "a log line shows " << secret << ": " << m.text;
  }
}

// The first 400 leads to a refresh and a second request; the second 400 ends the attempt, which
// makes two requests. The later call adds a third request but no refresh, because the manager has
// already used its one.
TEST_F(XsollaManagerTest, ARefusedTokenIsRefreshedOnceAndTheOrdersAskedForAgain) {
  Reply(kPurchasePath, 400, "{\"error\":\"expired\"}");
  Reply(kPurchasePath, 400, "{\"error\":\"expired\"}");
  Manager().set_IsGetPurchaseDataApiInitiated(true);  // a regained focus asked
  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(RequestsTo(kPurchasePath).size(), 2u) << "asked again once after the refresh";
  EXPECT_FALSE(Manager().IsGetPurchaseDataApiInitiated()) << "the flag does not stay set for the run";

  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(refreshes, 1) << "one refresh per run";
  EXPECT_EQ(RequestsTo(kPurchasePath).size(), 3u);
}

TEST_F(XsollaManagerTest, AReplyThatCannotBeUsedChangesNothing) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  // The rows fail at successive stages: the status, the Base64, the deciphering, the shape of the
  // deciphered JSON, and a reply without "data". The other key is 16 characters long, so it
  // enciphers properly and fails only when read.
  const Case cases[] = {
      {"an error reply", 500, "{\"error\":\"down\"}"},
      {"data that is not Base64", 200, "{\"data\":\"%%not base64%%\"}"},
      {"data under another key", 200, "{\"data\":\"" + Enc("{\"orders\":[]}", "ffffffffffffffff") + "\"}"},
      {"data that is not the record", 200, Enciphered("[\"not\",\"orders\"]")},
      {"no data", 200, "{\"orders\":[]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One manager serves all rows, so replies, log lines and the flag are set afresh; otherwise a
    // row could pass on what an earlier one left.
    fake->ClearReplies();
    log().Clear();
    record.enableFeature = true;
    Reply(kPurchasePath, c.status, c.body);
    Manager().set_IsGetPurchaseDataApiInitiated(true);
    // Saving first makes the text read next the record's written form, so any later write that
    // changes it shows in the comparison.
    Manager().XsollaProgress().SaveData(false);
    const std::string before = engine::PlayerPrefs::GetString("xsollaPlayerProgression");
    Manager().InvokeGetPurchaseAPI();
    Settle();
    EXPECT_EQ(gems, 0);
    EXPECT_TRUE(Manager().XsollaProgress().ProgressionData().xsollaOrderInfos.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("xsollaPlayerProgression"), before);
    // Requests add up over the rows, so this also holds for the rows before.
    EXPECT_TRUE(RequestsTo(kRedeemPath).empty());
    EXPECT_FALSE(Manager().IsGetPurchaseDataApiInitiated());
    EXPECT_TRUE(log().Contains("[Xsolla]")) << "a log line says why";
    EXPECT_GE(log().Count(engine::LogType::Warning) + log().Count(engine::LogType::Error), 1u);
  }
}

TEST_F(XsollaManagerTest, TheCallsGoOutOnlyWhenTheirConditionsHold) {
  struct Case {
    const char* what;
    std::string id;
    bool online, serverTime, feature;
    size_t purchaseRequests, tokenRequests;
  };
  // The two calls differ in one condition: the purchase call waits for the server time, which goes
  // into its body, while the token call does not.
  const Case cases[] = {
      {"all hold", kCvId, true, true, true, 1, 1},
      {"not logged in", "", true, true, true, 0, 0},
      {"offline", kCvId, false, true, true, 0, 0},
      {"no server time yet", kCvId, true, false, true, 0, 1},
      {"the feature switched off: a paid order is still fetched", kCvId, true, true, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The token call goes out at most once per manager, so each row needs a new one or only the
    // first could send it.
    manager.reset();
    fake->ClearReplies();
    const size_t purchaseBefore = RequestsTo(kPurchasePath).size(), tokenBefore = RequestsTo(kTokenPath).size();
    Reply(kPurchasePath, 200, OrdersReply({}));
    Reply(kTokenPath, 200, "{\"xsolla_access_token\":\"\"}");
    cvId = c.id;
    online = c.online;
    serverTime = c.serverTime;
    record.enableFeature = c.feature;
    Manager().InvokeGetPurchaseAPI();
    Manager().InvokeGetTokenAPIOnce();
    Manager().InvokeGetTokenAPIOnce();  // at most once per run
    Settle();
    EXPECT_EQ(RequestsTo(kPurchasePath).size() - purchaseBefore, c.purchaseRequests);
    EXPECT_EQ(RequestsTo(kTokenPath).size() - tokenBefore, c.tokenRequests);
    EXPECT_EQ(shopToken, "before") << "an empty token leaves the stored one";
  }
}

// The web shop's switch used to stop the order fetch, and a reply that came
// while it was off was dropped: a player who had paid on the web shop got
// nothing while the shop was not offered. Switched off, a paid order is
// fetched, granted once and redeemed; only its reward screen waits for the
// switch.
TEST_F(XsollaManagerTest, WithTheWebShopSwitchedOffAPaidOrderIsStillGrantedOnceAndRedeemed) {
  record.enableFeature = false;
  Reply(kPurchasePath, 200, OrdersReply({OrderJson(21, "gems", 80), OrderJson(22, "Coins", 3000)}));
  Reply(kRedeemPath, 200, RedeemReply("21,22"));
  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(gems, 80);
  EXPECT_EQ(coins, 3000);
  ASSERT_EQ(RequestsTo(kRedeemPath).size(), 1u);
  EXPECT_NE(Deciphered(RequestsTo(kRedeemPath)[0]).find("[21,22]"), std::string::npos);
  EXPECT_TRUE(Manager().XsollaProgress().ProgressionData().GetUnRedeemedOrders().empty());
  EXPECT_EQ(popupsQueued, 0) << "the reward screen is the web shop's, which is off";

  // The same orders listed again grant nothing more; once the switch is on,
  // the granted orders' screen is raised.
  record.enableFeature = true;
  Manager().InvokeGetPurchaseAPI();
  Settle();
  EXPECT_EQ(gems, 80);
  EXPECT_EQ(coins, 3000);
  // Only the fact that the screen is raised is fixed here, not how often.
  EXPECT_GE(popupsQueued, 1);
}

}  // namespace
