#pragma once
// One play of a merge level: the game clock, the customers, the board and the
// scorekeeper, made afresh for every play (a restart or the next level makes
// a new one). StartGame fires LevelStartSignal once the board's cells exist:
// the kitchen resets its counts, the board places the basket, the customers
// prepare the level's orders and the game clock starts. Frame steps it all by
// one frame; the game clock advances only while running. The level's lesson
// (BoardTutorial) runs on the board while the level has a script to teach.

#include <cstdint>
#include <memory>
#include <vector>

#include "events/merge/board/BoardTutorial.h"
#include "events/merge/board/Customers.h"
#include "events/merge/board/GamePlayTimerManager.h"
#include "events/merge/board/GridManager.h"
#include "events/merge/board/KitchenManager.h"
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {

class MergeGamePlay {
 public:
  struct Setup {
    LevelManager* levels = nullptr;
    LevelScoreData* score = nullptr;
    // The counters at which customers stand, in the order they are tried.
    std::vector<FoodCounter> counters = {{0, true}, {1, true}, {2, true}};
    CustomerManager::Settings customers;
    GridManager::Settings grid;
    GridManager::Energy energy;
    KitchenManager::Settings kitchen;
    uint32_t seed = 1;
  };

  explicit MergeGamePlay(Setup setup);
  ~MergeGamePlay();
  MergeGamePlay(const MergeGamePlay&) = delete;
  MergeGamePlay& operator=(const MergeGamePlay&) = delete;

  void StartGame();
  bool Started() const { return started_; }
  void Frame(float frameSeconds);

  GamePlayTimerManager& Timer() { return timer_; }
  CustomerManager& Customers() { return *customers_; }
  GridManager& Grid() { return *grid_; }
  KitchenManager& Kitchen() { return *kitchen_; }
  LevelManager& Levels() { return *levels_; }
  LevelScoreData& Score() { return *score_; }
  BoardTutorial& Tutorial() { return *tutorial_; }

 private:
  void OnLevelStart(const Kitchen::Signals::LevelStartSignal&);

  LevelManager* levels_;
  LevelScoreData* score_;
  GamePlayTimerManager timer_;
  std::unique_ptr<CustomerManager> customers_;
  std::unique_ptr<GridManager> grid_;
  std::unique_ptr<KitchenManager> kitchen_;
  std::unique_ptr<BoardTutorial> tutorial_;
  bool started_ = false;
};

}  // namespace Corvane::Modules::MergeEvent
