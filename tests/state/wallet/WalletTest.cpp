// The wallet: balances kept only in the preference store, scrambled, and the
// cloud dirty list marked by changing writes of coins and gems.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

class PlayerWallet : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // The dirty list as saved: entries 0, 1, ... until the first missing key.
  static std::vector<int> SavedDirtyList() {
    std::vector<int> saved;
    for (int i = 0; PlayerPrefs::HasKey(Global::IndexedKey("listOfKeysToBePushedtoCloud", i)); ++i) {
      saved.push_back(PlayerPrefs::GetInt(Global::IndexedKey("listOfKeysToBePushedtoCloud", i)));
    }
    return saved;
  }
};

TEST_F(PlayerWallet, FreshInstallReadsZeroAndAnUnchangedWriteMarksNothing) {
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(GameManagerWallet::TB(), 0);

  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
  EXPECT_TRUE(SavedDirtyList().empty());
  // The value is stored all the same.
  EXPECT_TRUE(PlayerPrefs::HasKey("TC"));
}

TEST_F(PlayerWallet, ChangingCoinAndGemWritesMarkGlobalDataAndStreetOnce) {
  enum Balance { Coins, Gems, Boosters };
  struct Step {
    Balance balance;
    int street;
    int value;
    std::vector<int> list;
  };
  const Step steps[] = {
      {Coins, 3, 500, {-1, 3}},         {Coins, 5, 600, {-1, 3, 5}},
      {Coins, 7, 600, {-1, 3, 5}},                                    // unchanged balance: no mark
      {Gems, 9, 4, {-1, 3, 5, 9}},      {Gems, 9, 5, {-1, 3, 5, 9}},  // already listed
      {Boosters, 11, 2, {-1, 3, 5, 9}},
  };
  for (const Step& step : steps) {
    Global::cityID = step.street;
    switch (step.balance) {
      case Coins:
        GameManagerWallet::set_TC(step.value);
        EXPECT_EQ(GameManagerWallet::TC(), step.value);
        break;
      case Gems:
        GameManagerWallet::set_TG(step.value);
        EXPECT_EQ(GameManagerWallet::TG(), step.value);
        break;
      case Boosters:
        GameManagerWallet::set_TB(step.value);
        EXPECT_EQ(GameManagerWallet::TB(), step.value);
        break;
    }
    EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, step.list) << "street " << step.street;
    EXPECT_EQ(SavedDirtyList(), step.list) << "street " << step.street;
  }
}

TEST_F(PlayerWallet, BalancesAreStoredScrambledAndReadBackUnchanged) {
  for (int value : {0, 1, 10, 5000, INT_MAX}) {
    GameManagerWallet::set_TG(value);
    EXPECT_EQ(PlayerPrefs::GetString("TG"), Global::ScrambledText(value));
    EXPECT_EQ(GameManagerWallet::TG(), value);
  }
}

TEST_F(PlayerWallet, BalancesBelowZeroReadAsZero) {
  GameManagerWallet::set_TC(-250);
  GameManagerWallet::set_TG(INT_MIN);
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);

  // The level's booster popup takes one booster without checking the count.
  GameManagerWallet::set_TB(GameManagerWallet::TB() - 1);
  EXPECT_EQ(GameManagerWallet::TB(), 0);
  GameManagerWallet::set_TB(GameManagerWallet::TB() - 1);
  EXPECT_EQ(GameManagerWallet::TB(), 0);
}

}  // namespace
