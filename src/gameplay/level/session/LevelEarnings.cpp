/*
 * Keeps one process-wide coin count, held between 0 and the int maximum, and a flag that lets
 * TakePayment hand it out once per Start.
 */
#include "gameplay/level/session/LevelEarnings.h"

#include <algorithm>
#include <limits>

#include "gameplay/level/session/CoinPieces.h"

LevelEarnings& LevelEarnings::OfThisRun() {
  static LevelEarnings run;
  return run;
}

void LevelEarnings::Start() {
  coins_ = 0;
  paid_ = false;
}

int LevelEarnings::Collect(CoinValue& stack) {
  const int amount = std::max(stack.amount, 0);
  // Emptied even when the amount was negative, so collecting the same stack again returns 0.
  stack.amount = 0;
  // A level's coins are far from the bound; held there rather than wrapped.
  coins_ = amount > std::numeric_limits<int>::max() - coins_ ? std::numeric_limits<int>::max() : coins_ + amount;
  return amount;
}

// A negative amount counts as 0 and cannot add coins; 50 taken off 30 leaves 0.
void LevelEarnings::TakeOff(int amount) { coins_ = std::max(coins_ - std::max(amount, 0), 0); }

void LevelEarnings::SetOutright(int amount) { coins_ = std::max(amount, 0); }

int LevelEarnings::TakePayment() {
  if (paid_) return 0;
  paid_ = true;
  return coins_;
}
