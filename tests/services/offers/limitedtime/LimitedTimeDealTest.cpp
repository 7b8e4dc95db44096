// The limited-time deal on the offer kit: the record as remote configuration
// delivers it, the server clock against the deal's dates, the starter pack
// that holds it back, and its bundles bought through the store's whole
// purchase chain. Then the limited-time sale's merge.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
#include "engine/json/JsonNode.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/limitedtime/LTDOfferHandler.h"
#include "services/offers/limitedtime/LimitedTimeInstall.h"
#include "services/offers/limitedtime/LimitedTimeKeys.h"
#include "services/offers/limitedtime/LimitedTimeSale.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using offers::limitedtime::LimitedTimeSaleHandler;
using offers::limitedtime::LTDFirebaseDataHandler;
using offers::limitedtime::LTDOfferHandler;
using offers::limitedtime::LTDPurchaseCallbackReceiver;
using T = contracts::RewardDataType;

// The three SKUs are registered as store products by the fixture and named by the bundles Record
// writes. kThird enters the record only when a test passes third as true, so most records list
// just the coins and gems bundles.
constexpr const char* kCoins = "ltd_test_coins";
constexpr const char* kGems = "ltd_test_gems";
constexpr const char* kThird = "ltd_test_third";

// 2027-03-10 00:00 and 2027-03-13 00:00 UTC, in milliseconds.
constexpr long long kStartMs = 1804636800000LL;
constexpr long long kEndMs = 1804896000000LL;
// These are the same two instants as kStartMs and kEndMs in the engine's own type, for setting the
// clock and comparing with it. Change one pair and the other must follow: 1804896000000 -
// 1804636800000 is 259200000 ms, the three days from 10 to 13 March.
const engine::DateTime kStart = engine::DateTime(2027, 3, 10, 0, 0, 0);
const engine::DateTime kEnd = engine::DateTime(2027, 3, 13, 0, 0, 0);

// Builds the record as text, so each test goes through the real parser. The defaults give a deal
// that can go live: kill switch off, level 3, both reward ids in the fixture's reward table. A
// test changes just the argument it is about, such as end = 0 or a reward id the table lacks.
std::string Record(long long start = kStartMs, long long end = kEndMs, bool killSwitch = false, int level = 3,
                   const std::string& gemsReward = "ltd_gems", bool third = false) {
  std::string bundles = std::string(R"({"packType":"CoinsPack","skuId":")") + kCoins + R"(","iosSkuId":")" + kCoins +
                        R"(","rewardId":"ltd_coins","offerIndex":1,"defaultPrice":4.99},)" +
                        R"({"packType":"GemsPack","skuId":")" + kGems + R"(","iosSkuId":")" + kGems +
                        R"(","rewardId":")" + gemsReward + R"(","strikeOutValue":50,"offerIndex":1})";
  // The optional third bundle is appended after the first two, and its place in the list matters:
  // GetBundles reports the first two, while a purchase is looked up among all that are listed.
  if (third)
    bundles += std::string(R"(,{"packType":"Combo","skuId":")") + kThird + R"(","iosSkuId":")" + kThird +
               R"(","rewardId":"ltd_third"})";
  return std::string(R"({"killSwitch":)") + (killSwitch ? "true" : "false") +
         R"(,"titleKey":"LTD_Title","descKey":"LTD_Description","startDate":)" + std::to_string(start) +
         R"(,"endDate":)" + std::to_string(end) + R"(,"unlockAtXp":)" + std::to_string(level) + R"(,"offerData":[)" +
         bundles + "]}";
}

// The starter pack's side of the Offers object, as the deal asks it.
struct StarterPackOffers : contracts::Offers {
  bool starterPackRuns = false;
  bool purchasedHigher = false;
  bool HasStarterPackOfferHandler() override { return true; }
  bool IsStarterPackActive() override { return starterPackRuns; }
  // Keeps the value the purchase path reports, so the purchase test can check that buying a deal
  // bundle marks the player as having bought above the starter pack.
  void set_IsPurchasedHigherThanStarterPack(bool value) override { purchasedHigher = value; }
};

class LimitedTimeDealTest : public offer_kit::OfferKitTest {
 protected:
  LimitedTimeDealTest()
      : OfferKitTest(
            "limited-time-deal",
            {{kCoins, "Deal Coins", 4990000}, {kGems, "Deal Gems", 9990000}, {kThird, "Deal Third", 1990000}}) {}

  // The base SetUp runs first because the engine and the reward table used below come from the
  // kit. The Offers fake is registered before the limited-time install, so the deal finds it when
  // it asks about the starter pack. Level 3 and noon on 11 March, 36 hours into the window,
  // satisfy the default record; a test that needs the deal off has to change something.
  void SetUp() override {
    OfferKitTest::SetUp();
    engine().SetService<contracts::Offers>(offersSide);
    rewards->table["ltd_coins"] = {{T::Coins, 12000, "ltd_coins", "", ""}};
    rewards->table["ltd_gems"] = {{T::Gems, 80, "ltd_gems", "", ""}, {T::Coins, 500, "ltd_gems", "", ""}};
    rewards->table["ltd_third"] = {{T::Gems, 5, "ltd_third", "", ""}};
    offers::limitedtime::InstallLimitedTimeForRun(engine());
    PlayerExperience::set_PL(3);
    clocks.SetAll(engine::DateTime(2027, 3, 11, 12, 0, 0));
  }
  // These values are static and would carry over from one test to the next in the same process.
  // The popup test expects isShownOnce to start false, and the sale test for values not fetched
  // expects coinSKU to start empty, so both depend on this reset.
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    LTDOfferHandler::DestroyInstance();
    LTDOfferHandler::isShownOnce = false;
    LimitedTimeSaleHandler::coinSKU.clear();
    LimitedTimeSaleHandler::gemSKU.clear();
    LimitedTimeSaleHandler::offerName.clear();
  }

  // Remote configuration hands the record to the registry's handler.
  static void Deliver(const std::string& json) {
    // The handler is resolved again on every delivery, so a record reaches whatever the registry
    // holds at that moment, also after a test has installed the feature a second time. A failed
    // assertion here ends Deliver, not the test that called it.
    std::shared_ptr<LTDFirebaseDataHandler> handler = LTDFirebaseDataHandler::Resolve();
    ASSERT_NE(handler, nullptr) << "the registry still hands out the stand-in";
    handler->ReceiveRemoteData(json);
  }
  // Asks for the instance at each call. The restart test destroys the deal halfway, and a
  // reference kept from before that would point to a dead object.
  static LTDOfferHandler& Deal() { return *LTDOfferHandler::Instance(); }

  // The test shares this object with the engine's service, so flipping starterPackRuns in the
  // middle of a test changes what the deal hears at its next ProcessData.
  std::shared_ptr<StarterPackOffers> offersSide = std::make_shared<StarterPackOffers>();
};

TEST_F(LimitedTimeDealTest, TheDealIsLiveFromItsStartToItsEndBothIncludedAndFromItsLevel) {
  struct Case {
    const char* name;
    engine::DateTime now;
    int level;
    bool live;
  };
  // The rows run in order on one deal and one record, so they also check the changes of state: off
  // before the start, on at 10 March 00:00:00, off one second after the end, then on again in the
  // last row. ProcessData therefore has to stop a running deal as well as start one.
  const Case cases[] = {
      {"a second before the start", kStart.AddSeconds(-1), 3, false},
      {"at the start", kStart, 3, true},
      {"in between", kStart.AddHours(30), 3, true},
      {"at the end", kEnd, 3, true},
      {"a second after the end", kEnd.AddSeconds(1), 3, false},
      {"one level below", kStart.AddHours(30), 2, false},
      {"one level above", kStart.AddHours(30), 4, true},
  };
  Deliver(Record());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    offer_kit::Clocks::SetServer(c.now);
    PlayerExperience::set_PL(c.level);
    Deal().ProcessData();
    EXPECT_EQ(Deal().IsOfferActive(), c.live);
    // The end itself is the special case: at 13 March 00:00:00 the deal is still active, yet the
    // time left is zero. That is why the expectation needs c.now < kEnd on top of live.
    EXPECT_EQ(Deal().GetTimeRemaining().TotalSeconds() > 0, c.live && c.now < kEnd);
  }
}

TEST_F(LimitedTimeDealTest, WithoutARecordAKillSwitchOrAMissingDateTheDealStaysOff) {
  // Offline at the start: no record, and the receiver declines the deal's SKUs.
  Deal().ProcessData();
  EXPECT_FALSE(Deal().IsOfferActive());
  EXPECT_FALSE(LTDPurchaseCallbackReceiver::OnProcessIAPPurchase(kCoins));
  EXPECT_EQ(rewards->Calls(), 0);

  // Dates, level and rewards are all good in this record, so the kill switch alone has to keep the
  // deal off.
  Deliver(Record(kStartMs, kEndMs, true));
  Deal().ProcessData();
  EXPECT_FALSE(Deal().IsOfferActive()) << "the kill switch";

  // An end of 0 never converted leaves the end at the earliest date.
  Deliver(Record(kStartMs, 0));
  Deal().ProcessData();
  EXPECT_FALSE(Deal().IsOfferActive()) << "an end of 0";
  EXPECT_FALSE(PopUpManager::IsServerOfferEnabledForUser());

  // A start of 0 lets the deal run from any past moment.
  Deliver(Record(0, kEndMs));
  // With a start of 0 and the clock at noon on 11 March the end date is still checked, and it lies
  // ahead, so the deal goes live. This running deal is what the unreadable record below must
  // switch off.
  Deal().ProcessData();
  EXPECT_TRUE(Deal().IsOfferActive()) << "a start of 0";

  // An unreadable record switches the running deal off; the record saved
  // for purchases is kept.
  Deliver("{not a record");
  // ProcessData is deliberately not called between the delivery and this check: receiving the bad
  // text must itself stop the deal. PaysFor still answers true because it goes by the last good
  // record, so a purchase already under way can be paid.
  EXPECT_FALSE(Deal().IsOfferActive()) << "an unreadable record";
  EXPECT_TRUE(LTDPurchaseCallbackReceiver::PaysFor(kCoins));
}

TEST_F(LimitedTimeDealTest, ARunningStarterPackHoldsTheDealBackAndThePopupIsAskedForOncePerRun) {
  Deliver(Record());
  offersSide->starterPackRuns = true;
  Deal().ProcessData();
  EXPECT_FALSE(Deal().IsOfferActive()) << "the deal started while a starter pack ran";
  EXPECT_FALSE(PopUpManager::IsServerOfferEnabledForUser());
  // A deal that is held back must not use up the run's one popup request. If the flag were set
  // here, the popup would be missing once the starter pack ends.
  EXPECT_FALSE(LTDOfferHandler::isShownOnce);
  EXPECT_EQ(Deal().offerTimerInstance, nullptr);

  // The starter pack ends: the next screen change starts the deal and asks
  // the popup queue for its popup.
  offersSide->starterPackRuns = false;
  int timersStarted = 0;
  // Counts timer starts from here on, so the held-back call above is not included. The count tells
  // a restart (1 to 2) from a call that leaves the running deal alone (it stays 2).
  Deal().timerUpdated.Add([&timersStarted] { ++timersStarted; });
  Deal().ProcessData();
  EXPECT_TRUE(Deal().IsOfferActive());
  EXPECT_NE(Deal().offerTimerInstance, nullptr);
  EXPECT_EQ(timersStarted, 1);
  EXPECT_EQ(switches.Look(), std::vector<std::string>{"IapOffer on"});

  // The popup was shown (its switch off again); later screen changes of the
  // run restart the timer but do not ask again.
  PopUpManager::set_IsServerOfferEnabledForUser(false);
  // Discards the switch change the test has just made itself, so that the empty list expected
  // after the next ProcessData speaks for the deal alone.
  switches.Look();
  Deal().ProcessData();
  EXPECT_EQ(timersStarted, 2);
  EXPECT_TRUE(switches.Look().empty());

  // A started deal stays active while a starter pack starts, but does not restart.
  offersSide->starterPackRuns = true;
  Deal().ProcessData();
  EXPECT_EQ(timersStarted, 2);
  EXPECT_TRUE(Deal().IsOfferActive());
}

TEST_F(LimitedTimeDealTest, OnlyTheFirstTwoBundlesAreCheckedButEveryListedBundleIsSold) {
  // The third bundle's reward id resolves to nothing: it is not offered, so
  // the deal is still live; its purchase then pays nothing and is not taken.
  Deliver(Record(kStartMs, kEndMs, false, 3, "ltd_gems", true));
  // Two views of one record are compared: GetBundles gives 2 although three are listed, and the
  // deal goes live on those two. The third bundle can still be bought below; its id ltd_third is
  // in the reward table, so the purchase is taken and pays 5 gems.
  const std::optional<offers::limitedtime::LTDFirebaseData>& record = Deal().firebaseData;
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetBundles().size(), 2u);
  ASSERT_NE(record->GetGemsBundle(), nullptr);
  EXPECT_EQ(record->GetGemsBundle()->skuId, kGems);
  Deal().ProcessData();
  EXPECT_TRUE(Deal().IsOfferActive());

  EXPECT_TRUE(LTDPurchaseCallbackReceiver::OnProcessIAPPurchase(kThird));
  EXPECT_EQ(rewards->Given(T::Gems), 5);
  EXPECT_FALSE(LTDPurchaseCallbackReceiver::OnProcessIAPPurchase("coinpack_1")) << "another product";
  // Still one call: the unknown product was declined without paying anything, so another receiver
  // may claim it.
  EXPECT_EQ(rewards->Calls(), 1);
}

TEST_F(LimitedTimeDealTest, ABoughtBundleIsGrantedOncePerTransactionAlsoAfterARestart) {
  Deliver(Record());
  Deal().ProcessData();
  ASSERT_TRUE(store.Start());

  // The cancelled purchase comes first so that the zero calls after it prove that starting a
  // purchase pays nothing.
  const offer_kit::Purchase cancelled = store.Cancel(kGems);
  EXPECT_FALSE(cancelled.granted);
  EXPECT_EQ(rewards->Calls(), 0);

  const offer_kit::Purchase bought = store.Buy(kGems);
  ASSERT_TRUE(bought.granted) << bought.failure;
  // The gems bundle holds two rewards, 80 gems and 500 coins, and both must travel in a single
  // call. Two calls would mean it was split or paid twice.
  ASSERT_EQ(rewards->Calls(), 1) << "the bundle was paid more or less than once";
  EXPECT_EQ(rewards->Given(T::Gems), 80);
  EXPECT_EQ(rewards->Given(T::Coins), 500);
  EXPECT_FALSE(rewards->given[0].dontUpdateHud);
  EXPECT_FALSE(rewards->given[0].trackAnalytics);
  EXPECT_EQ(rewards->given[0].multiplier, 1);
  EXPECT_TRUE(offersSide->purchasedHigher);
  EXPECT_EQ(Global::gcSourced, "500");
  EXPECT_EQ(Global::pcSourced, "80");
  EXPECT_EQ(store.GrantedTransactions(), std::vector<std::string>{bought.transactionId});

  // A restart: the run's deal is gone and remote configuration has not
  // answered yet. The saved record still recognises the purchase.
  LTDOfferHandler::DestroyInstance();
  // Installing again after destroying the instance stands for a new run. The deal has no record
  // until one is delivered, but the purchase receiver reads the saved one, so the coins bundle is
  // still paid: 500 coins from before plus 12000 make the 12500 checked below.
  offers::limitedtime::InstallLimitedTimeForRun(engine());
  EXPECT_FALSE(Deal().firebaseData) << "the deal itself never runs from the saved record";
  EXPECT_TRUE(LTDPurchaseCallbackReceiver::PaysFor(kCoins));
  const offer_kit::Purchase afterRestart = store.Buy(kCoins);
  ASSERT_TRUE(afterRestart.granted) << afterRestart.failure;
  EXPECT_EQ(rewards->Calls(), 2);
  EXPECT_EQ(rewards->Given(T::Coins), 12500);
  EXPECT_EQ(store.GrantedTransactions(), (std::vector<std::string>{bought.transactionId, afterRestart.transactionId}));
}

TEST_F(LimitedTimeDealTest, ABundleWhoseRewardIdResolvesToNothingIsNotTakenAndStaysWithTheStore) {
  // Only the gems bundle has the unknown id; the coins bundle is fine. One unresolved bundle among
  // the first two is enough to keep the whole deal off.
  Deliver(Record(kStartMs, kEndMs, false, 3, "ltd_missing"));
  Deal().ProcessData();
  EXPECT_FALSE(Deal().IsOfferActive()) << "a deal with an unresolved reward id went live";
  EXPECT_FALSE(LTDPurchaseCallbackReceiver::PaysFor(kGems));
  EXPECT_FALSE(LTDPurchaseCallbackReceiver::OnProcessIAPPurchase(kGems));
  ASSERT_TRUE(store.Start());
  // Because PaysFor declined the SKU, the store reports the product as unavailable and records no
  // granted transaction. The player is not charged for a bundle that would bring nothing.
  const offer_kit::Purchase p = store.Buy(kGems);
  EXPECT_FALSE(p.granted);
  EXPECT_EQ(p.failure, "ProductUnavailable");
  EXPECT_EQ(rewards->Calls(), 0);
  EXPECT_TRUE(store.GrantedTransactions().empty());
}

// ------------------------------------------------------------------ the sale

class LimitedTimeSaleTest : public LimitedTimeDealTest {
 protected:
  static void SetSale(const std::string& coin, const std::string& gem, const std::string& popup) {
    Global::set_F_RMC_AB_Value_TRV_LimitedSale_Coin(coin);
    Global::set_F_RMC_AB_Value_TRV_LimitedSale_Gem(gem);
    Global::set_F_RMC_AB_Value_TRV_LimitedSale_autopopup(popup);
  }
  // Reads one field from every entry of a list, in list order, so a comparison checks order and
  // duplicates as well as presence.
  static std::vector<std::string> Column(const std::string& json, const char* list, const char* key) {
    std::vector<std::string> out;
    const engine::JsonNode root = engine::JsonNode::Parse(json);
    for (const engine::JsonNode& item : root[list].items()) out.push_back(item[key].Value());
    return out;
  }
  const std::string coin = R"({"id":"LimitedSale_Coins","skuName":"sale_coins","startDate":"3/1/2027 00:00:00"})";
  const std::string gem = R"({"id":"LimitedSale_Gems","skuName":"sale_gems"})";
  const std::string popup = R"({"id":"LimitedSalePopup","Title":"Sale"})";
  const std::string server =
      R"({"offerData":[{"id":"Spring","skuName":"spring_pack"}],"autoPopupData":[{"id":"SpringPopup"}],"v":2})";
};

TEST_F(LimitedTimeSaleTest, AnyValueNotFetchedLeavesTheDataAsItIs) {
  // Each round replaces exactly one of the three values with "0", the value for not fetched. The
  // two good ones must not be merged alone: the text comes back unchanged, and coinSKU stays empty
  // even in the rounds where the coin record is good.
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(missing);
    SetSale(missing == 0 ? "0" : coin, missing == 1 ? "0" : gem, missing == 2 ? "0" : popup);
    EXPECT_EQ(LimitedTimeSaleHandler::UpdateServerControlJsonData(server), server);
    EXPECT_TRUE(LimitedTimeSaleHandler::coinSKU.empty());
  }
}

TEST_F(LimitedTimeSaleTest, TheSaleAddsItsEntriesOnceAndResetsTheOfferCounterEachTime) {
  SetSale(coin, gem, popup);
  store::InAppPurchaseScript::set_OfferBuyCount(4);
  const std::string merged = LimitedTimeSaleHandler::UpdateServerControlJsonData(server);
  // New entries go behind the server's own, coins before gems.
  EXPECT_EQ(Column(merged, "offerData", "skuName"),
            (std::vector<std::string>{"spring_pack", "sale_coins", "sale_gems"}));
  EXPECT_EQ(Column(merged, "autoPopupData", "id"), (std::vector<std::string>{"SpringPopup", "LimitedSalePopup"}));
  // Every field is written back as text, the unknown members of the data kept.
  const engine::JsonNode root = engine::JsonNode::Parse(merged);
  EXPECT_TRUE(root["offerData"][1]["usdPrice"].IsString());
  EXPECT_EQ(root["offerData"][1]["startDate"].Value(), "3/1/2027 00:00:00");
  EXPECT_EQ(root["autoPopupData"][1]["image9"].Value(), "");
  EXPECT_EQ(root["v"].AsInt(), 2);
  EXPECT_EQ(LimitedTimeSaleHandler::coinSKU, "sale_coins");
  EXPECT_EQ(LimitedTimeSaleHandler::gemSKU, "sale_gems");
  // The offer name is taken from the coin record's id, not from the gem record's.
  EXPECT_EQ(LimitedTimeSaleHandler::offerName, "LimitedSale_Coins");
  EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), 0);

  store::InAppPurchaseScript::set_OfferBuyCount(2);
  // Feeding the result back in must add nothing, since the data can pass through the merge more
  // than once. The counter still goes from 2 to 0, so the reset does not depend on an entry having
  // been added.
  EXPECT_EQ(LimitedTimeSaleHandler::UpdateServerControlJsonData(merged), merged);
  EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), 0);
}

TEST_F(LimitedTimeSaleTest, AnEntryAlreadyThereBlocksOnlyItsOwnOfferAndBadPartsAreSkipped) {
  SetSale(coin, gem, popup);
  // The entry already there has the id "Old" but the sale's coin SKU. It still blocks the coin
  // offer, so the match goes by skuName and not by id. The gem offer and the popup are added
  // regardless.
  const std::string withCoins = R"({"offerData":[{"id":"Old","skuName":"sale_coins"}],"autoPopupData":[]})";
  const std::string merged = LimitedTimeSaleHandler::UpdateServerControlJsonData(withCoins);
  EXPECT_EQ(Column(merged, "offerData", "id"), (std::vector<std::string>{"Old", "LimitedSale_Gems"}));
  EXPECT_EQ(Column(merged, "autoPopupData", "id"), std::vector<std::string>{"LimitedSalePopup"});

  // Data without the lists gets them; a value that is not a record is skipped.
  SetSale(coin, "not a record", popup);
  const std::string bare = LimitedTimeSaleHandler::UpdateServerControlJsonData("{}");
  EXPECT_EQ(Column(bare, "offerData", "skuName"), std::vector<std::string>{"sale_coins"});
  EXPECT_EQ(Column(bare, "autoPopupData", "id"), std::vector<std::string>{"LimitedSalePopup"});
  // Server data that does not parse is handed back as it came, even though the coin and popup
  // values are good.
  EXPECT_EQ(LimitedTimeSaleHandler::UpdateServerControlJsonData("not json"), "not json");
}

}  // namespace
