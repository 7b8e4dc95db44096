/*
 * Serves three POST routes over the ws_orders table and lets the back end's own code add orders to
 * it. A request passes Caller for its content type and token; the two order routes then pass
 * RequestRecord, which deciphers the payload and ties it to the same account, and answer through
 * Enciphered. Each check returns either its value or a finished refusal, which the handler sends
 * as it is. An order moves one way: placed, listed while it is paid and not redeemed, then stamped
 * with a redemption time.
 */
#include "platform/backend/webshop/WebShopModule.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/backend/Backend.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/cvaccounts/FieldCipher.h"
#include "platform/backend/cvaccounts/ServedRecord.h"

namespace platform::backend::webshop {
namespace {

using nlohmann::json;

// Shared by the closures of all the routes, so the clock lives as long as any of them.
struct Context {
  std::function<std::int64_t()> now;
};

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string DateText(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

// Parameters, spaces before the semicolon and letter case do not matter: "Application/JSON ;
// charset=utf-8" is cut to "Application/JSON ", trimmed and lowered to "application/json". Without
// a semicolon find gives npos and substr keeps the whole text. An empty type is refused.
bool IsJsonContentType(const std::string& contentType) {
  std::string type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && type.back() == ' ') type.pop_back();
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type == "application/json";
}

// What every route checks first: the body's type, then whose token it is.
// The account's id, or the refusal.
std::variant<std::string, ContentResponse> Caller(const BackendCall& call, const Context& context) {
  if (!IsJsonContentType(call.request.contentType))
    return cvaccounts::ErrorReply(400, "BAD_REQUEST", "The request is not JSON", "Content-Type",
                                  "Content-Type is application/json");
  auto account = cvaccounts::AccountForAccessToken(call.sql, call.request.authorization, context.now());
  if (!account)
    return cvaccounts::ErrorReply(400, "INVALID_TOKEN", "Please log in again", "Authorization",
                                  "not a live access token");
  return *account;
}

// The deciphered request record of the purchase-data and redeem routes.
std::variant<json, ContentResponse> RequestRecord(BackendCall& call, const std::string& account) {
  const json& body = call.json;
  const json* text = nullptr;
  // A body that is not an object, a missing member and one that is not a string all leave the
  // pointer null, so they share the one 422 below.
  if (body.is_object())
    if (const auto found = body.find("requestData"); found != body.end() && found->is_string()) text = &*found;
  if (!text)
    return cvaccounts::ErrorReply(422, "BAD_REQUEST", "The request could not be read", "requestData",
                                  "requestData is required");
  const auto plain = cvaccounts::Decipher(cvaccounts::SecretsFor(call.sql, kWebShopCipher), text->get<std::string>());
  // With exceptions switched off, text that is not JSON parses to a discarded value, and a failed
  // decipher gives null. Neither is an object, so one check covers both.
  json record = plain ? json::parse(*plain, nullptr, false) : json();
  if (!record.is_object())
    return cvaccounts::ErrorReply(422, "DECRYPTION_FAILED", "The request could not be read", "requestData",
                                  "does not decipher with this service's key");
  // The id inside the payload must be the token's account as well. Here it is a JSON integer
  // compared as text, so 100001 matches account "100001" while the quoted "100001" is refused; the
  // token route takes the quoted form instead.
  const auto id = record.find("cvsId");
  if (id == record.end() || !id->is_number_integer() || std::to_string(id->get<std::int64_t>()) != account)
    return cvaccounts::ErrorReply(403, "FORBIDDEN", "These orders are not yours", "cvsId", "not the token's account");
  return record;
}

// Reads the columns by position, in the order PurchaseData selects them: id, txn_no, purchased_at,
// is_free, amount_cents, items. Change the two together. Cents become a price here, 499 giving
// 4.99.
json OrderJson(const SqlRow& row) {
  const std::int64_t id = std::get<std::int64_t>(row[0]);
  const bool isFree = std::get<std::int64_t>(row[3]) != 0;
  const double amount = static_cast<double>(std::get<std::int64_t>(row[4])) / 100.0;
  json items = json::parse(std::get<std::string>(row[5]), nullptr, false);
  // Stored items that do not parse to an array become an empty list, so the order is still listed
  // and the rest of the reply stands.
  if (!items.is_array()) items = json::array();
  return {{"txnNo", std::get<std::string>(row[1])},
          {"purchaseDate", DateText(std::get<std::int64_t>(row[2]))},
          {"orderId", id},
          {"orderAmount", amount},
          {"isFree", isFree},
          {"orderCurrency", "USD"},
          {"currency", "USD"},
          {"paidAmount", isFree ? 0.0 : amount},
          {"xsollaOrderItem", items}};
}

// Replies go out under the same secrets that RequestRecord deciphers with, as the single member
// "data".
ContentResponse Enciphered(Database::Statements& sql, const json& reply) {
  return JsonReply(200, {{"data", cvaccounts::Encipher(cvaccounts::SecretsFor(sql, kWebShopCipher), reply.dump())}});
}

ContentResponse Token(BackendCall& call, const Context& context) {
  auto caller = Caller(call, context);
  if (auto* refusal = std::get_if<ContentResponse>(&caller)) return *refusal;
  const std::string& account = std::get<std::string>(caller);
  // The body of this route is plain, so its "cvsId" is read directly and RequestRecord is not
  // used.
  const json& body = call.json;
  const json* id = nullptr;
  if (body.is_object())
    if (const auto found = body.find("cvsId"); found != body.end() && found->is_string()) id = &*found;
  if (!id)
    return cvaccounts::ErrorReply(422, "BAD_REQUEST", "The request could not be read", "cvsId", "cvsId is required");
  if (id->get<std::string>() != account)
    return cvaccounts::ErrorReply(403, "FORBIDDEN", "This is not your account", "cvsId", "not the token's account");
  return JsonReply(200, {{"xsolla_access_token", cvaccounts::IssueWebShopToken(call.sql, account, context.now())}});
}

ContentResponse PurchaseData(BackendCall& call, const Context& context) {
  auto caller = Caller(call, context);
  if (auto* refusal = std::get_if<ContentResponse>(&caller)) return *refusal;
  const std::string& account = std::get<std::string>(caller);
  auto record = RequestRecord(call, account);
  if (auto* refusal = std::get_if<ContentResponse>(&record)) return *refusal;
  // Starts as an array so that an account with nothing to redeem answers an empty list, not null.
  json orders = json::array();
  // The stoll of the account cannot fail here or in Redeem: RequestRecord has already found it
  // equal to the text of a 64-bit integer.
  for (const SqlRow& row :
       call.sql.Execute("SELECT id, txn_no, purchased_at, is_free, amount_cents, items FROM ws_orders"
                        " WHERE account = ?1 AND paid = 1 AND redeemed_at IS NULL ORDER BY id",
                        {std::stoll(account)}))
    orders.push_back(OrderJson(row));
  return Enciphered(call.sql, {{"orders", orders}, {"timestamp", cvaccounts::Millis(context.now())}});
}

ContentResponse Redeem(BackendCall& call, const Context& context) {
  auto caller = Caller(call, context);
  if (auto* refusal = std::get_if<ContentResponse>(&caller)) return *refusal;
  const std::string& account = std::get<std::string>(caller);
  auto checked = RequestRecord(call, account);
  if (auto* refusal = std::get_if<ContentResponse>(&checked)) return *refusal;
  const json& record = std::get<json>(checked);
  const auto ids = record.find("orderId");
  if (ids == record.end() || !ids->is_array())
    return cvaccounts::ErrorReply(422, "BAD_REQUEST", "The request could not be read", "orderId",
                                  "orderId is a list of order ids");
  // Taken once, so every order redeemed by this request carries the same time as the reply.
  const std::int64_t now = context.now();
  json redeemed = json::array();
  for (const json& id : *ids) {
    // An entry that is not an integer is passed over without failing the others.
    if (!id.is_number_integer()) continue;
    const std::int64_t orderId = id.get<std::int64_t>();
    // The condition on redeemed_at keeps the first redemption time when a request is repeated, and
    // the one on account leaves other players' orders untouched.
    call.sql.Execute(
        "UPDATE ws_orders SET redeemed_at = ?1 WHERE id = ?2 AND account = ?3 AND paid = 1 AND redeemed_at IS NULL",
        {now, orderId, std::stoll(account)});
    // Asks for the order's state, not whether the update changed a row, so a client that lost the
    // first reply can repeat the request and get the same ids. If 5001 was redeemed earlier and
    // 5002 is unpaid, the update changes neither and only 5001 is listed.
    if (!call.sql
             .Execute("SELECT 1 FROM ws_orders WHERE id = ?1 AND account = ?2 AND redeemed_at IS NOT NULL",
                      {orderId, std::stoll(account)})
             .empty())
      redeemed.push_back(orderId);
  }
  return Enciphered(call.sql, {{"orderId", redeemed},
                               {"message", "The orders are redeemed"},
                               {"status", "SUCCESS"},
                               {"timestamp", cvaccounts::Millis(now)}});
}

void MakeSecrets(Database::Statements& sql, const std::string&, const std::string&, std::vector<std::string>&) {
  cvaccounts::SecretsFor(sql, kWebShopCipher);
}

// "4.99" as cents; nothing for a price that is not a number of at most two
// decimals.
std::optional<std::int64_t> Cents(const std::string& amount) {
  try {
    std::size_t used = 0;
    const double value = std::stod(amount, &used);
    // stod stops at the first character it cannot use, so "4.99 USD" is caught by the length
    // check. The negated comparison also turns away NaN, which compares false with everything, and
    // the upper limit keeps infinity out and the cents within 100000000.
    if (used != amount.size() || !(value >= 0) || value > 1e6) return std::nullopt;
    // Rounded, not truncated, because a double cannot hold 4.99 exactly and a cent could be lost.
    return static_cast<std::int64_t>(std::llround(value * 100));
  } catch (const std::exception&) {
    // stod throws for text with no number and for one out of a double's range; both count as no
    // price.
    return std::nullopt;
  }
}

}  // namespace

std::optional<OrderItem> CatalogueItem(const std::string& sku) {
  if (sku == "gems") return OrderItem{"gems", 500, "4.99"};
  if (sku == "Coins") return OrderItem{"Coins", 20000, "4.99"};
  return std::nullopt;
}

// Items and the form of the account id are checked before the database is used, so a bad list
// throws with nothing written. Whether the account exists is checked in the same Run as the
// insert.
std::int64_t PlaceOrder(Backend& backend, const std::string& accountId, const std::vector<OrderItem>& items,
                        OrderOptions options) {
  if (items.empty()) throw std::invalid_argument("an order has at least one item");
  json list = json::array();
  std::int64_t cents = 0;
  for (const OrderItem& item : items) {
    const auto price = Cents(item.amount);
    if (item.sku.empty() || item.quantity <= 0 || !price)
      throw std::invalid_argument("an item has a sku, a quantity above 0 and a price");
    // The amount is the price of the whole item, not of one unit: 500 gems at "4.99" and 20000
    // coins at "4.99" make 998 cents, whatever the quantities.
    cents += *price;
    list.push_back({{"amount", item.amount}, {"quantity", item.quantity}, {"sku", item.sku}, {"type", item.type}});
  }
  // Cleared only after the loop, so the items of a free order are still checked and keep their own
  // price text in the stored list.
  if (options.isFree) cents = 0;
  std::int64_t account = 0;
  try {
    account = std::stoll(accountId);
  } catch (const std::exception&) {
    // An id that is not a number is reported in the same way as an account that does not exist.
    throw std::invalid_argument("no account " + accountId);
  }
  std::int64_t orderId = 0;
  backend.database().Run([&](Database::Statements& sql) {
    if (sql.Execute("SELECT 1 FROM cv_accounts WHERE id = ?1", {account}).empty())
      throw std::invalid_argument("no account " + accountId);
    const std::int64_t now = SystemSeconds();
    sql.Execute(
        "INSERT INTO ws_orders (account, txn_no, purchased_at, is_free, paid, amount_cents, items)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {account, "TXN-" + RandomHex(8), now, std::int64_t{options.isFree ? 1 : 0}, std::int64_t{options.paid ? 1 : 0},
         cents, list.dump()});
    orderId = sql.lastInsertId();
    return true;
  });
  return orderId;
}

void FillServedRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries) {
  // Without the record there is nothing to fill: it is not created, and the secrets are not asked
  // for.
  if (!entries.contains(kRemoteConfigKey)) return;
  cvaccounts::FillServedRecord(entries, kRemoteConfigKey, {"enableFeature"}, "baseUrl", baseUrl,
                               cvaccounts::SecretsFor(sql, kWebShopCipher));
}

BackendModule Module(Settings settings) {
  auto context = std::make_shared<Context>();
  context->now = settings.nowUnixSeconds ? std::move(settings.nowUnixSeconds) : &SystemSeconds;
  auto route = [context](const char* path, ContentResponse (*handler)(BackendCall&, const Context&)) {
    // The route itself is public, so the token check rests on the handler: a new one must call
    // Caller before it touches any order. The last function gives a body refused before the
    // handler runs the same error shape as the other failures.
    return BackendRoute{"POST",
                        path,
                        Access::Public,
                        Body::Json,
                        [context, handler](BackendCall& call) { return handler(call, *context); },
                        [](const std::string& reason) {
                          return cvaccounts::ErrorReply(400, "BAD_REQUEST", "The request could not be read", "body",
                                                        "the body is one JSON object (" + reason + ")");
                        }};
  };
  // Setting the table's sequence to 5000 makes the first order id 5001, as AUTOINCREMENT goes on
  // from the stored number. The index starts with the two columns PurchaseData compares for
  // equality, then the one it tests for null.
  BackendModule module{
      "webshop",
      {route(kTokenPath, &Token), route(kPurchaseDataPath, &PurchaseData), route(kRedeemPath, &Redeem)},
      {{1,
        "CREATE TABLE ws_orders (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL,"
        " txn_no TEXT NOT NULL, purchased_at INTEGER NOT NULL, is_free INTEGER NOT NULL, paid INTEGER NOT NULL,"
        " amount_cents INTEGER NOT NULL, items TEXT NOT NULL, redeemed_at INTEGER);"
        "INSERT INTO sqlite_sequence (name, seq) VALUES ('ws_orders', 5000);"
        "CREATE INDEX ws_orders_account ON ws_orders (account, paid, redeemed_at)"}}};
  module.onStart = &MakeSecrets;
  return module;
}

}  // namespace platform::backend::webshop
