// The purchase facade without the back end: the store's start, the
// purchases remembered while it starts and their replay, the merge event's
// request, the product status, the price fan-out, the product fetch and the
// product registration.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "engine/system/Application.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/store/StoreService.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/purchasing/EnginePurchasingWrapper.h"
#include "services/store/purchasing/IAPProducts.h"
#include "services/store/purchasing/ProductAdders.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingFakes.h"
#include "services/store/street/StreetPurchase.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using namespace store;
using store::fakes::FakeExtensions;
using store::fakes::FakeStoreController;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using Failures = std::vector<std::pair<std::string, std::string>>;

// Fixture that plays the platform store. A test asks for a start with InitializePurchasing(), then
// answers it by hand with StoreStarts() or StoreFails(), and reads the result from the fake
// controller's lists and from the signals collected in failed_, pricesSet_ and fetched_. Several
// tests call TearDown() and SetUp() inside a loop to get a fresh store for each case, so whatever
// a case can change has to be put back by SetUp().
class PurchaserTest : public testing_support::HttpEngineTest {
 protected:
  PurchaserTest() : HttpEngineTest("purchaser") {}

  // These values are static and outlive a test object. Without the reset, a case that went offline
  // or filled a street price would change the outcome of the next one. It runs both before the
  // store is installed and again before the engine stops.
  void ResetStatics() override {
    Global::ResetForTests();
    CitySelectionState::IAP_Payer.clear();
    CitySelectionState::IAP_NonPayer.clear();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void SetUp() override {
    // The base goes first because InstallStoreForRun() below needs engine(). The statics are reset
    // before the install, so the store starts out online and with no street prices.
    HttpEngineTest::SetUp();
    ResetStatics();
    store::InstallStoreForRun(engine());
    Hub::Me().SubscribeSignal<IapFailSignal>(this, &PurchaserTest::OnFailed);
    Hub::Me().SubscribeSignal<PurchaserInitializedSignal>(this, &PurchaserTest::OnPricesSet);
    Hub::Me().SubscribeSignal<IapInitializedSignal>(this, &PurchaserTest::OnFetched);
    // The member initialiser runs once per test object, while SetUp() can run many times in one
    // test. A new controller here gives each case empty initiated, fetched and confirmed lists and
    // drops products an earlier case added with Sell().
    controller_ = std::make_shared<FakeStoreController>();
    failed_.clear();
    pricesSet_ = 0;
    fetched_ = 0;
    // Sell() takes the product id, the price text shown to the player and the price as a number.
    // Ids left out on purpose, such as starter_v4_pack and gempack_9.9, stand for products the
    // store has not fetched.
    controller_->Sell("coinpack_5.1", "$4.99", 4.99);
    controller_->Sell("location_purchase_non_payer", "$2.99", 2.99);
    controller_->Sell("location_purchase_payer", "$1.99", 1.99);
    controller_->Sell("starter_coin_pack1", "$0.99", 0.99);
    controller_->Sell("combo_pack_easter_offer", "$9.99", 9.99);
    controller_->Sell("mini_combo", "$4.99", 4.99);
    // The newer features these purchases come from, which pay their own
    // products; the payer table refuses any other product before the store
    // is asked.
    older().purchaseReceivers.push_back(
        {"newer features", [](const std::string&) { return true; }, "newer feature paid",
         [](const std::string& sku) {
           // A test that buys a further product has to make sure some receiver accepts it, here or
           // in a receiver of its own; unpaid_pack shows the result otherwise, being sold but
           // reported as NotAvailable.
           return sku == "location_purchase_non_payer" || sku == "mini_combo" || sku == "starter_v4_pack";
         }});
  }
  // Mirrors the three subscriptions of SetUp(), with the same object and handler each time. The
  // handlers are bound to this fixture, so none may stay registered once it is torn down, and a
  // repeated SetUp() must not leave a handler registered twice, which would double the counts.
  void BeforeEngineStops() override {
    Hub::Me().UnsubscribeSignal<IapFailSignal>(this, &PurchaserTest::OnFailed);
    Hub::Me().UnsubscribeSignal<PurchaserInitializedSignal>(this, &PurchaserTest::OnPricesSet);
    Hub::Me().UnsubscribeSignal<IapInitializedSignal>(this, &PurchaserTest::OnFetched);
    ResetStatics();
  }
  void OnFailed(const IapFailSignal& s) { failed_.push_back({s.SkuId, s.Error}); }
  // Counts PurchaserInitializedSignal, which the tests expect once for each successful start
  // answer, after the prices have been written.
  void OnPricesSet() { ++pricesSet_; }
  // Counts IapInitializedSignal, which the tests expect when a later product fetch succeeds.
  void OnFetched() { ++fetched_; }

  Purchaser& purchaser() { return *Purchaser::Instance(); }
  InAppPurchaseScript& older() { return *InAppPurchaseScript::Instance(); }
  // Gives null while no client exists, which is the case until InitializePurchasing() has run
  // online, so StoreStarts() and StoreFails() may only be called after such a request. A request
  // after a failed start makes a new client, so the pointer is looked up on each use and not kept.
  EnginePurchasingWrapper* wrapper() {
    return dynamic_cast<EnginePurchasingWrapper*>(purchaser().billingSystem().get());
  }
  // The platform store answers the start in progress.
  void StoreStarts() { wrapper()->OnInitialized(controller_, std::make_shared<FakeExtensions>()); }
  // Answers the start directly on the client, with no waiting, so a test can check the effects on
  // the next line.
  void StoreFails() {
    wrapper()->OnInitializeFailed(platform::store::InitializationFailureReason::PurchasingUnavailable, "");
  }

  std::shared_ptr<FakeStoreController> controller_ = std::make_shared<FakeStoreController>();
  // Product id and error text of each IapFailSignal, in order of arrival. Tests compare the whole
  // list, so an extra or repeated report fails them too.
  Failures failed_;
  int pricesSet_ = 0;
  int fetched_ = 0;
};

TEST_F(PurchaserTest, StoreStartsOnlyWhenOnlineNotRunningAndNotReady) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  purchaser().InitializePurchasing();
  // Offline, the request does not even create a client and does not mark a start as in progress,
  // so a later request is free to try again.
  EXPECT_EQ(purchaser().billingSystem(), nullptr);
  EXPECT_FALSE(purchaser().isInitializing);

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  purchaser().InitializePurchasing();
  // Keeping a copy of the pointer lets the later checks tell whether a request reused the client
  // or replaced it: the same one while starting, a different one after a failure.
  const auto first = purchaser().billingSystem();
  ASSERT_TRUE(wrapper());
  EXPECT_TRUE(purchaser().isInitializing);
  EXPECT_FALSE(purchaser().IsInitialized());
  purchaser().InitializePurchasing();  // still starting
  EXPECT_EQ(purchaser().billingSystem(), first);

  StoreFails();
  EXPECT_FALSE(purchaser().isInitializing);
  purchaser().InitializePurchasing();  // a new client after a failure
  const auto second = purchaser().billingSystem();
  EXPECT_NE(second, first);

  StoreStarts();
  EXPECT_TRUE(purchaser().IsInitialized());
  EXPECT_FALSE(purchaser().isInitializing);
  purchaser().InitializePurchasing();  // ready
  EXPECT_EQ(purchaser().billingSystem(), second);
}

// A purchase asked for in each state of the store: a newer feature's
// remembered product (street, mini store, piggy bank) and the older
// controller's remembered pack, tickets and street.
TEST_F(PurchaserTest, PurchaseAskedForInEachStoreStateIsBoughtOnceOrReportedFailed) {
  // In Ready the store is up before the purchase is asked for, so it is bought directly. In the
  // other three the product is remembered first and the start then succeeds, fails or never
  // begins.
  enum class State { Ready, StartSucceeds, StartFails, Offline };
  struct Newer {
    const char* name;
    std::string sku;
    // An empty source means the purchase does not name one. The value already in
    // Global::iap_purchase_source then stays, which is why the piggy bank row expects the
    // main_store preset below.
    std::string source;
    std::string sourceAfter;  // Global.iap_purchase_source while it is bought
  };
  const Newer products[] = {{"street", "location_purchase_non_payer", "others", "others"},
                            {"mini store", "mini_combo", "mini_store", "mini_store"},
                            {"piggy bank", "coinpack_5.1", "", "main_store"}};
  // Four states times three products gives twelve runs, each with a freshly set up store.
  for (State state : {State::Ready, State::StartSucceeds, State::StartFails, State::Offline}) {
    for (const Newer& p : products) {
      SCOPED_TRACE(std::string(p.name) + " in state " + std::to_string(static_cast<int>(state)));
      TearDown();
      SetUp();
      // Preset so that a source written by the purchase can be told from one left alone: the
      // street row must turn it into "others", the piggy bank row must keep "main_store".
      Global::iap_purchase_source = IapPurchaseSource::MainStore;
      // The older controller has a purchase of its own waiting at the same time, to show what each
      // outcome does to it alongside the newer feature's product.
      older().itemToBuy = ItemToBuy::Store_Packs;
      older().itemIndexToBuy = "2";
      if (state == State::Offline)
        engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
      if (state == State::Ready) {
        purchaser().InitializePurchasing();
        StoreStarts();
        ASSERT_TRUE(purchaser().IsInitialized());
        purchaser().BuyConsumable(p.sku, p.source);
      } else {
        // The feature finds the store not ready: it remembers the product
        // and asks for a start.
        purchaser().skuIdForAutoPurchaseAfterInitSuccess = p.sku;
        purchaser().iapSourceForAutoPurchaseAfterInitSuccess = p.source;
        purchaser().InitializePurchasing();
        if (state == State::StartSucceeds) StoreStarts();
        if (state == State::StartFails) StoreFails();
      }

      const bool bought = state == State::Ready || state == State::StartSucceeds;
      // The whole list is compared, so a remembered product bought twice, or bought after a failed
      // start, would show up here.
      EXPECT_EQ(controller_->initiated, bought ? std::vector<std::string>{p.sku} : std::vector<std::string>{});
      EXPECT_EQ(purchaser().isPurchaseFlowOnGoing, bought);
      if (bought) {
        EXPECT_EQ(Global::iap_purchase_source, p.sourceAfter);
      }
      // Only a failed start reports, with an empty error text and just for the newer feature's
      // product; the older controller's pack adds no entry. Being offline is not reported at all,
      // since the product is still waiting.
      EXPECT_EQ(failed_, (state == State::StartFails ? Failures{{p.sku, ""}} : Failures{}));
      // The remembered product is bought or reported once, then forgotten;
      // offline it waits for the next request.
      EXPECT_EQ(purchaser().skuIdForAutoPurchaseAfterInitSuccess, state == State::Offline ? p.sku : "");
      // A failed start forgets the older controller's remembered pack too (a
      // ready store's start replays it through its entry point, which starts
      // its purchase); without a start attempt it stays remembered.
      if (state == State::StartFails) {
        EXPECT_EQ(older().itemToBuy, ItemToBuy::None);
        EXPECT_EQ(older().itemIndexToBuy, "");
      } else if (state == State::Offline) {
        EXPECT_EQ(older().itemToBuy, ItemToBuy::Store_Packs);
      }
      controller_->initiated.clear();
    }
  }
}

TEST_F(PurchaserTest, MergeEventRequestIsBoughtOnlyWhenTheStoreIsReady) {
  struct Case {
    const char* name;
    std::string sku;
    bool start;
    bool ready;
    const char* error;  // null: bought
  };
  // A product id of two spaces counts as missing even though the store is ready, so the id is
  // checked for blank text and not just for being empty. The failure carries the id back
  // unchanged, spaces included.
  const Case cases[] = {{"no product", "  ", true, true, "SKU Id Missing"},
                        {"starting", "coinpack_5.1", true, false, "IAP Initializing"},
                        {"not started", "coinpack_5.1", false, false, "IAP Not Initialized yet."},
                        {"ready", "coinpack_5.1", true, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // A case with ready set needs start set as well, because the start answer goes to the client
    // that InitializePurchasing() creates.
    if (c.start) purchaser().InitializePurchasing();
    if (c.ready) StoreStarts();
    // Set to a value the merge event would not choose itself, so the check at the end shows that
    // its request leaves the purchase source as it was, whether it is bought or refused.
    Global::iap_purchase_source = IapPurchaseSource::MiniStore;
    Hub::Me().Fire(StartIapSignal{c.sku});
    EXPECT_EQ(failed_, (c.error ? Failures{{c.sku, c.error}} : Failures{}));
    // A refused request must not reach the controller, and the earlier cases show it is refused at
    // once with its reason and not kept for the end of the start.
    EXPECT_EQ(controller_->initiated, c.error ? std::vector<std::string>{} : std::vector<std::string>{c.sku});
    EXPECT_EQ(Global::iap_purchase_source, "mini_store");
  }
}

TEST_F(PurchaserTest, ProductStatusAndPricesFollowTheRunningStore) {
  // Without a ready store a price has fixed fallbacks: an empty text and -1 as the number. A start
  // in progress still counts as not initialized.
  EXPECT_EQ(purchaser().GetProductStatusBySkuId("coinpack_5.1"), ProductStatus::NotInitialized);
  EXPECT_EQ(purchaser().GetLocalizedIapStringValue("coinpack_5.1"), "");
  EXPECT_EQ(purchaser().GetLocalizedIapValue("coinpack_5.1"), -1);
  purchaser().InitializePurchasing();
  EXPECT_EQ(purchaser().GetProductStatusBySkuId("coinpack_5.1"), ProductStatus::NotInitialized);
  // A price text of spaces only is returned as an empty string, while the number 1.0 and the
  // currency still come through and the product stays available.
  controller_->Sell("blank_price", "   ", 1.0);
  controller_->Sell("unpaid_pack", "$1.49", 1.49);
  // Makes gempack_9.9 payable though the controller never sells it, which yields NotFetched. The
  // opposite case is unpaid_pack, sold but accepted by no receiver, which yields NotAvailable
  // while its price can still be read.
  older().purchaseReceivers.push_back(
      {"priced features", [](const std::string&) { return true; }, "paid",
       [](const std::string& sku) { return sku == "blank_price" || sku == "gempack_9.9"; }});
  StoreStarts();
  struct Case {
    const char* sku;
    ProductStatus status;
    const char* text;
    double value;
    const char* currency;
  };
  for (const Case& c : {Case{"coinpack_5.1", ProductStatus::Available, "$4.99", 4.99, "USD"},
                        Case{"blank_price", ProductStatus::Available, "", 1.0, "USD"},
                        Case{"gempack_9.9", ProductStatus::NotFetched, "", -1, ""},
                        // The store sells it, but no part of the game would pay it.
                        Case{"unpaid_pack", ProductStatus::NotAvailable, "$1.49", 1.49, "USD"}}) {
    SCOPED_TRACE(c.sku);
    EXPECT_EQ(purchaser().GetProductStatusBySkuId(c.sku), c.status);
    EXPECT_EQ(purchaser().GetLocalizedIapStringValue(c.sku), c.text);
    EXPECT_EQ(purchaser().GetLocalizedIapValue(c.sku), c.value);
    EXPECT_EQ(purchaser().GetCurrencyCode(c.sku), c.currency);
  }
}

TEST_F(PurchaserTest, PriceFanOutWritesTheStreetPriceOfThePayerTypeAndTheOfferTable) {
  // Expected street prices per payer type. A non-payer gets the $2.99 of
  // location_purchase_non_payer and a payer the $1.99 of location_purchase_payer, each leaving the
  // other text empty; an offer-converted payer gets neither.
  struct Case {
    contracts::TypeOfPayer payer;
    const char* nonPayerPrice;
    const char* payerPrice;
  };
  for (const Case& c :
       {Case{contracts::TypeOfPayer::NonPayer, "$2.99", ""}, Case{contracts::TypeOfPayer::Payer, "", "$1.99"},
        Case{contracts::TypeOfPayer::OfferConvertedPayer, "", ""}}) {
    SCOPED_TRACE(static_cast<int>(c.payer));
    TearDown();
    SetUp();
    // Has to come before the start answer, because the prices are written while that answer is
    // handled and the payer type is read then.
    older().typeOfPayer = c.payer;
    purchaser().InitializePurchasing();
    StoreStarts();
    EXPECT_EQ(CitySelectionState::IAP_NonPayer, c.nonPayerPrice);
    EXPECT_EQ(CitySelectionState::IAP_Payer, c.payerPrice);
    // One signal per start, also for the payer type that has no street price to write.
    EXPECT_EQ(pricesSet_, 1);
  }
  EXPECT_EQ(Global::IAPCurrencyCode, "USD");
  // The tables hold what the last loop case wrote, the offer-converted payer, so the offer prices
  // are filled even when no street price is.
  const auto& texts = older().localizedPriceValue;
  const auto& values = older().localizedPrice;
  // Guards the reads up to index 14 below; a shorter table stops the test here and avoids reading
  // past its end.
  ASSERT_GE(texts.size(), 15u);
  ASSERT_GE(values.size(), 15u);
  EXPECT_EQ(texts[14], "$0.99");
  EXPECT_EQ(values[14], 0.99);
  // Entries 5 and 12 both show $9.99, the price of combo_pack_easter_offer and of no other product
  // sold here, so one product can fill more than one entry.
  EXPECT_EQ(texts[5], "$9.99");
  EXPECT_EQ(texts[12], "$9.99");
  EXPECT_EQ(values[12], 9.99);
  // Products the store does not sell ("offer_coin_pack1", "combo_pack")
  // leave their entries alone.
  EXPECT_TRUE(texts.size() <= 16u || texts[16] == "null");
  // An untouched entry holds the text "null", not an empty string. The entry may also not exist,
  // so the size is tested first.
  EXPECT_TRUE(texts.size() <= 25u || texts[25] == "null");

  // A start answer without a controller keeps the one held and still sets
  // the prices.
  CitySelectionState::IAP_NonPayer.clear();
  older().typeOfPayer = contracts::TypeOfPayer::NonPayer;
  // The signal is built with no controller. The prices can therefore only come from the one
  // already held, and since IAP_NonPayer was cleared above, the $2.99 must have been written by
  // this second pass.
  Hub::Me().Fire(OnIAPInitSuccessfulSignal{});
  EXPECT_EQ(purchaser().storeController(), controller_);
  EXPECT_EQ(CitySelectionState::IAP_NonPayer, "$2.99");
  EXPECT_EQ(pricesSet_, 2);
}

TEST_F(PurchaserTest, ProductsFetchedLaterAreAskedForOnceAndBuyTheRememberedProduct) {
  // Before the store is ready the fetch gets no answer.
  purchaser().FetchAdditionalProducts({{"starter_v4_pack", platform::store::ProductType::Consumable}});
  // The early request is dropped without a failure signal and without reaching the controller;
  // nothing is remembered at this point.
  EXPECT_TRUE(failed_.empty());
  EXPECT_TRUE(controller_->fetched.empty());

  purchaser().InitializePurchasing();
  StoreStarts();
  // The starter pack remembers its product and asks for it with one the
  // store already sells.
  purchaser().skuIdForAutoPurchaseAfterInitSuccess = "starter_v4_pack";
  // Products the controller already has are left out of the fetch. Of the two asked for here,
  // coinpack_5.1 is known, so only starter_v4_pack goes to the store.
  purchaser().FetchAdditionalProducts({{"coinpack_5.1", platform::store::ProductType::Consumable},
                                       {"starter_v4_pack", platform::store::ProductType::Consumable}});
  ASSERT_EQ(controller_->fetched.size(), 1u);
  EXPECT_EQ(controller_->fetched.begin()->id, "starter_v4_pack");
  // The product must be on sale before the success callback runs, because that callback goes
  // straight on to buy the remembered product.
  controller_->Sell("starter_v4_pack", "$1.99", 1.99);
  controller_->fetchSucceeded();
  EXPECT_EQ(fetched_, 1);
  EXPECT_EQ(controller_->initiated, std::vector<std::string>{"starter_v4_pack"});

  // An empty request, or a failed fetch, reports the remembered product.
  purchaser().skuIdForAutoPurchaseAfterInitSuccess = "starter_v4_pack";
  // With nothing to ask the store for, no callback would ever come, so the remembered product is
  // reported as failed during the call itself.
  purchaser().FetchAdditionalProducts({});
  EXPECT_EQ(failed_, (Failures{{"starter_v4_pack", ""}}));
  purchaser().skuIdForAutoPurchaseAfterInitSuccess = "rolling_offer_2";
  purchaser().FetchAdditionalProducts({{"rolling_offer_2", platform::store::ProductType::Consumable}});
  controller_->fetchFailed(platform::store::InitializationFailureReason::NoProductsAvailable, "none");
  // There is no new SetUp() in this test, so the list still holds the first failure and the second
  // is added after it. The reason and message given to the failed fetch do not appear in the
  // report, whose error text is empty.
  EXPECT_EQ(failed_, (Failures{{"starter_v4_pack", ""}, {"rolling_offer_2", ""}}));
  EXPECT_EQ(purchaser().skuIdForAutoPurchaseAfterInitSuccess, "");
}

TEST_F(PurchaserTest, StoreStartDeclaresEveryFixedAndCatalogueProductOnceAsAConsumable) {
  const EnginePurchasingWrapper client;
  std::vector<std::string> names;
  // Pins the order of the adders as well as their set, so adding, removing or moving one means
  // changing this list.
  for (const auto& adder : client.productAdders()) names.push_back(adder->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"AddLocationPurchaseProducts", "AddTicketProducts", "AddIAPDataProducts",
                                      "AddProductsFromFirebase", "AddCoinsNGemProducts", "AddSpecialOfferProducts",
                                      "AddPersistentStarterProducts", "AddServerIAPProducts"}));

  // The fixed ids are counted and checked for repeats on their own, so an id listed twice is found
  // here before the ids are merged into sets below.
  const std::vector<std::string> fixed = FixedProductIds();
  EXPECT_EQ(fixed.size(), 97u);
  const std::set<std::string> unique(fixed.begin(), fixed.end());
  EXPECT_EQ(unique.size(), fixed.size());

  std::set<std::string> declared;
  const platform::store::StoreConfiguration configuration = client.BuildConfiguration();
  for (const auto& product : configuration.products()) {
    EXPECT_EQ(product.type, platform::store::ProductType::Consumable) << product.id;
    EXPECT_FALSE(product.id.empty());
    declared.insert(product.id);
  }
  // Builds the expected set from its four sources: the fixed ids, the catalogue, the mini store
  // and the street purchase. Comparing for equality catches a product that was dropped as well as
  // one declared from nowhere.
  std::set<std::string> expected = unique;
  for (const std::string& id : catalogue::IAPDependency::CatalogueSkuIds()) expected.insert(id);
  // The remote records' products: the mini store's packs and the street purchase's.
  for (const std::string& id : ministore::ProductIds()) expected.insert(id);
  for (const std::string& id : street::ProductIds()) expected.insert(id);
  EXPECT_EQ(declared, expected);
  for (const char* id : {"combo_pack_cms_5", "combo_pack_cms_10", "combo_pack_cms_15"})
    EXPECT_TRUE(declared.contains(id)) << "the mini store's " << id;
  // Samples written out by hand. The set above is built from the program's own lists, so an id
  // lost from such a list would vanish from both sides; these names would still miss it.
  for (const char* id : {"location_earlyunlock", "ticket_pack3", "gempack_4.22", "battle_pass_purchase",
                         "gem_pack3_holi_offer_2021", "starter_v3_combo_pack_100"})
    EXPECT_TRUE(declared.contains(id)) << id;
  // These ids must stay undeclared even if one of the source lists were to gain them.
  for (const char* id : {"coin_pack2_npu_picnic_offer", "combo_pack_pu_picnic_offer"})
    EXPECT_FALSE(declared.contains(id)) << id;

  // Each client has its own adders.
  EXPECT_NE(BillingSystemManager::GetCurrentbBillingSystem(), BillingSystemManager::GetCurrentbBillingSystem());
}

// The festival's record puts its pass ids in place of the built-in ones: the
// next store start declares those, the controller sells the pass under
// them, and an empty id keeps the one held.
TEST_F(PurchaserTest, TheFestivalsPassIdsReplaceTheBuiltInOnesAtTheNextStoreStart) {
  // Only the first id is replaced. The empty second one keeps golden_key_discounted_price, so the
  // configuration must hold one new and one built-in id.
  IAPProducts::SetFestivalPassIds("rvf_pass_v2", "");
  EXPECT_EQ(IAPProducts::skuBattlePass(), "rvf_pass_v2");
  EXPECT_EQ(IAPProducts::skuBattlePassDiscount(), "golden_key_discounted_price");
  std::set<std::string> declared;
  // The configuration is built after the ids were set, which is what brings the new pass id into
  // it.
  const EnginePurchasingWrapper client;
  const platform::store::StoreConfiguration configuration = client.BuildConfiguration();
  for (const auto& product : configuration.products()) declared.insert(product.id);
  EXPECT_TRUE(declared.contains("rvf_pass_v2"));
  EXPECT_TRUE(declared.contains("golden_key_discounted_price"));
  EXPECT_FALSE(declared.contains("battle_pass_purchase")) << "the replaced pass id is still declared";
  ASSERT_NE(InAppPurchaseScript::Instance(), nullptr);
  // The older controller's own fields must agree with IAPProducts, otherwise it would sell the
  // pass under an id the store was never given.
  EXPECT_EQ(InAppPurchaseScript::Instance()->SKU_BattlePass, "rvf_pass_v2");
  EXPECT_EQ(InAppPurchaseScript::Instance()->SKU_BattlePass_Discount, "golden_key_discounted_price");
  // A replacement lasts until the next run's reset, which brings the built-in pass id back.
  IAPProducts::ResetForRun();
  EXPECT_EQ(IAPProducts::skuBattlePass(), "battle_pass_purchase");
}

TEST_F(PurchaserTest, DeliveredPurchaseIsOneSignalAnsweredPending) {
  std::vector<OnPurchaseSuccessSignal> delivered;
  struct Listener {
    std::vector<OnPurchaseSuccessSignal>* out;
    // Copies the signal, so its fields can still be checked after the delivery has returned.
    void On(const OnPurchaseSuccessSignal& s) { out->push_back(s); }
  } listener{&delivered};
  Hub::Me().SubscribeSignal<OnPurchaseSuccessSignal>(&listener, &Listener::On);
  purchaser().InitializePurchasing();
  StoreStarts();
  // Works on a copy of the product, so the transaction id and receipt are not written into the one
  // the controller sells.
  platform::store::Product p = *controller_->WithID("coinpack_5.1");
  p.transactionID = "GPA.3";
  p.receipt = "{}";
  // Pending tells the store that the purchase has been received but not finished. The empty
  // confirmed list at the end agrees: delivery alone must not confirm it.
  EXPECT_EQ(wrapper()->ProcessPurchase(p), platform::store::PurchaseProcessingResult::Pending);
  // The listener is a local object, so it is removed before the ASSERT below, which leaves the
  // test early when it fails.
  Hub::Me().UnsubscribeSignal<OnPurchaseSuccessSignal>(&listener, &Listener::On);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].skuId, "coinpack_5.1");
  // The test never sets a store name; it is filled in on the way from the product to the signal,
  // while the transaction id and receipt are passed on as given.
  EXPECT_EQ(delivered[0].storeName, "Google Play");
  EXPECT_EQ(delivered[0].transactionId, "GPA.3");
  EXPECT_EQ(delivered[0].receipt, std::optional<std::string>("{}"));
  EXPECT_TRUE(controller_->confirmed.empty());
}

}  // namespace
