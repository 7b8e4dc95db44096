/*
 * Runs purchases against an HTTP back end and reports the outcomes to a weakly held listener.
 * Initialize builds a client, which obtains a token, loads the products, hands itself to the
 * listener and then fetches the purchases still pending. A new purchase goes where the script
 * sends it: to the back end, to a failure, to silence, or to the single sheet slot until Answer is
 * called. A delivered sale keeps its token under its order id until the back end accepts the
 * confirmation. The settings, the sheet and the frame queue are shared by all clients and have no
 * locking of their own.
 */
#include "platform/store/StoreClient.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "platform/backend/store/StoreProtocol.h"

namespace platform::store {

// These strings are also the script's vocabulary: ReasonNamed compares against them, so rewording
// one changes which scripts are accepted as well as what is logged.
const char* Name(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators. The switch has no default label, so a
  // compiler's switch warnings can point out an enumerator added without a name.
  return "Unknown";
}

const char* Name(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// ------------------------------------------------------------------ answers on a later frame

namespace {

using engine::JsonNode;
namespace protocol = platform::backend::store;

// The store's answers, each on a later frame of the current engine.
engine::FrameQueue& Later() {
  // Built on first use, so callers do not depend on the initialization order of statics in other
  // files.
  static engine::FrameQueue later;
  return later;
}

// ------------------------------------------------------------------ settings of the run

class Client;

// ResetForTests replaces the whole object with Run{}, so a field added here with a default is
// reset without further work.
struct Run {
  StoreBackend backend;
  // Clients waiting for their start's answer keep themselves here (every
  // wait of a start is bounded); after it the listener holds the controller.
  std::vector<std::shared_ptr<Client>> starting;
  // Unset means the environment decides. Each client copies the resulting script when Initialize
  // builds it and consults that copy afterwards.
  std::optional<StoreScript> script;
  // May be empty; it is tested just before it is called.
  std::function<void()> presenter;
};
Run& TheRun() {
  static Run run;
  return run;
}

// A script from SetScript wins over the environment, which wins over the defaults. A text that
// fails to parse is dropped as a whole: "init=never;buy=maybe" logs a warning and yields init Ok
// with buy Sheet, not the half that was readable.
StoreScript CurrentScript() {
  if (TheRun().script) return *TheRun().script;
  const char* text = std::getenv(kScriptVariable);
  if (!text || !*text) return {};
  std::string error;
  if (std::optional<StoreScript> script = ParseScript(text, &error)) return *script;
  engine::Log::Warning(std::string("[IAP] ") + kScriptVariable + " is not understood (" + error +
                       "); the store answers as by default");
  return {};
}

// Read again for each product load. The result goes into the query string as it is, so it is
// either USD or a value that IsCurrency accepted.
std::string Currency() {
  const char* text = std::getenv(kCurrencyVariable);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  const std::string currency = text ? text : "";
  if (currency.empty()) return "USD";
  if (platform::backend::store::IsCurrency(currency)) return currency;
  engine::Log::Warning(std::string("[IAP] ") + kCurrencyVariable + "=" + currency +
                       " is not a currency the store knows; USD");
  return "USD";
}

// The inverse of Name over the given table. The match is exact and case-sensitive, and an unlisted
// name gives nullopt, not some default reason.
template <typename Reason, size_t N>
std::optional<Reason> ReasonNamed(std::string_view name, const Reason (&all)[N]) {
  for (Reason r : all)
    if (name == Name(r)) return r;
  return std::nullopt;
}

// Nothing ties this table to the enum: a new enumerator must be added here as well before a script
// can name it.
constexpr InitializationFailureReason kInitReasons[] = {InitializationFailureReason::PurchasingUnavailable,
                                                        InitializationFailureReason::NoProductsAvailable,
                                                        InitializationFailureReason::AppNotKnown};
// Unknown is listed too, so "buy=fail:Unknown" is a valid script, while a misspelt reason is a
// parse error.
constexpr PurchaseFailureReason kPurchaseReasons[] = {
    PurchaseFailureReason::PurchasingUnavailable, PurchaseFailureReason::ExistingPurchasePending,
    PurchaseFailureReason::ProductUnavailable,    PurchaseFailureReason::SignatureInvalid,
    PurchaseFailureReason::UserCancelled,         PurchaseFailureReason::PaymentDeclined,
    PurchaseFailureReason::DuplicateTransaction,  PurchaseFailureReason::Unknown};

// ------------------------------------------------------------------ the back end's replies

constexpr engine::WebRequestBounds kBounds{kAnswerTimeoutSeconds, 1u << 20};

// The text for log lines: the HTTP status when there is one (a 404 gives "404"), else the
// request's error, else "not sent".
std::string StatusText(const engine::WebRequest& request) {
  if (request.responseCode() > 0) return std::to_string(request.responseCode());
  return request.error().empty() ? std::string("not sent") : request.error();
}

// Sends `request` with the token; `done` runs once, when it has ended (or
// could not go out).
void Launch(const std::shared_ptr<engine::WebRequest>& request, const std::string& token, std::function<void()> done) {
  // The bounds and the header have to be in place before the send below. Callers capture the
  // request in `done`, so it is still there when they read its result.
  request->set_bounds(kBounds);
  request->SetRequestHeader("Authorization", "Bearer " + token);
  std::string reason;
  auto op = request->TrySendWebRequest(reason);
  if (!op) {
    engine::Log::Warning("[IAP] a store request could not go out: " + reason);
    // Posted instead of called directly, so a request that cannot go out does not run the caller's
    // callback while the caller is still inside Launch.
    return Later().Post(std::move(done));
  }
  op->OnCompleted([done](engine::AsyncOperation&) { done(); });
}

// The reply's text of a request that succeeded; nullopt otherwise.
std::optional<std::string> Reply(const engine::WebRequest& request) {
  // The handler is tested before its text is read, so a success without one also counts as no
  // reply.
  if (request.result() != engine::WebRequestResult::Success || !request.downloadHandler()) return std::nullopt;
  return request.downloadHandler()->text();
}

// Shared by the single and the pending reply, so both accept the same shape. The order id becomes
// the key in pending_ and the token goes into the confirmation path, so neither may be empty; the
// product id and the receipt only have to be strings.
std::optional<Sale> SaleOf(const JsonNode& p) {
  if (!p.IsObject() || !p["productId"].IsString() || !p["orderId"].IsString() || !p["purchaseToken"].IsString() ||
      !p["receipt"].IsString() || p["orderId"].text().empty() || p["purchaseToken"].text().empty())
    return std::nullopt;
  // Positional initialization of four strings: the order must follow the fields of Sale, because a
  // swap would still compile.
  return Sale{p["productId"].text(), p["orderId"].text(), p["purchaseToken"].text(), p["receipt"].text()};
}

// ------------------------------------------------------------------ the running store

// The purchase that waits for the player's answer on the sheet.
struct Sheet {
  // Weak, so a sheet nobody answers does not keep its client alive.
  std::weak_ptr<Client> client;
  WaitingPurchase purchase;
};
// One slot for all clients: while its client lives, a waiting sheet blocks a purchase started
// through another client too.
std::optional<Sheet>& TheSheet() {
  static std::optional<Sheet> sheet;
  return sheet;
}

// Must be owned by a shared_ptr before Start runs: shared_from_this would throw otherwise, and the
// weak pointers captured by the callbacks would be empty.
class Client final : public StoreController, public std::enable_shared_from_this<Client> {
 public:
  Client(std::weak_ptr<StoreListener> listener, const StoreConfiguration& configuration, StoreScript script)
      : listener_(std::move(listener)), declared_(configuration.products()), script_(script) {}

  // The checks run from the script to the back end, so a scripted failure or silence needs no back
  // end at all.
  void Start() {
    if (script_.init == StoreScript::Init::Never) {
      engine::Log::Info("[IAP] the store's script never answers its start");
      // Gives up the client's hold on itself without calling the listener, so the client ends once
      // Initialize drops its own pointer.
      return Settled();
    }
    if (script_.init == StoreScript::Init::Fail) return FailStart(script_.initFailure, "the store's script fails it");
    if (TheRun().backend.root.empty() || !TheRun().backend.obtainToken)
      return FailStart(InitializationFailureReason::PurchasingUnavailable, "no back end to sell through");
    // The callbacks hold the client weakly; during the start its entry in `starting` is what keeps
    // it alive.
    std::weak_ptr<Client> weak = weak_from_this();
    TheRun().backend.obtainToken([weak](const std::string& token, const std::string& error) {
      auto self = weak.lock();
      if (!self) return;
      // The token decides: an empty one is a failure whatever the error text says.
      if (token.empty())
        return self->FailStart(InitializationFailureReason::PurchasingUnavailable, "no session: " + error);
      // Stored before LoadProducts, which already sends it; later requests of this client reuse
      // it.
      self->token_ = token;
      self->LoadProducts(
          self->declared_,
          [weak] {
            if (auto started = weak.lock()) started->Started();
          },
          [weak](const std::string& why) {
            if (auto failed = weak.lock()) failed->FailStart(InitializationFailureReason::PurchasingUnavailable, why);
          });
    });
  }

  std::vector<Product> products() const override { return products_; }

  const Product* WithID(const std::string& id) const override {
    // The returned pointer leads into products_, whose contents the next successful load replaces.
    // Callbacks that run later therefore capture the product id and not this pointer.
    for (const Product& p : products_)
      if (p.definition.id == id) return &p;
    return nullptr;
  }

  // Refusals reach the listener through OnPurchaseFailed, and the first check that fails picks the
  // reason: before the start has succeeded even an unknown id reports PurchasingUnavailable.
  void InitiatePurchase(const std::string& productId) override {
    const Product* product = WithID(productId);
    if (!started_) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase)
      return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable);
    // Only a purchase waiting on the sheet counts as pending here. One that is held, late or
    // already sent to the back end does not block the next.
    if (Waiting()) return FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending);
    std::weak_ptr<Client> weak = weak_from_this();
    switch (script_.buy) {
      case StoreScript::Buy::Sheet:
        // Title and price are copied, so a later product load does not change what the sheet
        // shows. A sheet left by a client that is gone is overwritten.
        TheSheet() = Sheet{weak, {productId, product->localizedTitle, product->localizedPriceString}};
        Later().Post([] {
          // Tested again on the later frame, because Answer or ResetForTests may have emptied the
          // slot in between.
          if (TheSheet() && TheRun().presenter) TheRun().presenter();
        });
        return;
      case StoreScript::Buy::Succeed:
        return Buy(productId, 1);
      case StoreScript::Buy::Twice:
        return Buy(productId, 2);
      case StoreScript::Buy::Late:
        // The delay comes before the back end is asked, so the listener waits kLateAnswerSeconds
        // plus the time of the request.
        return Later().Post(
            [weak, productId] {
              if (auto self = weak.lock()) self->Buy(productId, 1);
            },
            kLateAnswerSeconds);
      case StoreScript::Buy::Cancel:
        return FailPurchase(productId, PurchaseFailureReason::UserCancelled);
      case StoreScript::Buy::Fail:
        return FailPurchase(productId, script_.buyFailure);
      case StoreScript::Buy::Hold:
        engine::Log::Info("[IAP] the store holds the purchase of " + productId + " without an answer");
        return;
    }
  }

  void ConfirmPendingPurchase(const Product& product) override {
    // Only the transaction id is used. A product taken from products() has an empty one, finds no
    // entry and ends in the warning.
    if (!ConfirmHeld(product.transactionID))
      engine::Log::Warning("[IAP] ConfirmPendingPurchase: the store holds no pending purchase " +
                           product.transactionID);
  }

  // If the client is gone when the reply comes, neither callback runs.
  void FetchAdditionalProducts(const std::set<ProductDefinition>& products, std::function<void()> onSuccess,
                               std::function<void(InitializationFailureReason, std::string)> onFailure) override {
    if (!started_) {
      Later().Post([onFailure] {
        if (onFailure) onFailure(InitializationFailureReason::PurchasingUnavailable, "the store has not started");
      });
      return;
    }
    // The load covers the old products and the new ones because it replaces products_ completely;
    // asking for the new ones alone would lose the rest.
    std::set<ProductDefinition> all = declared_;
    // Definitions compare by id only, so insert keeps the existing one: declaring a known
    // consumable again as a subscription leaves it a consumable.
    all.insert(products.begin(), products.end());
    std::weak_ptr<Client> weak = weak_from_this();
    LoadProducts(
        all,
        [weak, all, onSuccess] {
          // The declared set grows only after a successful load, so a failed fetch leaves both it
          // and products_ as they were.
          if (auto self = weak.lock()) self->declared_ = all;
          if (onSuccess) onSuccess();
        },
        [onFailure](const std::string& why) {
          if (onFailure) onFailure(InitializationFailureReason::PurchasingUnavailable, why);
        });
  }

  // The player's answer on the sheet.
  void Answered(const std::string& productId, SheetAnswer answer) {
    switch (answer) {
      case SheetAnswer::Buy:
        return Buy(productId, 1);
      case SheetAnswer::Cancel:
        return FailPurchase(productId, PurchaseFailureReason::UserCancelled);
      case SheetAnswer::Fail:
        return FailPurchase(productId, PurchaseFailureReason::PaymentDeclined);
    }
  }

 private:
  // The start has had its answer: from here the listener holds the client
  // (or nobody does).
  void Settled() {
    // The entry in `starting` may be the last other owner, so this pointer keeps the object alive
    // while the entry is erased. A caller that uses members afterwards needs a pointer of its own.
    // A second call finds nothing and does no harm.
    const std::shared_ptr<Client> keep = shared_from_this();
    std::erase(TheRun().starting, keep);
  }

  void Started() {
    bool any = false;
    for (const Product& p : products_) any = any || p.availableToPurchase;
    // One product on sale is enough: with three declared and one sold the start succeeds and the
    // other two stay unavailable. An empty declaration also starts.
    if (!declared_.empty() && !any)
      return FailStart(InitializationFailureReason::NoProductsAvailable, "the store sells none of them");
    // Taken before Settled, because members are still used after the client has given up its own
    // hold.
    const std::shared_ptr<Client> keep = shared_from_this();
    Settled();
    // Set before OnInitialized, so the listener can start a purchase from inside that call without
    // being refused.
    started_ = true;
    if (auto listener = listener_.lock())
      listener->OnInitialized(shared_from_this(), std::make_shared<ExtensionProvider>());
    // Comes after OnInitialized, so the listener has the controller before old purchases arrive.
    // If it did not keep the controller, the reply finds no client and is ignored.
    DeliverPending();
  }

  void FailStart(InitializationFailureReason reason, const std::string& message) {
    const std::shared_ptr<Client> keep = shared_from_this();
    Settled();
    engine::Log::Warning(std::string("[IAP] the store did not start: ") + Name(reason) + " (" + message + ")");
    // The queued call captures the listener, not the client, because the client may be gone by
    // that frame.
    std::weak_ptr<StoreListener> listener = listener_;
    Later().Post([listener, reason, message] {
      if (auto l = listener.lock()) l->OnInitializeFailed(reason, message);
    });
  }

  void FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    // The product is copied now and the queued call does not need the client, so the failure still
    // arrives if the controller is released in the meantime.
    const Product product = ProductFor(productId);
    std::weak_ptr<StoreListener> listener = listener_;
    Later().Post([listener, product, reason] {
      if (auto l = listener.lock()) l->OnPurchaseFailed(product, reason);
    });
  }

  // Reads the store's products and keeps those of `wanted` (unknown ones as
  // not available).
  void LoadProducts(const std::set<ProductDefinition>& wanted, std::function<void()> done,
                    std::function<void(const std::string&)> failed) {
    // The path's first character, its slash, is dropped because the root already ends in one.
    auto request = engine::WebRequest::Get(TheRun().backend.root + std::string(protocol::kProductsPath).substr(1) +
                                           "?currency=" + Currency());
    std::weak_ptr<Client> weak = weak_from_this();
    Launch(request, token_, [weak, request, wanted, done, failed] {
      auto self = weak.lock();
      if (!self) return;
      const std::optional<std::string> reply = Reply(*request);
      // A failed request and a body that is not a product list end the same way, so the warning
      // can read "did not come (200)" when the reply came but could not be read.
      std::optional<std::vector<Product>> products = reply ? ReadProductList(*reply, wanted) : std::nullopt;
      if (!products) {
        engine::Log::Warning("[IAP] the store's products did not come (" + StatusText(*request) + ")");
        return failed("the products did not come (" + StatusText(*request) + ")");
      }
      // Replaced before done(), because Started looks for a sellable product in products_.
      self->products_ = std::move(*products);
      done();
    });
  }

  // Asks the back end for the purchase (it is paid there and stays pending
  // until confirmed) and delivers it `times` times.
  void Buy(const std::string& productId, int times) {
    JsonNode body = JsonNode::Object();
    // Building the body through JsonNode leaves the quoting of the id to Dump.
    body.Set("productId", JsonNode(productId));
    auto request = engine::WebRequest::Post(TheRun().backend.root + std::string(protocol::kPurchasesPath).substr(1),
                                            body.Dump(), "application/json");
    std::weak_ptr<Client> weak = weak_from_this();
    Launch(request, token_, [weak, request, productId, times] {
      auto self = weak.lock();
      if (!self) return;
      const std::optional<std::string> reply = Reply(*request);
      const std::optional<Sale> sale = reply ? ReadSale(*reply) : std::nullopt;
      // Only a 404 is reported as ProductUnavailable. Any other status, no status at all, or a
      // success whose body is not a sale becomes PurchasingUnavailable.
      if (!sale) {
        engine::Log::Warning("[IAP] the purchase of " + productId + " was not made (" + StatusText(*request) + ")");
        // Without an answer the purchase may still have been made: it is
        // pending with the store and comes again after the next start.
        return self->FailPurchase(productId, request->responseCode() == 404
                                                 ? PurchaseFailureReason::ProductUnavailable
                                                 : PurchaseFailureReason::PurchasingUnavailable);
      }
      // With times = 2 the back end still made one purchase: both deliveries carry the same order
      // id and share one entry in pending_.
      for (int i = 0; i < times; ++i) self->Deliver(*sale);
    });
  }

  void DeliverPending() {
    auto request = engine::WebRequest::Get(TheRun().backend.root + std::string(protocol::kPendingPath).substr(1));
    std::weak_ptr<Client> weak = weak_from_this();
    Launch(request, token_, [weak, request] {
      auto self = weak.lock();
      if (!self) return;
      const std::optional<std::string> reply = Reply(*request);
      const std::optional<PendingSales> pending = reply ? ReadPendingSales(*reply) : std::nullopt;
      // The listener is not told about this failure; the start itself has already succeeded.
      if (!pending) {
        engine::Log::Warning("[IAP] the store's pending purchases did not come (" + StatusText(*request) +
                             "); they come again at the next start");
        return;
      }
      for (std::size_t i = 0; i < pending->unreadable; ++i)
        engine::Log::Warning("[IAP] a pending purchase came in a shape not understood; left with the store");
      for (const Sale& sale : pending->sales) self->Deliver(sale);
    });
  }

  // Hands the purchase to the listener on a later frame; Complete confirms
  // it at once, Pending keeps it until ConfirmPendingPurchase.
  void Deliver(const Sale& sale) {
    Product product = ProductFor(sale.productId);
    product.transactionID = sale.orderId;
    product.receipt = sale.receipt;
    // Recorded before the delivery is queued, so a confirmation made during or right after
    // ProcessPurchase finds the token. A repeated order id overwrites its entry.
    pending_[sale.orderId] = sale.token;
    std::weak_ptr<Client> weak = weak_from_this();
    Later().Post([weak, product] {
      auto self = weak.lock();
      if (!self) return;
      auto listener = self->listener_.lock();
      // Without a listener the purchase is not confirmed, so it stays pending with the store.
      if (!listener) return;
      if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        self->ConfirmHeld(product.transactionID);
    });
  }

  // The product as the running store knows it (or only its id).
  Product ProductFor(const std::string& productId) const {
    Product product;
    if (const Product* known = WithID(productId)) product = *known;
    // Set after the copy, so a product the client does not know still carries its id, with the
    // other fields at their defaults.
    product.definition.id = productId;
    return product;
  }

  // Confirms a purchase the store holds pending; false when it holds none
  // with that transaction.
  bool ConfirmHeld(const std::string& transactionId) {
    const auto pending = pending_.find(transactionId);
    if (pending == pending_.end()) return false;
    // The entry stays in place here; Confirm's callback erases it. A true result therefore means
    // that a confirmation was attempted, not that the back end accepted it.
    Confirm(pending->first, pending->second);
    return true;
  }

  void Confirm(const std::string& transactionId, const std::string& purchaseToken) {
    std::string path = protocol::kConfirmPath;
    // 7 is the length of "{token}". If the path lacked the placeholder, find would give npos and
    // replace would throw std::out_of_range.
    path.replace(path.find("{token}"), 7, purchaseToken);
    auto request = engine::WebRequest::Post(TheRun().backend.root + path.substr(1), "{}", "application/json");
    std::weak_ptr<Client> weak = weak_from_this();
    Launch(request, token_, [weak, request, transactionId] {
      if (request->result() != engine::WebRequestResult::Success) {
        engine::Log::Warning("[IAP] the confirmation of " + transactionId + " failed (" + StatusText(*request) +
                             "); the store delivers it again at the next start");
        return;
      }
      // Erased only after success, so ConfirmPendingPurchase can try a failed confirmation again
      // in the same run.
      if (auto self = weak.lock()) self->pending_.erase(transactionId);
    });
  }

  // Weak, because the listener holds the controller: a strong pointer back would make a cycle that
  // keeps both alive.
  std::weak_ptr<StoreListener> listener_;
  std::set<ProductDefinition> declared_;
  StoreScript script_;
  std::string token_;  // memory only, never logged
  // Set once by Started and not cleared again; until then purchases and fetches are refused.
  bool started_ = false;
  // One entry for each definition of the last successful load, ordered by id, including those not
  // on sale.
  std::vector<Product> products_;
  // Delivered and not yet confirmed: transaction id -> the store's purchase token.
  std::map<std::string, std::string> pending_;
};

}  // namespace

void Initialize(std::weak_ptr<StoreListener> listener, const StoreConfiguration& configuration) {
  auto client = std::make_shared<Client>(std::move(listener), configuration, CurrentScript());
  // The client lives while its listener holds the controller; until the
  // start's answer it keeps itself.
  TheRun().starting.push_back(client);
  // Must follow the push_back: Start can settle before it returns, and an entry added after that
  // would have nothing left to remove it.
  client->Start();
}

// Each reader looks at the reply through a const node: a non-const member
// access would make the node an object, and throw on a reply that is JSON of
// another kind ("text", 7, []).
std::optional<std::vector<Product>> ReadProductList(std::string_view text, const std::set<ProductDefinition>& wanted) {
  JsonNode parsed;
  const JsonNode& reply = parsed;
  if (!JsonNode::TryParse(text, parsed) || !reply["products"].IsArray()) return std::nullopt;
  std::vector<Product> products;
  // The wanted set drives the loop, so the result has its size and order, and products that only
  // the reply lists are dropped.
  for (const ProductDefinition& definition : wanted) {
    Product product;
    product.definition = definition;
    // Tells "no price" apart from a price of 0; it stays for products that are not on sale.
    product.localizedPrice = -1;
    for (const JsonNode& sold : reply["products"].items()) {
      if (!sold["productId"].IsString() || sold["productId"].text() != definition.id) continue;
      // The first entry with the wanted id settles the matter: if it has no price the product is
      // not sold, even if a later entry repeats the id with one.
      if (!sold["price"].IsString() || !sold["priceAmountMicros"].IsNumber() || !sold["priceCurrencyCode"].IsString()) {
        engine::Log::Warning("[IAP] the store's product " + definition.id + " came without a price; not sold");
        break;
      }
      product.availableToPurchase = true;
      product.localizedTitle = sold["title"].IsString() ? sold["title"].text() : definition.id;
      product.localizedPriceString = sold["price"].text();
      product.isoCurrencyCode = sold["priceCurrencyCode"].text();
      // The amount is in millionths of the currency unit: 4990000 / 1e6 = 4.99.
      product.localizedPrice = static_cast<double>(sold["priceAmountMicros"].AsLong()) / 1e6;
      break;
    }
    products.push_back(std::move(product));
  }
  return products;
}

std::optional<Sale> ReadSale(std::string_view text) {
  JsonNode reply;
  if (!JsonNode::TryParse(text, reply)) return std::nullopt;
  // SaleOf takes a const reference, so its lookups do not alter a reply of another kind.
  return SaleOf(reply);
}

std::optional<PendingSales> ReadPendingSales(std::string_view text) {
  JsonNode parsed;
  const JsonNode& reply = parsed;
  if (!JsonNode::TryParse(text, parsed) || !reply["purchases"].IsArray()) return std::nullopt;
  PendingSales pending;
  for (const JsonNode& p : reply["purchases"].items()) {
    // One bad entry does not spoil the list: of three purchases with one lacking its order id, two
    // are returned and unreadable is 1. An empty array gives an empty result, not nullopt.
    if (std::optional<Sale> sale = SaleOf(p))
      pending.sales.push_back(std::move(*sale));
    else
      ++pending.unreadable;
  }
  return pending;
}

// The root is read as each request is built, so a running client's next request already uses the
// new one.
void SetBackend(StoreBackend backend) { TheRun().backend = std::move(backend); }

// Parts are applied from left to right, so in "buy=hold;buy=late" the last one wins. Spaces are
// trimmed around a part but not around '=': "init = ok" fails, because its key is "init " with the
// space.
std::optional<StoreScript> ParseScript(std::string_view text, std::string* error) {
  StoreScript script;
  auto fail = [error](const std::string& why) -> std::optional<StoreScript> {
    if (error) *error = why;
    return std::nullopt;
  };
  size_t at = 0;
  // For "init=ok;buy=sheet" (17 characters) the parts end at 7 and 17, so `at` becomes 8 and then
  // 18, which stops the loop. An empty text makes one pass with an empty part and gives the
  // default script.
  while (at <= text.size()) {
    size_t end = text.find(';', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(at, end - at);
    at = end + 1;
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // Lets a trailing or doubled ';' pass.
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos) return fail("\"" + std::string(part) + "\" has no '='");
    const std::string_view key = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    // "fail:UserCancelled" splits into the word "fail" and the reason "UserCancelled". Without a
    // colon the word is the whole value. A reason after any word other than fail is ignored.
    const size_t colon = value.find(':');
    const std::string_view word = value.substr(0, colon);
    const std::string_view reason = colon == std::string_view::npos ? std::string_view() : value.substr(colon + 1);
    if (key == "init") {
      if (word == "ok") {
        script.init = StoreScript::Init::Ok;
      } else if (word == "never") {
        script.init = StoreScript::Init::Never;
      } else if (word == "fail") {
        script.init = StoreScript::Init::Fail;
        // A bare "fail" or "fail:" leaves the reason already in the script.
        if (!reason.empty()) {
          auto r = ReasonNamed(reason, kInitReasons);
          if (!r) return fail("\"" + std::string(reason) + "\" is not a start failure");
          script.initFailure = *r;
        }
      } else {
        return fail("init=" + std::string(value) + " is not ok, fail:<reason> or never");
      }
    } else if (key == "buy") {
      static constexpr std::pair<std::string_view, StoreScript::Buy> kWords[] = {
          {"sheet", StoreScript::Buy::Sheet},   {"succeed", StoreScript::Buy::Succeed},
          {"cancel", StoreScript::Buy::Cancel}, {"fail", StoreScript::Buy::Fail},
          {"hold", StoreScript::Buy::Hold},     {"late", StoreScript::Buy::Late},
          {"twice", StoreScript::Buy::Twice}};
      const auto found =
          std::find_if(std::begin(kWords), std::end(kWords), [word](auto& w) { return w.first == word; });
      if (found == std::end(kWords)) return fail("buy=" + std::string(value) + " is not a purchase answer");
      script.buy = found->second;
      if (script.buy == StoreScript::Buy::Fail && !reason.empty()) {
        auto r = ReasonNamed(reason, kPurchaseReasons);
        if (!r) return fail("\"" + std::string(reason) + "\" is not a purchase failure");
        script.buyFailure = *r;
      }
    } else {
      return fail("\"" + std::string(key) + "\" is not init or buy");
    }
  }
  return script;
}

void SetScript(std::optional<StoreScript> script) { TheRun().script = script; }

std::optional<WaitingPurchase> Waiting() {
  // A sheet whose client is gone counts as none, so it does not block a new purchase; the slot
  // itself is not emptied here.
  if (!TheSheet() || TheSheet()->client.expired()) return std::nullopt;
  return TheSheet()->purchase;
}

void Answer(SheetAnswer answer) {
  if (!TheSheet()) return;
  // Copied and cleared before the client hears the answer, so one purchase is answered at most
  // once and a second Answer finds nothing.
  const Sheet sheet = *TheSheet();
  TheSheet().reset();
  // If the client is gone, the answer is dropped without a report.
  if (auto client = sheet.client.lock()) client->Answered(sheet.purchase.productId, answer);
}

void SetSheetPresenter(std::function<void()> onWaiting) { TheRun().presenter = std::move(onWaiting); }

void ResetForTests() {
  // Also releases clients whose start is still unanswered; one that a listener holds lives on.
  TheRun() = Run{};
  TheSheet().reset();
  Later().Clear();
}

}  // namespace platform::store
