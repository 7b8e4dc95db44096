// The one hand-over to the store that the kitchen screen, its install timers
// and the exterior screen make when the wallet cannot pay a purchase: what
// the store is told, which store opens, and that a price the wallet pays is
// not refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

// Stands in for both ways into the store and only records the calls. miniStore is the answer the
// test wants the hand-over to get; the other two fields show which of the two ways was then taken.
class StoreRecorder : public contracts::Store {
 public:
  bool IsMiniStoreEnabled() override { return miniStore; }
  void DisplayMiniStore() override { ++miniStoreShown; }
  void OnClickChooseInApp(int page) override { pagesChosen.push_back(page); }
  bool miniStore = false;
  int miniStoreShown = 0;
  std::vector<int> pagesChosen;
};

class StoreHandOverTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    engine().SetService<contracts::Store>(store);
    // Every expectation below is worked out from this wallet of 100 coins and 5 gems.
    GameManagerWallet::set_TC(100);
    GameManagerWallet::set_TG(5);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Global::ResetForTests();
  }
  std::shared_ptr<StoreRecorder> store = std::make_shared<StoreRecorder>();
};

TEST_F(StoreHandOverTest, AShortWalletIsHandedToTheStoreOnce) {
  struct Case {
    const char* what;
    // In order: coins, gems, whether a combined offer may be made when both fall short, the store
    // page for that offer, and the source tag.
    UpgradePrice price;
    bool miniStore;
    PackType pack;
    // The price less the balance for a single currency, so 150 coins against 100 give 50 and 8
    // gems against 5 give 3. For the combined pack it is 0, as no single amount describes two
    // currencies.
    int amountNeeded;
    int miniStoreShown;
    std::vector<int> pagesChosen;
  };
  const Case cases[] = {
      {"coins short", {150, 0, true, 0, "Pasta_"}, false, PackType::CoinsPack, 50, 0, {}},
      {"gems short", {50, 8, true, 0, "Pasta_"}, false, PackType::GemsPack, 3, 0, {}},
      {"both short, the mini store", {150, 8, true, 1, "Oven_"}, true, PackType::Combo, 0, 1, {}},
      {"both short, the store screen", {150, 8, true, 1, "Oven_"}, false, PackType::Combo, 0, 0, {1}},
      {"both short without the combo: the coins first",
       {150, 8, false, 0, "Pasta_"},
       true,
       PackType::CoinsPack,
       50,
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->miniStore = c.miniStore;
    // The recorder is shared by all cases, so what an earlier case opened has to be cleared before
    // the next one.
    store->miniStoreShown = 0;
    store->pagesChosen.clear();
    engine::GameObject* ok = engine::GameObject::Create("StoreOkButton");
    // Hidden first, so the check further down proves that the refusal switched it on.
    ok->SetActive(false);
    // True tells the caller to stop the purchase. The hand-over itself takes nothing from the
    // wallet, as the last two checks confirm.
    EXPECT_TRUE(StoreHandOver::Refused(c.price, ok));
    EXPECT_EQ(Global::packType, c.pack);
    EXPECT_EQ(Global::amountNeeded, c.amountNeeded);
    EXPECT_EQ(store->miniStoreShown, c.miniStoreShown);
    // A page is chosen only when both currencies are short and the mini store is off; a shortage
    // of one currency just leaves the pack and amount in Global.
    EXPECT_EQ(store->pagesChosen, c.pagesChosen);
    EXPECT_TRUE(ok->activeSelf()) << "the store button shows";
    EXPECT_EQ(Global::ctaSource, c.price.ctaSource);
    EXPECT_EQ(GameManagerWallet::TC(), 100) << "nothing is charged";
    EXPECT_EQ(GameManagerWallet::TG(), 5);
  }
}

TEST_F(StoreHandOverTest, APriceTheWalletPaysIsNotRefused) {
  Global::ctaSource = "before";
  Global::packType = PackType::BoostersPack;
  // The price equals the balance in both currencies, the limit at which a purchase still goes
  // through. No button is passed, and the markers set above must survive.
  EXPECT_FALSE(StoreHandOver::Refused({100, 5, true, 0, "Pasta_"}, nullptr));
  EXPECT_EQ(Global::packType, PackType::BoostersPack);
  EXPECT_EQ(Global::ctaSource, "before");
  // Without a source tag or a store button the refusal leaves the tag alone.
  EXPECT_TRUE(StoreHandOver::Refused({0, 6, true, 0, ""}, nullptr));
  EXPECT_EQ(Global::ctaSource, "before");
  // The pack is still set for a refusal without a tag: 6 gems against 5 ask for the gems pack.
  EXPECT_EQ(Global::packType, PackType::GemsPack);
}

}  // namespace
