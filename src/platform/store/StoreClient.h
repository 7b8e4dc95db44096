#pragma once
// The platform store's purchasing service, as the store client of the game
// (services/store/purchasing) sees it: declare the products, start the
// service with a listener, read each product's price and currency, start a
// purchase, answer a delivered purchase complete (or keep it pending and
// confirm it later), and fetch products declared after the start. Every
// answer reaches the listener on the main thread, on a later frame than the
// call.
//
//   platform::store::StoreConfiguration config;
//   config.AddProduct("coinpack_5.1", platform::store::ProductType::Consumable);
//   platform::store::Initialize(listener, config);   // -> OnInitialized / OnInitializeFailed
//   controller->InitiatePurchase("coinpack_5.1");    // -> ProcessPurchase / OnPurchaseFailed
//   controller->ConfirmPendingPurchase(product);     // the store may sell it again
//
// A purchase answered Pending stays with the store until it is confirmed: it
// is delivered again after the next start.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool operator<(const ProductDefinition& other) const { return id < other.id; }
};

// One product as the running store knows it.
struct Product {
  ProductDefinition definition;
  bool availableToPurchase = false;
  std::string localizedTitle;        // "Pile of Coins"
  std::string localizedPriceString;  // "$4.99", "4,99 €", "US$4.99"
  std::string isoCurrencyCode;       // "USD", "EUR"
  double localizedPrice = 0;         // 4.99
  // Set on a delivered purchase.
  std::string transactionID;
  std::string receipt;  // the store's receipt document (JSON text)
  bool hasReceipt() const { return !receipt.empty(); }
};

// Start failures and purchase failures, by the names the game logs and sends.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* Name(InitializationFailureReason reason);
const char* Name(PurchaseFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual std::vector<Product> products() const = 0;
  // Null when the running store does not know the id; valid until the next
  // FetchAdditionalProducts answers.
  virtual const Product* WithID(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
  virtual void FetchAdditionalProducts(const std::set<ProductDefinition>& products, std::function<void()> onSuccess,
                                       std::function<void(InitializationFailureReason, std::string)> onFailure) = 0;
};

// The store's extensions (the receipt's details, deferred purchases); the game
// only keeps it beside the controller.
class ExtensionProvider {
 public:
  virtual ~ExtensionProvider() = default;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                             std::shared_ptr<ExtensionProvider> extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class StoreConfiguration {
 public:
  void AddProduct(const std::string& id, ProductType type) { products_.insert({id, type}); }
  const std::set<ProductDefinition>& products() const { return products_; }

 private:
  std::set<ProductDefinition> products_;
};

// ------------------------------------------------------------------ the back end's replies

// The products of the store's product list reply ({"products":[{"productId",
// "title","price","priceAmountMicros","priceCurrencyCode"},...]}): one for
// each wanted definition, in its order, sold at the reply's price when the
// reply lists it with one, else not available to purchase. Nothing when the
// reply is not such a list.
std::optional<std::vector<Product>> ReadProductList(std::string_view reply, const std::set<ProductDefinition>& wanted);

// A purchase as the back end answers it.
struct Sale {
  std::string productId;
  std::string orderId;
  std::string token;    // the store's purchase token, which confirms it
  std::string receipt;  // the receipt document
};
// The purchase reply ({"orderId","purchaseToken","productId","receipt"}, the
// order and the token not empty); nothing when it is not one.
std::optional<Sale> ReadSale(std::string_view reply);
// The pending purchases' reply ({"purchases":[<purchase>,...]}): each one
// read, in order, and how many were not understood (left with the store);
// nothing when the reply is not such a list.
struct PendingSales {
  std::vector<Sale> sales;
  std::size_t unreadable = 0;
};
std::optional<PendingSales> ReadPendingSales(std::string_view reply);

// Starts the service for the listener (kept by weak reference: a listener
// gone before the answer gets none). Without a back end (SetBackend) the
// answer is OnInitializeFailed(PurchasingUnavailable).
void Initialize(std::weak_ptr<StoreListener> listener, const StoreConfiguration& configuration);

// ------------------------------------------------------------------ the stand-in

// Every wait on the back end is bounded by this many seconds.
constexpr double kAnswerTimeoutSeconds = 10.0;
// A "late" purchase answers after this many seconds.
constexpr double kLateAnswerSeconds = 6.0;

// The back end the stand-in sells through (its store module): its root
// ("http://127.0.0.1:<port>/") and how to get the run's session token
// (done(token, error)). The program sets it from the game's session; an
// empty root means there is none.
struct StoreBackend {
  using TokenDone = std::function<void(const std::string& token, const std::string& error)>;
  std::string root;
  std::function<void(TokenDone)> obtainToken;
};
void SetBackend(StoreBackend backend);

// How the stand-in answers, set by TARVELLO_STORE_SCRIPT ("init=ok;buy=sheet")
// or by SetScript:
// - init=ok | fail:<InitializationFailureReason> | never
// - buy=sheet (the purchase sheet waits for Buy, Cancel or Fail) | succeed |
//   cancel (UserCancelled) | fail:<PurchaseFailureReason> | hold (no answer) |
//   late (answers after kLateAnswerSeconds) | twice (delivers the purchase twice)
struct StoreScript {
  enum class Init { Ok, Fail, Never };
  enum class Buy { Sheet, Succeed, Cancel, Fail, Hold, Late, Twice };
  Init init = Init::Ok;
  InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
  Buy buy = Buy::Sheet;
  PurchaseFailureReason buyFailure = PurchaseFailureReason::PaymentDeclined;
};
constexpr const char* kScriptVariable = "TARVELLO_STORE_SCRIPT";
// The currency the store's prices are in: USD (default), EUR or USD-intl.
constexpr const char* kCurrencyVariable = "TARVELLO_STORE_CURRENCY";
// The script a text spells; nullopt (with what is wrong in `error`) when it
// spells none.
std::optional<StoreScript> ParseScript(std::string_view text, std::string* error = nullptr);
// Scripts the next starts and purchases; nullopt goes back to the environment's.
void SetScript(std::optional<StoreScript> script);

// The purchase sheet: a purchase of buy=sheet waits here for the player.
struct WaitingPurchase {
  std::string productId;
  std::string title;
  std::string price;
};
enum class SheetAnswer { Buy, Cancel, Fail };
// The purchase that waits for the player, if one does.
std::optional<WaitingPurchase> Waiting();
// Answers the waiting purchase: Buy asks the back end for it and delivers it,
// Cancel fails it UserCancelled, Fail PaymentDeclined. Nothing when none waits.
void Answer(SheetAnswer answer);
// Told (on a later frame than InitiatePurchase) each time a purchase starts
// waiting for the player; the game's sheet shows it.
void SetSheetPresenter(std::function<void()> onWaiting);

// Forgets the back end, the script, the waiting purchase and queued answers.
void ResetForTests();

}  // namespace platform::store
