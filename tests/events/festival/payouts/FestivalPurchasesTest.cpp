// The festival's pass and booster packs bought as a player buys them: the
// store's purchase sheet answered Buy, Cancel or Fail, the back end's receipt
// check and ledger, the store's road handing the product to the festival's
// slot. The pass opens the golden lists only with its validated purchase; a
// pack adds its boosters to the festival's counters once; a run killed
// between the receipt and the grant pays once at the next start.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalService.h"
#include "events/festival/payouts/PayoutsFixture.h"
#include "events/kit/EventTestKit.h"
#include "services/rewards/RewardsService.h"
#include "services/store/StoreService.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"

namespace events::festival {
namespace {

using contracts::RewardDataType;

class FestivalPurchasesTest : public FestivalPayoutsTest {
 protected:
  FestivalPurchasesTest() : FestivalPayoutsTest("festival-purchases") {}
};

TEST_F(FestivalPurchasesTest, ThePassBoughtOpensTheGoldenListsAndCancelOrFailChangeNothing) {
  int told = 0;
  engine::Delegate<> count([&told] { ++told; });
  FestivalPurchases::Instance()->battlePassPurchased.Add(count);

  for (const offer_kit::Purchase& p : {store.Cancel("battle_pass_purchase"), store.Fail("battle_pass_purchase")}) {
    SCOPED_TRACE(p.failure);
    EXPECT_FALSE(p.granted);
    EXPECT_FALSE(p.failure.empty());
    EXPECT_FALSE(Festival().IsGoldenKeyPurchased());
    EXPECT_FALSE(FestivalProgress::GameData().isGoldenKeyPurchased);
  }
  EXPECT_EQ(told, 0);
  const int cloudBefore = cloud->Count("SaveAllDataToCloud");

  const offer_kit::Purchase bought = store.Buy("battle_pass_purchase");
  EXPECT_TRUE(bought.granted) << bought.failure;
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
  EXPECT_TRUE(FestivalProgress::GameData().isGoldenKeyPurchased);
  EXPECT_EQ(told, 1);
  EXPECT_GE(cloud->Count("SaveAllDataToCloud"), cloudBefore + 1) << "the cloud copy was not asked";
  EXPECT_EQ(NoBurn(), 0) << "the pass pays no boosters";

  // The next run reads it from the saved progress and the store's ledger.
  KillAndRestart();
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
}

// The discounted pass is the same pass.
TEST_F(FestivalPurchasesTest, TheDiscountedPassIsThePass) {
  EXPECT_TRUE(store.Buy("golden_key_discounted_price").granted);
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
}

// A saved flag copied onto a device (or left by a purchase the store never
// validated) opens nothing; a pass of an earlier event does not carry over
// into the new event's progress.
TEST_F(FestivalPurchasesTest, ThePassCountsOnlyWithItsValidatedPurchaseInThisEvent) {
  RvfGameData game = FestivalProgress::GameData();
  game.isGoldenKeyPurchased = true;
  FestivalProgress::SetGameData(game);
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased()) << "the saved flag alone opened the golden lists";

  ASSERT_TRUE(store.Buy("battle_pass_purchase").granted);
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
  // The next event starts with new progress.
  FestivalProgress::SetGameData(RvfGameData{});
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased());
}

TEST_F(FestivalPurchasesTest, EachBoosterPackAddsItsCountsOnce) {
  int noBurn = 0;
  int jukebox = 0;
  for (const Pack& pack : kPacks) {
    SCOPED_TRACE(pack.sku);
    EXPECT_FALSE(store.Cancel(pack.sku).granted);
    EXPECT_FALSE(store.Fail(pack.sku).granted);
    EXPECT_EQ(NoBurn(), noBurn);
    EXPECT_EQ(Jukebox(), jukebox);
    const offer_kit::Purchase p = store.Buy(pack.sku);
    EXPECT_TRUE(p.granted) << p.failure;
    noBurn += pack.noBurn;
    jukebox += pack.jukebox;
    EXPECT_EQ(NoBurn(), noBurn);
    EXPECT_EQ(Jukebox(), jukebox);
  }
  EXPECT_FALSE(Festival().IsGoldenKeyPurchased()) << "a pack is not the pass";
  // Each transaction once: the next start's store delivers nothing again.
  KillAndRestart();
  EXPECT_EQ(NoBurn(), noBurn);
  EXPECT_EQ(Jukebox(), jukebox);
}

// Without the pack's contents (the reward table not read) nothing could be
// paid: the pack is not sold, so the player is never charged for it.
TEST_F(FestivalPurchasesTest, APackTheRewardTableDoesNotListIsNotSold) {
  table.reset();
  const offer_kit::Purchase p = store.Buy("10_boosters_pack");
  EXPECT_FALSE(p.granted);
  EXPECT_FALSE(platform::store::Waiting()) << "the store was asked to charge";
  EXPECT_EQ(NoBurn(), 0);
  EXPECT_EQ(Jukebox(), 0);
}

// The store delivered the purchase and the run ended before the receipt's
// answer reached the grant: nothing was paid, the store kept the purchase,
// and the next start pays it once.
TEST_F(FestivalPurchasesTest, AKillBetweenTheReceiptAndTheGrantPaysOnceAtTheNextStart) {
  struct Delivered {
    int count = 0;
    void On(const ::store::OnPurchaseSuccessSignal&) { ++count; }
  } delivered;
  event_kit::SignalHub::Me().SubscribeSignal<::store::OnPurchaseSuccessSignal>(&delivered, &Delivered::On);
  for (const char* sku : {"battle_pass_purchase", "20_boosters_pack"}) {
    SCOPED_TRACE(sku);
    delivered.count = 0;
    const size_t grantedBefore = offer_kit::StoreDriver::GrantedTransactions().size();
    ::store::Purchaser::Instance()->BuyConsumable(sku, "others");
    ASSERT_TRUE(store.AwaitSheet());
    platform::store::Answer(platform::store::SheetAnswer::Buy);
    ASSERT_TRUE(StepUntil([&] { return delivered.count > 0; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500)))
        << "the store never delivered the purchase";
    ASSERT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), grantedBefore) << "granted before the kill";
    KillAndRestart();
    EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), grantedBefore + 1) << "not paid at the next start";
    store.Settle();
  }
  event_kit::SignalHub::Me().UnsubscribeSignal<::store::OnPurchaseSuccessSignal>(&delivered, &Delivered::On);
  EXPECT_TRUE(Festival().IsGoldenKeyPurchased());
  EXPECT_EQ(NoBurn(), 10);
  EXPECT_EQ(Jukebox(), 10);
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), 2u);

  // Another start delivers nothing twice.
  KillAndRestart();
  store.Settle();
  EXPECT_EQ(NoBurn(), 10);
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), 2u);
}

constexpr int64_t kHour = 60LL * 60 * 1000;

TEST(FestivalPassDiscount, TheDiscountedPassIsOfferedAfterTheEligibleDaysOfTheEvent) {
  const int64_t start = 1'800'000'000'000;
  struct Case {
    const char* name;
    int days;
    int64_t startTime;
    int64_t now;
    bool discounted;
  } cases[] = {
      {"day 14", 14, start, start + 336 * kHour - 1, false},
      {"at 336 hours", 14, start, start + 336 * kHour, false},
      {"a moment after 336 hours", 14, start, start + 336 * kHour + 1, true},
      {"no eligible days", 0, start, start + 1000 * kHour, false},
      {"no event started", 14, 0, start, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RvfFirebaseData config;
    config.goldenKeyDiscountEligibleDays = c.days;
    RuvaneFestivalData event;
    event.startTime = c.startTime;
    EXPECT_EQ(FestivalPurchases::IsUserEligibleForGoldenKeyDiscount(config, event, c.now), c.discounted);
    EXPECT_EQ(FestivalPurchases::PassProductOnSale(config, event, c.now),
              c.discounted ? "golden_key_discounted_price" : "battle_pass_purchase");
  }
}

// The struck-out price used the first letter of the price text as its
// currency sign, which a euro price ("4,99 €") does not start with: the sign
// now comes from the product's own currency.
TEST_F(FestivalPurchasesTest, ThePassPricesFollowTheStoresProductAndItsCurrency) {
  auto iap = ::store::catalogue::IAPDependency::IAPFirebaseDataHandler();
  ASSERT_TRUE(iap);
  struct Case {
    const char* currency;
    bool strikeOut;
    std::string price;
    std::optional<std::string> struckOut;
  } cases[] = {
      {"USD", true, "$4.99", "$7.485"},
      {"EUR", true, "4,99 \u20ac", "\u20ac7.485"},
      {"USD", false, "$4.99", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.currency) + (c.strikeOut ? " struck out" : " plain"));
    iap->set_FirebaseIAPData(std::string(R"({"battlePassStrikeOutEnable":)") + (c.strikeOut ? "true" : "false") +
                             R"(,"battlePassStrikeOutPercent":50})");
    iap->SetFirebaseIAPData();
    ::setenv(platform::store::kCurrencyVariable, c.currency, 1);
    KillAndRestart();
    const std::optional<FestivalPurchases::PassPrices> prices = FestivalPurchases::PricesOf("battle_pass_purchase");
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->price, c.price);
    EXPECT_EQ(prices->struckOut, c.struckOut);
  }
  ::unsetenv(platform::store::kCurrencyVariable);

  // The store's new prices reach the festival's views.
  int told = 0;
  engine::Delegate<> count([&told] { ++told; });
  FestivalPurchases::Instance()->OnChangeLocalizedPrices.Add(count);
  ::store::InAppPurchaseScript::Instance()->LocalizePrices();
  EXPECT_EQ(told, 1);
}

// The festival as the pass popup finds it: running or not, the top popup
// closed by the back road.
struct PassPopupFestival : FestivalService {
  contracts::FestivalEventState state = contracts::FestivalEventState::Running;
  int closed = 0;
  contracts::FestivalEventState eventState() override { return state; }
  bool IsEventEnded() override { return false; }
  bool OnBack() override {
    ++closed;
    return true;
  }
};

TEST_F(FestivalPurchasesTest, TheBuyButtonSellsThePassOnSaleOnlyWhileTheEventRunsAndItIsNotHeld) {
  auto popup = std::make_shared<PassPopupFestival>();
  engine().SetService<contracts::Festival>(popup);
  FestivalPurchases& purchases = *FestivalPurchases::Instance();
  using Started = FestivalPurchases::Started;

  popup->state = contracts::FestivalEventState::Ended;
  EXPECT_EQ(purchases.BuyBattlePass(), Started::EventClosed);
  EXPECT_EQ(popup->closed, 1);
  popup->state = contracts::FestivalEventState::Running;

  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(purchases.BuyBattlePass(), Started::Offline);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  store.Settle();
  EXPECT_FALSE(platform::store::Waiting()) << "a sheet opened offline";

  // Fifteen days into the event the discounted pass is on sale.
  RuvaneFestivalData event;
  event.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime() - 15 * 24 * kHour;
  FestivalProgress::SetEventData(event);
  EXPECT_EQ(purchases.BuyBattlePass(), Started::Bought);
  ASSERT_TRUE(store.AwaitSheet());
  EXPECT_EQ(platform::store::Waiting()->productId, "golden_key_discounted_price");
  EXPECT_EQ(::store::InAppPurchaseScript::Instance()->skuCategory, "Golden Key Purchase");
  EXPECT_EQ(::store::InAppPurchaseScript::Instance()->productSKU, "golden_key_discounted_price");
  EXPECT_TRUE(store.Answer("golden_key_discounted_price", platform::store::SheetAnswer::Buy).granted);
  EXPECT_TRUE(popup->IsGoldenKeyPurchased());

  // A second tap does nothing.
  EXPECT_EQ(purchases.BuyBattlePass(), Started::AlreadyOwned);
  store.Settle();
  EXPECT_FALSE(platform::store::Waiting());
  EXPECT_EQ(popup->closed, 1);
}

// A pack tapped while the store starts is remembered and bought once it has.
TEST_F(FestivalPurchasesTest, APackTappedBeforeTheStoreStartedIsBoughtOnceItHas) {
  KillAndRestartWithoutStore();
  FestivalPurchases& purchases = *FestivalPurchases::Instance();
  platform::store::SetScript(platform::store::ParseScript("init=ok;buy=sheet"));
  EXPECT_EQ(purchases.PurchaseBoosterItem("6_boosters_pack"), FestivalPurchases::Started::StoreStarting);
  ASSERT_TRUE(store.AwaitSheet()) << "the remembered pack was not bought";
  EXPECT_EQ(platform::store::Waiting()->productId, "6_boosters_pack");
  EXPECT_TRUE(store.Answer("6_boosters_pack", platform::store::SheetAnswer::Buy).granted);
  EXPECT_EQ(NoBurn(), 3);
  EXPECT_EQ(Jukebox(), 3);
}

}  // namespace
}  // namespace events::festival
