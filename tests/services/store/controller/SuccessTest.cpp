// The success handling of a validated purchase: each older product is paid
// in the same call, streets, tickets and the pass complete at once, the
// receivers are asked in order until one claims, and the purchase's
// analytics (currency sourced, delivered, spender segments, pitch) carry the
// right fields, once.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/CityMapLive.h"
#include "progression/citymap/CityMapTables.h"
#include "services/store/controller/GrantTestSupport.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"

namespace store_test {
namespace {

using contracts::AnalyticsEventName;
using E = AnalyticsEventName;

// Also keeps the bare events sent by name and the pitch fields of each
// pitch_action_taken.
struct TrackingAnalytics : rewards_test::RecordingAnalytics {
  std::vector<std::string> tracked;
  std::vector<std::string> pitchActions;
  void SendAnalyticsEvent(AnalyticsEventName name) override {
    RecordingAnalytics::SendAnalyticsEvent(name);
    if (name == E::pitch_action_taken) pitchActions.push_back(Global::pitchResult + "/" + Global::offerID);
  }
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    tracked.push_back(name + (data ? "+data" : ""));
  }
};

struct FakeCityMap : contracts::CityMapLive {
  int brazilUnlocks = 0;
  // Opens the street, as the city map does.
  void PurchaseSuccesfullUnlockBrazilStreet() override {
    ++brazilUnlocks;
    const auto street = static_cast<size_t>(citymap::kEarlyUnlockStreet);
    if (Global::citiesUnlocked.size() <= street) Global::citiesUnlocked.resize(street + 1, false);
    Global::citiesUnlocked[street] = true;
  }
};

class SuccessTest : public StoreControllerTest {
 protected:
  void SetUp() override {
    StoreControllerTest::SetUp();
    tracking = std::make_shared<TrackingAnalytics>();
    analytics = tracking;
    engine().SetService<contracts::Analytics>(tracking);
    cityMap = std::make_shared<FakeCityMap>();
    engine().SetService<contracts::CityMapLive>(cityMap);
    Global::IAPPrice = "$1.99";
    // The catalogue is not under test: its receiver claims nothing here.
    controller->purchaseReceivers.clear();
  }
  bool Buy(const std::string& sku, bool street = false) {
    return controller->purchaseSucceededEvent(sku, "receipt", street);
  }

  std::shared_ptr<TrackingAnalytics> tracking;
  std::shared_ptr<FakeCityMap> cityMap;
};

TEST_F(SuccessTest, OlderProductsArePaidInTheSameCall) {
  struct Case {
    const char* sku;
    PurchaseValue paid;
    PurchaseValue sourced;
  } cases[] = {
      {"starter_coin_pack", C(1), C(1)},
      {"starter_gem_pack", G(2), G(2)},
      {"starter_coin_pack1", C(7), C(7)},
      {"starter_gem_pack1", G(7), G(7)},
      {"offer_coin_pack1", C(8), C(8)},
      {"offer_coin_pack2", C(9), C(9)},
      {"offer_gem_pack1", G(8), G(8)},
      {"offer_gem_pack2", G(9), G(9)},
      {"coin_pack1_christmas_offer", C(1), C(1)},
      {"coin_pack4_christmas_offer", C(4), C(4)},
      {"gem_pack5_christmas_offer", G(3), G(3)},
      {"gem_pack4_christmas_offer", G(4), G(4)},
      {"coin_pack1_cny_offer", C(1), C(1)},
      {"coin_pack6_easter_offer", C(6), C(6)},
      {"gem_pack2_cny_offer", G(1), G(1)},
      {"gem_pack5_easter_offer", G(3), G(3)},
      {"combo_pack_easter_offer", {2 * C(5).coins, 2 * C(5).gems}, {2 * C(5).coins, 2 * C(5).gems}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    const Balances before = Now();
    analytics->reports.clear();
    Buy(c.sku);
    EXPECT_EQ(Now().coins - before.coins, c.paid.coins);
    EXPECT_EQ(Now().gems - before.gems, c.paid.gems);
    EXPECT_EQ(Now().totalCoins - before.totalCoins, c.paid.coins);
    EXPECT_EQ(Now().totalGems - before.totalGems, c.paid.gems);
    EXPECT_EQ(controller->packRequested, PackRequested::Default) << "nothing is left for a landing to pay";
    ASSERT_EQ(Sent(E::currency_sourced), 1);
    for (const rewards_test::Report& r : analytics->reports) {
      if (r.event != static_cast<int>(E::currency_sourced)) continue;
      EXPECT_EQ(r.gcSourced, std::to_string(c.sourced.coins));
      EXPECT_EQ(r.pcSourced, std::to_string(c.sourced.gems));
      EXPECT_EQ(r.sourceType, "IAP Purchase");
      EXPECT_EQ(r.sourceName, std::string("SKU_") + c.sku);
    }
    EXPECT_TRUE(controller->tapItemSKU.empty());
    EXPECT_EQ(controller->product_id, c.sku);
  }
  EXPECT_TRUE(store::kInAppPurchaseSuccessKeys["Added"].GetFlag());
}

// The currency report follows the grant and names what the wallet got: an
// offer's percentage that the pack does not pay is not reported as paid, and
// the season's bonus paid on top is.
TEST_F(SuccessTest, TheCurrencyReportNamesWhatTheGrantPaid) {
  struct Case {
    int32_t offerPercent;
    PurchaseValue extra;
  } cases[] = {{0, {}}, {50, {}}, {0, {700, 3}}, {25, {100, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offerPercent);
    controller->offerPercent = c.offerPercent;
    controller->seasonalExtra = [&c](PackRequested, PurchaseValue) { return c.extra; };
    analytics->reports.clear();
    const Balances before = Now();
    ASSERT_TRUE(Buy("coin_pack2_christmas_offer"));
    const PurchaseValue paid{Now().coins - before.coins, Now().gems - before.gems};
    EXPECT_EQ(paid.coins, C(2).coins + c.extra.coins);
    EXPECT_EQ(paid.gems, C(2).gems + c.extra.gems);
    ASSERT_EQ(Sent(E::currency_sourced), 1);
    for (const rewards_test::Report& r : analytics->reports) {
      if (r.event != static_cast<int>(E::currency_sourced)) continue;
      EXPECT_EQ(r.gcSourced, std::to_string(paid.coins));
      EXPECT_EQ(r.pcSourced, std::to_string(paid.gems));
    }
  }
  controller->offerPercent = 0;
  controller->seasonalExtra = nullptr;
}

// Streets are completed at once and bring no currency; tickets and the pass,
// and a street no offer sells, have no payer: nothing is paid and nothing
// reported as if it had been.
TEST_F(SuccessTest, StreetsCompleteAtOnceAndProductsNothingPaysReportNothing) {
  struct Case {
    const char* sku;
    bool brazilEarlyUnlock;
    bool offerSellsStreet;
    bool paid;
    int brazilUnlocks;
    int restaurantEvents;
  } cases[] = {
      {"location_purchase_non_payer", false, true, true, 0, 1},
      {"location_purchase_payer", false, true, true, 0, 1},
      {"location_purchase_payer", true, false, true, 1, 0},
      {"location_purchase_non_payer", false, false, false, 0, 0},
      {"ticket_pack1", false, false, false, 0, 0},
      {"ticket_pack3", false, false, false, 0, 0},
      {"battle_pass_purchase", false, false, false, 0, 0},
      {"golden_key_discounted_price", false, false, false, 0, 0},
  };
  std::vector<std::string> claimed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    analytics->reports.clear();
    claimed.clear();
    cityMap->brazilUnlocks = 0;
    if (Global::citiesUnlocked.size() > static_cast<size_t>(citymap::kEarlyUnlockStreet))
      Global::citiesUnlocked[static_cast<size_t>(citymap::kEarlyUnlockStreet)] = false;
    Global::earlyUnlockBrazilStreet = c.brazilEarlyUnlock;
    Global::pitchID = "before";
    controller->locationPurchase = {};
    if (c.offerSellsStreet) {
      controller->locationPurchase.claim = [&claimed](const std::string& sku) {
        claimed.push_back(sku);
        return true;
      };
      controller->locationPurchase.pays = [](const std::string&) { return true; };
    }
    const Balances before = Now();
    EXPECT_EQ(Buy(c.sku, true), c.paid);
    EXPECT_EQ(Now().coins, before.coins);
    EXPECT_EQ(Now().gems, before.gems);
    EXPECT_FALSE(controller->isInApp) << "no flight, nothing left pending";
    EXPECT_EQ(controller->packRequested, PackRequested::Default);
    EXPECT_TRUE(spawner && Flyers().empty());
    EXPECT_EQ(cityMap->brazilUnlocks, c.brazilUnlocks);
    EXPECT_FALSE(Global::earlyUnlockBrazilStreet);
    EXPECT_EQ(claimed.size(), c.offerSellsStreet ? 1u : 0u);
    EXPECT_EQ(Sent(E::restaurant_unlock_bought), c.restaurantEvents);
    EXPECT_EQ(Sent(E::currency_sourced), 0);
    EXPECT_EQ(Sent(E::iap_gp_transaction_succesful), c.paid ? 1 : 0);
    EXPECT_EQ(Global::pitchID, c.paid ? "Location Buy" : "before");
    if (c.paid) {
      EXPECT_EQ(Global::offerID, "null");
    }
  }
  controller->locationPurchase = {};
}

// Only what some part of the game pays is taken as granted: a street
// bought for real money as the Brazil street's early unlock, not yet the
// other streets, tickets or the pass, whose features are not there.
TEST_F(SuccessTest, OnlyProductsSomethingPaysAreTakenAsGranted) {
  const struct {
    const char* sku;
    bool brazilEarlyUnlock;
    bool paid;
  } cases[] = {
      {"starter_coin_pack1", false, true},
      {"coin_pack2_easter_offer", false, true},
      {"location_purchase_payer", true, true},
      {"location_purchase_payer", false, false},
      {"ticket_pack1", false, false},
      {"battle_pass_purchase", false, false},
      {"juicyjune_coins", false, false},
      {"no_such_product", false, false},
      // The store's own packs, which the holiday popups sell.
      {"coinpack_5.1", false, true},
      {"gempack_6.2", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sku);
    Global::earlyUnlockBrazilStreet = c.brazilEarlyUnlock;
    EXPECT_EQ(controller->PaysFor(c.sku), c.paid);
  }
  Global::earlyUnlockBrazilStreet = false;
}

TEST_F(SuccessTest, ReceiversAreAskedInOrderUntilOneClaims) {
  std::vector<std::string> asked;
  const auto receiver = [&asked](const std::string& name, bool claims) {
    return InAppPurchaseScript::PurchaseReceiver{name,
                                                 [&asked, name, claims](const std::string& sku) {
                                                   asked.push_back(name + ":" + sku);
                                                   return claims;
                                                 },
                                                 name + " claimed", [](const std::string& sku) { return sku == "p"; }};
  };
  // Whether the purchase was paid: by a receiver's claim; with none
  // claiming, nothing was (the purchase road then keeps it unconfirmed).
  struct Case {
    std::vector<bool> claims;
    std::vector<std::string> asked;
    bool paid;
  } cases[] = {
      {{false, true, true}, {"a:p", "b:p"}, true},
      {{true, true, false}, {"a:p"}, true},
      {{false, false, false}, {"a:p", "b:p", "c:p"}, false},
  };
  for (const Case& c : cases) {
    asked.clear();
    controller->purchaseReceivers = {receiver("a", c.claims[0]), receiver("b", c.claims[1]),
                                     receiver("c", c.claims[2])};
    EXPECT_EQ(Buy("p"), c.paid);
    EXPECT_EQ(asked, c.asked);
  }
  // An older pack has one payer, the older store: no receiver is asked, so
  // none can pay it a second time.
  asked.clear();
  controller->purchaseReceivers = {receiver("a", true)};
  EXPECT_TRUE(Buy("starter_coin_pack"));
  EXPECT_TRUE(asked.empty());
  // Event tickets with no event to take them are not paid.
  EXPECT_FALSE(Buy("ticket_pack1"));
}

TEST(SuccessReceivers, TheCatalogueKeepsItsPlaceAmongTheFeatures) {
  std::vector<std::string> names;
  for (const auto& r : InAppPurchaseScript::DefaultPurchaseReceivers()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"starter pack", "limited-time deal", "store catalogue", "rolling offers",
                                             "no ads", "piggy bank", "play points"}));
  for (const auto& r : InAppPurchaseScript::DefaultPurchaseReceivers())
    EXPECT_EQ(static_cast<bool>(r.claim), r.name == "store catalogue") << r.name;
}

TEST(SuccessReceivers, TheTimedEventsWaitInTheirOrderWithEmptySlots) {
  std::vector<std::string> names;
  for (const auto& r : InAppPurchaseScript::DefaultEventReceivers()) {
    names.push_back(r.name);
    EXPECT_FALSE(r.claim) << r.name << " pays before its event runs";
  }
  EXPECT_EQ(names, (std::vector<std::string>{"event tickets", "festival pass", "festival booster packs"}));
}

// A timed event's product is paid only through its own slot, after the
// streets, and only when the event says it paid: a pass or pack the event
// could not pay is not taken as granted (the purchase road then leaves it
// with the store), and none of them reports coins or gems sourced.
TEST_F(SuccessTest, ATimedEventsProductIsPaidOnlyWhenItsSlotPaysIt) {
  std::vector<std::string> claimed;
  struct Case {
    const char* sku;
    bool slotFilled;
    bool slotPays;
    bool paid;
  } cases[] = {
      {"battle_pass_purchase", false, false, false},
      {"battle_pass_purchase", true, true, true},
      {"battle_pass_purchase", true, false, false},
      {"10_boosters_pack", true, true, true},
      // The slot lists no such product: nobody pays it.
      {"no_such_product", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sku) + (c.slotFilled ? " filled" : " empty") + (c.slotPays ? " pays" : " refuses"));
    claimed.clear();
    tracking->reports.clear();
    controller->eventReceivers = InAppPurchaseScript::DefaultEventReceivers();
    if (c.slotFilled) {
      for (auto& r : controller->eventReceivers) {
        if (r.name == "event tickets") continue;
        r.pays = [name = r.name](const std::string& sku) {
          return name == "festival pass" ? sku == "battle_pass_purchase" : sku == "10_boosters_pack";
        };
        r.claim = [&claimed, pays = c.slotPays, name = r.name](const std::string& sku) {
          claimed.push_back(name + ":" + sku);
          return pays;
        };
      }
    }
    const std::optional<InAppPurchaseScript::Payer> payer = controller->PayerOf(c.sku);
    EXPECT_EQ(payer.has_value(), c.slotFilled && std::string(c.sku) != "no_such_product");
    if (payer) {
      EXPECT_EQ(payer->kind, InAppPurchaseScript::PayerKind::EventReceiver);
    }
    EXPECT_EQ(Buy(c.sku), c.paid);
    EXPECT_EQ(claimed.size(), payer ? 1u : 0u) << "asked twice or never";
    EXPECT_EQ(Sent(E::currency_sourced), 0);
    EXPECT_EQ(Sent(E::iap_gp_transaction_succesful), c.paid ? 1 : 0);
  }
  controller->eventReceivers = InAppPurchaseScript::DefaultEventReceivers();
}

TEST_F(SuccessTest, SpenderSegmentsAreSentOnceAtTheFirstSecondAndFifthPurchase) {
  struct Case {
    int purchases;
    const char* event;
  } cases[] = {{1, "Seg_playerType_spender"},
               {2, "Seg_playerType_repeatSpender"},
               {3, nullptr},
               {4, nullptr},
               {5, "Seg_playerType_bigSpender"},
               {6, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purchases);
    tracking->tracked.clear();
    Global::set_noOfPurchasesDone(c.purchases);
    Buy("starter_coin_pack");
    Buy("starter_coin_pack");  // the same count again: already sent
    if (c.event) {
      EXPECT_EQ(tracking->tracked, std::vector<std::string>{c.event});
    } else {
      EXPECT_TRUE(tracking->tracked.empty());
    }
  }
  EXPECT_EQ(Sent(E::Seg_playerType_spender), 1);
  EXPECT_EQ(Sent(E::Seg_playerType_repeatSpender), 1);
  EXPECT_EQ(Sent(E::Seg_playerType_bigSpender), 1);
  EXPECT_TRUE(Global::seg_container[15] && Global::seg_temp_container[15]);
  EXPECT_TRUE(Global::seg_container[17] && Global::seg_temp_container[17]);
}

TEST_F(SuccessTest, DeliveredEventsNeedAKnownPrice) {
  for (const char* price : {"", "null", "$0.99"}) {
    SCOPED_TRACE(price);
    analytics->reports.clear();
    Global::IAPPrice = price;
    Buy("offer_coin_pack1");
    const int expected = std::string(price) == "$0.99" ? 1 : 0;
    EXPECT_EQ(Sent(E::swrve_iap_itemDelivered), expected);
    EXPECT_EQ(Sent(E::iap_dia_iap_purchase_delivered), expected);
    EXPECT_EQ(Sent(E::iap_gp_transaction_succesful), 1);
    EXPECT_EQ(Sent(E::iap_dia_transaction_succesful), 1);
  }
}

TEST_F(SuccessTest, PitchRecordsWhereTheOlderPackWasBought) {
  pitch->starterShown = true;
  Buy("starter_coin_pack1");
  EXPECT_EQ(tracking->pitchActions, std::vector<std::string>{"Purchase Successful/double"});
  EXPECT_EQ(Global::pitchResult, "null");
  EXPECT_EQ(Global::offerID, "null");
  EXPECT_EQ(Global::skuOfProduct, "starter_coin_pack1");
  EXPECT_TRUE(pitch->purchasedStarter);
  EXPECT_EQ(Global::pitchID, "City Select");

  // The offer popup is not up: the same kind of pack sends no pitch action.
  tracking->pitchActions.clear();
  Buy("offer_gem_pack1");
  EXPECT_TRUE(tracking->pitchActions.empty());

  struct Case {
    int before, after;
  } combo[] = {{10, 39}, {38, 39}, {45, 45}};
  for (const Case& c : combo) {
    pitch->purchasedId = c.before;
    pitch->purchasedHigher = false;
    Buy("combo_pack_easter_offer");
    EXPECT_EQ(pitch->purchasedId, c.after);
    EXPECT_TRUE(pitch->purchasedHigher);
  }

  host->currentStateID = StateID::StoreMenuState;
  Buy("gem_pack3_easter_offer");
  EXPECT_EQ(Global::pitchID, "Store");
}

}  // namespace
}  // namespace store_test
