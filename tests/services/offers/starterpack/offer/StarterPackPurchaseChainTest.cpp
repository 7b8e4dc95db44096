// The starter pack bought as a player buys it: the store's sheet, the back
// end's receipt check, the purchase road and the offers' receiver, with the
// offer test kit's store, clocks and reward table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "core/remoteconfig/DataDependencies.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using namespace offers::starterpack;
using R = contracts::RewardDataType;

// The same instant as kChainNowSeconds, 12:00 on 1 January 2027 in UTC. The clocks take the date
// and the record the seconds, so the two must be changed together.
const engine::DateTime kChainNow(2027, 1, 1, 12, 0, 0);
constexpr int64_t kChainNowSeconds = 1798804800;

// One cycle with offer id 7, open an hour either way. canShow is left out and so defaults to true.
// Only the coin pack's reward id varies; the combo always resolves.
std::string ChainRecord(const std::string& coinReward) {
  return R"({"killSwitch":false,"requiredXP":1,"cycleData":[{"offerId":7,"startTime":)" +
         std::to_string(kChainNowSeconds - 3600) + R"(,"endTime":)" + std::to_string(kChainNowSeconds + 3600) +
         R"(,"offerData":[{"packType":"CoinsPack","skuId":"sp_chain_coin","rewardId":")" + coinReward +
         R"("}],"comboData":[{"packType":"Pack_1","skuId":"sp_chain_combo","rewardId":"sp_combo"}]}]})";
}

class StarterPackPurchaseChainTest : public offer_kit::OfferKitTest {
 protected:
  // The products the test store sells. The third belongs to the persistent pack, and one test puts
  // it into the starter offer as well.
  StarterPackPurchaseChainTest()
      : OfferKitTest("starterpack-chain", {{"sp_chain_coin", "Starter Coins", 1990000},
                                           {"sp_chain_combo", "Starter Combo", 4990000},
                                           {"starter_v3_coin_pack2", "Starter Coins", 1990000}}) {}

  void SetUp() override {
    OfferKitTest::SetUp();
    // Sets every clock of the kit, since the offer and the purchase road must agree on the time.
    clocks.SetAll(kChainNow);
    rewards->table["sp_coins"] = {{R::Coins, 5000, "sp_coins", "", ""}};
    rewards->table["sp_combo"] = {{R::Coins, 1000, "c", "", ""}, {R::Gems, 20, "g", "", ""}};
    // One level above the record's gate of 1, so the level never decides a result here.
    PlayerExperience::set_PL(2);
    StartRun();
  }
  // Drops the offer manager before the kit resets its own statics.
  void ResetStatics() override {
    StarterPackOfferHandler::ResetForTests();
    OfferKitTest::ResetStatics();
  }

  // Kept apart from SetUp so that a test can start a second run on the same saved data.
  void StartRun() { offers::InstallOffersForRun(engine()); }
  static void Deliver(const std::string& json) {
    Corvane::Tarvello::Dependepncy::DataDependencies::StarterPackFirebaseDataHandler()->ReceiveRemoteData(json);
  }
  static StarterPackOfferHandler* Manager() { return StarterPackOfferHandler::Instance(); }
};

TEST_F(StarterPackPurchaseChainTest, ABoughtPackIsGrantedOncePerTransactionAndEndsTheOffer) {
  Deliver(ChainRecord("sp_coins"));
  ASSERT_TRUE(store.Start());
  ASSERT_TRUE(Manager()->IsOfferActive());

  // A cancelled sheet must not reach the reward service at all, which the call count shows more
  // strictly than a sum of zero.
  EXPECT_FALSE(store.Cancel("sp_chain_coin").granted);
  EXPECT_EQ(rewards->Calls(), 0);

  const offer_kit::Purchase bought = store.Buy("sp_chain_coin");
  ASSERT_TRUE(bought.granted) << bought.failure;
  EXPECT_EQ(rewards->Calls(), 1);
  EXPECT_EQ(rewards->Given(R::Coins), 5000);
  // The transaction is recorded as granted, which is what lets the second settling recognise it
  // and pay nothing.
  EXPECT_EQ(store.GrantedTransactions(), std::vector<std::string>{bought.transactionId});
  EXPECT_FALSE(Manager()->IsOfferActive());
  EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());
  EXPECT_EQ(BoughtOfferIds(), std::vector<int>{7});

  // Settling again delivers nothing new: the transaction is paid once.
  store.Settle();
  EXPECT_EQ(rewards->Calls(), 1);
}

// The persistent starter pack sells some of the same products and is asked
// first in the chain: a product a running starter-pack offer pays is the
// starter pack's, paid with its reward alone.
TEST_F(StarterPackPurchaseChainTest, AProductTheRunningOfferSharesWithThePersistentPackIsPaidByTheOfferAlone) {
  std::string record = ChainRecord("sp_coins");
  // Swaps the coin pack's product id and keeps its reward id, so the offer now sells the
  // persistent pack's product for 5000 coins.
  record.replace(record.find("sp_chain_coin"), std::string("sp_chain_coin").size(), "starter_v3_coin_pack2");
  Deliver(record);
  ASSERT_TRUE(store.Start());
  ASSERT_TRUE(Manager()->IsOfferActive());
  // Taken before the purchase, because a payment by the persistent pack could show in the wallet
  // without passing through the reward table.
  const int coinsBefore = GameManagerWallet::TC();

  const offer_kit::Purchase bought = store.Buy("starter_v3_coin_pack2");
  ASSERT_TRUE(bought.granted) << bought.failure;
  EXPECT_EQ(rewards->Calls(), 1);
  EXPECT_EQ(rewards->Given(R::Coins), 5000);
  EXPECT_EQ(BoughtOfferIds(), std::vector<int>{7});
  // The call count covers only the reward service, so the other pack is also asked directly
  // whether it took the sale.
  const auto* sale = offers::persistentpack::PersistentStarterPackSystem::Instance();
  ASSERT_NE(sale, nullptr);
  EXPECT_FALSE(sale->IsPurchasedPersistentStarterPack()) << "the persistent pack paid the starter pack's product too";
  // An upper bound: the wallet may rise by the offer's 5000 at most, and anything above that would
  // be a second payment.
  EXPECT_LE(GameManagerWallet::TC() - coinsBefore, 5000);
}

TEST_F(StarterPackPurchaseChainTest, AnUnresolvedRewardIdLeavesThePurchaseUnconfirmedAndPaysNothing) {
  // "sp_missing" has no entry in the reward table, though the product itself is on sale and in the
  // record.
  Deliver(ChainRecord("sp_missing"));
  ASSERT_TRUE(store.Start());
  const offer_kit::Purchase p = store.Buy("sp_chain_coin");
  EXPECT_FALSE(p.granted);
  EXPECT_EQ(p.failure, "ProductUnavailable");
  // The transaction must stay out of the granted list; entered there, it would count as paid
  // although the player received nothing.
  EXPECT_TRUE(store.GrantedTransactions().empty());
  EXPECT_EQ(rewards->Calls(), 0);
  EXPECT_TRUE(BoughtOfferIds().empty());
}

TEST_F(StarterPackPurchaseChainTest, AfterARestartAPackIsGrantedBeforeTheRunsRecordArrivesAndItsOfferStaysOver) {
  Deliver(ChainRecord("sp_coins"));
  // The next run: the run's objects made afresh, the saved data kept, no
  // record read yet.
  engine::Destroy(Manager()->gameObject());
  Step();
  // The saved data is not touched, so the new manager starts without a record but with what the
  // first delivery left behind.
  StarterPackOfferHandler::ResetForTests();
  StartRun();
  ASSERT_FALSE(Manager()->firebaseData());
  ASSERT_TRUE(store.Start());

  // Buys the combo pack, which pays two reward types, so the whole reward list has to survive the
  // restart: 1000 coins and 20 gems.
  const offer_kit::Purchase bought = store.Buy("sp_chain_combo");
  ASSERT_TRUE(bought.granted) << bought.failure;
  EXPECT_EQ(rewards->Given(R::Coins), 1000);
  EXPECT_EQ(rewards->Given(R::Gems), 20);
  EXPECT_EQ(store.GrantedTransactions().size(), 1u);

  // The window still has an hour to run, so only the remembered purchase of offer 7 can keep the
  // offer and its countdown off.
  Deliver(ChainRecord("sp_coins"));
  EXPECT_FALSE(Manager()->IsOfferActive());
  EXPECT_EQ(Manager()->CountdownCount(), 0u);
}

}  // namespace
