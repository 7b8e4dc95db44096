// Who pays a bought product, in the running program against the local back
// end and the platform store's stand-in with its purchase sheet: every
// product the store declares has one payer or is not sold; a product nothing
// pays (the event tickets; the festival's booster packs while no reward table
// lists their contents) reads
// not available and never reaches the store's sheet, so nothing is charged
// and nothing granted; an older pack is paid once, whether the store
// delivers it, delivers it again at the next start or its reward flight
// lands, and its reports follow the grant with the amount granted.

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "contracts/Wallet.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/EnginePurchasingWrapper.h"
#include "services/store/purchasing/ProductAdders.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;
using store::InAppPurchaseScript;
using Kind = InAppPurchaseScript::PayerKind;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The chef challenges' tickets, paid by the store's event-tickets receiver.
const std::vector<std::string> kTicketPacks = {"ticket_pack1", "ticket_pack2", "ticket_pack3"};
// The festival's booster packs, paid from the contents the run's reward table
// lists for each.
const std::vector<std::string> kFestivalPacks = {"4_booster_pack", "6_boosters_pack", "10_boosters_pack",
                                                 "20_boosters_pack", "30_boosters_pack"};

class StorePayersWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StorePayersWiringTest()
      : ProgramWithBackendTest("store-payers-wiring", "StorePayersWiring#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=sheet"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }
  // The menus reached and the store started with its products.
  void ReachTheStore() {
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil(
        [] {
          store::Purchaser* p = store::Purchaser::Instance();
          return p && p->GetProductStatusBySkuId("starter_coin_pack1") == store::ProductStatus::Available;
        },
        600, kFrame, true))
        << "the store did not start";
    ASSERT_NE(InAppPurchaseScript::Instance(), nullptr);
  }
  static std::set<std::string> DeclaredProducts() {
    platform::store::StoreConfiguration configuration;
    for (const auto& adder : store::ProductAdderFactory::CreateProductAdders()) adder->AddProducts(configuration);
    std::set<std::string> ids;
    for (const platform::store::ProductDefinition& p : configuration.products()) ids.insert(p.id);
    return ids;
  }
  static std::string Names(const std::vector<InAppPurchaseScript::Payer>& payers) {
    std::string out;
    for (const auto& p : payers) out += std::string(InAppPurchaseScript::NameOf(p)) + ";";
    return out;
  }
};

TEST_F(StorePayersWiringTest, EveryProductTheStoreDeclaresHasOnePayerOrIsNotSold) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  const std::set<std::string> declared = DeclaredProducts();
  ASSERT_GT(declared.size(), kTicketPacks.size());

  std::set<std::string> offSale;
  for (const std::string& id : declared) {
    SCOPED_TRACE(id);
    const std::vector<InAppPurchaseScript::Payer> payers = controller.PayersOf(id);
    EXPECT_LE(payers.size(), 1u) << "paid by " << Names(payers);
    if (payers.empty()) offSale.insert(id);
  }
  for (const std::string& id : kTicketPacks) {
    EXPECT_FALSE(offSale.contains(id)) << id << " has no payer";
    const std::optional<InAppPurchaseScript::Payer> payer = controller.PayerOf(id);
    if (payer) {
      EXPECT_EQ(InAppPurchaseScript::NameOf(*payer), "event tickets");
    }
  }
  for (const std::string& id : kFestivalPacks) EXPECT_FALSE(offSale.contains(id)) << id << " has no payer";

  // The older packs are the older store's, whoever else lists them.
  for (const char* id : {"starter_coin_pack", "starter_gem_pack1", "offer_coin_pack2", "gem_pack4_christmas_offer",
                         "coin_pack6_easter_offer", "combo_pack_easter_offer"}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(declared.contains(id));
    const std::optional<InAppPurchaseScript::Payer> payer = controller.PayerOf(id);
    ASSERT_TRUE(payer);
    EXPECT_EQ(payer->kind, Kind::OlderPack) << "paid by " << InAppPurchaseScript::NameOf(*payer);
  }

  // What is not sold never reaches the store's purchase sheet.
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  for (const std::string& id : offSale) {
    SCOPED_TRACE(id);
    purchaser.BuyConsumable(id, "others");
    StepUntil([] { return false; }, 3, kFrame, true);
    EXPECT_FALSE(platform::store::Waiting()) << "the store was asked to sell it";
    EXPECT_FALSE(purchaser.isPurchaseFlowOnGoing);
  }
}

// A product nothing pays read "available" to the screens that ask before they offer a product, so a
// screen could show a price for a purchase that is then refused.
TEST_F(StorePayersWiringTest, AProductNothingPaysReadsNotAvailableAndEveryPaidOneKeepsItsStatus) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  for (const std::string& id : DeclaredProducts()) {
    SCOPED_TRACE(id);
    const store::ProductStatus status = purchaser.GetProductStatusBySkuId(id);
    if (controller.PayersOf(id).empty())
      EXPECT_EQ(status, store::ProductStatus::NotAvailable);
    else
      EXPECT_NE(status, store::ProductStatus::NotAvailable);
  }
  for (const std::string& id : kTicketPacks) {
    SCOPED_TRACE(id);
    EXPECT_EQ(purchaser.GetProductStatusBySkuId(id), store::ProductStatus::Available);
  }
  EXPECT_EQ(purchaser.GetProductStatusBySkuId("starter_coin_pack1"), store::ProductStatus::Available);
  EXPECT_EQ(purchaser.GetProductStatusBySkuId("a_product_nobody_declared"), store::ProductStatus::NotAvailable);
}

TEST_F(StorePayersWiringTest, AProductNothingPaysIsRefusedBeforeTheStoreChargesAndNothingIsGranted) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  std::vector<std::string> refusals;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.text.find("No part of the game pays") != std::string::npos) refusals.push_back(m.text);
  });
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  const int32_t purchases = Global::noOfPurchasesDone();

  // Through the chef challenges' tickets' own entry point, a pack no event sells.
  controller.PurchaseSuperchefTickets("ticket_pack4");
  StepUntil([] { return false; }, 120, kFrame, true);
  engine::Log::Unsubscribe(listener);

  EXPECT_FALSE(platform::store::Waiting()) << "the store was asked to charge";
  EXPECT_EQ(refusals.size(), 1u) << ::testing::PrintToString(refusals);
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  EXPECT_EQ(Global::noOfPurchasesDone(), purchases);
  EXPECT_TRUE(purchaser.iapData().purchaseDataList.empty());
  EXPECT_FALSE(contracts::Get<contracts::Store>().HasValidatedPurchase("battle_pass_purchase"));
  EXPECT_FALSE(controller.isOperationTimerStart) << "no cover waits for an answer that cannot come";
}

// The reports a purchase sends, with the wallet as each was sent.
struct SentReport {
  std::string name;
  int32_t coins;
  double coinsSourced;
};

TEST_F(StorePayersWiringTest, AnOlderPackIsPaidOnceThroughItsPurchaseItsReplayAtStartAndItsFlightsLanding) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  const std::string sku = "starter_coin_pack1";
  const std::optional<InAppPurchaseScript::Payer> payer = controller.PayerOf(sku);
  ASSERT_TRUE(payer);
  ASSERT_EQ(payer->kind, Kind::OlderPack);
  const std::optional<store::PurchaseValue> row = controller.CoinRow(7);
  ASSERT_TRUE(row && row->coins > 0) << "the pack value tables were not read";

  // What the store delivered, to deliver it again as a start does with the
  // purchases it still holds.
  std::optional<store::OnPurchaseSuccessSignal> delivered;
  struct Catch {
    std::optional<store::OnPurchaseSuccessSignal>* into;
    void On(const store::OnPurchaseSuccessSignal& s) { *into = s; }
  } caught{&delivered};
  Hub::Me().SubscribeSignal<store::OnPurchaseSuccessSignal>(&caught, &Catch::On);
  std::vector<SentReport> reports;
  // The coins a currency report names, as the wallet writes them out for it
  // as text; none before the first.
  const auto coinsNamed = [] {
    double coins = 0;
    std::istringstream(Global::gcSourced) >> coins;
    return coins;
  };
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    for (const char* name : {"EventName: currency_sourced", "EventName iap_buy"})
      if (m.text.find(name) != std::string::npos) reports.push_back({name, GameManagerWallet::TC(), coinsNamed()});
  });

  const int32_t coins = GameManagerWallet::TC();
  purchaser.BuyConsumable(sku, "main_store");
  ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true));
  platform::store::Answer(platform::store::SheetAnswer::Buy);
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() != coins; }, 3000, kFrame, true)) << "never paid";
  // The flight lands and the consume and confirmation go out.
  StepUntil([] { return false; }, 240, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + row->coins);
  EXPECT_FALSE(controller.isInApp) << "the flight landed";

  ASSERT_EQ(reports.size(), 2u) << "one purchase event and one currency report";
  for (const SentReport& r : reports) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.coins, coins + row->coins) << "sent before the grant";
  }
  EXPECT_EQ(reports[0].name, "EventName iap_buy");
  EXPECT_EQ(reports[1].coinsSourced, row->coins) << "the currency report names what was granted";

  // The store delivers the same purchase again at a start: confirmed only.
  ASSERT_TRUE(delivered);
  auto* wrapper = dynamic_cast<store::EnginePurchasingWrapper*>(purchaser.billingSystem().get());
  ASSERT_NE(wrapper, nullptr);
  platform::store::Product again = *purchaser.storeController()->WithID(sku);
  again.transactionID = delivered->transactionId;
  again.receipt = delivered->receipt.value_or("");
  wrapper->ProcessPurchase(again);
  StepUntil([] { return false; }, 120, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + row->coins) << "paid again at the replay";
  EXPECT_EQ(Global::noOfPurchasesDone(), 1);

  // A landing with the pack still named pending asks no payer.
  controller.isInApp = true;
  controller.packRequested = store::PackRequested::starter_coin_pack1;
  contracts::Get<contracts::Store>().UpdateCoinsAndGoldAfterAnim();
  EXPECT_EQ(GameManagerWallet::TC(), coins + row->coins) << "the landing paid the pack";
  EXPECT_FALSE(controller.isInApp);

  engine::Log::Unsubscribe(listener);
  Hub::Me().UnsubscribeSignal<store::OnPurchaseSuccessSignal>(&caught, &Catch::On);
  EXPECT_EQ(reports.size(), 2u) << "reported again";
}

// The thank-you of a coin row named half its coins and none of its gems:
// every older pack the store sells, bought on the sheet, is thanked (when it
// is) for the coins and gems the wallet took, and for no other amount.
TEST_F(StorePayersWiringTest, EveryOlderPackBoughtOnTheSheetIsThankedForWhatTheWalletTook) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_TRUE(menu && menu->notificationPopUp.get() && menu->notificationText.get());
  // The packs whose purchase always thanks the player.
  const std::set<std::string> thanked = {"starter_coin_pack1",     "starter_gem_pack1", "offer_coin_pack1",
                                         "offer_coin_pack2",       "offer_gem_pack1",   "offer_gem_pack2",
                                         "combo_pack_easter_offer"};
  std::set<std::string> bought;
  int grants = 0;
  // Let go of the log however the test ends.
  const struct Listening {
    int id;
    ~Listening() { engine::Log::Unsubscribe(id); }
  } listening{engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.text.rfind("Store: pack ", 0) == 0) ++grants;
  })};
  for (const std::string& id : DeclaredProducts()) {
    const std::optional<InAppPurchaseScript::Payer> payer = controller.PayerOf(id);
    if (!payer || payer->kind != Kind::OlderPack) continue;
    SCOPED_TRACE(id);
    bought.insert(id);
    menu->DisableNotificationPopUp();
    const int32_t coins = GameManagerWallet::TC();
    const int32_t gems = GameManagerWallet::TG();
    purchaser.BuyConsumable(id, "main_store");
    ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true)) << "no sheet";
    platform::store::Answer(platform::store::SheetAnswer::Buy);
    // The back end's answer comes later: the grant's log line, then the
    // flight's landing.
    const int before = grants;
    ASSERT_TRUE(StepUntil([&] { return grants > before; }, 3000, kFrame, true)) << "never granted";
    StepUntil([&] { return !controller.isInApp; }, 240, kFrame, true);
    const int32_t tookCoins = GameManagerWallet::TC() - coins;
    const int32_t tookGems = GameManagerWallet::TG() - gems;
    EXPECT_GT(tookCoins + tookGems, 0) << "paid nothing";
    const bool shown = menu->notificationPopUp.get()->activeInHierarchy();
    if (thanked.contains(id)) {
      EXPECT_TRUE(shown) << "not thanked";
    }
    if (!shown) continue;
    const std::string text = menu->notificationText.get()->text();
    const std::string coinsPart = std::to_string(tookCoins) + " " + Localization::Get("coins");
    const std::string gemsPart = std::to_string(tookGems) + " " + Localization::Get("gems");
    EXPECT_EQ(text.find(Localization::Get("tyForPurchasing") + " "), 0u) << text;
    EXPECT_EQ(text.find(coinsPart) != std::string::npos, tookCoins > 0) << text << " for " << coinsPart;
    EXPECT_EQ(text.find(gemsPart) != std::string::npos, tookGems > 0) << text << " for " << gemsPart;
    // No number the wallet did not take.
    std::istringstream words(text);
    for (std::string word; words >> word;)
      if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
        EXPECT_TRUE(word == std::to_string(tookCoins) || word == std::to_string(tookGems)) << text;
      }
  }
  for (const std::string& id : thanked) EXPECT_TRUE(bought.contains(id)) << id << " is not sold as an older pack";
  menu->DisableNotificationPopUp();
}

// A catalogue pack bought with the wallet near its bound used to report the
// coins its reward lists, more than the wallet could take: the purchase's
// currency report names the coins the player got.
TEST_F(StorePayersWiringTest, ACataloguePackBoughtNearTheWalletsBoundReportsTheCoinsTheWalletTook) {
  ReachTheStore();
  InAppPurchaseScript& controller = *InAppPurchaseScript::Instance();
  store::Purchaser& purchaser = *store::Purchaser::Instance();
  const std::string sku = "com.corvane.tarvello.coin_pack_2";
  const std::optional<InAppPurchaseScript::Payer> payer = controller.PayerOf(sku);
  ASSERT_TRUE(payer);
  ASSERT_EQ(payer->kind, Kind::FeatureReceiver);
  const store::catalogue::BundleData* pack =
      store::catalogue::IAPDependency::IAPDataHandler()->bundleData()->GetBundleData(sku);
  ASSERT_NE(pack, nullptr);
  int listed = 0;
  for (const contracts::RewardsData& r : contracts::Get<contracts::Rewards>().GetRewardData(pack->rewardId))
    if (r.rewardType == contracts::RewardDataType::Coins) listed += r.rewardValue;
  ASSERT_GT(listed, 40);

  constexpr int32_t kBound = std::numeric_limits<int32_t>::max();
  contracts::Get<contracts::Wallet>().SetOutright(contracts::Currency::Coins, kBound - 40, "the test's start");
  std::vector<double> reported;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.text.find("EventName: currency_sourced") == std::string::npos) return;
    double coins = 0;
    std::istringstream(Global::gcSourced) >> coins;
    reported.push_back(coins);
  });
  purchaser.BuyConsumable(sku, "main_store");
  ASSERT_TRUE(StepUntil([] { return platform::store::Waiting().has_value(); }, 300, kFrame, true));
  platform::store::Answer(platform::store::SheetAnswer::Buy);
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TC() == kBound; }, 3000, kFrame, true)) << "never paid";
  StepUntil([] { return false; }, 120, kFrame, true);
  engine::Log::Unsubscribe(listener);

  EXPECT_EQ(GameManagerWallet::TC(), kBound);
  ASSERT_EQ(reported.size(), 1u) << "one currency report for the purchase";
  EXPECT_EQ(reported[0], 40.0) << "the pack lists " << listed;
}

}  // namespace
