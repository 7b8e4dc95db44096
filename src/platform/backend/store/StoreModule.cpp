/*
 * Sells products to players, signs a receipt for each sale and later checks such receipts against
 * the store's own tables. Start fills one shared StoreState with the product list and the signing
 * key, and the handlers that need either are bound to it, while the others work from SQL alone. A
 * sale passes through Purchase, which writes a pending row, Validate, which opens a ledger row for
 * its order id, and Consume, which closes that row. Confirm ends the pending state in the purchase
 * table and does not touch the ledger, so the two records advance separately. Consume needs an
 * earlier successful Validate, since it looks for the ledger row.
 */
#include "platform/backend/store/StoreModule.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/store/StoreProducts.h"
#include "platform/backend/store/StoreSigningKey.h"

namespace platform::backend::store {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kStoreName = "GooglePlay";
// Bounds the search for an unused order id in Purchase, which answers 503 when every try hits a
// taken one.
constexpr int kOrderIdTries = 8;
// The largest count the game may report granting for one transaction.
constexpr std::int64_t kLargestGrant = 1'000'000'000;

// What the module serves from, set at each start of the back end.
struct StoreState {
  ProductList products;
  // While this is null, Purchase and Validate answer 503; the other routes do not look at it.
  std::unique_ptr<SigningKey> key;
  // The products' reply text in each currency asked for so far: the list is
  // the same from one start to the next.
  mutable std::mutex builtMutex;
  // Keyed by the Currency value as an int. The text is held by shared pointer, so a reader copies
  // the pointer under the lock and the long text after releasing it. Both members are mutable
  // because handlers receive the state as const.
  mutable std::map<int, std::shared_ptr<const std::string>> builtProducts;
};

ContentResponse NoContent() {
  ContentResponse reply;
  reply.status = 204;
  return reply;
}

ContentResponse Unavailable() {
  return MessageReply(503, "The store cannot sign or check receipts: it has no signing key");
}

// Gives nothing when the value is not an object, or when the field is absent or not a string. A
// failed non-throwing parse is no object either, so Validate can pass its results here unchecked.
// An empty string does come back as a value, and callers that need text test for that themselves.
std::optional<std::string> TextField(const json& object, const char* name) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// "GPA.dddd-dddd-dddd-ddddd", as the platform store numbers its orders.
std::string NewOrderId() {
  std::string digits;
  // An order id needs 17 digits, and rejected bytes may leave one batch short, so further batches
  // are drawn until there are enough.
  while (digits.size() < 17) {
    const std::string hex = RandomHex(16);
    for (std::size_t i = 0; i + 1 < hex.size() && digits.size() < 17; i += 2) {
      // Two hex characters make one byte and one byte makes at most one digit: "89" is 137, which
      // gives 7. Bytes 250 to 255 are dropped because 250 is the last multiple of ten in range, so
      // each digit keeps exactly 25 source values.
      const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
      if (byte < 250) digits.push_back(static_cast<char>('0' + byte % 10));  // no bias towards low digits
    }
  }
  return "GPA." + digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8, 4) + "-" +
         digits.substr(12, 5);
}

// The row must hold order id, token, product id, time and receipt in that order: std::get throws
// when a column has another type, and swapped text columns would pass unnoticed. Pending's SELECT
// and the row Purchase builds by hand both follow this order.
json PurchaseAnswer(const SqlRow& row) {
  return {{"orderId", std::get<std::string>(row[0])},
          {"purchaseToken", std::get<std::string>(row[1])},
          {"productId", std::get<std::string>(row[2])},
          {"purchaseTimeMillis", std::get<std::int64_t>(row[3])},
          {"receipt", std::get<std::string>(row[4])}};
}

ContentResponse Products(const StoreState& state, BackendCall& call) {
  // Without a "currency" parameter the list is in USD; a name that ParseCurrency does not know is
  // answered 400 and does not fall back.
  const auto asked = call.request.params.find("currency");
  const std::string name = asked == call.request.params.end() ? std::string("USD") : asked->second;
  const std::optional<Currency> currency = ParseCurrency(name);
  if (!currency) return MessageReply(400, "The store's currencies are USD, EUR and USD-intl");
  ContentResponse reply = JsonReply(200, json::object());
  std::shared_ptr<const std::string> built;
  {
    // The lock covers just the lookup. Two first requests for a currency may therefore both build
    // the list, but they build it from the same products, so the later store replaces equal text.
    std::lock_guard lock(state.builtMutex);
    if (const auto found = state.builtProducts.find(static_cast<int>(*currency)); found != state.builtProducts.end())
      built = found->second;
  }
  if (built) {
    reply.body = *built;
    return reply;
  }
  json products = json::array();
  for (const Product& product : state.products.products) {
    const Price price = PriceIn(product.usdMicros, *currency);
    products.push_back({{"productId", product.productId},
                        {"title", product.title},
                        {"price", price.text},
                        {"priceAmountMicros", price.micros},
                        {"priceCurrencyCode", price.currencyCode}});
  }
  reply = JsonReply(200, {{"products", std::move(products)}});
  std::lock_guard lock(state.builtMutex);
  state.builtProducts[static_cast<int>(*currency)] = std::make_shared<const std::string>(reply.body);
  return reply;
}

// Checks the request and the key before anything is written, so a refused purchase leaves no row.
// The row is inserted before the answer goes out, which lets Pending return the same receipt if
// the reply is lost.
ContentResponse Purchase(const StoreState& state, BackendCall& call) {
  const std::optional<std::string> productId = TextField(call.json, "productId");
  if (!productId || productId->empty())
    return MessageReply(400, "A purchase names its product: {\"productId\":\"<id>\"}");
  const Product* product = state.products.Find(*productId);
  if (!product) return MessageReply(404, "The store does not sell \"" + *productId + "\"");
  if (!state.key) return Unavailable();

  std::string orderId;
  // An empty orderId means that no free number has been found yet, so the loop ends at the first
  // candidate absent from the table. The order_id column is UNIQUE as well, so a duplicate could
  // not be inserted.
  for (int i = 0; i < kOrderIdTries && orderId.empty(); ++i) {
    std::string candidate = NewOrderId();
    if (call.sql.Execute("SELECT 1 FROM store_purchases WHERE order_id = ?1", {candidate}).empty())
      orderId = std::move(candidate);
  }
  if (orderId.empty()) return MessageReply(503, "The store could not number the order; try again");
  const std::string token = RandomHex(32);
  const std::int64_t time = SystemMillis();

  ordered_json data{{"orderId", orderId},      {"packageName", state.products.packageName},
                    {"productId", *productId}, {"purchaseTime", time},
                    {"purchaseState", 0},      {"purchaseToken", token}};
  // The signature covers exactly these bytes. They travel as a string inside the payload, which is
  // itself a string inside the receipt, so parsing the outer layers gives them back unchanged;
  // dumping the parsed object again could alter the order or spacing and break the check.
  const std::string dataText = data.dump();
  const ordered_json payload{{"json", dataText}, {"signature", state.key->Sign(dataText)}};
  const ordered_json receipt{{"Store", kStoreName}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
  const std::string receiptText = receipt.dump();

  // The whole receipt is kept because Validate compares it byte for byte, and the price is kept so
  // that a later change to the product list does not alter what this sale is said to have cost.
  call.sql.Execute(
      "INSERT INTO store_purchases (token, order_id, player, product_id, purchase_time_ms, receipt, state,"
      " price_usd_micros) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'pending', ?7)",
      {token, orderId, call.player, *productId, time, receiptText, product->usdMicros});
  return JsonReply(200, PurchaseAnswer({orderId, token, *productId, time, receiptText}));
}

ContentResponse Pending(BackendCall& call) {
  json purchases = json::array();
  // Oldest purchase first; rowid settles the order of purchases made in the same millisecond. A
  // purchase stays in this list until Confirm changes its state, whatever the ledger says about
  // it.
  for (const SqlRow& row :
       call.sql.Execute("SELECT order_id, token, product_id, purchase_time_ms, receipt FROM store_purchases"
                        " WHERE player = ?1 AND state = 'pending' ORDER BY purchase_time_ms, rowid",
                        {call.player}))
    purchases.push_back(PurchaseAnswer(row));
  return JsonReply(200, {{"purchases", std::move(purchases)}});
}

ContentResponse Confirm(BackendCall& call) {
  const std::string& token = call.request.pathParams.at("token");
  // A token that belongs to another player gets the same 404 as one that does not exist.
  if (call.sql.Execute("SELECT 1 FROM store_purchases WHERE token = ?1 AND player = ?2", {token, call.player}).empty())
    return MessageReply(404, "No purchase of yours has that token");
  // The state condition makes a repeated confirm harmless: it matches no row, keeps the first
  // confirmation time and still answers 204.
  call.sql.Execute(
      "UPDATE store_purchases SET state = 'confirmed', confirmed_at_ms = ?3"
      " WHERE token = ?1 AND player = ?2 AND state = 'pending'",
      {token, call.player, SystemMillis()});
  return NoContent();
}

// A refused receipt is a completed check, so it is answered with status 200 and a reason word.
// Error statuses are left for requests that lack their fields (400) and for a store without a key
// (503).
ContentResponse Invalid(const char* reason) { return JsonReply(200, {{"valid", false}, {"reason", reason}}); }

// The receipt check: only a receipt the store signed, for the product asked
// about, of a purchase of this player that the game has not consumed, is
// valid; the ledger holds it before the answer says so. A receipt that the
// present key did not sign is still the store's when it is, to the byte, the
// receipt the store issued for that purchase: one signed by an earlier key,
// whose file was lost or replaced, stays honoured.
ContentResponse Validate(const StoreState& state, BackendCall& call) {
  const std::optional<std::string> receiptText = TextField(call.json, "receipt");
  const std::optional<std::string> asked = TextField(call.json, "productId");
  if (!receiptText || !asked)
    return MessageReply(400, "A receipt check carries {\"receipt\":\"<receipt document>\",\"productId\":\"<id>\"}");
  if (!state.key) return Unavailable();

  const json receipt = json::parse(*receiptText, nullptr, false);
  const std::optional<std::string> transactionId = TextField(receipt, "TransactionID");
  const std::optional<std::string> payloadText = TextField(receipt, "Payload");
  if (!transactionId || !payloadText) return Invalid("malformed");
  const json payload = json::parse(*payloadText, nullptr, false);
  const std::optional<std::string> dataText = TextField(payload, "json");
  const std::optional<std::string> signature = TextField(payload, "signature");
  if (!dataText || !signature) return Invalid("malformed");
  // The result is kept and not acted on yet, because a receipt that fails here may still match the
  // stored one below. Verification uses the text as received, before it is parsed.
  const bool signedByThisKey = state.key->Verify(*dataText, *signature);
  const json data = json::parse(*dataText, nullptr, false);
  const std::optional<std::string> orderId = TextField(data, "orderId");
  const std::optional<std::string> productId = TextField(data, "productId");
  const std::optional<std::string> token = TextField(data, "purchaseToken");
  if (!orderId || !productId || !token) return Invalid(signedByThisKey ? "malformed" : "signature");

  // All three values come from the inner signed document, so a row is found only when token, order
  // and product belong together.
  const auto purchase = call.sql.Execute(
      "SELECT player, receipt, price_usd_micros FROM store_purchases"
      " WHERE token = ?1 AND order_id = ?2 AND product_id = ?3",
      {*token, *orderId, *productId});
  const bool issuedHere = !purchase.empty() && std::get<std::string>(purchase[0][1]) == *receiptText;
  if (!signedByThisKey && !issuedHere) return Invalid("signature");
  // The document's own transaction id is outside the signature: it must be the signed order's.
  if (*orderId != *transactionId) return Invalid("signature");
  // The product asked about must be the one in the signed data; otherwise a receipt for one
  // product could be presented for another.
  if (*productId != *asked) return Invalid("product");
  // Reached with no row only when the present key signed the receipt, since the stored-receipt
  // match needs a row. This is the case of a key file that outlived the purchase table's contents.
  if (purchase.empty()) return Invalid("unknown");
  if (std::get<std::string>(purchase[0][0]) != call.player) return Invalid("player");

  // What the store charged, in US dollar micros (a purchase recorded before
  // prices were kept is taken at the product's price now).
  std::optional<std::int64_t> priceUsdMicros;
  // The column is NULL in rows older than the second schema version, and get_if then gives null.
  // If the product has also left the list, the price stays unset and the answer omits
  // "priceUsdMicros".
  if (const auto* kept = std::get_if<std::int64_t>(&purchase[0][2])) {
    priceUsdMicros = *kept;
  } else if (const Product* product = state.products.Find(*productId)) {
    priceUsdMicros = product->usdMicros;
  }
  const SqlValue price = priceUsdMicros ? SqlValue(*priceUsdMicros) : SqlValue();

  // The ledger row decides the answer. The first check finds none, inserts it as validated and
  // answers "new"; a repeat before Consume finds it and answers "granted", still valid, so a game
  // interrupted before paying can ask again; after Consume the answer is invalid with "consumed".
  const auto ledger = call.sql.Execute("SELECT state FROM receipt_ledger WHERE transaction_id = ?1", {*orderId});
  std::string answered = "granted";
  if (ledger.empty()) {
    call.sql.Execute(
        "INSERT INTO receipt_ledger (transaction_id, product_id, player, state, validated_at_ms, price_usd_micros)"
        " VALUES (?1, ?2, ?3, 'validated', ?4, ?5)",
        {*orderId, *productId, call.player, SystemMillis(), price});
    answered = "new";
  } else if (std::get<std::string>(ledger[0][0]) == "consumed") {
    return Invalid("consumed");
  }
  json answer{{"valid", true}, {"transactionId", *orderId}, {"productId", *productId}, {"state", answered}};
  if (priceUsdMicros) answer["priceUsdMicros"] = *priceUsdMicros;
  return JsonReply(200, answer);
}

// A whole count of 0 to kLargestGrant under `name` of the grant; 0 when it
// is absent, nothing when it is there and not such a count.
std::optional<std::int64_t> GrantCount(const json& grant, const char* name) {
  // The grant must be an object, which Consume tests before calling.
  const auto it = grant.find(name);
  if (it == grant.end()) return 0;
  // A number written as 5.0 is a floating value in JSON and is refused, though it is whole.
  if (!it->is_number_integer()) return std::nullopt;
  // An unsigned value beyond the signed range turns negative here, as 18446744073709551615 becomes
  // -1, and the range test below then refuses it.
  const std::int64_t count = it->get<std::int64_t>();
  if (count < 0 || count > kLargestGrant) return std::nullopt;
  return count;
}

// The game has paid and saved the purchase: the ledger marks it consumed
// and, the first time, keeps beside it what the game granted for it.
ContentResponse Consume(BackendCall& call) {
  const std::optional<std::string> transactionId = TextField(call.json, "transactionId");
  if (!transactionId || transactionId->empty())
    return MessageReply(400, "A consume names its transaction: {\"transactionId\":\"<id>\"}");
  std::optional<std::string> grantText;
  // The find is valid because a transaction id was read above, which proves the body is an object.
  // Leaving "granted" out is allowed and stores no grant, but a null or any other non-object value
  // is answered 400.
  if (const auto granted = call.json.find("granted"); granted != call.json.end()) {
    const std::optional<std::int64_t> coins = granted->is_object() ? GrantCount(*granted, "coins") : std::nullopt;
    const std::optional<std::int64_t> gems = granted->is_object() ? GrantCount(*granted, "gems") : std::nullopt;
    if (!coins || !gems)
      return MessageReply(400, "A consume's grant is {\"coins\":<n>,\"gems\":<n>}, whole counts from 0 to " +
                                   std::to_string(kLargestGrant));
    grantText = json{{"coins", *coins}, {"gems", *gems}}.dump();
  }
  // Rows enter the ledger through Validate, so consuming a receipt that has not passed the check
  // is a 404, as is another player's transaction.
  const auto ledger = call.sql.Execute(
      "SELECT product_id FROM receipt_ledger WHERE transaction_id = ?1 AND player = ?2", {*transactionId, call.player});
  if (ledger.empty()) return MessageReply(404, "The ledger holds no transaction of yours with that id");
  if (grantText) {
    json grant = json::parse(*grantText);
    // The product id is taken from the ledger and not from the request, so the stored grant names
    // the product that was validated.
    grant["productId"] = std::get<std::string>(ledger[0][0]);
    grantText = grant.dump();
  }
  // A repeated consume matches no row here, so the first time and grant stay, even if the later
  // request carries different counts; the answer is the same, which lets the game retry after a
  // lost reply.
  call.sql.Execute(
      "UPDATE receipt_ledger SET state = 'consumed', consumed_at_ms = ?2, granted = ?3"
      " WHERE transaction_id = ?1 AND state <> 'consumed'",
      {*transactionId, SystemMillis(), grantText ? SqlValue(*grantText) : SqlValue()});
  return JsonReply(200, {{"consumed", true}});
}

std::int64_t CountOf(Database::Statements& sql, const char* query) {
  const auto rows = sql.Execute(query);
  return rows.empty() ? 0 : std::get<std::int64_t>(rows[0][0]);
}

// A key made at this start, or one the store never signed with, beside
// purchases and a ledger of the earlier key: said loudly, since a lost key
// file is a fault an operator must hear of. The receipts of the earlier key
// are still checked against the store's record of each purchase.
void RecordTheKey(Database::Statements& sql, const SigningKey& key, bool made, const std::string& path,
                  std::vector<std::string>& warnings) {
  const std::string half = key.PublicKeyText();
  // A key already in the table ends the work here, so the warning is given at the first start with
  // a new key and not at later ones. Putting an earlier key file back is also silent.
  if (!sql.Execute("SELECT 1 FROM store_signing_keys WHERE public_key = ?1", {half}).empty()) return;
  // Counted before the insert below, so that the present key is not taken for an earlier one.
  const std::int64_t earlierKeys = CountOf(sql, "SELECT COUNT(*) FROM store_signing_keys");
  sql.Execute("INSERT INTO store_signing_keys (public_key, first_used_ms) VALUES (?1, ?2)", {half, SystemMillis()});
  // A key file that was already there, with no key on record, is taken as the one in use all
  // along: this is a database whose purchases are older than the key table.
  if (!made && earlierKeys == 0) return;
  const std::int64_t purchases = CountOf(sql, "SELECT COUNT(*) FROM store_purchases");
  const std::int64_t pending = CountOf(sql, "SELECT COUNT(*) FROM store_purchases WHERE state = 'pending'");
  const std::int64_t ledger = CountOf(sql, "SELECT COUNT(*) FROM receipt_ledger");
  // With no purchases and no ledger rows there are no receipts of an earlier key to speak of, as
  // on a first start.
  if (purchases == 0 && ledger == 0) return;
  warnings.push_back(std::string("WARNING: the receipt signing key in ") + path +
                     (made ? " was made new at this start" : " is not the key the store signed with before") +
                     ", beside " + std::to_string(purchases) + " purchases (" + std::to_string(pending) +
                     " still pending) and " + std::to_string(ledger) +
                     " ledger rows signed by an earlier key. Their receipts are honoured against the store's own "
                     "record of each purchase; restore the earlier key file if it was lost by mistake.");
}

void Start(StoreState& state, Database::Statements& sql, const std::string& contentRoot, const std::string& dataFolder,
           std::vector<std::string>& warnings) {
  state.products = LoadProducts(contentRoot, warnings);
  {
    std::lock_guard lock(state.builtMutex);
    // The cached replies carry the previous list's titles and prices, so they must go when the
    // list is loaded again.
    state.builtProducts.clear();
  }
  state.key.reset();
  const std::string path = SigningKeyPath(dataFolder);
  std::error_code ec;
  // This must be asked before LoadOrCreate, after which the file may exist either way. If the file
  // system cannot answer, the key is not reported as newly made.
  const bool made = !std::filesystem::exists(path, ec) && !ec;
  state.key = SigningKey::LoadOrCreate(path, warnings);
  RecordTheKey(sql, *state.key, made, path, warnings);
}

}  // namespace

// The bound handlers and the start function each hold the shared pointer, so the state lives as
// long as the module's functions do. The schema steps are numbered, and the second adds its
// columns without defaults, so rows from the first hold NULL there and the readers must allow for
// it.
BackendModule Module() {
  auto state = std::make_shared<StoreState>();
  auto with = [state](ContentResponse (*handler)(const StoreState&, BackendCall&)) {
    return [state, handler](BackendCall& call) { return handler(*state, call); };
  };
  return BackendModule{
      "store",
      {{"GET", kProductsPath, Access::Player, Body::None, with(&Products), {}, Data::Reads},
       {"POST", kPurchasesPath, Access::Player, Body::Json, with(&Purchase)},
       {"GET", kPendingPath, Access::Player, Body::None, &Pending, {}, Data::Reads},
       {"POST", kConfirmPath, Access::Player, Body::None, &Confirm},
       {"POST", kValidatePath, Access::Player, Body::Json, with(&Validate)},
       {"POST", kConsumePath, Access::Player, Body::Json, &Consume}},
      {{1,
        "CREATE TABLE store_purchases ("
        " token TEXT PRIMARY KEY NOT NULL,"
        " order_id TEXT NOT NULL UNIQUE,"
        " player TEXT NOT NULL,"
        " product_id TEXT NOT NULL,"
        " purchase_time_ms INTEGER NOT NULL,"
        " receipt TEXT NOT NULL,"
        " state TEXT NOT NULL CHECK (state IN ('pending', 'confirmed')),"
        " confirmed_at_ms INTEGER);"
        "CREATE INDEX store_purchases_by_player ON store_purchases (player, state);"
        "CREATE TABLE receipt_ledger ("
        " transaction_id TEXT PRIMARY KEY NOT NULL,"
        " product_id TEXT NOT NULL,"
        " player TEXT NOT NULL,"
        " state TEXT NOT NULL CHECK (state IN ('validated', 'consumed')),"
        " validated_at_ms INTEGER NOT NULL,"
        " consumed_at_ms INTEGER)"},
       {2,
        "ALTER TABLE store_purchases ADD COLUMN price_usd_micros INTEGER;"
        "ALTER TABLE receipt_ledger ADD COLUMN price_usd_micros INTEGER;"
        "ALTER TABLE receipt_ledger ADD COLUMN granted TEXT;"
        "CREATE TABLE store_signing_keys ("
        " public_key TEXT PRIMARY KEY NOT NULL,"
        " first_used_ms INTEGER NOT NULL)"}},
      [state](Database::Statements& sql, const std::string& contentRoot, const std::string& dataFolder,
              std::vector<std::string>& warnings) { Start(*state, sql, contentRoot, dataFolder, warnings); }};
}

}  // namespace platform::backend::store
