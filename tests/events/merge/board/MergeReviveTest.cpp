// The revive offer over a lost level: when its second offer shows, what each
// offer charges and gives, a wallet too short for it, and declining.

#include <gtest/gtest.h>

#include <map>

#include "BoardTestSupport.h"
#include "events/merge/board/ReviveOffer.h"

namespace Corvane::Modules::MergeEvent::testing_board {
namespace {

// Replaces the wallet with a map and records the hub's signals and the store opening in one list,
// so a test can see both what an offer did and in which order.
class ReviveTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    info_.primaryOfferInfo = {CostType::Coins, 300};
    // Of these numbers the tests pin three: the 12 gems charged, the 25 energy given and the 2
    // losses from which the offer shows.
    info_.secondaryOfferInfo = {CostType::Gems, 20, 12, 25, 2};
    Hub::Me().SubscribeSignal<Kitchen::Signals::ContinueLevelGamePlaySignal>(
        engine::Delegate<>([this] { signals_.push_back("continue"); }));
    Hub::Me().SubscribeSignal<Kitchen::Signals::RefillPatientMeterAndAddCustomerSignal>(
        engine::Delegate<>([this] { signals_.push_back("refill"); }));
    Hub::Me().SubscribeSignal<Kitchen::Signals::QuitSignal>(
        engine::Delegate<const Kitchen::Signals::QuitSignal&>([this](const Kitchen::Signals::QuitSignal& s) {
          signals_.push_back(s.shouldTrackAnalytics ? "quit tracked" : "quit");
        }));
  }
  // Each call makes a new offer over the same progression, score and wallet, like a dialog opened
  // anew. What carries over between offers therefore lives in the progression and not in the
  // offer.
  ReviveOffer Offer() {
    ReviveOffer::Wallet wallet;
    wallet.balance = [this](CostType t) { return wallet_[t]; };
    wallet.deduct = [this](CostType t, int n) {
      // A refused charge returns before the balance is touched.
      if (refuse_) return false;
      wallet_[t] -= n;
      return true;
    };
    wallet.openStore = [this] { signals_.push_back("store"); };
    wallet.addEnergy = [this](uint32_t n) { energy_ += n; };
    return ReviveOffer(info_, progression_, score_, std::move(wallet));
  }

  ReviveBoosterInfo info_;
  std::map<CostType, int64_t> wallet_{{CostType::Coins, 1000}, {CostType::Gems, 100}};
  bool refuse_ = false;
  std::vector<std::string> signals_;
};

// The offer is checked before each decline, so the loss count runs 0, 1, 2, 3 and the second offer
// appears at 2. Taking the paid revive sets the count back to 0.
TEST_F(ReviveTest, TheSecondOfferShowsFromTheThirdOfferOfARunOfLossesWithTwoToShowIt) {
  const bool expected[] = {false, false, true, true};
  for (bool shown : expected) {
    EXPECT_EQ(Offer().SecondaryShown(), shown) << "after " << progression_.levelLostCount << " declines";
    Offer().Decline();
  }
  score_.tokenEarned = 40;
  ASSERT_EQ(Offer().TakePrimary(), ReviveOffer::Result::Continued);
  EXPECT_FALSE(Offer().SecondaryShown()) << "a paid revive starts the run again";
}

TEST_F(ReviveTest, WhatEachOfferChargesAndGives) {
  struct Case {
    const char* what;
    bool secondary;
    int64_t coinsAfter, gemsAfter;
    uint32_t energyAfter;
  };
  for (const Case& c : {Case{"the first: 300 coins", false, 700, 100, 0},
                        Case{"the second: its shown 12 gems and 25 energy", true, 1000, 88, 25}}) {
    SCOPED_TRACE(c.what);
    wallet_ = {{CostType::Coins, 1000}, {CostType::Gems, 100}};
    energy_ = 0;
    signals_.clear();
    // Five losses are above the 2 needed, so the second offer is on show in both cases, and the
    // reset to 0 is visible.
    progression_.levelLostCount = 5;
    ReviveOffer offer = Offer();
    EXPECT_EQ(c.secondary ? offer.TakeSecondary() : offer.TakePrimary(), ReviveOffer::Result::Continued);
    EXPECT_EQ(wallet_[CostType::Coins], c.coinsAfter);
    EXPECT_EQ(wallet_[CostType::Gems], c.gemsAfter);
    EXPECT_EQ(energy_, c.energyAfter);
    EXPECT_EQ(progression_.levelLostCount, 0);
    // The refill must come before the level continues, and each signal only once.
    EXPECT_EQ(signals_, (std::vector<std::string>{"refill", "continue"}));
  }
}

TEST_F(ReviveTest, AShortWalletOpensTheStoreAndARefusedChargeChangesNothing) {
  progression_.levelLostCount = 4;
  // One coin below the price of 300, so the comparison is tested right at its edge.
  wallet_[CostType::Coins] = 299;
  EXPECT_EQ(Offer().TakePrimary(), ReviveOffer::Result::StoreOpened);
  EXPECT_EQ(signals_, std::vector<std::string>{"store"});
  EXPECT_EQ(wallet_[CostType::Coins], 299);
  // The gems would cover the 12 asked for, so this is not a short wallet but a charge that fails.
  // No store, no energy and no signal may follow, and the run of losses must stay at 4.
  refuse_ = true;
  signals_.clear();
  EXPECT_EQ(Offer().TakeSecondary(), ReviveOffer::Result::Refused);
  EXPECT_TRUE(signals_.empty());
  EXPECT_EQ(energy_, 0u);
  EXPECT_EQ(progression_.levelLostCount, 4);
}

// The earned tokens are dropped, the loss count that brings the second offer nearer goes up by
// one, and the level is quit with the tracking flag off.
TEST_F(ReviveTest, DecliningDropsTheTokensAndQuitsUntracked) {
  score_.tokenEarned = 30;
  Offer().Decline();
  EXPECT_EQ(score_.tokenEarned, 0);
  EXPECT_EQ(progression_.levelLostCount, 1);
  EXPECT_EQ(signals_, std::vector<std::string>{"quit"});
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent::testing_board
