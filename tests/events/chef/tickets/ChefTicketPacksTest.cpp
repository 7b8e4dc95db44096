// The chef challenges' ticket packs bought as a player buys them: the store's
// purchase sheet answered Buy, Cancel or Fail, the back end's receipt check
// and ledger, and the store's road handing "ticket_pack1" to "ticket_pack3"
// to the event-tickets receiver, which adds the bakery pack's tickets once;
// a run killed between the receipt and the grant pays once at the next
// start. Packs bought with gems take the gems first, and too few gems take
// nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/events/PelbinEvent.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefService.h"
#include "events/chef/ChefTickets.h"
#include "events/kit/EventTestKit.h"
#include "services/rewards/RewardsService.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::chef {
namespace {

// Packs of 20, 50 and 120 tickets for 40, 90 and 200 gems.
PelbinEventClass Packs() {
  PelbinEventClass data;
  for (PelbinEventClass::Variant* v :
       {&data.PelbinEvent_VarientA, &data.PelbinEvent_VarientB, &data.PelbinEvent_VarientC}) {
    v->numbers.MaxStrike = 3;
    v->numbers.TicketIAPTicketPack1 = 20;
    v->numbers.TicketIAPTicketPack2 = 50;
    v->numbers.TicketIAPTicketPack3 = 120;
    v->numbers.TicketIAPGemCost1 = 40;
    v->numbers.TicketIAPGemCost2 = 90;
    v->numbers.TicketIAPGemCost3 = 200;
    for (int k = 1; k <= PelbinEventClass::kMilestones; ++k) v->milestones.push_back({std::to_string(k), 0, k, 10});
  }
  return data;
}

std::vector<offer_kit::SoldProduct> Sold() {
  return {{"ticket_pack1", "Ticket Pack 1", 990000},
          {"ticket_pack2", "Ticket Pack 2", 2990000},
          {"ticket_pack3", "Ticket Pack 3", 4990000}};
}

class ChefTicketPacksTest : public event_kit::EventKitTest {
 protected:
  explicit ChefTicketPacksTest(std::vector<offer_kit::SoldProduct> sold = Sold())
      : EventKitTest("chef-tickets", std::move(sold)) {}
  void SetUp() override {
    EventKitTest::SetUp();
    engine().SetService<contracts::Rewards>(std::make_shared<rewards::RewardsService>());
    PelbinWorld world = PelbinWorld::Game();
    world.variantData = [this]() -> const PelbinEventClass* { return &data; };
    engine().SetService<contracts::PelbinEvent>(std::make_shared<PelbinEventService>(world));
    StartRun();
  }
  void StartRun() {
    JoinTheStoreForTicketPacks();
    ASSERT_TRUE(store.Start()) << "the store did not start";
  }
  // The run ends (its store objects gone, whatever they were waiting for)
  // and the next one starts on the same device.
  void KillAndRestart() {
    ::store::InstallStoreForRun(engine());
    StartRun();
  }
  static int Tickets() { return Global::PelbinEventTicketsCollected(); }

  PelbinEventClass data = Packs();
};

TEST_F(ChefTicketPacksTest, EachPackBoughtAddsItsTicketsOnceAndCancelOrFailAddNothing) {
  int held = Tickets();
  const int packs[] = {0, 20, 50, 120};
  for (int pack = 1; pack <= 3; ++pack) {
    const std::string sku = TicketPackProduct(pack);
    SCOPED_TRACE(sku);
    EXPECT_FALSE(store.Cancel(sku).granted);
    EXPECT_FALSE(store.Fail(sku).granted);
    EXPECT_EQ(Tickets(), held);
    const offer_kit::Purchase bought = store.Buy(sku);
    EXPECT_TRUE(bought.granted) << bought.failure;
    held += packs[pack];
    EXPECT_EQ(Tickets(), held);
  }
  KillAndRestart();
  store.Settle();
  EXPECT_EQ(Tickets(), held) << "a new start's store delivers nothing again";
}

// The store delivered the purchase and the run ended before the receipt's
// answer reached the grant: nothing was paid, the store kept the purchase,
// and the next start pays it once.
TEST_F(ChefTicketPacksTest, AKillBetweenTheReceiptAndTheGrantPaysOnceAtTheNextStart) {
  struct Delivered {
    int count = 0;
    void On(const ::store::OnPurchaseSuccessSignal&) { ++count; }
  } delivered;
  event_kit::SignalHub::Me().SubscribeSignal<::store::OnPurchaseSuccessSignal>(&delivered, &Delivered::On);
  const int before = Tickets();
  const size_t grantedBefore = offer_kit::StoreDriver::GrantedTransactions().size();
  ::store::Purchaser::Instance()->BuyConsumable("ticket_pack2", "others");
  ASSERT_TRUE(store.AwaitSheet());
  platform::store::Answer(platform::store::SheetAnswer::Buy);
  ASSERT_TRUE(StepUntil([&] { return delivered.count > 0; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500)))
      << "the store never delivered the purchase";
  ASSERT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), grantedBefore) << "granted before the kill";
  EXPECT_EQ(Tickets(), before);
  KillAndRestart();
  store.Settle();
  event_kit::SignalHub::Me().UnsubscribeSignal<::store::OnPurchaseSuccessSignal>(&delivered, &Delivered::On);
  EXPECT_EQ(Tickets(), before + 50) << "paid once at the next start";
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), grantedBefore + 1);

  KillAndRestart();
  store.Settle();
  EXPECT_EQ(Tickets(), before + 50) << "another start pays nothing twice";
}

TEST_F(ChefTicketPacksTest, PacksBoughtWithGemsTakeTheGemsFirstAndTooFewTakeNothing) {
  const struct {
    const char* label;
    int gems, pack;
    TicketPackBought result;
    int ticketsAdded, gemsLeft, missing;
  } cases[] = {
      {"exactly the price", 40, 1, TicketPackBought::Bought, 20, 0, 0},
      {"more than the price", 250, 3, TicketPackBought::Bought, 120, 50, 0},
      {"one gem short", 89, 2, TicketPackBought::NotEnoughGems, 0, 89, 1},
      {"no such pack", 500, 4, TicketPackBought::NoSuchPack, 0, 500, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    GameManagerWallet::set_TG(c.gems);
    Global::amountNeeded = 0;
    const int before = Tickets();
    EXPECT_EQ(BuyTicketPackWithGems(ChefEventKind::Pelbin, c.pack), c.result);
    EXPECT_EQ(Tickets(), before + c.ticketsAdded);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsLeft);
    EXPECT_EQ(Global::amountNeeded, c.missing) << "the not-enough-gems popup's gems missing";
  }
}

TEST_F(ChefTicketPacksTest, TheBakeryPanelShowsTheStoresPriceOnceTheStoreSellsThePack) {
  for (int pack = 1; pack <= 3; ++pack) {
    SCOPED_TRACE(pack);
    const std::string shown = TicketPackPriceText(ChefEventKind::Pelbin, pack);
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown, std::to_string(TicketPackOf(ChefEventKind::Pelbin, pack)->gems))
        << "the gem price where the store sells the pack";
  }
  EXPECT_EQ(TicketPackPriceText(ChefEventKind::Pelbin, 4), "");
  // A store that does not run: the gem prices.
  ::store::InstallStoreForRun(engine());
  EXPECT_EQ(TicketPackPriceText(ChefEventKind::Pelbin, 2), "90");
}

// A store whose list sells pack 2 alone.
class ChefTicketPackTwoSoldTest : public ChefTicketPacksTest {
 protected:
  ChefTicketPackTwoSoldTest() : ChefTicketPacksTest({{"ticket_pack2", "Ticket Pack 2", 2990000}}) {}
};

// Only the pack the store sells has a store price and shows it; the others
// show (and are bought at) their gem prices.
TEST_F(ChefTicketPackTwoSoldTest, OnlyThePackTheStoreSellsShowsAStorePrice) {
  const struct {
    int pack;
    bool inStore;
    std::string gemPrice;
  } cases[] = {{1, false, "40"}, {2, true, "90"}, {3, false, "200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pack);
    const std::string storePrice = TicketPackStorePrice(ChefEventKind::Pelbin, c.pack);
    EXPECT_EQ(!storePrice.empty(), c.inStore);
    EXPECT_EQ(TicketPackPriceText(ChefEventKind::Pelbin, c.pack), c.inStore ? storePrice : c.gemPrice);
  }
}

// The item-purchase reports sent, as "type name level coins gems".
struct ItemPurchases : contracts::Analytics {
  std::vector<std::string> sent;
  std::vector<std::string> sunk;  // each spend: its kind, its name and its gems
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    sunk.push_back(report.type + " " + report.name.value_or("<none>") + " " +
                   std::to_string(static_cast<int>(report.gems)));
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    if (name != contracts::AnalyticsEventName::n_item_purchase) return;
    sent.push_back(std::to_string(static_cast<int>(Global::itemPurchaseType)) + " " +
                   Global::item_name.value_or("<none>") + " " + std::to_string(Global::item_upgrade_level) + " " +
                   std::to_string(Global::item_cost_coin) + " " + std::to_string(Global::item_cost_gem));
  }
};

TEST_F(ChefTicketPacksTest, AWeeklyPackBoughtWithGemsReportsOneItemPurchaseAtItsGemPriceAndARefusalNone) {
  SuperChefDataHandler::Register();
  std::shared_ptr<SuperChefDataHandler> handler = SuperChefDataHandler::Current();
  ASSERT_NE(handler, nullptr);
  handler->LoadData();
  ASSERT_TRUE(handler->SuperChefEventData()) << "the packaged event data did not read";
  auto reports = std::make_shared<ItemPurchases>();
  engine().SetService<contracts::Analytics>(reports);
  struct Streets : contracts::CityMapStatics {
    std::optional<std::string> cityNamesForAnalytics(int street) override {
      if (street == 11) return std::string("fish_and_chips");
      if (street == 3) return std::string("bakery");
      return std::nullopt;
    }
  };
  engine().SetService<contracts::CityMapStatics>(std::make_shared<Streets>());
  Global::set_superChefCityIDFromServer(11);
  Global::set_PelbinEventCityIDFromServer(3);
  const std::optional<TicketPack> pack = TicketPackOf(ChefEventKind::SuperChef, 2);
  ASSERT_TRUE(pack);
  const std::string tickets = std::to_string(static_cast<int>(Global::ItemPurchaseType::Tickets));

  GameManagerWallet::set_TG(pack->gems - 1);
  EXPECT_EQ(BuyTicketPackWithGems(ChefEventKind::SuperChef, 2), TicketPackBought::NotEnoughGems);
  EXPECT_TRUE(reports->sent.empty()) << "a refused purchase was reported";
  EXPECT_TRUE(reports->sunk.empty()) << "a refused purchase reported a spend";

  GameManagerWallet::set_TG(pack->gems);
  EXPECT_EQ(BuyTicketPackWithGems(ChefEventKind::SuperChef, 2), TicketPackBought::Bought);
  EXPECT_EQ(reports->sent, std::vector<std::string>{tickets + " superchef_tickets 0 0 " + std::to_string(pack->gems)});

  // The bakery's packs report their tickets in their own event, not as an item purchase.
  GameManagerWallet::set_TG(40);
  EXPECT_EQ(BuyTicketPackWithGems(ChefEventKind::Pelbin, 1), TicketPackBought::Bought);
  EXPECT_EQ(reports->sent.size(), 1u);
  // Each spend names the street of the challenge's run.
  EXPECT_EQ(reports->sunk, (std::vector<std::string>{"superchef_tickets fish_and_chips " + std::to_string(pack->gems),
                                                     "PelbinEvent_tickets bakery 40"}));
}

}  // namespace
}  // namespace events::chef
