// The partner wallet's request frame on the scripted transport: its refusals
// before sending, what a request carries (address, escaped segments and
// query, headers, bodies), how replies become outcomes, what the log shows,
// and the error-code table's prefix rule.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "services/partners/wallet/WalletApi.h"
#include "services/partners/wallet/WalletRecords.h"
#include "support/HttpEngineTest.h"

namespace {

using Corvane::RidoVE::Apis::ApiTypes;
using Corvane::RidoVE::Apis::MainApiHandler;
using Corvane::RidoVE::Apis::RidoveApiCallback;
using Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo;
using Corvane::RidoVE::Modals::LiveOps::ServerMainInfo;

constexpr const char* kServer = "https://wallet.example";

class WalletApiTest : public testing_support::HttpEngineTest {
 protected:
  WalletApiTest() : HttpEngineTest("wallet-api") {}
  void SetUp() override {
    HttpEngineTest::SetUp();
    MainApiHandler::SetReachabilityForTests([this] { return reachable_; });
  }
  void BeforeEngineStops() override { MainApiHandler::SetReachabilityForTests({}); }

  MainApiHandler Api() {
    return MainApiHandler([this] { return killSwitch_(); },
                          [] {
                            return ServerMainInfo{"", kServer, "", "", ""};
                          },
                          [this] { return token_; }, [] { return std::string(); });
  }
  // Starts the call and steps frames until its callback ran.
  RidoveApiCallback Call(const MainApiHandler& api, ApiTypes type, std::vector<std::string> paths = {},
                         const engine::JsonNode* data = nullptr, Corvane::RidoVE::Apis::Entries query = {}) {
    std::optional<RidoveApiCallback> got;
    api.Invoke(type, paths, data, query, [&](const RidoveApiCallback& r) { got = r; });
    EXPECT_TRUE(StepUntil([&] { return got.has_value(); }, 200, 1.0f / 60, std::chrono::microseconds(0)));
    return got.value_or(RidoveApiCallback{});
  }
  const engine::HttpTransferRequest& LastRequest() { return fake->requests().back(); }
  static std::string Body(const engine::HttpTransferRequest& r) { return std::string(r.body.begin(), r.body.end()); }
  static std::string Header(const engine::HttpTransferRequest& r, std::string_view name) {
    for (const auto& [key, value] : r.headers)
      if (key == name) return value;
    return "<none>";
  }

  std::function<bool()> killSwitch_ = [] { return false; };
  bool reachable_ = true;
  std::string token_ = "player-token";
};

TEST_F(WalletApiTest, RefusalsBeforeSendingCallBackAtOnceWithoutACode) {
  // The switch is read at each of the frame's three checks; one that goes off
  // between them stops the request where it is seen.
  struct Case {
    const char* what;
    ApiTypes type;
    int switchOnAtCheck;  // 0: never
    bool reachable;
    bool removeApi;
    const char* error;
  };
  const Case cases[] = {
      {"the table sees the switch", ApiTypes::GetBalance, 1, true, false, "Kill switch enabled"},
      {"the secure API sees it", ApiTypes::GetBalance, 2, true, false, "Kill Switch is Enabled"},
      {"the sending step sees it", ApiTypes::GetBalance, 3, true, false, "Kill Switch is Enabled"},
      {"the session is no secure API: the sending step", ApiTypes::Session, 2, true, false, "Kill Switch is Enabled"},
      {"no API object", ApiTypes::GetTransactions, 0, true, true, "Unable to find API Info"},
      {"no network", ApiTypes::WithdrawAPI, 0, false, false, "No Internet available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int checks = 0;
    killSwitch_ = [&] { return c.switchOnAtCheck != 0 && ++checks >= c.switchOnAtCheck; };
    reachable_ = c.reachable;
    MainApiHandler api = Api();
    if (c.removeApi) api.RemoveForTests(c.type);
    const std::size_t sent = fake->requests().size();
    std::optional<RidoveApiCallback> got;
    api.Invoke(c.type, {}, nullptr, {}, [&](const RidoveApiCallback& r) { got = r; });
    ASSERT_TRUE(got) << "called back before Invoke returned";
    EXPECT_FALSE(got->isSuccess);
    EXPECT_EQ(got->error, c.error);
    EXPECT_FALSE(got->errorCode);
    EXPECT_FALSE(got->response);
    EXPECT_EQ(fake->requests().size(), sent) << "nothing was sent";
  }
  killSwitch_ = [] { return true; };
  Api().Invoke(ApiTypes::GetBalance, {}, nullptr, {}, {});  // a refusal without a callback is dropped
}

TEST_F(WalletApiTest, ARequestCarriesItsAddressHeadersAndBody) {
  const MainApiHandler api = Api();
  fake->AddReply(std::string(kServer) + "/fe/loyalty/event-reward-user-claims/events/a%2Fb%20c%3F",
                 {.status = 200, .body = "{}"});
  Call(api, ApiTypes::CreateRewardEvent, {"a/b c?"});
  EXPECT_EQ(LastRequest().method, "POST");
  EXPECT_EQ(Body(LastRequest()), "null") << "a POST without data";
  EXPECT_EQ(Header(LastRequest(), "user-jwt-token"), "player-token");
  EXPECT_EQ(Header(LastRequest(), "Content-Type"), "application/json");

  engine::JsonNode data = engine::JsonNode::Object();
  data.Set("phone_number", engine::JsonNode("9876543210"));
  fake->AddReply(std::string(kServer) + "/fe/wallet/balance?a=1&b=x%26y&", {.status = 200, .body = "{}"});
  Call(api, ApiTypes::GetBalance, {}, &data, {{"a", "1"}, {"b", "x&y"}});
  EXPECT_EQ(LastRequest().method, "GET");
  EXPECT_FALSE(LastRequest().hasBody && !LastRequest().body.empty()) << "a GET carries no body, data or not";
  EXPECT_EQ(api.LastUrl(ApiTypes::GetBalance), std::string(kServer) + "/fe/wallet/balance?a=1&b=x%26y&");

  fake->AddReply(std::string(kServer) + "/fe/users/auth/otp/register", {.status = 200, .body = "{}"});
  token_.clear();
  Call(api, ApiTypes::RegisterOtp, {}, &data);
  EXPECT_EQ(Body(LastRequest()), R"({"phone_number":"9876543210"})");
  EXPECT_EQ(Header(LastRequest(), "user-jwt-token"), "<none>") << "no token yet: no header";
}

TEST_F(WalletApiTest, RepliesBecomeOutcomesAndTheLogShowsOnlyMethodPathAndStatus) {
  const MainApiHandler api = Api();
  const std::string url = std::string(kServer) + "/fe/wallet/transactions";
  struct Case {
    const char* what;
    engine::FakeHttpReply reply;
    bool success;
    std::optional<std::string> errorCode;
    std::optional<std::string> response;
  };
  const Case cases[] = {
      {"200 with a body",
       {.status = 200, .body = R"({"secret":"in-the-body"})"},
       true,
       std::nullopt,
       R"({"secret":"in-the-body"})"},
      {"204 without a body", {.status = 204, .body = ""}, true, std::nullopt, ""},
      {"302 without an error", {.status = 302, .body = ""}, false, "302", std::nullopt},
      {"404", {.status = 404, .body = R"({"message":"in-the-body"})"}, false, "404", std::nullopt},
      {"500", {.status = 500, .body = ""}, false, "500", std::nullopt},
      {"no reply at all", {.status = 0, .failure = engine::TransferFailure::CannotConnect}, false, "0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake->ClearReplies();
    fake->AddReply(url, c.reply);
    const RidoveApiCallback got = Call(api, ApiTypes::GetTransactions);
    EXPECT_EQ(got.isSuccess, c.success);
    EXPECT_EQ(got.errorCode, c.errorCode);
    EXPECT_EQ(got.response, c.response);
  }
  EXPECT_TRUE(log().Contains("[RidoVE] - GET /fe/wallet/transactions 204"));
  EXPECT_FALSE(log().Contains("in-the-body")) << "no reply body reaches the log";
  EXPECT_FALSE(log().Contains("player-token")) << "no token reaches the log";
  EXPECT_FALSE(log().Contains("wallet.example")) << "the path only";
}

TEST_F(WalletApiTest, AHangingRequestTimesOutAndStillCallsBack) {
  const MainApiHandler api = Api();
  fake->AddReply(std::string(kServer) + "/fe/wallet/balance", {.hang = true});
  std::optional<RidoveApiCallback> got;
  api.Invoke(ApiTypes::GetBalance, {}, nullptr, {}, [&](const RidoveApiCallback& r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got.has_value(); }, 60 * 30, 1.0f / 10, std::chrono::microseconds(0)));
  EXPECT_FALSE(got->isSuccess);
  EXPECT_EQ(got->errorCode, "0");
}

TEST_F(WalletApiTest, AnAddressThatIsNotSafeIsNotSent) {
  MainApiHandler api([] { return false; },
                     [] {
                       return ServerMainInfo{"", "http://wallet.example", "", "", ""};
                     },
                     [] { return std::string("t"); }, [] { return std::string(); });
  const std::size_t sent = fake->requests().size();
  const RidoveApiCallback got = Call(api, ApiTypes::GetBalance);
  EXPECT_FALSE(got.isSuccess);
  EXPECT_EQ(got.errorCode, "0");
  EXPECT_EQ(fake->requests().size(), sent) << "plain http to another machine would carry the token in the clear";
  MainApiHandler missing([] { return false; }, [] { return ServerMainInfo{}; }, [] { return std::string("t"); },
                         [] { return std::string(); });
  EXPECT_FALSE(Call(missing, ApiTypes::GetBalance).isSuccess) << "a record without a host";
  EXPECT_FALSE(Call(missing, ApiTypes::Session).isSuccess) << "a session without a back end";
}

TEST(WalletErrorCodesTest, TheFirstEntryWhoseCodeBeginsWithTheGivenOneNamesTheText) {
  LiveOpsCoreInfo record;
  record.errorCodeData = {{"4001", "keyA", ""}, {"400", "keyB", ""}, {"429", "", "no key"}};
  EXPECT_EQ(record.ErrorKeyFor("400"), "keyA");
  EXPECT_EQ(record.ErrorKeyFor("4001"), "keyA");
  EXPECT_EQ(record.ErrorKeyFor("500"), "");
  EXPECT_EQ(record.ErrorKeyFor("429"), "") << "an entry without a key";
  EXPECT_EQ(record.ErrorKeyFor(""), "") << "a refusal without a code";

  record.rewardEventIds = {{"Streak#1", "A"}, {"Streak#1", "B"}, {"DailyReward#2", ""}};
  EXPECT_EQ(record.GetRewardToken("Streak#1"), "A");
  EXPECT_EQ(record.GetRewardToken("streak#1"), "") << "exact";
  EXPECT_FALSE(record.HasRewardToken("DailyReward#2"));
  EXPECT_EQ(Corvane::RidoVE::Apis::EscapeSegment("Ab-._~ /?#%"), "Ab-._~%20%2F%3F%23%25");
}

}  // namespace
