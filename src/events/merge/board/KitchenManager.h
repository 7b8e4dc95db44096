#pragma once
// The scorekeeper of one merge level: it counts fully served and lost
// customers and the tokens earned, and decides the level's end. A level is
// won only when every customer of its target was served and none was lost;
// losing fullyUnservedCustomerToLoose customers (or the first one when that
// is 0 or 1) ends it at once. A loss asks for a revive when the revive is on
// offer (DontDestroyGamePlaySignal: the board stays, frozen), else the level
// fails. A paid revive (ContinueLevelGamePlaySignal) forgets the losses and
// raises the target by customersToBeAdded - 1. A win adds the tokens to the
// event, moves the saved level on and saves; a fail adds and saves nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "events/merge/board/BoardSignals.h"

namespace Corvane::Modules::MergeEvent {

class LevelManager;
class GridManager;
class GamePlayTimerManager;

// The running level's score, read by the result screens and the hub.
struct LevelScoreData {
  int32_t levelNo = 0;
  int64_t previousToken = 0;
  int64_t tokenEarned = 0;
  int32_t customerServed = 0;
  int32_t totalCustomer = 0;
  int32_t totalDishServed = 0;
  int32_t attemptCount = 0;
  void Reset() { *this = LevelScoreData{}; }
};

class KitchenManager {
 public:
  struct Settings {
    // A revive may be offered (the revive booster is on and a screen offers it).
    bool reviveActive = false;
    int customersToBeAdded = 1;
    // The extension deal's token multiplier, once the event was extended.
    bool extensionActive = false;
    int tokenMultiplier = 1;
  };

  KitchenManager(LevelManager& levels, GridManager& grid, GamePlayTimerManager& timer, LevelScoreData& score,
                 Settings settings);
  ~KitchenManager();
  KitchenManager(const KitchenManager&) = delete;
  KitchenManager& operator=(const KitchenManager&) = delete;

  // A frame of engine time: the steps that wait (the served count after a
  // token flight, the win 0.2 seconds after the last result).
  void Tick(float frameSeconds);

  int Served() const { return customerFullyServedCount_; }
  int Lost() const { return customerServeFailedCount_; }
  int MaxCustomerToServe() const { return maxCustomerToServe_; }
  int64_t TokenEarned() const { return tokenEarned_; }
  // The tokens the HUD shows (after each served customer is counted).
  int64_t TokenForUi() const { return tokenForUi_; }
  bool IsLevelCompleteDone() const { return isLevelCompleteDone_; }

  // The developer panel's ends of the running level, at once and as the level
  // ends them itself: won (no loss held against the level, the tokens earned
  // so far paid and the level moved on), or lost (the revive offer when one is
  // on offer, else the fail). False once the level has already ended.
  bool EndLevelWon();
  bool EndLevelLost();

  // Told whenever the HUD's counts change.
  std::function<void()> hudChanged;

 private:
  void OnLevelStart(const Kitchen::Signals::LevelStartSignal&);
  void OnFullyServed(const Customers::Signals::CustomerFullyServedSignal& signal);
  void OnFailed(const Customers::Signals::CustomerFailedSignal&);
  void OnExit(const Customers::Signals::CustomerExitSignal&);
  void OnContinue(const Kitchen::Signals::ContinueLevelGamePlaySignal&);

  void CountServed(int token);
  void CheckCompletion();
  void LossEnds();
  void ApplyTokenMultiplier();
  void LevelEnd();
  void Win();
  void Fail();

  LevelManager* levels_;
  GridManager* grid_;
  GamePlayTimerManager* timer_;
  LevelScoreData* score_;
  Settings settings_;
  int customerFullyServedCount_ = 0;
  int customerServeFailedCount_ = 0;
  bool isLevelCompleteDone_ = false;
  int maxCustomerToServe_ = 0;
  int64_t tokenEarned_ = 0;
  int64_t tokenForUi_ = 0;
  int levelNo_ = 0;
  struct Later {
    float left = 0;
    std::function<void()> run;
  };
  std::vector<Later> later_;
};

}  // namespace Corvane::Modules::MergeEvent
