#pragma once
// The two streams of chance a merge level plays against:
//  - AskProbabilitySystem: from the level's customer target, its order-size
//    shares and its dish shares, the exact dishes the customers will ask for
//    and the customers per order size. Each share is the product over 100,
//    rounded with halves to the even neighbour (8.5 gives 8); customers or
//    dishes still missing after the shares go to the entries of the highest
//    chance first, in turn; a surplus stays.
//  - GenerationProbabilitySystem: the next dish the grocery basket makes,
//    always one level under an asked one (never below 0): a dish a waiting
//    order misses and the board cannot merge to yet when the order/non-order
//    deck says "OrderItem", else any asked dish.
//  - ItemMergerChecker: whether merging the board's dishes of a kind (two of
//    a level make one of the next) reaches a wanted level.
//
// The systems sort the arrays they are given in place (the level's own).

#include <cstdint>
#include <string>
#include <vector>

#include "core/weighted/ProbabilitySystem.h"
#include "engine/system/Random.h"
#include "events/merge/data/EventCoreData.h"

namespace Corvane::Modules::MergeEvent {

// Customers who order `orderCount` dishes.
struct DishCount {
  int orderCount = 0;
  int64_t numOfCustomer = 0;
  void IncreaseCountByOne() { ++numOfCustomer; }
};

// How many of a dish the level's orders hold.
struct DishCountBasedOnProbability : Dish {
  int64_t count = 0;
  void IncreaseCountByOne() { ++count; }
};

// value × percent / 100 in 32-bit float, rounded with halves to even.
int64_t ShareOf(int64_t value, int percent);

class AskProbabilitySystem {
 public:
  struct Result {
    const std::vector<Dish>& orderDishes;
    const std::vector<DishCount>& customerWithOrderCount;
    int64_t maxDishesAsPerDesignData;
    int64_t maxDishesAsPerProbability;
  };

  AskProbabilitySystem(int64_t customerCount, std::vector<OrderCountProbability>& orderProbability,
                       std::vector<DishProbability>& askProbability);

  Result GetDishesForOrder(int64_t maxDish);
  // The revive's extra customers: their rows join the ones already held.
  Result AddAdditionalCustomers(int additionalCustomers);

 private:
  void CalculateMaxDishes(bool clear);
  void CalculateDishCount(bool clear);
  Result Results() const {
    return {orderDishes_, customerWithOrderCount_, maxDishesAsPerDesignData_, maxDishesAsPerProbability_};
  }

  int64_t maxCustomer_;
  int64_t maxDishesAsPerDesignData_ = 0;
  int64_t maxDishesAsPerProbability_ = 0;
  std::vector<OrderCountProbability>& orderProbability_;
  std::vector<DishProbability>& askProbability_;
  std::vector<DishCount> customerWithOrderCount_;
  std::vector<Dish> orderDishes_;
  std::vector<DishCountBasedOnProbability> dishCountForAllOrder_;
};

class ItemMergerChecker {
 public:
  bool ShouldGetItemFromMerge(const std::vector<Dish>& items, const std::string& targetId, int targetLevel) const;
  // Merges `items` (changed) up to the target's level; whether it is reached.
  bool CanMergeToLevel(std::vector<Dish>& items, const std::string& targetId, int targetLevel) const;
  bool VerifyTargetReadyOrNot(const std::vector<Dish>& items, const std::string& targetId, int targetLevel) const;
};

class GenerationProbabilitySystem {
 public:
  static constexpr const char* ORDER_ITEM = "OrderItem";
  static constexpr const char* NON_ORDER_ITEM = "NonOrderItem";

  GenerationProbabilitySystem(const DishGenerationProbability& generationProbability,
                              std::vector<DishProbability> askProbability);
  // With the caller's generator (tests, replays).
  GenerationProbabilitySystem(const DishGenerationProbability& generationProbability,
                              std::vector<DishProbability> askProbability, engine::RandomGenerator random);

  // `askedOrder` absent: a dish of the asked-dish list.
  Dish GetDishToGenerate(const std::vector<Dish>* askedOrder, const std::vector<Dish>* dishOnGrid);
  bool CanServeOrMergeItem(const Dish& dish) const;

 private:
  Dish FromAskedList();

  engine::RandomGenerator random_;
  Vessik::Core::Utilities::Probability::ProbabilitySystem<std::string> orderNonOrderProbability_;
  DishGenerationProbability generationProbability_;
  std::vector<DishProbability> askProbability_;
  std::vector<Dish> dishOnGrid_;
  ItemMergerChecker targetChecker_;
};

}  // namespace Corvane::Modules::MergeEvent
