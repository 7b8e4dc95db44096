// The web payments' record over real HTTP: a pack bought through the
// network's payment dialog is recorded with a signed request that only the
// back end's own secret signs; its redemption credits the pack's amounts of
// the table once per payment id, for the player who paid; a forged, altered
// or another player's request credits nothing, and a pack without a price
// is refused before paying.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/social/SocialModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
namespace accounts = platform::backend::accounts;
namespace social = platform::backend::social;
namespace crypto = engine::crypto;

// Buys packs through the payment route and redeems the signed requests it returns, against a back
// end with two network users and a small price table. A payment answer carries a signature, a dot
// and a Base64 payload; the tests decode, re-sign or alter that text and hand it to the redeem
// route. Both players are logged in to the network during setup, since paying needs it. Starting
// the back end again on the same folders shows that credits are remembered on disk.
constexpr const char* kPage = "https://shop.example/third/opengraph/";

class WebPaymentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_webpay_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content" / "Social");
    // Both files must be written before Start, and each temporary stream closes at the end of its
    // statement.
    std::ofstream(temp_ / "content" / social::kNetworkFile)
        << R"({"users":[{"id":"11","first_name":"Ana"},{"id":"12","first_name":"Ben"}]})";
    // Coin pack 1 and gem pack 1 are sold (counts as numbers and as texts);
    // gem pack 2 has no price; coin pack 2 no whole amounts.
    std::ofstream(temp_ / "content" / social::kWebPacksFile) << R"({"host":"https://shop.example","IAP":[
        {"coinpack_coins":"1000","coinpack_gems":0,"coinpack_price":"USD 0.99",
         "gempack_coins":0,"gempack_gems":"20","gempack_price":"USD 0.99"},
        {"coinpack_coins":"many","coinpack_gems":0,"coinpack_price":"USD 1.99",
         "gempack_coins":0,"gempack_gems":55}]})";
    Start();
    ana_ = LogIn("ana's phone", "11");
    ben_ = LogIn("ben's phone", "12");
  }
  void TearDown() override {
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Also serves as a restart in the middle of a test: the assignment destroys the old back end
  // before the new one's Start runs. The data folder is kept, so the tickets in ana_ and ben_ stay
  // usable.
  void Start() {
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // On 200 the second value is the reply's "data"; otherwise it is the whole reply, where the
  // tests find "error".
  std::pair<int, json> Post(const std::string& path, const json& body, const std::string& ticket) {
    httplib::Headers headers{{"Authorization", "Bearer " + ticket}};
    auto res = client_->Post(path, headers, body.dump(), "application/json");
    if (!res) return {0, json()};
    const json reply = json::parse(res->body, nullptr, false);
    return {res->status, res->status == 200 ? reply["data"] : reply};
  }
  // Logs in and then binds the player to a network user, without which a payment is refused with
  // 403. The first request goes through the client directly because Post always sends a ticket.
  std::string LogIn(const std::string& device, const std::string& networkId) {
    httplib::Headers none;
    auto res = client_->Post(accounts::kLoginPath, none,
                             json{{"TitleId", "TRV"}, {"AndroidDeviceId", device}, {"CreateAccount", true}}.dump(),
                             "application/json");
    EXPECT_TRUE(res && res->status == 200);
    const std::string ticket = json::parse(res->body)["data"]["SessionTicket"].get<std::string>();
    EXPECT_EQ(Post(social::kMePath, {{"networkId", networkId}}, ticket).first, 200);
    return ticket;
  }
  std::pair<int, json> Pay(const std::string& ticket, const std::string& pack) {
    return Post(social::kPaymentsPath, {{"product", kPage + pack + ".html"}, {"quantity", 1}}, ticket);
  }
  std::pair<int, json> Redeem(const std::string& ticket, const std::string& signedRequest) {
    return Post(social::kRedeemPaymentPath, {{"signed_request", signedRequest}}, ticket);
  }
  // The HMAC is taken over the Base64 text, not over the JSON inside it, and written in hex before
  // the dot.
  static std::string Sign(const std::string& secret, const json& payload) {
    const std::string body = crypto::Base64Encode(crypto::AsBytes(payload.dump()));
    return crypto::ToHex(crypto::HmacSha256(crypto::AsBytes(secret), crypto::AsBytes(body))) + "." + body;
  }
  // Reads the payload without looking at the signature. For a text with no dot, npos + 1 wraps to
  // 0 and the whole text is decoded; if that fails the result is null.
  static json PayloadOf(const std::string& signedRequest) {
    const auto bytes = crypto::TryBase64Decode(signedRequest.substr(signedRequest.find('.') + 1));
    return bytes ? json::parse(crypto::ToString(*bytes), nullptr, false) : json();
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  // The session tickets of network users 11 and 12.
  std::string ana_, ben_;
};

TEST_F(WebPaymentsTest, APaymentIsCreditedOnceWithTheTablesAmounts) {
  struct Case {
    const char* pack;
    int coins;
    int gems;
  } cases[] = {{"coinpack1", 1000, 0}, {"gempack1", 0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    auto [paid, payment] = Pay(ana_, c.pack);
    ASSERT_EQ(paid, 200) << payment.dump();
    EXPECT_EQ(payment["status"], "completed");
    const std::string signedRequest = payment["signed_request"].get<std::string>();
    EXPECT_EQ(PayloadOf(signedRequest)["payment_id"], payment["payment_id"]);
    // The payload names the payer by network id, not by player id.
    EXPECT_EQ(PayloadOf(signedRequest)["user_id"], "11");

    auto [status, credit] = Redeem(ana_, signedRequest);
    ASSERT_EQ(status, 200) << credit.dump();
    EXPECT_EQ(credit["credited"], true);
    EXPECT_EQ(credit["pack"], c.pack);
    // The table has the coins as the text "1000", and the credit must come back as a number.
    EXPECT_EQ(credit["coins"], c.coins);
    EXPECT_EQ(credit["gems"], c.gems);

    // The same payment again, also after a restart: nothing more.
    EXPECT_EQ(Redeem(ana_, signedRequest).second["credited"], false);
    // After the restart the request must still pass the signature check, so the secret has to be
    // the same one, and the payment id must be found among the stored credits.
    Start();
    const json again = Redeem(ana_, signedRequest).second;
    EXPECT_EQ(again["credited"], false);
    EXPECT_EQ(again["reason"], "already credited");
    // A repeat carries no amounts at all, so there is nothing a client could add by mistake.
    EXPECT_FALSE(again.contains("coins"));
  }
}

TEST_F(WebPaymentsTest, AForgedAlteredOrAnotherPlayersRequestCreditsNothing) {
  const json payment = Pay(ana_, "coinpack1").second;
  const std::string real = payment["signed_request"].get<std::string>();
  json payload = PayloadOf(real);
  json richer = payload;
  // Payment id and user stay those of the real payment; only the product changes.
  richer["product"] = std::string(kPage) + "gempack1.html";

  // Signed with a guessed secret, or the payload changed under the real signature.
  const std::string forged = Sign("not the back end's secret", payload);
  // Keeps the real signature up to and including the dot and puts the changed payload behind it.
  const std::string altered = real.substr(0, real.find('.') + 1) + crypto::Base64Encode(crypto::AsBytes(richer.dump()));
  // The last two are malformed: "abc" has no dot, and a leading dot makes the signature part
  // empty.
  for (const std::string& request : {forged, altered, std::string("abc"), std::string("." + real)}) {
    SCOPED_TRACE(request.substr(0, 24));
    auto [status, reply] = Redeem(ana_, request);
    EXPECT_EQ(status, 400) << reply.dump();
  }
  // Ben redeeming Ana's payment.
  auto [status, reply] = Redeem(ben_, real);
  // The signature is genuine here, so this is not the 400 of a bad request: the answer is 200 with
  // nothing credited, and the payment stays open for Ana.
  EXPECT_EQ(status, 200);
  EXPECT_EQ(reply["credited"], false) << reply.dump();
  // Ana's own still pays her once.
  EXPECT_EQ(Redeem(ana_, real).second["credited"], true);
}

TEST_F(WebPaymentsTest, APackWithoutAPriceOrAmountsOrAPlayerOffTheNetworkIsRefusedBeforePaying) {
  // The second gem pack has amounts but no price, so it is known and not for sale. The second coin
  // pack has a price, but "many" is no whole number, so it counts as unknown, just like a number
  // beyond the table.
  EXPECT_EQ(Pay(ana_, "gempack2").second["error"], "NotForSale");
  EXPECT_EQ(Pay(ana_, "coinpack2").second["error"], "UnknownProduct");
  EXPECT_EQ(Pay(ana_, "coinpack7").second["error"], "UnknownProduct");
  // The path and the pack name are right and only the host differs from the table's, so the whole
  // address has to match.
  EXPECT_EQ(Post(social::kPaymentsPath, {{"product", "https://elsewhere.example/third/opengraph/coinpack1.html"}}, ana_)
                .second["error"],
            "UnknownProduct");
  EXPECT_EQ(
      Post(social::kPaymentsPath, {{"product", std::string(kPage) + "coinpack1.html"}, {"quantity", 5}}, ana_).first,
      400);
  // A player who never logged in to the network.
  httplib::Headers none;
  // LogIn would bind her to a network user as well, and this case needs a player without one.
  auto res = client_->Post(accounts::kLoginPath, none,
                           json{{"TitleId", "TRV"}, {"AndroidDeviceId", "cleo"}, {"CreateAccount", true}}.dump(),
                           "application/json");
  const std::string cleo = json::parse(res->body)["data"]["SessionTicket"].get<std::string>();
  EXPECT_EQ(Pay(cleo, "coinpack1").first, 403);
  // Starts at -1 so that a query that never ran cannot pass for an empty table.
  int payments = -1;
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    payments = static_cast<int>(std::get<std::int64_t>(sql.Execute("SELECT COUNT(*) FROM web_payments")[0][0]));
    return true;
  });
  EXPECT_EQ(payments, 0) << "a refused pack left a payment";
}

}  // namespace
