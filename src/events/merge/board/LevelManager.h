#pragma once
// Which merge level is played next and what its parameters are. The level is
// the running event's saved nextLevel in the event's level list (sorted by
// number once); none when every level is done. Each parameter is the level's
// override when it is set, else the event's value (the board size falls back
// to the event's when the level's has 0 rows or columns). Winning a level
// moves the saved pointer on and saves the progression.

#include <functional>
#include <vector>

#include "engine/system/Random.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/flow/MergeEventProgression.h"

namespace Corvane::Modules::MergeEvent {

class LevelManager {
 public:
  using Progression = Progression::Modals::MergeEventProgression;

  // `save(canUpdateToCloud)` writes the progression.
  LevelManager(const EventMeta& event, Progression& progression, std::vector<LevelFtueInfo> levelFtues,
               std::function<void(bool)> save, engine::RandomGenerator random = engine::RandomGenerator(1));

  // Picks the current level; false when every level is done.
  bool GetCurrentLevelData(Level*& level);
  Level* CurrentLevel() { return current_; }
  const LevelFtueInfo* levelFtueInfo() const { return levelFtue_; }
  const EventMeta& Event() const { return event_; }
  Progression& EventProgression() { return *progression_; }

  Level* GetLevelDataByLevelNumber(int n);
  // The won level: nextLevel + 1, attempts 0, saved without a cloud update.
  void CompleteLevel();
  // Writes the progression (to the cloud copy too when `canUpdateToCloud`).
  void Save(bool canUpdateToCloud) {
    if (save_) save_(canUpdateToCloud);
  }

  const LevelFtueStep* GetFtueStep() const;
  void IncreaseFtueStepForLevel();

  int GetMaxCustomerForLevel();
  void AddAdditionalCustomers(int n) { additionalCustomers_ += n; }
  void ResetAdditionalCustomers() { additionalCustomers_ = 0; }
  int AdditionalCustomers() const { return additionalCustomers_; }

  const CustomerWaitTime* GetCustomerWaitTimeByType(CustomerTypes type) const;
  std::vector<DishProbability>& GetOrderDishAskProbability();
  int64_t GetMaxDishCountToVerify() const;
  std::vector<OrderCountProbability>& GetOrderCountProbability();
  const DishDisappearSetting& GetDishDisappearSettings() const;
  const DishGenerationSettings& GetDishGenerationInfo() const;
  const DishGenerationProbability& GetDishGenerationProbability() const;
  const std::vector<CustomerProbability>& GetCustomerProbability() const;
  const MinMax& GetCustomerSpawnInterval() const;
  uint8_t GetMaxCustomerAtTime() const;
  uint8_t GetTokenPerCustomer() const;
  GridSize GetGridSize() const;
  uint8_t FullyUnservedCustomerToLoose() const { return current_ ? current_->fullyUnservedCustomerToLoose : 0; }

  engine::RandomGenerator& Random() { return random_; }

 private:
  EventMeta event_;
  Progression* progression_;
  std::vector<LevelFtueInfo> levelFtues_;
  std::function<void(bool)> save_;
  engine::RandomGenerator random_;
  Level* current_ = nullptr;
  const LevelFtueInfo* levelFtue_ = nullptr;
  int additionalCustomers_ = 0;
  Level empty_;
};

}  // namespace Corvane::Modules::MergeEvent
