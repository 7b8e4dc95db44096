#pragma once
// The coins of the level being played, from the counter to the balance: the
// one place a served dish's coins are held once the player (or the level's
// end) picks them up, read by the in-level HUD, the stars and the result,
// and paid to the balance once.
//
// A customer's bill stays on its order record until the customer leaves and
// its coins lie on the counter (a CoinValue); picking a stack up moves its
// coins here and empties the stack in the same step, so the coins are never
// in two places. The run outlives the street scene: a result shown or a
// level left after the scene went still reads and pays what was earned.
//
//   LevelEarnings& run = LevelEarnings::OfThisRun();
//   run.Start();                       // the level starts: nothing earned, nothing paid
//   run.Collect(*stack);               // a tapped coin stack
//   GameManagerWallet::Add(contracts::Currency::Coins, run.TakePayment(), {"Level Earnings"});
//
// Main thread only.

class CoinValue;

class LevelEarnings {
 public:
  // The level being played, or the one last played.
  static LevelEarnings& OfThisRun();

  // A level starts (a retry too): nothing earned and nothing paid yet.
  void Start();

  // The coins earned so far; what the HUD, the stars and the result show.
  int coins() const { return coins_; }

  // The coins of a stack on the counter picked up: added to the run and the
  // stack's amount emptied; the coins moved. A stack with nothing (or less)
  // on it adds nothing. Its experience stays the caller's to book.
  int Collect(CoinValue& stack);

  // The dust bin's charge: `amount` taken off, never below 0.
  void TakeOff(int amount);

  // The run's coins decided outright (the developer tools' level end).
  void SetOutright(int amount);

  // What the balance is owed for the run: its coins the first time, 0 on any
  // call after until the next Start, so no path pays a run twice.
  int TakePayment();
  bool paid() const { return paid_; }

 private:
  int coins_ = 0;
  bool paid_ = false;
};
