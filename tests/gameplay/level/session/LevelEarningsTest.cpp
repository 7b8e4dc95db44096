// The coins of the level being played: a counter stack's coins move into the
// level's run once, the run is paid to the balance once, and the next level
// starts from nothing.

#include "SessionTestSupport.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using session_test::SessionTest;

CoinValue* Stack(int amount) {
  auto* stack = engine::GameObject::Create("Coin_Gold")->AddComponent<CoinValue>();
  stack->amount = amount;
  return stack;
}

TEST_F(SessionTest, ALevelsCoinsArePaidOnceAndTheNextLevelStartsFromNothing) {
  StartLevel();
  LevelEarnings& run = LevelEarnings::OfThisRun();
  ASSERT_EQ(run.coins(), 0);

  CoinValue* first = Stack(14);
  EXPECT_EQ(run.Collect(*first), 14);
  EXPECT_EQ(first->amount, 0) << "the coins left the stack as they joined the level";
  EXPECT_EQ(run.Collect(*first), 0) << "a stack picked up twice paid twice";
  run.Collect(*Stack(9));
  EXPECT_EQ(run.coins(), 23);

  EXPECT_EQ(run.TakePayment(), 23);
  EXPECT_EQ(run.TakePayment(), 0) << "a second way out of the level paid its coins again";
  EXPECT_EQ(run.coins(), 23) << "the result still shows what the level earned";

  // The next level (or a retry) starts its own run when its session starts.
  manager->Start();
  EXPECT_EQ(run.coins(), 0) << "the last level's coins were carried into the next";
  EXPECT_FALSE(run.paid());
  run.Collect(*Stack(5));
  EXPECT_EQ(run.TakePayment(), 5);
}

}  // namespace
