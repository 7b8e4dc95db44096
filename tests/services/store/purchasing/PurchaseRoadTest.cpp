// The purchase road against the local back end's receipt check: a purchase
// is granted once, only on a receipt the check accepted, and confirmed to
// the store only after the grant is saved and the back end has consumed it;
// a failed purchase reaches the older controller and every listener.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpService.h"
#include "engine/system/Application.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/store/StoreProtocol.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/EnginePurchasingWrapper.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingFakes.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace {

using namespace store;
using store::fakes::FakeExtensions;
using store::fakes::FakeStoreController;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::ContentResponse;
using platform::backend::BackendCall;
using platform::backend::JsonReply;

// The back end's receipt check: a receipt {"tx","productId","sig"} holds
// when sig is "ok"; the ledger remembers each transaction as granted, then
// consumed, with the grant each consume carried; a price set for a product
// is answered as what the store charged.
struct ReceiptLedger {
  std::mutex lock;
  std::map<std::string, std::string> state;                   // tx -> "granted" | "consumed"
  std::map<std::string, std::vector<nlohmann::json>> grants;  // tx -> each consume's "granted" (null: none)
  std::map<std::string, std::int64_t> priceUsdMicros;         // product -> the store's price
  int validations = 0;

  platform::backend::BackendModule Module() {
    namespace protocol = platform::backend::store;
    using platform::backend::Access;
    using platform::backend::Body;
    return {"receipts",
            {{"POST", protocol::kValidatePath, Access::Player, Body::Json,
              [this](BackendCall& call) { return Validate(call.json); }},
             {"POST", protocol::kConsumePath, Access::Player, Body::Json,
              [this](BackendCall& call) { return Consume(call.json); }}},
            {}};
  }
  ContentResponse Validate(const nlohmann::json& body) {
    std::lock_guard hold(lock);
    ++validations;
    const nlohmann::json receipt = nlohmann::json::parse(body.value("receipt", ""), nullptr, false);
    if (!receipt.is_object()) return JsonReply(200, {{"valid", false}, {"reason", "malformed"}});
    if (receipt.value("sig", "") != "ok") return JsonReply(200, {{"valid", false}, {"reason", "signature"}});
    if (receipt.value("productId", "") != body.value("productId", ""))
      return JsonReply(200, {{"valid", false}, {"reason", "product"}});
    const std::string tx = receipt.value("tx", "");
    auto [it, fresh] = state.emplace(tx, "granted");
    if (it->second == "consumed") return JsonReply(200, {{"valid", false}, {"reason", "consumed"}});
    nlohmann::json answer{{"valid", true}, {"transactionId", tx}, {"state", fresh ? "new" : "granted"}};
    if (auto price = priceUsdMicros.find(receipt.value("productId", "")); price != priceUsdMicros.end())
      answer["priceUsdMicros"] = price->second;
    return JsonReply(200, answer);
  }
  ContentResponse Consume(const nlohmann::json& body) {
    std::lock_guard hold(lock);
    auto it = state.find(body.value("transactionId", ""));
    if (it == state.end()) return JsonReply(404, {{"message", "unknown"}});
    it->second = "consumed";
    grants[it->first].push_back(body.contains("granted") ? body["granted"] : nlohmann::json());
    return JsonReply(200, {{"consumed", true}});
  }
  std::string StateOf(const std::string& tx) {
    std::lock_guard hold(lock);
    auto it = state.find(tx);
    return it == state.end() ? std::string() : it->second;
  }
  std::vector<nlohmann::json> GrantsOf(const std::string& tx) {
    std::lock_guard hold(lock);
    return grants[tx];
  }
};

struct RecordingAnalytics : contracts::Analytics {
  std::map<std::string, CustomData> events;
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    events[name] = data.value_or(CustomData{});
  }
};
struct ProductSheet : contracts::RemoteConfig {
  std::map<std::string, float> usd;
  float GetDefaultValueForSkuId(const std::string& sku) override { return usd.contains(sku) ? usd[sku] : 0.0f; }
};

std::string Receipt(const std::string& tx, const std::string& product, const std::string& sig = "ok") {
  return nlohmann::json{{"tx", tx}, {"productId", product}, {"sig", sig}}.dump();
}

class PurchaseRoadTest : public testing_support::HttpEngineTest {
 protected:
  PurchaseRoadTest() : HttpEngineTest("purchase-road") {}

  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Global::ResetForTests();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    StartBackend();
    ::setenv(BackendSession::kDeviceVariable, "device-one", 1);
    store::InstallStoreForRun(engine());
    // The test hands the facade a store controller of its own: the platform
    // store itself never answers a start.
    platform::store::StoreScript silent;
    silent.init = platform::store::StoreScript::Init::Never;
    platform::store::SetScript(silent);
    engine().SetService<contracts::Analytics>(analytics_);
    engine().SetService<contracts::RemoteConfig>(remoteConfig_);
    Hub::Me().SubscribeSignal<contracts::IapSuccessfulSignal>(this, &PurchaseRoadTest::OnGranted);
    Hub::Me().SubscribeSignal<IapFailSignal>(this, &PurchaseRoadTest::OnFailed);
  }
  void BeforeEngineStops() override {
    Hub::Me().UnsubscribeSignal<contracts::IapSuccessfulSignal>(this, &PurchaseRoadTest::OnGranted);
    Hub::Me().UnsubscribeSignal<IapFailSignal>(this, &PurchaseRoadTest::OnFailed);
    platform::store::ResetForTests();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    ResetStatics();
  }
  void AfterEngineStops() override { server_.reset(); }

  void StartBackend() {
    std::vector<platform::backend::BackendModule> modules;
    for (auto& m : platform::backend::Modules({}))
      if (m.name != "store") modules.push_back(std::move(m));
    modules.push_back(ledger_.Module());
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = DataFile(""), .dataFolder = DataFile("backend"), .modules = std::move(modules)});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
  }
  void StopBackend() {
    ::setenv(BackendSession::kAddressVariable, "http://127.0.0.1:9/", 1);
    BackendSession::ResetForTests();
  }

  void OnGranted(const contracts::IapSuccessfulSignal& s) { granted_.push_back(s.SkuId); }
  void OnFailed(const IapFailSignal& s) { failed_.push_back({s.SkuId, s.Error}); }

  Purchaser& purchaser() { return *Purchaser::Instance(); }
  // A store start answered by the platform store with controller_.
  std::shared_ptr<EnginePurchasingWrapper> StartStore() {
    purchaser().InitializePurchasing();
    auto wrapper = std::dynamic_pointer_cast<EnginePurchasingWrapper>(purchaser().billingSystem());
    EXPECT_TRUE(wrapper);
    if (wrapper) wrapper->OnInitialized(controller_, std::make_shared<FakeExtensions>());
    return wrapper;
  }
  // The store delivers a purchase; its answer to the store.
  platform::store::PurchaseProcessingResult Deliver(EnginePurchasingWrapper& wrapper, const std::string& product,
                                                    const std::string& tx, const std::string& receipt) {
    platform::store::Product p = *controller_->WithID(product);
    p.transactionID = tx;
    p.receipt = receipt;
    return wrapper.ProcessPurchase(p);
  }
  void Settle() {
    int quiet = 0;
    StepUntil([&] { return (http_->inFlightCount() == 0 ? ++quiet : quiet = 0) >= 5; }, 3000, 1.0f / 60.0f,
              std::chrono::microseconds(500));
  }
  std::string GrantedList() { return kPurchasingKeys["IAPGrantedTransactions"].GetString(); }

  std::unique_ptr<platform::backend::Backend> server_;
  ReceiptLedger ledger_;
  std::shared_ptr<FakeStoreController> controller_ = [] {
    auto c = std::make_shared<FakeStoreController>();
    c->Sell("starter_coin_pack1", "$4.99", 4.99);
    c->Sell("starter_gem_pack1", "4,99 €", 4.99, "EUR");
    c->Sell("location_purchase_non_payer", "$2.99", 2.99);
    return c;
  }();
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<ProductSheet> remoteConfig_ = std::make_shared<ProductSheet>();
  std::vector<std::string> granted_;
  std::vector<std::pair<std::string, std::string>> failed_;
};

TEST_F(PurchaseRoadTest, AcceptedPurchaseIsGrantedOnceThenConsumedThenConfirmed) {
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(Deliver(*wrapper, "starter_coin_pack1", "GPA.1", Receipt("GPA.1", "starter_coin_pack1")),
            platform::store::PurchaseProcessingResult::Pending);
  // Nothing is granted or confirmed before the back end has answered.
  EXPECT_TRUE(granted_.empty());
  EXPECT_TRUE(controller_->confirmed.empty());
  Settle();

  EXPECT_EQ(granted_, std::vector<std::string>{"starter_coin_pack1"});
  EXPECT_EQ(Global::noOfPurchasesDone(), 1);
  EXPECT_EQ(Global::IAPCurrencyCode, "USD");
  EXPECT_EQ(Global::IAPPrice, "4.99");
  EXPECT_NE(Global::FirstPurchaseTimestamp(), 0);
  EXPECT_EQ(Global::FirstPurchaseTimestamp(), Global::LastPurchaseTimestamp());
  ASSERT_EQ(purchaser().iapData().purchaseDataList.size(), 1u);
  EXPECT_EQ(InAppPurchaseScript::Instance()->typeOfPayer, contracts::TypeOfPayer::Payer);
  EXPECT_EQ(InAppPurchaseScript::Instance()->transaction_id, "GPA.1");
  EXPECT_EQ(ledger_.StateOf("GPA.1"), "consumed");
  EXPECT_EQ(controller_->confirmed, std::vector<std::string>{"GPA.1"});
  EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase("starter_coin_pack1"));
  EXPECT_FALSE(contracts::Get<contracts::Store>().HasValidatedPurchase("starter_gem_pack1"));
  // The purchase event names the product, price and currency only: never
  // the receipt or the transaction.
  ASSERT_TRUE(analytics_->events.contains("iap_buy"));
  EXPECT_EQ(analytics_->events["iap_buy"],
            (contracts::Analytics::CustomData{
                {"iapCurrencyCode", "USD"}, {"price", "4.99"}, {"skuId", "starter_coin_pack1"}}));
  EXPECT_FALSE(log().Contains("\"sig\""));

  // The store delivers the same transaction again (its confirmation was
  // lost): consumed and confirmed, not granted a second time.
  Deliver(*wrapper, "starter_coin_pack1", "GPA.1", Receipt("GPA.1", "starter_coin_pack1"));
  Settle();
  EXPECT_EQ(granted_.size(), 1u);
  EXPECT_EQ(Global::noOfPurchasesDone(), 1);
  EXPECT_EQ(controller_->confirmed, (std::vector<std::string>{"GPA.1", "GPA.1"}));
  EXPECT_EQ(ledger_.validations, 1);
}

TEST_F(PurchaseRoadTest, RefusedReceiptIsNeverGrantedAndRunsTheFailureRoad) {
  struct Case {
    const char* name;
    std::string receipt;
    bool grantedElsewhereFirst;  // the receipt was consumed by an earlier grant
    const char* reason;
    bool confirmed;
  };
  const Case cases[] = {
      {"forged signature", Receipt("GPA.7", "starter_coin_pack1", "forged"), false, "SignatureInvalid", false},
      {"receipt of another product", Receipt("GPA.7", "starter_gem_pack1"), false, "SignatureInvalid", false},
      {"not a receipt", "plain text", false, "SignatureInvalid", false},
      {"replayed consumed receipt", Receipt("GPA.7", "starter_coin_pack1"), true, "DuplicateTransaction", true},
  };
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    granted_.clear();
    failed_.clear();
    controller_->confirmed.clear();
    ledger_.state.clear();
    if (c.grantedElsewhereFirst) ledger_.state["GPA.7"] = "consumed";
    const int before = Global::noOfPurchasesDone();
    InAppPurchaseScript::Instance()->itemToBuy = ItemToBuy::Store_Packs;
    InAppPurchaseScript::Instance()->itemIndexToBuy = "3";
    Global::iap_purchase_source = IapPurchaseSource::MainStore;

    Deliver(*wrapper, "starter_coin_pack1", "GPA.7", c.receipt);
    Settle();

    EXPECT_TRUE(granted_.empty());
    EXPECT_EQ(Global::noOfPurchasesDone(), before);
    EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{"starter_coin_pack1", c.reason}}));
    EXPECT_EQ(!controller_->confirmed.empty(), c.confirmed);
    EXPECT_EQ(GrantedList().find("GPA.7"), std::string::npos);
    EXPECT_EQ(InAppPurchaseScript::Instance()->itemToBuy, ItemToBuy::None);
    EXPECT_EQ(Global::iap_purchase_source, "others");
  }
}

TEST_F(PurchaseRoadTest, PurchaseWaitsForTheBackEndAndIsGrantedAtItsRedelivery) {
  StopBackend();
  auto first = StartStore();
  ASSERT_TRUE(first);
  Deliver(*first, "starter_gem_pack1", "GPA.9", Receipt("GPA.9", "starter_gem_pack1"));
  Settle();
  EXPECT_TRUE(granted_.empty());
  EXPECT_TRUE(failed_.empty());
  EXPECT_TRUE(controller_->confirmed.empty());
  EXPECT_EQ(Global::noOfPurchasesDone(), 0);
  EXPECT_EQ(purchaser().purchasesBeingChecked(), 0);

  // The next start: the back end answers, the store delivers the purchase
  // it still holds.
  ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
  BackendSession::ResetForTests();
  purchaser().isInitializing = false;
  std::dynamic_pointer_cast<EnginePurchasingWrapper>(purchaser().billingSystem())
      ->OnInitializeFailed(platform::store::InitializationFailureReason::PurchasingUnavailable, "");
  auto second = std::make_shared<EnginePurchasingWrapper>();
  second->OnInitialized(controller_, std::make_shared<FakeExtensions>());
  Deliver(*second, "starter_gem_pack1", "GPA.9", Receipt("GPA.9", "starter_gem_pack1"));
  Settle();
  EXPECT_EQ(granted_, std::vector<std::string>{"starter_gem_pack1"});
  EXPECT_EQ(controller_->confirmed, std::vector<std::string>{"GPA.9"});
  EXPECT_EQ(ledger_.StateOf("GPA.9"), "consumed");
}

TEST_F(PurchaseRoadTest, PurchaseAnsweredAfterTheWaitWasGivenUpIsStillGranted) {
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  purchaser().BuyConsumable("starter_coin_pack1", IapPurchaseSource::MainStore);
  // The no-answer guard gave up: the loading screen is closed and the flow
  // forgotten, but the store's purchase is not.
  InAppPurchaseScript::Instance()->set_isOperationTimerStart(false);
  purchaser().isPurchaseFlowOnGoing = false;
  Deliver(*wrapper, "starter_coin_pack1", "GPA.late", Receipt("GPA.late", "starter_coin_pack1"));
  Settle();
  EXPECT_EQ(granted_, std::vector<std::string>{"starter_coin_pack1"});
  EXPECT_EQ(controller_->confirmed, std::vector<std::string>{"GPA.late"});
}

TEST_F(PurchaseRoadTest, GrantedPurchaseWhoseConsumeGotNoAnswerIsConfirmedOnlyAtItsRedelivery) {
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  // Granted and saved in an earlier run that ended before the consume.
  kPurchasingKeys["IAPGrantedTransactions"].SetString(
      R"([{"transactionId":"GPA.4","productId":"starter_coin_pack1"}])");
  ledger_.state["GPA.4"] = "granted";
  // While the back end does not answer the consume, the store keeps it.
  StopBackend();
  Deliver(*wrapper, "starter_coin_pack1", "GPA.4", Receipt("GPA.4", "starter_coin_pack1"));
  Settle();
  EXPECT_TRUE(controller_->confirmed.empty());
  ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
  BackendSession::ResetForTests();
  Deliver(*wrapper, "starter_coin_pack1", "GPA.4", Receipt("GPA.4", "starter_coin_pack1"));
  Settle();
  EXPECT_TRUE(granted_.empty());
  EXPECT_EQ(ledger_.validations, 0);
  EXPECT_EQ(ledger_.StateOf("GPA.4"), "consumed");
  EXPECT_EQ(controller_->confirmed, std::vector<std::string>{"GPA.4"});
}

TEST_F(PurchaseRoadTest, FailedPurchaseReachesTheControllerAndEveryListener) {
  struct Case {
    platform::store::PurchaseFailureReason reason;
    const char* name;
  };
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  for (const Case& c : {Case{platform::store::PurchaseFailureReason::UserCancelled, "UserCancelled"},
                        Case{platform::store::PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
                        Case{platform::store::PurchaseFailureReason::Unknown, "Unknown"}}) {
    SCOPED_TRACE(c.name);
    failed_.clear();
    purchaser().isPurchaseFlowOnGoing = true;
    purchaser().isInitializing = true;
    InAppPurchaseScript::Instance()->set_isOperationTimerStart(true);
    Global::iap_purchase_source = IapPurchaseSource::MiniStore;
    platform::store::Product product = *controller_->WithID("starter_coin_pack1");
    wrapper->OnPurchaseFailed(product, c.reason);
    EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{"starter_coin_pack1", c.name}}));
    EXPECT_FALSE(purchaser().isPurchaseFlowOnGoing);
    EXPECT_FALSE(purchaser().isInitializing);
    EXPECT_FALSE(InAppPurchaseScript::Instance()->isOperationTimerStart);
    EXPECT_EQ(InAppPurchaseScript::Instance()->productSKU, "starter_coin_pack1");
    EXPECT_EQ(Global::iap_purchase_source, "others");
  }
  // A reason the store left empty is passed on empty (the controller
  // records it by its code).
  failed_.clear();
  Hub::Me().Fire(OnPurchaseFailedSignal{"starter_coin_pack1", ""});
  EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{"starter_coin_pack1", ""}}));

  // A product the store does not sell, or does not sell now, fails at once.
  controller_->Sell("gempack_6.1", "$99.99", 99.99, "USD", false);
  for (const char* id : {"no_such_pack", "gempack_6.1"}) {
    failed_.clear();
    purchaser().BuyConsumable(id, IapPurchaseSource::MainStore);
    EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{id, "ProductUnavailable"}}));
  }
  EXPECT_TRUE(controller_->initiated.empty());
}

TEST_F(PurchaseRoadTest, PriceOfEachPurchaseIsRecordedAndOnlyPricePointsAreReported) {
  struct Case {
    const char* product;
    float usd;
    const char* pricePoint;  // null: none
  };
  const Case cases[] = {{"starter_coin_pack1", 4.99f, "iap_purchased_usd_5"},
                        {"starter_gem_pack1", 5.0f, nullptr},
                        {"offer_coin_pack1", 0.0f, nullptr}};  // not in the product sheet
  controller_->Sell("offer_coin_pack1", "$2.99", 2.99);
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  float total = 0;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    if (c.usd) remoteConfig_->usd[c.product] = c.usd;
    analytics_->events.clear();
    const std::string tx = "GPA.P" + std::to_string(++n);
    Deliver(*wrapper, c.product, tx, Receipt(tx, c.product));
    Settle();
    total += c.usd;
    ASSERT_EQ(purchaser().iapData().purchaseDataList.size(), static_cast<size_t>(n));
    EXPECT_EQ(purchaser().iapData().purchaseDataList.back().priceInUsd, c.usd);
    EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), total);
    EXPECT_DOUBLE_EQ(Global::iap_product_price, c.usd);
    int pricePoints = 0;
    for (const auto& [name, data] : analytics_->events) pricePoints += name.starts_with("iap_purchased_usd_");
    EXPECT_EQ(pricePoints, c.pricePoint ? 1 : 0);
    if (c.pricePoint) {
      EXPECT_TRUE(analytics_->events.contains(c.pricePoint));
    }
  }
  EXPECT_NE(Global::FirstPurchaseTimestamp(), 0);
  // The history is saved: a new facade reads it back.
  Purchaser again(engine());
  EXPECT_EQ(again.iapData().purchaseDataList.size(), 3u);
}

// The store charged $2.99 for a product the product id sheet prices at
// $0.99: the purchase is recorded and reported as the $2.99 the back end
// says the store charged (history, total, price point, revenue price), not
// the sheet's; the consume carries what the grant paid into the wallet,
// which the saved list keeps too, and a redelivery after a restart consumes
// with the same grant.
TEST_F(PurchaseRoadTest, TheSpendIsTheStoresPriceAndTheConsumeCarriesWhatTheGrantPaid) {
  remoteConfig_->usd["starter_coin_pack1"] = 0.99f;
  ledger_.priceUsdMicros["starter_coin_pack1"] = 2'990'000;
  // The pack's row of the value table: 1200 coins and 3 gems.
  InAppPurchaseScript::Instance()->purchaseValueForCoinPack.assign(8, {});
  InAppPurchaseScript::Instance()->purchaseValueForCoinPack[7] = {1200, 3};
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  const int coinsBefore = GameManagerWallet::TC();
  const int gemsBefore = GameManagerWallet::TG();
  Deliver(*wrapper, "starter_coin_pack1", "GPA.U1", Receipt("GPA.U1", "starter_coin_pack1"));
  Settle();
  ASSERT_EQ(granted_, std::vector<std::string>{"starter_coin_pack1"});
  ASSERT_EQ(purchaser().iapData().purchaseDataList.size(), 1u);
  EXPECT_FLOAT_EQ(purchaser().iapData().purchaseDataList.back().priceInUsd, 2.99f);
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 2.99f);
  EXPECT_DOUBLE_EQ(Global::iap_product_price, static_cast<double>(2.99f));
  EXPECT_TRUE(analytics_->events.contains("iap_purchased_usd_3"));
  EXPECT_FALSE(analytics_->events.contains("iap_purchased_usd_1"));

  const nlohmann::json paid{{"coins", GameManagerWallet::TC() - coinsBefore},
                            {"gems", GameManagerWallet::TG() - gemsBefore}};
  EXPECT_EQ(paid, (nlohmann::json{{"coins", 1200}, {"gems", 3}}));
  EXPECT_EQ(ledger_.GrantsOf("GPA.U1"), std::vector<nlohmann::json>{paid});
  const nlohmann::json list = nlohmann::json::parse(GrantedList());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["coins"], paid["coins"]);
  EXPECT_EQ(list[0]["gems"], paid["gems"]);

  // The store delivers it again (its confirmation was lost): the consume
  // repeats what was paid, and nothing is paid again.
  const int coinsAfter = GameManagerWallet::TC();
  Deliver(*wrapper, "starter_coin_pack1", "GPA.U1", Receipt("GPA.U1", "starter_coin_pack1"));
  Settle();
  EXPECT_EQ(GameManagerWallet::TC(), coinsAfter);
  EXPECT_EQ(ledger_.GrantsOf("GPA.U1"), (std::vector<nlohmann::json>{paid, paid}));
  EXPECT_FLOAT_EQ(Global::totalUsdSpentOnIap(), 2.99f);
}

// A product the store sells but no part of the game pays (its screen or offer
// is not there): the player's money is not taken as spent. Nothing is
// granted, consumed or confirmed, so the store keeps it (and refunds it), and
// the player is told.
TEST_F(PurchaseRoadTest, ValidPurchaseThatNothingPaysIsLeftWithTheStore) {
  controller_->Sell("juicyjune_coins", "$0.99", 0.99);
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  const int before = Global::noOfPurchasesDone();
  EXPECT_EQ(Deliver(*wrapper, "juicyjune_coins", "GPA.20", Receipt("GPA.20", "juicyjune_coins")),
            platform::store::PurchaseProcessingResult::Pending);
  Settle();
  EXPECT_TRUE(granted_.empty());
  EXPECT_EQ(Global::noOfPurchasesDone(), before);
  EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{"juicyjune_coins", "ProductUnavailable"}}));
  EXPECT_TRUE(controller_->confirmed.empty());
  EXPECT_NE(ledger_.state["GPA.20"], "consumed");
  EXPECT_EQ(GrantedList().find("GPA.20"), std::string::npos);
}

// An offer's receiver that sells the product but cannot pay it when it is
// delivered (its record not read yet, its reward id unknown) answers that
// it is not its own: the purchase is reported, counts for nothing, stays
// unconfirmed at the back end and with the store, and is granted once at
// its next delivery, when the receiver can pay it.
TEST_F(PurchaseRoadTest, PurchaseNoReceiverClaimsStaysUnconfirmedAndIsGrantedOnceAtItsRedelivery) {
  constexpr const char* kPack = "sp_pack_road";
  controller_->Sell(kPack, "$4.99", 4.99);
  bool canPay = false;
  int paidOut = 0;
  InAppPurchaseScript* script = InAppPurchaseScript::Instance();
  ASSERT_NE(script, nullptr);
  for (InAppPurchaseScript::PurchaseReceiver& receiver : script->purchaseReceivers) {
    if (receiver.name != "starter pack") continue;
    receiver.pays = [](const std::string& sku) { return sku == kPack; };
    receiver.claim = [&](const std::string& sku) {
      if (sku != kPack || !canPay) return false;
      ++paidOut;
      return true;
    };
  }
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  const int purchasesBefore = Global::noOfPurchasesDone();

  Deliver(*wrapper, kPack, "GPA.30", Receipt("GPA.30", kPack));
  Settle();
  EXPECT_EQ(paidOut, 0);
  EXPECT_TRUE(granted_.empty()) << "the screens were told of a purchase nothing paid";
  EXPECT_EQ(failed_, (std::vector<std::pair<std::string, std::string>>{{kPack, "ProductUnavailable"}}));
  EXPECT_TRUE(log().Contains("No receiver claimed sp_pack_road"));
  EXPECT_TRUE(controller_->confirmed.empty()) << "the store was told to forget a purchase nothing paid";
  EXPECT_EQ(ledger_.StateOf("GPA.30"), "granted") << "consumed at the back end with nothing granted";
  EXPECT_EQ(GrantedList().find("GPA.30"), std::string::npos);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore) << "a purchase nothing paid counts";
  EXPECT_TRUE(purchaser().iapData().purchaseDataList.empty());
  EXPECT_EQ(InAppPurchaseScript::Instance()->typeOfPayer, contracts::TypeOfPayer::NonPayer);

  // The next start: the receiver can pay, the store delivers it again.
  canPay = true;
  failed_.clear();
  Deliver(*wrapper, kPack, "GPA.30", Receipt("GPA.30", kPack));
  Settle();
  EXPECT_EQ(paidOut, 1);
  EXPECT_EQ(granted_, std::vector<std::string>{kPack});
  EXPECT_TRUE(failed_.empty());
  EXPECT_EQ(controller_->confirmed, std::vector<std::string>{"GPA.30"});
  EXPECT_EQ(ledger_.StateOf("GPA.30"), "consumed");
  EXPECT_NE(GrantedList().find("GPA.30"), std::string::npos);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore + 1);

  // Its confirmation lost, the store delivers it once more: not paid again.
  Deliver(*wrapper, kPack, "GPA.30", Receipt("GPA.30", kPack));
  Settle();
  EXPECT_EQ(paidOut, 1);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchasesBefore + 1);
}

// A purchase made in a street's scene records that street as the last one
// played ("City12" is street 11); elsewhere the record stays.
TEST_F(PurchaseRoadTest, PurchaseInAStreetSceneRecordsThatStreet) {
  struct StreetRecord : contracts::CityMapStatics {
    std::vector<int> set;
    void set_LastPlayedCityID(int street) override { set.push_back(street); }
  };
  auto record = std::make_shared<StreetRecord>();
  engine().SetService<contracts::CityMapStatics>(record);
  auto wrapper = StartStore();
  ASSERT_TRUE(wrapper);
  const struct {
    const char* scene;
    std::vector<int> recorded;
  } cases[] = {{"City12", {11}}, {"City1", {0}}, {"MainMenu", {}}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    record->set.clear();
    engine::SceneManager::RegisterScene(c.scene, [] {});
    engine::SceneManager::LoadScene(c.scene);
    Step(2, 1.0f / 60.0f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
    const std::string tx = "GPA.S" + std::to_string(++n);
    Deliver(*wrapper, "starter_coin_pack1", tx, Receipt(tx, "starter_coin_pack1"));
    Settle();
    EXPECT_EQ(record->set, c.recorded);
  }
}

}  // namespace
