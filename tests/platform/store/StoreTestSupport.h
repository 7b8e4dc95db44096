/*
 * Lets the real store client talk over HTTP to a back end whose store module is replaced by an
 * in-memory one that tests can inspect and slow down. The fixture starts that back end, points the
 * client at it, and starts the store once or several times with a script, each start with its own
 * listener. The client's answers come back to that listener as text lines with frame numbers. The
 * request handlers and the test body share the in-memory store, so both go through its mutex. At
 * teardown listeners and statics go first, the back end after the engine has stopped.
 */
#pragma once
// For tests of the platform store's client and its sheet: a small store
// module for a back end in the test process, and a listener that writes down
// what the store told it.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/rest/BackendSession.h"
#include "engine/core/Time.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/store/StoreProtocol.h"
#include "platform/store/StoreClient.h"
#include "support/HttpEngineTest.h"

namespace store_test {

namespace store = platform::store;
namespace backend = platform::backend;
using store::PurchaseProcessingResult;

// The store's selling side, as small as the client needs: two products,
// purchases kept pending per player until confirmed.
struct FakeStore {
  // Guards the fields below, which are touched both by the request handlers and by the test. It is
  // not recursive, so a test must not call Confirms() or PendingAsks() while holding it.
  std::mutex mutex;
  std::vector<std::string> currencies;  // of each products request
  struct Purchase {
    std::string player;
    nlohmann::json answer;
    bool confirmed = false;
  };
  // The routes only add to this list; a confirmed purchase stays in it with its flag set. Order
  // numbers follow its size, so a test that clears it starts again at GPA.1.
  std::vector<Purchase> purchases;
  int confirms = 0;
  int pendingAsks = 0;  // answered asks for the pending purchases
  // A purchase is made, and its answer comes this much later (past the
  // client's bound: the answer is lost).
  int stallPurchaseSeconds = 0;

  // The handlers keep a pointer to this object, so it has to outlive the back end the module is
  // given to.
  backend::BackendModule Module() {
    using backend::Access;
    using backend::BackendCall;
    using backend::Body;
    backend::BackendModule m{"store", {}, {}};
    m.routes.push_back({"GET", backend::store::kProductsPath, Access::Player, Body::None, [this](BackendCall& c) {
                          std::lock_guard lock(mutex);
                          const auto currency = c.request.params.find("currency");
                          // A request without the parameter is noted as an empty string, so there
                          // is one entry for each products request.
                          currencies.push_back(currency == c.request.params.end() ? "" : currency->second);
                          nlohmann::json products = nlohmann::json::array();
                          products.push_back({{"productId", "coinpack_5.1"},
                                              {"title", "Pile of Coins"},
                                              {"price", "$4.99"},
                                              {"priceAmountMicros", 4990000},
                                              {"priceCurrencyCode", "USD"}});
                          products.push_back({{"productId", "gempack_2"},
                                              {"title", "Bag of Gems"},
                                              {"price", "$9.99"},
                                              {"priceAmountMicros", 9990000},
                                              {"priceCurrencyCode", "USD"}});
                          return backend::JsonReply(200, {{"products", products}});
                        }});
    m.routes.push_back({"POST", backend::store::kPurchasesPath, Access::Player, Body::Json, [this](BackendCall& c) {
                          std::unique_lock lock(mutex);
                          const std::string product = c.json.value("productId", "");
                          // An unknown product is refused before anything is recorded, so it uses
                          // up no order number.
                          if (product != "coinpack_5.1" && product != "gempack_2")
                            return backend::JsonReply(404, {{"message", "not sold"}});
                          // With two purchases in the list the next is number 3: order GPA.3,
                          // token "token3", and a receipt that names GPA.3.
                          const std::string n = std::to_string(purchases.size() + 1);
                          nlohmann::json answer = {{"orderId", "GPA." + n},
                                                   {"purchaseToken", "token" + n},
                                                   {"productId", product},
                                                   {"purchaseTimeMillis", 1},
                                                   {"receipt", "{\"TransactionID\":\"GPA." + n + "\"}"}};
                          // The purchase is stored before the stall, so it is pending for this
                          // player even if the client has stopped waiting for the reply.
                          purchases.push_back({c.player, answer});
                          // The value is copied while the lock is held, because the test may
                          // change it once the lock is gone.
                          const int stall = stallPurchaseSeconds;
                          // Sleeping with the mutex held would block the other routes and the
                          // test's own reads for the whole stall.
                          lock.unlock();
                          std::this_thread::sleep_for(std::chrono::seconds(stall));
                          return backend::JsonReply(200, answer);
                        }});
    m.routes.push_back({"GET", backend::store::kPendingPath, Access::Player, Body::None, [this](BackendCall& c) {
                          std::lock_guard lock(mutex);
                          // The count goes up under the same lock that covers building the list. A
                          // purchase recorded after a test has seen the new count therefore cannot
                          // be in this reply, which Started() relies on.
                          ++pendingAsks;
                          nlohmann::json list = nlohmann::json::array();
                          // A player is given only their own unconfirmed purchases, with the same
                          // answer as at the sale, so a redelivery carries the same order id and
                          // receipt.
                          for (const Purchase& p : purchases)
                            if (p.player == c.player && !p.confirmed) list.push_back(p.answer);
                          return backend::JsonReply(200, {{"purchases", list}});
                        }});
    m.routes.push_back({"POST", backend::store::kConfirmPath, Access::Player, Body::None, [this](BackendCall& c) {
                          std::lock_guard lock(mutex);
                          // Requests are counted, not purchases: a repeated or unknown token adds
                          // one as well, and is still answered with 204.
                          ++confirms;
                          for (Purchase& p : purchases)
                            if (p.answer["purchaseToken"] == c.request.pathParams.at("token")) p.confirmed = true;
                          platform::ContentResponse r;
                          r.status = 204;
                          return r;
                        }});
    return m;
  }
};

// What the store told the listener, one line per answer, with its frame.
class Recorder : public store::StoreListener {
 public:
  void OnInitialized(std::shared_ptr<store::StoreController> c, std::shared_ptr<store::ExtensionProvider>) override {
    // The controller is stored before the event is noted, so a test that waited for "initialized"
    // can use it at once.
    controller = c;
    Note("initialized");
  }
  void OnInitializeFailed(store::InitializationFailureReason reason, const std::string&) override {
    Note(std::string("start failed ") + store::Name(reason));
  }
  PurchaseProcessingResult ProcessPurchase(const store::Product& p) override {
    // The product is kept by value, one entry per delivery, so a purchase delivered twice is here
    // twice.
    delivered.push_back(p);
    Note("purchase " + p.definition.id + " " + p.transactionID);
    return answer;
  }
  void OnPurchaseFailed(const store::Product& p, store::PurchaseFailureReason reason) override {
    Note("failed " + p.definition.id + " " + store::Name(reason));
  }

  // Adds to both lists together, so events[i] came in frame frames[i]. Whoever clears one has to
  // clear the other.
  void Note(const std::string& line) {
    events.push_back(line);
    frames.push_back(engine::Time::frameCount());
  }

  // Pending leaves the purchase with the store until the test confirms it. A test sets Complete
  // before it buys to get the other path.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  std::shared_ptr<store::StoreController> controller;
  std::vector<store::Product> delivered;
  std::vector<std::string> events;
  std::vector<int> frames;
};

// A back end in the test process whose store module is FakeStore, and the
// store's client pointed at it.
class StoreBackendTest : public testing_support::HttpEngineTest {
 protected:
  explicit StoreBackendTest(std::string label) : HttpEngineTest(std::move(label)) {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    // libcurl takes proxies from these variables, and one set on the machine could send the
    // requests for the local back end elsewhere.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    ::unsetenv(store::kCurrencyVariable);
    ::unsetenv(store::kScriptVariable);
    http_->UseCurlTransport();
    std::vector<backend::BackendModule> modules = backend::Modules({});
    // The regular module named "store" is taken out first, so that the fake one answers the
    // store's paths. The other modules stay, and the client can still obtain its session from
    // them.
    std::erase_if(modules, [](const backend::BackendModule& m) { return m.name == "store"; });
    modules.push_back(fake_.Module());
    backend_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = (root_ / "backend").string(), .modules = std::move(modules)});
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    // The address is read only after the start has succeeded, since no fixed port is asked for.
    UseBackend(backend_->baseUrl());
  }
  void ResetStatics() override {
    store::ResetForTests();
    BackendSession::ResetForTests();
  }
  // Dropping the listeners also drops the controllers they hold. Both this and the reset happen
  // while the engine still runs and the back end is still there.
  void BeforeEngineStops() override {
    listeners_.clear();
    ResetStatics();
  }
  void AfterEngineStops() override { backend_.reset(); }

  static void UseBackend(const std::string& root) {
    // The callback holds its own copy of the address, because it can run long after the caller's
    // string is gone.
    store::SetBackend({root, [root](store::StoreBackend::TokenDone done) { BackendSession::Obtain(root, done); }});
  }

  // A listener that starts the store with both products (or `ids`).
  Recorder& Start(const std::string& script, std::vector<std::string> ids = {"coinpack_5.1", "gempack_2"}) {
    std::string error;
    auto parsed = store::ParseScript(script, &error);
    EXPECT_TRUE(parsed) << error;
    store::SetScript(parsed);
    listeners_.push_back(std::make_shared<Recorder>());
    store::StoreConfiguration config;
    for (const std::string& id : ids) config.AddProduct(id, store::ProductType::Consumable);
    store::Initialize(listeners_.back(), config);
    return *listeners_.back();
  }
  // For tests that begin with a running store. It needs a script whose start succeeds and a store
  // with nothing pending for the player, or the check for a lone "initialized" fails.
  Recorder& Started(const std::string& script) {
    // Read before the start; read afterwards, it might already include this start's own request
    // and the wait below would never end.
    const int asked = PendingAsks();
    Recorder& r = Start(script);
    Await([&] { return !r.events.empty(); });
    // The start asks for the purchases left pending: once that is answered,
    // a purchase made next cannot come in its list as well.
    Await([&] { return PendingAsks() > asked; });
    EXPECT_EQ(r.events, std::vector<std::string>{"initialized"});
    // Events noted from here on belong to the test, so its first answer is events[0] and the
    // frames match.
    r.events.clear();
    r.frames.clear();
    return r;
  }
  int PendingAsks() {
    std::lock_guard lock(fake_.mutex);
    return fake_.pendingAsks;
  }
  void Await(const std::function<bool()>& done, int frames = 1500) {
    // A failed ASSERT leaves only this helper, so the test carries on with its next line after a
    // timeout.
    ASSERT_TRUE(StepUntil(done, frames, 1.0f / 60, std::chrono::milliseconds(2)));
  }
  // Frames in which a further answer would show.
  void Settle(int frames = 30) {
    // The short sleep gives the transport and the back end real time to work between frames; the
    // default 30 frames take at least 60 ms.
    for (int i = 0; i < frames; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  int Confirms() {
    std::lock_guard lock(fake_.mutex);
    return fake_.confirms;
  }

  // Declared before the back end, and so destroyed after it, because the module's handlers point
  // into this object.
  FakeStore fake_;
  std::unique_ptr<backend::Backend> backend_;
  std::vector<std::shared_ptr<Recorder>> listeners_;
};

}  // namespace store_test
