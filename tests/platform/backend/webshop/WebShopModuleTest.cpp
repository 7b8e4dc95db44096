// The web shop's module of the back end over real HTTP: orders placed on the
// back end are listed while paid and not redeemed, redeemed once by order id,
// only for the access token's own account, in the enciphered shapes the
// game's web-shop redemption sends and reads.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "../cvaccounts/AccountServiceClient.h"
#include "platform/backend/webshop/WebShopModule.h"

namespace {

using accounttest::AccountServiceTest;
using accounttest::json;
using accounttest::Reply;
using accounttest::SignedIn;
namespace cvaccounts = platform::backend::cvaccounts;
namespace webshop = platform::backend::webshop;
namespace fs = std::filesystem;

// Runs the web shop as two sides of one back end. Orders go in directly through PlaceOrder on
// backend_, while listing and redeeming go over HTTP through Post. Outgoing records pass from
// Request to Payload, which enciphers them into the requestData member; answers come back through
// Deciphered, which opens the data member with the same webShopCipher_. Orders and Redeem wrap
// that round trip and return just the member the tests compare. An account has to be registered
// and verified first, because its id goes into the record and its access token into the headers.
class WebShopModuleTest : public AccountServiceTest {
 public:
  httplib::Headers Shop(const std::string& accessToken) {
    return {{"Authorization", "Bearer " + accessToken}, {"DEVICE_TYPE", "Android"}};
  }
  std::string Payload(const json& record) { return cvaccounts::Encipher(webShopCipher_, record.dump()); }
  // The checks here do not stop the test. An answer that cannot be deciphered records a failure
  // and yields a null value, so a caller's lookup of "orders" then gives null instead of throwing.
  json Deciphered(const Reply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    const auto plain = cvaccounts::Decipher(webShopCipher_, reply.body.value("data", ""));
    EXPECT_TRUE(plain) << reply.body.dump();
    return plain ? json::parse(*plain) : json();
  }
  // The account id is text in SignedIn but a number in the record, so std::stoll throws for an id
  // that is not numeric. Members of extra are merged last and replace members of the same name.
  json Request(const SignedIn& who, json extra = json::object()) {
    json record{{"cvsId", std::stoll(who.accountId)}, {"gameId", "TRV"}, {"timeStamp", 1767225600}};
    record.update(extra);
    return record;
  }
  json Orders(const SignedIn& who) {
    return Deciphered(
        Post(webshop::kPurchaseDataPath, {{"requestData", Payload(Request(who))}}, Shop(who.accessToken)))["orders"];
  }
  // Expects status 200 even when some ids are not the account's, and returns the ids the back end
  // answered, which can be fewer than were asked for.
  json Redeem(const SignedIn& who, const std::vector<std::int64_t>& ids) {
    return Deciphered(Post(webshop::kRedeemPath, {{"requestData", Payload(Request(who, {{"orderId", ids}}))}},
                           Shop(who.accessToken)))["orderId"];
  }
  // Each sku must be in the catalogue, since the looked-up item is dereferenced without a check.
  // Items keep the order of skus, and a repeated sku becomes a second item.
  std::int64_t Place(const SignedIn& who, std::vector<std::string> skus, webshop::OrderOptions options = {}) {
    std::vector<webshop::OrderItem> items;
    for (const std::string& sku : skus) items.push_back(*webshop::CatalogueItem(sku));
    return webshop::PlaceOrder(*backend_, who.accountId, items, options);
  }
  // Keeps the order of the listing, so comparing with an expected vector checks the sequence as
  // well as the ids.
  static std::vector<std::int64_t> IdsOf(const json& orders) {
    std::vector<std::int64_t> ids;
    for (const json& order : orders) ids.push_back(order["orderId"]);
    return ids;
  }
};

TEST_F(WebShopModuleTest, PaidOrdersAreListedUntilRedeemedAndARedeemAgainChangesNothingAndAnswersSuccess) {
  const SignedIn player = RegisterAndVerify("buyer@example.com");
  EXPECT_TRUE(Orders(player).empty());
  const std::int64_t first = Place(player, {"gems", "Coins"});
  // The unpaid order's id is not kept, as the order must not turn up in any listing below.
  Place(player, {"gems"}, {.paid = false});
  const std::int64_t free = Place(player, {"Coins"}, {.isFree = true});

  const json orders = Orders(player);
  // This has to stop the test on a wrong count, because orders[0] and orders[1] are read from a
  // const array below, where an index past the end is undefined. The parentheses around the vector
  // keep the macro from splitting it at its comma.
  ASSERT_EQ(IdsOf(orders), (std::vector<std::int64_t>{first, free})) << "paid ones only, oldest first";
  const json& order = orders[0];
  for (const char* member : {"txnNo", "purchaseDate", "orderCurrency", "currency"})
    EXPECT_TRUE(order[member].is_string()) << member;
  // Two items at 4.99 each make 9.98. The order totals are numbers, while the amounts of the
  // single items below are strings.
  EXPECT_DOUBLE_EQ(order["orderAmount"].get<double>(), 9.98);
  EXPECT_DOUBLE_EQ(order["paidAmount"].get<double>(), 9.98);
  EXPECT_EQ(order["isFree"], false);
  // Items are listed in the order they were placed, gems before Coins, with the quantity the
  // catalogue gives for each sku.
  EXPECT_EQ(order["xsollaOrderItem"],
            (json{{{"amount", "4.99"}, {"quantity", 500}, {"sku", "gems"}, {"type", "virtual_currency"}},
                  {{"amount", "4.99"}, {"quantity", 20000}, {"sku", "Coins"}, {"type", "virtual_currency"}}}));
  EXPECT_EQ(orders[1]["isFree"], true);
  // A free order is listed like a paid one, but with nothing paid.
  EXPECT_DOUBLE_EQ(orders[1]["paidAmount"].get<double>(), 0.0);

  EXPECT_EQ(Redeem(player, {first}), json{first});
  EXPECT_EQ(IdsOf(Orders(player)), std::vector<std::int64_t>{free}) << "a redeemed order is not listed again";
  // By now first is already redeemed and free is not, so one request covers both cases: the answer
  // holds both ids, and a client that lost the first answer can repeat its request.
  EXPECT_EQ(Redeem(player, {first, free}), (json{first, free})) << "the second redeem of an order answers it again";
  EXPECT_TRUE(Orders(player).empty());
  // After the restart the listing is read with a new login, so an empty list shows that the
  // redemption was stored and not just held in memory.
  Start();
  EXPECT_TRUE(Orders(LogIn("buyer@example.com")).empty()) << "redemption survives a restart";
}

TEST_F(WebShopModuleTest, AnAccountSeesAndRedeemsOnlyItsOwnOrders) {
  const SignedIn a = RegisterAndVerify("a@example.com");
  const SignedIn b = RegisterAndVerify("b@example.com");
  const std::int64_t ofA = Place(a, {"gems"});
  const std::int64_t ofB = Place(b, {"Coins"});
  // A mixed request is not refused as a whole: of the three ids just ofA is redeemed and answered.
  EXPECT_EQ(Redeem(a, {ofA, ofB, 999999}), json{ofA}) << "another's or an unknown id is left out";
  // The answer above could leave ofB out and still have redeemed it, so the owner's listing is
  // checked too.
  EXPECT_EQ(IdsOf(Orders(b)), std::vector<std::int64_t>{ofB});

  // Naming the other account with one's own token.
  json forB = Request(b);
  // The payload is well formed and the token is live, so 403 can come only from the record's cvsId
  // not being the token's account.
  EXPECT_EQ(Post(webshop::kPurchaseDataPath, {{"requestData", Payload(forB)}}, Shop(a.accessToken)).status, 403);
  // The token path takes cvsId as plain text in the body instead of an enciphered requestData, and
  // holds it to the same account rule.
  EXPECT_EQ(Post(webshop::kTokenPath, {{"cvsId", b.accountId}}, Shop(a.accessToken)).status, 403);
  const Reply token = Post(webshop::kTokenPath, {{"cvsId", a.accountId}}, Shop(a.accessToken));
  ASSERT_EQ(token.status, 200) << token.body.dump();
  EXPECT_FALSE(token.body["xsolla_access_token"].get<std::string>().empty());
}

TEST_F(WebShopModuleTest, ARequestWithoutALiveTokenOrWithAnUnreadablePayloadIsRefusedAndChangesNothing) {
  const SignedIn player = RegisterAndVerify("p@example.com");
  const std::int64_t order = Place(player, {"gems"});
  // One body serves both paths. It names a real order, so a refused redeem that was carried out
  // after all would make the order vanish from the final listing.
  const json body{{"requestData", Payload(Request(player, {{"orderId", {order}}}))}};
  struct Case {
    const char* name;
    httplib::Headers headers;
    json body;
    int status;
  };
  // Registering without verifying still hands out an access token, and the web shop must treat it
  // like an unknown one.
  const Reply unverified = Register("never.verified@example.com");
  // Trouble with the token answers 400 and trouble with the payload 422. The payload cases use a
  // live token, so that they get as far as the payload.
  const std::vector<Case> cases{
      {"no token", {{"DEVICE_TYPE", "Android"}}, body, 400},
      {"unknown token", Shop("f00"), body, 400},
      {"unverified account's token", Shop(unverified.body["access_token"]), body, 400},
      {"not enciphered", Shop(player.accessToken), {{"requestData", Request(player).dump()}}, 422},
      {"empty object (an id that is not a number)", Shop(player.accessToken), json::object(), 422},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* path : {webshop::kPurchaseDataPath, webshop::kRedeemPath}) {
      const Reply reply = Post(path, c.body, c.headers);
      EXPECT_EQ(reply.status, c.status) << reply.body.dump();
      EXPECT_TRUE(reply.body.contains("errorType")) << reply.body.dump();
    }
  }
  // Body and token are both good here, so the content type alone causes the refusal.
  EXPECT_EQ(Post(webshop::kRedeemPath, body, Shop(player.accessToken), "text/plain").status, 400);
  // An access token past its hour answers 400, which the game takes as the
  // sign to refresh it; the refreshed token works.
  clock_->SetOffsetSeconds(cvaccounts::kAccessTokenSeconds + 1);
  // The clock stands one second beyond the token's life, and the token that was good a moment ago
  // is now refused.
  EXPECT_EQ(Post(webshop::kPurchaseDataPath, body, Shop(player.accessToken)).status, 400);
  const Reply refreshed =
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", player.referenceId}, {"refreshToken", player.refreshToken}});
  ASSERT_EQ(refreshed.status, 200);
  // The same body is accepted with the new token, and the extra orderId in it does not disturb a
  // listing. The order still being there shows that none of the redeems above took effect.
  EXPECT_EQ(IdsOf(Deciphered(Post(webshop::kPurchaseDataPath, body, Shop(refreshed.body["access_token"])))["orders"]),
            std::vector<std::int64_t>{order})
      << "nothing was redeemed by the refused requests";
}

TEST_F(WebShopModuleTest, OrdersArePlacedOnlyForAnAccountOfKnownSkus) {
  const SignedIn player = RegisterAndVerify("p@example.com");
  EXPECT_EQ(cvaccounts::AccountIdForEmail(*backend_, "p@example.com"), player.accountId);
  EXPECT_FALSE(cvaccounts::AccountIdForEmail(*backend_, "q@example.com"));
  // An unknown sku gives an empty optional, so the lookup itself does not throw; spelling must
  // match "gems" and "Coins" exactly.
  EXPECT_FALSE(webshop::CatalogueItem("Gems")) << "the game's reward factory is case-sensitive";
  EXPECT_FALSE(webshop::CatalogueItem("coins"));
  // Three reasons to refuse follow in turn: a numeric id with no account, an id that is not a
  // number, and a real account with no items.
  EXPECT_THROW(webshop::PlaceOrder(*backend_, "424242", {*webshop::CatalogueItem("gems")}), std::invalid_argument);
  EXPECT_THROW(webshop::PlaceOrder(*backend_, "not-a-number", {*webshop::CatalogueItem("gems")}),
               std::invalid_argument);
  EXPECT_THROW(webshop::PlaceOrder(*backend_, player.accountId, {}), std::invalid_argument);
  EXPECT_TRUE(Orders(player).empty());
}

#ifdef TARVELLO_BACKEND_PROGRAM
TEST_F(WebShopModuleTest, APersonPlacesAnOrderWithTheProgramForTheAccountOfAnAddressWhileTheBackEndServes) {
  const SignedIn player = RegisterAndVerify("person@example.com");
  const fs::path out = temp_ / "out.txt";
  // The arguments stand in single quotes for the shell, so neither email nor skus may contain one.
  // Standard output goes to a file for checking. The result is the program's exit code, or -1 if
  // it did not end normally.
  auto run = [&](const std::string& email, const std::string& skus) {
    const std::string command = std::string("'") + TARVELLO_BACKEND_PROGRAM + "' --root '" +
                                (temp_ / "content").string() + "' --data '" + (temp_ / "data").string() +
                                "' --place-order '" + email + "' '" + skus + "' >'" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // The address differs from the registered one in case and must still find the account. The
  // program writes to the data folder of the back end that is serving, whose next listing has to
  // show the order.
  ASSERT_EQ(run("Person@Example.com", "gems,Coins,gems"), 0);
  std::ifstream in(out);
  const std::string printed((std::istreambuf_iterator<char>(in)), {});
  const json orders = Orders(player);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(printed, "order " + std::to_string(orders[0]["orderId"].get<std::int64_t>()) + " placed for account " +
                         player.accountId + "\n");
  // Naming gems twice gives two separate items, not one with a doubled quantity: gems, Coins, gems
  // make three.
  EXPECT_EQ(orders[0]["xsollaOrderItem"].size(), 3u);
  // The exit codes tell a wrong sku (2) from an unknown account (1). The count below shows that
  // neither run left an order behind.
  EXPECT_EQ(run("person@example.com", "Gems"), 2) << "an unknown sku";
  EXPECT_EQ(run("stranger@example.com", "gems"), 1) << "no such account";
  EXPECT_EQ(Orders(player).size(), 1u);
}
#endif

}  // namespace
