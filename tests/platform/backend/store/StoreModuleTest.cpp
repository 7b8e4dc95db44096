// The store module of the back end over real HTTP: a player buys, the
// purchase stays pending until confirmed, and the receipt check grants a
// receipt only when the store signed it, for the product asked about, to this
// player, and the game has not consumed it yet; the ledger and the signing key
// outlive a restart, and the key never leaves the back end.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/store/StoreModule.h"
#include "platform/backend/store/StoreProducts.h"
#include "platform/backend/store/StoreSigningKey.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
namespace store = platform::backend::store;

// Drives a back end that holds only the store module: a purchase yields a signed receipt, checking
// it enters the order in the ledger as validated, and consuming it makes later checks fail.
// Confirming is a separate step that only takes the purchase off its player's pending list. Each
// test has its own folder, two products and two players, and Restart builds a new back end on the
// same folder, so whatever survives was read from disk. Answers and log lines are collected along
// the way for the tests that search them.
class StoreModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_store_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content/Store");
    // Prices are in millionths of a dollar: 9990000 is 9.99 USD.
    std::ofstream(temp_ / "content" / store::kProductsFile) << R"({"packageName":"com.corvane.tarvello","products":[
        {"productId":"coinpack_2.1","title":"Coin Pack 3","priceUsdMicros":9990000},
        {"productId":"combo_pack_cms_5","title":"Mini Deal","priceUsdMicros":4990000}]})";
    Restart();
    alice_ = NewPlayer();
    bob_ = NewPlayer();
  }
  // The client goes first so that its connection is closed before the server stops.
  void TearDown() override {
    client_.reset();
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Makes the first start as well as later ones. Log lines and answers gathered before a restart
  // are kept.
  void Restart() {
    client_.reset();
    backend_.reset();
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = {store::Module()}});
    // Set before Start so that warnings of the start itself are caught. The lock is there because
    // the back end may log from its own threads while the test reads the list.
    backend_->SetLogger([this](const std::string& line) {
      std::lock_guard<std::mutex> lock(logMutex_);
      log_.push_back(line);
    });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // Every call opens a new session with its own player; the token is empty if that failed.
  std::string NewPlayer() {
    auto res = client_->Post("/session", "", "text/plain");
    EXPECT_TRUE(res && res->status == 201);
    return res && res->status == 201 ? json::parse(res->body)["token"].get<std::string>() : std::string();
  }
  static httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
  // Every answer's body, for the check that the key is in none.
  httplib::Result Keep(httplib::Result res) {
    // A request without any answer has no body to keep; the result is passed on either way.
    if (res) answers_.push_back(res->body);
    return res;
  }
  httplib::Result Post(const std::string& token, const std::string& path, const std::string& body) {
    return Keep(client_->Post(path, Bearer(token), body, "application/json"));
  }
  httplib::Result Get(const std::string& token, const std::string& path) {
    return Keep(client_->Get(path, Bearer(token)));
  }
  // Gives null after a failed purchase, so a test can stop on is_object().
  json Buy(const std::string& token, const std::string& product) {
    auto res = Post(token, store::kPurchasesPath, json{{"productId", product}}.dump());
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    return res && res->status == 200 ? json::parse(res->body) : json();
  }
  // A refused receipt is also answered with 200, and "valid" tells the outcome. Any other status
  // therefore fails the test here.
  json Validate(const std::string& token, const std::string& receipt, const std::string& product) {
    auto res = Post(token, store::kValidatePath, json{{"receipt", receipt}, {"productId", product}}.dump());
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    return res && res->status == 200 ? json::parse(res->body) : json();
  }
  // A null grant leaves the field out of the body, which is a different request from a grant of
  // nothing. The result 0 means that no answer came.
  int Consume(const std::string& token, const std::string& transactionId, const json& granted = nullptr) {
    json body{{"transactionId", transactionId}};
    if (!granted.is_null()) body["granted"] = granted;
    auto res = Post(token, store::kConsumePath, body.dump());
    return res ? res->status : 0;
  }
  // Keeps the order of the answer, which the tests compare with the order of buying.
  std::vector<std::string> PendingTokens(const std::string& token) {
    auto res = Get(token, store::kPendingPath);
    std::vector<std::string> tokens;
    if (!res || res->status != 200) return tokens;
    const json reply = json::parse(res->body);
    for (const json& p : reply["purchases"]) tokens.push_back(p["purchaseToken"]);
    return tokens;
  }
  int Confirm(const std::string& token, const std::string& purchaseToken) {
    auto res = Post(token, "/store/v1/purchases/" + purchaseToken + "/confirm", "");
    return res ? res->status : 0;
  }
  // Reads the table directly and gives an empty text when the transaction has no row. The value
  // leaves through the capture, since the function given to Run returns only a bool.
  std::string LedgerState(const std::string& transactionId) {
    std::string state;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT state FROM receipt_ledger WHERE transaction_id = ?1", {transactionId});
      if (!rows.empty()) state = std::get<std::string>(rows[0][0]);
      return false;
    });
    return state;
  }
  // What the ledger keeps as granted for the transaction (null: nothing).
  json LedgerGrant(const std::string& transactionId) {
    json grant;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto rows = sql.Execute("SELECT granted FROM receipt_ledger WHERE transaction_id = ?1", {transactionId});
      // A row may exist with no grant yet. The column is then not a text, get_if gives null, and
      // the result stays null as it does for a missing row.
      if (!rows.empty())
        if (const auto* text = std::get_if<std::string>(&rows[0][0])) grant = json::parse(*text);
      return false;
    });
    return grant;
  }
  // The log lines of the back end's starts that carry the word.
  int LoggedWith(const std::string& word) {
    // log_ is never cleared, so counts run over every start in the test: a count that is still 1
    // after another restart means that no new line was added.
    std::lock_guard<std::mutex> lock(logMutex_);
    int count = 0;
    // Counts lines, so a word that occurs twice in one line counts once.
    for (const std::string& line : log_) count += line.find(word) != std::string::npos ? 1 : 0;
    return count;
  }
  // The place of the key when no setting names another file.
  fs::path KeyFile() const { return temp_ / "data" / store::kSigningKeyFileName; }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string alice_, bob_;
  // Declared after backend_ and so destroyed before it. TearDown's reset of the back end is what
  // keeps the logger from using a mutex and a list that are gone.
  std::mutex logMutex_;
  std::vector<std::string> log_;
  std::vector<std::string> answers_;
};

// The receipt document with its signed purchase data (and its signature)
// changed by `edit`, signed again only when a key is given.
std::string Forge(const std::string& receipt, const std::function<void(json& data)>& edit,
                  const store::SigningKey* key = nullptr) {
  // A receipt is JSON in three layers: the document holds "Payload" as a text, and that holds the
  // purchase data as another text. Each layer is parsed on the way in and written back as text on
  // the way out.
  json document = json::parse(receipt);
  json payload = json::parse(document["Payload"].get<std::string>());
  json data = json::parse(payload["json"].get<std::string>());
  edit(data);
  payload["json"] = data.dump();
  // The signature covers the exact text of the data, so it is made from the new dump. Without a
  // key the old signature stays and no longer fits the changed text.
  if (key) payload["signature"] = key->Sign(payload["json"].get<std::string>());
  document["Payload"] = payload.dump();
  return document.dump();
}

TEST_F(StoreModuleTest, APurchaseStaysPendingForItsPlayerUntilConfirmed) {
  const json bought = Buy(alice_, "coinpack_2.1");
  ASSERT_TRUE(bought.is_object());
  const std::string order = bought["orderId"];
  // The order id has the shape GPA.1234-1234-1234-12345: three groups of four digits and one of
  // five.
  EXPECT_TRUE(std::regex_match(order, std::regex(R"(GPA\.\d{4}-\d{4}-\d{4}-\d{5})"))) << order;
  EXPECT_EQ(bought["productId"], "coinpack_2.1");
  EXPECT_GT(bought["purchaseTimeMillis"].get<std::int64_t>(), 0);

  const json document = json::parse(bought["receipt"].get<std::string>());
  EXPECT_EQ(document["Store"], "GooglePlay");
  // The same id appears as orderId in the answer, as TransactionID outside the signed data and as
  // orderId inside it; the ledger is later searched by it.
  EXPECT_EQ(document["TransactionID"], order);
  const json payload = json::parse(document["Payload"].get<std::string>());
  const json data = json::parse(payload["json"].get<std::string>());
  EXPECT_EQ(data["orderId"], order);
  EXPECT_EQ(data["packageName"], "com.corvane.tarvello");
  EXPECT_EQ(data["productId"], "coinpack_2.1");
  EXPECT_EQ(data["purchaseState"], 0);
  EXPECT_EQ(data["purchaseToken"], bought["purchaseToken"]);
  EXPECT_EQ(data["purchaseTime"], bought["purchaseTimeMillis"]);

  // Two purchases of the same product are two orders.
  const json again = Buy(alice_, "coinpack_2.1");
  EXPECT_NE(again["orderId"], order);
  EXPECT_NE(again["purchaseToken"], bought["purchaseToken"]);

  const std::string token = bought["purchaseToken"];
  // Oldest purchase first.
  EXPECT_EQ(PendingTokens(alice_), (std::vector<std::string>{token, again["purchaseToken"]}));
  EXPECT_TRUE(PendingTokens(bob_).empty());
  auto pending = Get(alice_, store::kPendingPath);
  // The pending entry equals the whole answer of the purchase, receipt included, so a game that
  // lost that answer can carry on from the list.
  EXPECT_EQ(json::parse(pending->body)["purchases"][0], bought);

  // Another player's token is not found, and confirms nothing.
  EXPECT_EQ(Confirm(bob_, token), 404);
  EXPECT_EQ(Confirm(alice_, "not-a-token"), 404);
  EXPECT_EQ(PendingTokens(alice_).size(), 2u);
  EXPECT_EQ(Confirm(alice_, token), 204);
  // Confirming twice gives the same answer, so a repeat after a lost reply does no harm.
  EXPECT_EQ(Confirm(alice_, token), 204);
  EXPECT_EQ(PendingTokens(alice_), (std::vector<std::string>{again["purchaseToken"]}));
}

TEST_F(StoreModuleTest, BadRequestsAnswerAClearErrorAndChangeNothing) {
  struct Case {
    const char* path;
    std::string body;
    int status;
  };
  // A product id is only a name to look up, so the one containing SQL is simply not sold and gets
  // 404. For the same unknown transaction, a bad grant gets 400 and no grant gets 404, so the
  // grant's form is judged first. Coins and gems must be whole numbers, not negative and not as
  // large as 1e12.
  const Case cases[] = {
      {store::kPurchasesPath, R"({"productId":"not_sold"})", 404},
      {store::kPurchasesPath, R"({"productId":"x'); DROP TABLE store_purchases; --"})", 404},
      {store::kPurchasesPath, R"({})", 400},
      {store::kPurchasesPath, R"({"productId":7})", 400},
      {store::kPurchasesPath, R"(["coinpack_2.1"])", 400},
      {store::kPurchasesPath, R"(not json)", 400},
      {store::kValidatePath, R"({"receipt":"{}"})", 400},
      {store::kValidatePath, R"({"productId":"coinpack_2.1"})", 400},
      {store::kValidatePath, R"({"receipt":{},"productId":"coinpack_2.1"})", 400},
      {store::kConsumePath, R"({})", 400},
      {store::kConsumePath, R"({"transactionId":""})", 400},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000"})", 404},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000","granted":7})", 400},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000","granted":{"coins":-1}})", 400},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000","granted":{"gems":"5"}})", 400},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000","granted":{"coins":1.5}})", 400},
      {store::kConsumePath, R"({"transactionId":"GPA.0000-0000-0000-00000","granted":{"coins":1e12}})", 400},
  };
  for (const Case& c : cases) {
    auto res = Post(alice_, c.path, c.body);
    ASSERT_TRUE(res) << c.path << " " << c.body;
    EXPECT_EQ(res->status, c.status) << c.path << " " << c.body;
    const json reply = json::parse(res->body, nullptr, false);
    // Every refusal has to be a JSON object with a readable message, including the one for a body
    // that is not JSON.
    EXPECT_TRUE(reply.is_object() && reply["message"].is_string()) << res->body;
  }
  // None of the refused requests left a purchase behind.
  EXPECT_TRUE(PendingTokens(alice_).empty());

  // The body is a valid purchase, so the 401 comes from the missing token alone.
  auto noToken = client_->Post(store::kPurchasesPath, R"({"productId":"coinpack_2.1"})", "application/json");
  ASSERT_TRUE(noToken);
  EXPECT_EQ(noToken->status, 401);
}

TEST_F(StoreModuleTest, ProductsAreListedWithThePriceInTheAskedCurrency) {
  struct Case {
    const char* query;
    const char* price;
    std::int64_t micros;
    const char* code;
  };
  // The amount stays 9'990'000 in every row, as no exchange rate is applied; the currency changes
  // the code and the way the price is written. "USD-intl" changes only the writing, and its code
  // is still USD.
  const Case cases[] = {{"", "$9.99", 9'990'000, "USD"},
                        {"?currency=USD", "$9.99", 9'990'000, "USD"},
                        {"?currency=EUR", "9,99 \u20ac", 9'990'000, "EUR"},
                        {"?currency=USD-intl", "US$9.99", 9'990'000, "USD"}};
  for (const Case& c : cases) {
    auto res = Get(alice_, std::string(store::kProductsPath) + c.query);
    ASSERT_TRUE(res && res->status == 200) << c.query;
    const json products = json::parse(res->body)["products"];
    ASSERT_EQ(products.size(), 2u);
    // The whole object is compared, so an added or renamed field fails the test too. The products
    // come in the order of the file.
    EXPECT_EQ(products[0], (json{{"productId", "coinpack_2.1"},
                                 {"title", "Coin Pack 3"},
                                 {"price", c.price},
                                 {"priceAmountMicros", c.micros},
                                 {"priceCurrencyCode", c.code}}))
        << c.query;
  }
  // A currency the store does not know is refused; it does not fall back to dollars.
  auto res = Get(alice_, std::string(store::kProductsPath) + "?currency=GBP");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
}

TEST_F(StoreModuleTest, OnlyAGenuineUnconsumedReceiptOfThisPlayerIsValid) {
  const json bought = Buy(alice_, "coinpack_2.1");
  const std::string receipt = bought["receipt"];
  const std::string order = bought["orderId"];
  const json bobs = Buy(bob_, "combo_pack_cms_5");
  std::vector<std::string> warnings;
  // No file exists at this path, so a second, fully working key is made. Signatures with it are
  // well formed and differ only in whose they are.
  const auto otherKey = store::SigningKey::LoadOrCreate((temp_ / "other-key.pem").string(), warnings);

  json document = json::parse(receipt);
  json payload = json::parse(document["Payload"].get<std::string>());
  std::string signature = payload["signature"];
  // Swapping one character for A, or for B where it was A already, always changes the signature
  // and keeps it readable as Base64. The middle is far from any padding.
  signature[signature.size() / 2] = signature[signature.size() / 2] == 'A' ? 'B' : 'A';
  json badSignature = document;
  // The signed text is carried over unchanged, so the signature is the only difference.
  badSignature["Payload"] = json{{"json", payload["json"]}, {"signature", signature}}.dump();
  json otherOrder = document;
  // This id lies outside the signed data, so the signature itself still fits. The check must
  // compare it with the signed order id, and answers "signature" when they differ.
  otherOrder["TransactionID"] = "GPA.1111-2222-3333-44444";

  struct Case {
    const char* name;
    std::string receipt;
    std::string product;
    const char* reason;
  };
  // The reason shows which check refused. Altered data fails on the signature even when the
  // product asked about agrees with the alteration, while Bob's receipt is genuine and fails only
  // on the player. Broken JSON is "malformed", but a signature that is not Base64 counts as a
  // wrong signature.
  const Case invalid[] = {
      {"signature changed", badSignature.dump(), "coinpack_2.1", "signature"},
      {"product changed in the signed data", Forge(receipt, [](json& d) { d["productId"] = "combo_pack_cms_5"; }),
       "combo_pack_cms_5", "signature"},
      {"order id changed in the signed data",
       Forge(receipt, [](json& d) { d["orderId"] = "GPA.1111-2222-3333-44444"; }), "coinpack_2.1", "signature"},
      {"order id changed beside the signature", otherOrder.dump(), "coinpack_2.1", "signature"},
      {"signed by another key",
       Forge(
           receipt, [](json& d) { d["productId"] = "combo_pack_cms_5"; }, otherKey.get()),
       "combo_pack_cms_5", "signature"},
      {"asked about another product", receipt, "combo_pack_cms_5", "product"},
      {"another player's receipt", bobs["receipt"], "combo_pack_cms_5", "player"},
      {"not JSON", "GPA.1234", "coinpack_2.1", "malformed"},
      {"no payload", json{{"Store", "GooglePlay"}, {"TransactionID", order}}.dump(), "coinpack_2.1", "malformed"},
      {"payload not JSON", json{{"Store", "GooglePlay"}, {"TransactionID", order}, {"Payload", "{"}}.dump(),
       "coinpack_2.1", "malformed"},
      {"signature not Base64",
       json{{"TransactionID", order}, {"Payload", json{{"json", payload["json"]}, {"signature", "%%"}}.dump()}}.dump(),
       "coinpack_2.1", "signature"},
  };
  for (const Case& c : invalid) {
    const json answer = Validate(alice_, c.receipt, c.product);
    // Comparing the whole answer also shows that a refusal gives away no transaction id or price.
    EXPECT_EQ(answer, (json{{"valid", false}, {"reason", c.reason}})) << c.name;
  }
  // None of them wrote the ledger.
  EXPECT_EQ(LedgerState(order), "");
  // An empty state means no row: Alice's failed check of Bob's receipt must not claim his
  // transaction for her.
  EXPECT_EQ(LedgerState(bobs["orderId"]), "");

  // The genuine receipt: new, then granted while unconsumed, then never
  // again; each answer names what the store charged.
  const json valid{
      {"valid", true}, {"transactionId", order}, {"productId", "coinpack_2.1"}, {"priceUsdMicros", 9'990'000}};
  json expected = valid;
  expected["state"] = "new";
  // The first valid check says "new" and writes the row; the next finds it and says "granted". A
  // game can so tell a first delivery from one that it may have begun before.
  EXPECT_EQ(Validate(alice_, receipt, "coinpack_2.1"), expected);
  EXPECT_EQ(LedgerState(order), "validated");
  expected["state"] = "granted";
  EXPECT_EQ(Validate(alice_, receipt, "coinpack_2.1"), expected);
  EXPECT_EQ(Consume(alice_, order), 200);
  EXPECT_EQ(LedgerState(order), "consumed");
  // Consumed is final: the receipt is as genuine as before, yet it is refused from here on.
  EXPECT_EQ(Validate(alice_, receipt, "coinpack_2.1"), (json{{"valid", false}, {"reason", "consumed"}}));
  // Bob's own receipt is still his to check.
  EXPECT_EQ(Validate(bob_, bobs["receipt"], "combo_pack_cms_5")["state"], "new");
}

TEST_F(StoreModuleTest, ConsumingIsIdempotentAndOnlyForTheLedgersOwnPlayer) {
  const json bought = Buy(alice_, "combo_pack_cms_5");
  const std::string order = bought["orderId"];
  // Not in the ledger until its receipt was checked.
  EXPECT_EQ(Consume(alice_, order), 404);
  // The check, not the purchase, makes the ledger row, and consuming needs that row.
  ASSERT_EQ(Validate(alice_, bought["receipt"], "combo_pack_cms_5")["state"], "new");
  // Bob gets the same 404 as for a transaction that does not exist. The two lines after it check
  // that neither the state nor his grant was written.
  EXPECT_EQ(Consume(bob_, order, json{{"coins", 5}}), 404);
  EXPECT_EQ(LedgerState(order), "validated");
  EXPECT_TRUE(LedgerGrant(order).is_null());
  // Both rounds give the same answer, so a game may repeat the call when it did not hear back.
  for (int i = 0; i < 2; ++i) {
    auto res = Post(alice_, store::kConsumePath, json{{"transactionId", order}}.dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body), (json{{"consumed", true}}));
  }
  EXPECT_EQ(LedgerState(order), "consumed");
}

// The ledger keeps what the game granted for a transaction beside it, once:
// the first consume's grant, under the ledger's own product; a consume of
// the same transaction again (a restart's repeat) changes nothing.
TEST_F(StoreModuleTest, TheLedgerKeepsTheGrantOfEachTransactionOnce) {
  const json coins = Buy(alice_, "coinpack_2.1");
  const json deal = Buy(alice_, "combo_pack_cms_5");
  for (const json* bought : {&coins, &deal})
    ASSERT_EQ(Validate(alice_, (*bought)["receipt"], (*bought)["productId"])["state"], "new");

  EXPECT_EQ(Consume(alice_, coins["orderId"], json{{"coins", 5000}}), 200);
  // The kind of currency left out is stored as 0, and the product id comes from the ledger, as the
  // request did not name one.
  EXPECT_EQ(LedgerGrant(coins["orderId"]), (json{{"coins", 5000}, {"gems", 0}, {"productId", "coinpack_2.1"}}));
  // The repeat succeeds like the first, but its larger amounts are ignored.
  EXPECT_EQ(Consume(alice_, coins["orderId"], json{{"coins", 99999}, {"gems", 5}}), 200);
  // A repeat without a grant does not erase the stored one either.
  EXPECT_EQ(Consume(alice_, coins["orderId"]), 200);
  EXPECT_EQ(LedgerGrant(coins["orderId"]), (json{{"coins", 5000}, {"gems", 0}, {"productId", "coinpack_2.1"}}));

  EXPECT_EQ(Consume(alice_, deal["orderId"], json{{"coins", 700}, {"gems", 40}}), 200);
  EXPECT_EQ(LedgerGrant(deal["orderId"]), (json{{"coins", 700}, {"gems", 40}, {"productId", "combo_pack_cms_5"}}));
  Restart();
  EXPECT_EQ(LedgerGrant(deal["orderId"]), (json{{"coins", 700}, {"gems", 40}, {"productId", "combo_pack_cms_5"}}));
}

TEST_F(StoreModuleTest, TheLedgerTheKeyAndPendingPurchasesOutliveARestart) {
  // Three purchases are left in three stages: checked, checked and consumed, and never checked.
  // None is confirmed, so all three are still pending after the restart, the consumed one
  // included.
  const json checked = Buy(alice_, "coinpack_2.1");
  const json consumed = Buy(alice_, "combo_pack_cms_5");
  const json untouched = Buy(alice_, "coinpack_2.1");
  ASSERT_EQ(Validate(alice_, checked["receipt"], "coinpack_2.1")["state"], "new");
  ASSERT_EQ(Validate(alice_, consumed["receipt"], "combo_pack_cms_5")["state"], "new");
  ASSERT_EQ(Consume(alice_, consumed["orderId"]), 200);

  // Alice's token is used again afterwards, so the session has to outlive the restart as well.
  Restart();
  // The store delivers the unconfirmed purchases again, and their receipts still verify.
  EXPECT_EQ(PendingTokens(alice_).size(), 3u);
  // "granted" and not "new" shows that the ledger row was read back from disk.
  EXPECT_EQ(Validate(alice_, checked["receipt"], "coinpack_2.1")["state"], "granted");
  EXPECT_EQ(Validate(alice_, consumed["receipt"], "combo_pack_cms_5"),
            (json{{"valid", false}, {"reason", "consumed"}}));
  EXPECT_EQ(Validate(alice_, untouched["receipt"], "coinpack_2.1")["state"], "new");
}

TEST_F(StoreModuleTest, TheSigningKeyStaysInItsPrivateFile) {
  struct stat info {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &info), 0);
  // The mask drops the file type bits; 0600 lets only the owner read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // From here to the second check each kind of answer passes through the fixture at least once and
  // the key is loaded again by a restart, which fills answers_ and log_ with what is searched
  // below.
  const json bought = Buy(alice_, "coinpack_2.1");
  Validate(alice_, bought["receipt"], "coinpack_2.1");
  Consume(alice_, bought["orderId"]);
  Get(alice_, store::kPendingPath);
  Get(alice_, store::kProductsPath);
  Restart();
  Validate(alice_, bought["receipt"], "coinpack_2.1");

  std::ifstream in(KeyFile());
  std::stringstream pem;
  pem << in.rdbuf();
  std::vector<std::string> secretLines;
  std::string line;
  // In a PEM file the lines that start with dashes are only the frame; the lines between them
  // carry the key.
  while (std::getline(pem, line))
    if (!line.empty() && line.rfind("-----", 0) != 0) secretLines.push_back(line);
  // With no lines to look for, the loops below would pass without checking anything.
  ASSERT_FALSE(secretLines.empty());
  std::lock_guard<std::mutex> lock(logMutex_);
  EXPECT_FALSE(log_.empty());
  // Searching line by line also finds a part of the key, or a copy in a JSON text, where line
  // breaks are written as escapes and the whole file would not match.
  for (const std::string& secret : secretLines) {
    for (const std::string& text : answers_) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    for (const std::string& text : log_) EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
}

// The receipt signing key's file lost: the next start makes a new key and
// says so loudly, since purchases of the earlier key are on record; a
// purchase still pending then (checked before or not) is honoured once, at
// the price it was sold for, and a receipt the store never issued is still
// refused. A restart on the same key warns no more.
TEST_F(StoreModuleTest, APurchasePendingWhenTheKeyFileIsLostIsHonouredOnceAndTheNewKeyIsSaidLoudly) {
  const json checked = Buy(alice_, "coinpack_2.1");
  const json unchecked = Buy(alice_, "combo_pack_cms_5");
  ASSERT_EQ(Validate(alice_, checked["receipt"], "coinpack_2.1")["state"], "new");
  // The first start also had to make a key, but no purchase was on record then, so a new key alone
  // is no reason to warn.
  EXPECT_EQ(LoggedWith("WARNING"), 0);

  // Removed under the running back end; the loss shows at the next start.
  ASSERT_TRUE(fs::remove(KeyFile()));
  Restart();
  ASSERT_TRUE(fs::exists(KeyFile()));
  EXPECT_EQ(LoggedWith("WARNING: the receipt signing key"), 1);
  // Both purchases are unconfirmed, whether checked or not, so the warning counts two.
  EXPECT_EQ(LoggedWith("2 still pending"), 1);

  EXPECT_EQ(PendingTokens(alice_).size(), 2u);
  // The answer is the same as it would be under the old key, with "granted" because the order was
  // already in the ledger.
  EXPECT_EQ(Validate(alice_, checked["receipt"], "coinpack_2.1"), (json{{"valid", true},
                                                                        {"transactionId", checked["orderId"]},
                                                                        {"productId", "coinpack_2.1"},
                                                                        {"state", "granted"},
                                                                        {"priceUsdMicros", 9'990'000}}));
  const json answer = Validate(alice_, unchecked["receipt"], "combo_pack_cms_5");
  EXPECT_EQ(answer["valid"], true);
  EXPECT_EQ(answer["state"], "new");
  // The price of the sale, 4.99 USD in millionths.
  EXPECT_EQ(answer["priceUsdMicros"], 4'990'000);
  EXPECT_EQ(Consume(alice_, unchecked["orderId"], json{{"coins", 1000}}), 200);
  EXPECT_EQ(Validate(alice_, unchecked["receipt"], "combo_pack_cms_5"),
            (json{{"valid", false}, {"reason", "consumed"}}));
  // The earlier receipt with its signed data changed, and another player's
  // check of it, are refused as before.
  EXPECT_EQ(Validate(alice_, Forge(checked["receipt"], [](json& d) { d["productId"] = "combo_pack_cms_5"; }),
                     "combo_pack_cms_5")["reason"],
            "signature");
  // The reason is "player" and not "signature", so the old receipt is still recognised as genuine
  // before its owner is compared.
  EXPECT_EQ(Validate(bob_, checked["receipt"], "coinpack_2.1")["reason"], "player");
  // New purchases are signed with the new key.
  const json after = Buy(alice_, "coinpack_2.1");
  // A receipt made after the loss takes the ordinary way through the ledger.
  EXPECT_EQ(Validate(alice_, after["receipt"], "coinpack_2.1")["state"], "new");

  Restart();
  EXPECT_EQ(LoggedWith("WARNING: the receipt signing key"), 1) << "a restart on the same key warned again";
}

// The setting names another key file: the receipts the earlier key signed
// still check, the start says the key is not the one that signed before,
// and new purchases are signed with the setting's key.
TEST_F(StoreModuleTest, TheSettingNamesTheKeyFile) {
  const json before = Buy(alice_, "coinpack_2.1");
  // The "keys" folder does not exist yet; the start has to make it together with the file.
  const fs::path setting = temp_ / "keys/store.pem";
  ::setenv(store::kSigningKeyFileVariable, setting.c_str(), 1);
  // The variable counts only during this start and is removed straight after, so that later starts
  // in the same process go back to the data folder's key.
  Restart();
  ::unsetenv(store::kSigningKeyFileVariable);
  EXPECT_TRUE(fs::exists(setting));
  // The full path is part of the warning, so it names the file that is really in use.
  EXPECT_EQ(LoggedWith("WARNING: the receipt signing key in " + setting.string()), 1);
  EXPECT_EQ(Validate(alice_, before["receipt"], "coinpack_2.1")["state"], "new");
  const json after = Buy(alice_, "coinpack_2.1");
  EXPECT_EQ(Validate(alice_, after["receipt"], "coinpack_2.1")["state"], "new");
  // Back on the data folder's key, which signed before: no warning.
  Restart();
  // Still the one warning from the start with the setting, as the count covers the whole test.
  EXPECT_EQ(LoggedWith("WARNING: the receipt signing key"), 1);
  // This receipt was signed with the setting's key and is accepted while the data folder's key is
  // in use. It was checked once before the restart, hence "granted".
  EXPECT_EQ(Validate(alice_, after["receipt"], "coinpack_2.1")["state"], "granted");
}

TEST_F(StoreModuleTest, ADamagedKeyIsNotReplacedAndTheStoreStopsSelling) {
  const json bought = Buy(alice_, "coinpack_2.1");
  // The file is there but holds no key. That is treated differently from a lost file, for which a
  // new key is made.
  std::ofstream(KeyFile(), std::ios::trunc) << "not a key\n";
  // The back end still has to start, as Restart asserts; the damage affects only what needs the
  // key.
  Restart();
  // Selling needs the key to sign and checking needs it to verify, so both answer 503.
  EXPECT_EQ(Post(alice_, store::kPurchasesPath, R"({"productId":"coinpack_2.1"})")->status, 503);
  EXPECT_EQ(
      Post(alice_, store::kValidatePath, json{{"receipt", bought["receipt"]}, {"productId", "coinpack_2.1"}}.dump())
          ->status,
      503);
  // What it has is still served, and the file is left for its owner to mend.
  EXPECT_EQ(PendingTokens(alice_).size(), 1u);
  std::ifstream in(KeyFile());
  std::string text;
  // The first line is still the one written above, so the start did not overwrite the file.
  std::getline(in, text);
  EXPECT_EQ(text, "not a key");
  std::lock_guard<std::mutex> lock(logMutex_);
  bool logged = false;
  // Looks only for the module's tag, so the wording of the message is free to change.
  for (const std::string& l : log_) logged = logged || l.find("[store]") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
