// The server offers in a menu scene in miniature with the store's real
// controller: the counters a run saved are the next run's, and a tile
// offering another feature's product neither sells nor pays it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/store/controller/GrantTestSupport.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/offers/ServerOffers.h"

namespace {

using store::offers::ServerOffers;

// Two offers of one group: ours, and one selling an older coin pack.
const char* kDocument = R"({"offerData":[
  {"id":"spring","type":"coin","priority":"0","minLevel":"-1","maxCount":"3","startDate":"-1","validDays":"-1",
   "endDate":"-1","popUpId":"-1","showPopUp":"false","offerEndPopup":"-1","skuName":"spring_offer_pack",
   "coinRewarded":"1000","gemRewarded":"10","offerCoinMultipier":"2","offerGemMultipier":"1","offerPercent":"0",
   "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$4.99"},
  {"id":"borrowed","type":"coin","priority":"0","minLevel":"-1","maxCount":"-1","startDate":"-1","validDays":"-1",
   "endDate":"-1","popUpId":"-1","showPopUp":"false","offerEndPopup":"-1","skuName":"coinpack_5.1",
   "coinRewarded":"5","gemRewarded":"0","offerCoinMultipier":"1","offerGemMultipier":"1","offerPercent":"0",
   "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$0.99"}]})";

class ServerOffersRunTest : public store_test::StoreControllerTest {
 protected:
  // A new run's offers: the object the store module puts in at start-up.
  ServerOffers* NewRun() {
    engine().SetService<ServerOffers>(nullptr);
    store::offers::InstallForRun(engine());
    ServerOffers* offers = ServerOffers::Instance();
    offers->documentText = [] { return std::string(kDocument); };
    return offers;
  }
};

TEST_F(ServerOffersRunTest, ABoughtOffersCountSurvivesARestart) {
  ServerOffers* offers = NewRun();
  offers->CheckCascadeData();
  ASSERT_NE(offers->cascade.FindCounter("spring"), nullptr);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "3");

  const auto before = Now();
  ASSERT_TRUE(offers->ClaimPurchase("spring_offer_pack"));
  EXPECT_EQ(Now().coins - before.coins, 2000) << "1000 coins times 2, paid on the success";
  EXPECT_EQ(Now().gems - before.gems, 10);
  EXPECT_EQ(offers->cascade.FindCounter("spring")->maxCount, "2");

  // The next run starts from the saved counters, not from the data's 3.
  ServerOffers* next = NewRun();
  ASSERT_NE(next->cascade.FindCounter("spring"), nullptr);
  EXPECT_EQ(next->cascade.FindCounter("spring")->maxCount, "2");
  next->CheckCascadeData();
  EXPECT_EQ(next->cascade.FindCounter("spring")->maxCount, "2");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(next->ClaimPurchase("spring_offer_pack"));
  // Bought out: after a restart the group no longer shows and nothing is sold.
  ServerOffers* last = NewRun();
  last->CheckCascadeData();
  EXPECT_TRUE(last->cascade.prevFinalList().empty());
  EXPECT_FALSE(last->Pays("spring_offer_pack"));
}

TEST_F(ServerOffersRunTest, ATileWithAnotherFeaturesProductIsIgnored) {
  ServerOffers* offers = NewRun();
  offers->CheckCascadeData();
  ASSERT_EQ(offers->offerStackElementData.size(), 2u);
  EXPECT_TRUE(ServerOffers::IsOtherFeaturesProduct("coinpack_5.1"));
  EXPECT_FALSE(ServerOffers::IsOtherFeaturesProduct("spring_offer_pack"));

  const auto before = Now();
  EXPECT_FALSE(offers->Pays("coinpack_5.1"));
  EXPECT_FALSE(offers->ClaimPurchase("coinpack_5.1")) << "the older pack's own road pays it";
  EXPECT_EQ(Now().coins, before.coins);
  EXPECT_TRUE(store::offers::TilesPay("spring_offer_pack"));
  EXPECT_TRUE(controller->PaysFor("spring_offer_pack")) << "the purchase road knows the tile's product";

  // A tap on it buys nothing: no cover, no guard.
  offers->BuyTile("coinpack_5.1");
  EXPECT_FALSE(controller->isOperationTimerStart);
}

}  // namespace
