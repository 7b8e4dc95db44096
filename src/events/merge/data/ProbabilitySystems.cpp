/*
 * Turns the percentages of the design data into whole dishes, and picks the next dish to put on
 * the board. The ask system works in two steps: customers are split over order sizes, which gives
 * a total number of dishes, and that total is split over the asked dishes. The generator uses the
 * merge checker to find which asked dishes the board can't yet supply, then draws either from
 * those or from the level's asked list.
 */
#include "events/merge/data/ProbabilitySystems.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"

namespace Corvane::Modules::MergeEvent {

// The division is done in float and a half goes to the even neighbour: 50 percent of 5 is 2.5 and
// gives 2, 50 percent of 7 is 3.5 and gives 4. Shares of one total therefore need not add up to
// it, which is why the callers below compare the sum with the total.
int64_t ShareOf(int64_t value, int percent) {
  const float share = static_cast<float>(value * percent) / 100.0f;
  return static_cast<int64_t>(std::nearbyint(share));  // halves to even in the default rounding mode
}

AskProbabilitySystem::AskProbabilitySystem(int64_t customerCount, std::vector<OrderCountProbability>& orderProbability,
                                           std::vector<DishProbability>& askProbability)
    : maxCustomer_(customerCount), orderProbability_(orderProbability), askProbability_(askProbability) {}

AskProbabilitySystem::Result AskProbabilitySystem::GetDishesForOrder(int64_t maxDish) {
  maxDishesAsPerDesignData_ = maxDish;
  // This has to run before CalculateDishCount, which splits the maxDishesAsPerProbability_
  // computed here.
  CalculateMaxDishes(true);
  CalculateDishCount(true);
  return Results();
}

AskProbabilitySystem::Result AskProbabilitySystem::AddAdditionalCustomers(int additionalCustomers) {
  maxCustomer_ += additionalCustomers;
  CalculateMaxDishes(false);
  CalculateDishCount(false);
  engine::Log::Info("[Merge-Event] Added " + std::to_string(additionalCustomers) +
                    " customers. New maxCustomer: " + std::to_string(maxCustomer_));
  return Results();
}

// With clear set, 10 customers at 33 percent each for order sizes 1, 2 and 3 get 3 customers per
// size, 9 in all. The missing one goes to the highest chance, here size 1 as the first of equals,
// and the total is 4*1 + 3*2 + 3*3 = 19 dishes.
void AskProbabilitySystem::CalculateMaxDishes(bool clear) {
  if (clear) {
    customerWithOrderCount_.clear();
    orderDishes_.clear();
    dishCountForAllOrder_.clear();
  }
  for (const OrderCountProbability& entry : orderProbability_)
    customerWithOrderCount_.push_back({entry.count, ShareOf(maxCustomer_, entry.probability)});
  int64_t held = 0;
  for (const DishCount& row : customerWithOrderCount_) held += row.numOfCustomer;
  const int64_t shortfall = maxCustomer_ - held;
  if (shortfall > 0 && !orderProbability_.empty()) {
    // Sorts the probability list itself, while the rows built above keep their order; this is why
    // a row is found by its order size and not by index. The stable sort keeps equal chances in
    // their former order, so the result is repeatable.
    std::stable_sort(
        orderProbability_.begin(), orderProbability_.end(),
        [](const OrderCountProbability& a, const OrderCountProbability& b) { return a.probability > b.probability; });
    for (int64_t i = 0; i < shortfall; ++i) {
      // The modulo starts again at the highest chance when the shortfall is larger than the list,
      // as when the percentages add up to far less than 100.
      const int count = orderProbability_[static_cast<size_t>(i) % orderProbability_.size()].count;
      for (DishCount& row : customerWithOrderCount_)
        if (row.orderCount == count) {
          row.IncreaseCountByOne();
          break;
        }
    }
  }
  maxDishesAsPerProbability_ = 0;
  for (const DishCount& row : customerWithOrderCount_) maxDishesAsPerProbability_ += row.orderCount * row.numOfCustomer;
}

// Splits the dish total as the customers were split: 9 dishes at 50 and 50 percent give 4 and 4,
// and the missing one goes to the first entry, making 5 and 4.
void AskProbabilitySystem::CalculateDishCount(bool clear) {
  if (clear) {
    orderDishes_.clear();
    dishCountForAllOrder_.clear();
  }
  for (const DishProbability& entry : askProbability_) {
    DishCountBasedOnProbability row;
    row.UpdateData(entry.id, entry.level);
    row.count = ShareOf(maxDishesAsPerProbability_, entry.probability);
    dishCountForAllOrder_.push_back(row);
  }
  std::stable_sort(dishCountForAllOrder_.begin(), dishCountForAllOrder_.end(),
                   [](const DishCountBasedOnProbability& a, const DishCountBasedOnProbability& b) {
                     return static_cast<const Dish&>(a) < static_cast<const Dish&>(b);
                   });
  int64_t held = 0;
  for (const DishCountBasedOnProbability& row : dishCountForAllOrder_) held += row.count;
  const int64_t shortfall = maxDishesAsPerProbability_ - held;
  if (shortfall > 0 && !askProbability_.empty()) {
    std::stable_sort(askProbability_.begin(), askProbability_.end(),
                     [](const DishProbability& a, const DishProbability& b) { return a.probability > b.probability; });
    for (int64_t i = 0; i < shortfall; ++i) {
      const Dish& wanted = askProbability_[static_cast<size_t>(i) % askProbability_.size()];
      for (DishCountBasedOnProbability& row : dishCountForAllOrder_)
        if (static_cast<const Dish&>(row) == wanted) {
          row.IncreaseCountByOne();
          break;
        }
    }
  }
  // Writes each row out as single dishes, so orderDishes_ is grouped by id and then level, not
  // shuffled.
  for (const DishCountBasedOnProbability& row : dishCountForAllOrder_)
    for (int64_t i = 0; i < row.count; ++i) orderDishes_.push_back(Dish{row.id, row.level});
}

// ---------------------------------------------------------------- merging

bool ItemMergerChecker::VerifyTargetReadyOrNot(const std::vector<Dish>& items, const std::string& targetId,
                                               int targetLevel) const {
  // Only the exact level counts; a dish above the target level does not stand in for it.
  return std::any_of(items.begin(), items.end(),
                     [&](const Dish& d) { return d.id == targetId && d.level == targetLevel; });
}

bool ItemMergerChecker::ShouldGetItemFromMerge(const std::vector<Dish>& items, const std::string& targetId,
                                               int targetLevel) const {
  // This check must come before the merging: for a target of level 0, CanMergeToLevel would merge
  // two ready dishes into a level 1 and answer false.
  if (VerifyTargetReadyOrNot(items, targetId, targetLevel)) return true;
  // The merging is tried on a copy because CanMergeToLevel consumes its list; the caller's items
  // stay as they are.
  std::vector<Dish> sameKind;
  for (const Dish& d : items)
    if (d.id == targetId) sameKind.push_back(d);
  return CanMergeToLevel(sameKind, targetId, targetLevel);
}

bool ItemMergerChecker::CanMergeToLevel(std::vector<Dish>& items, const std::string& targetId, int targetLevel) const {
  const auto countAt = [&](int level) {
    return std::count_if(items.begin(), items.end(),
                         [&](const Dish& d) { return d.id == targetId && d.level == level; });
  };
  const auto removeOne = [&](int level) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const Dish& d) { return d.id == targetId && d.level == level; });
    if (it != items.end()) items.erase(it);
  };
  // Works upwards so that merged dishes count at the next level: for a level 2 target, four dishes
  // of level 0 become two of level 1 and then one of level 2. Three dishes of level 0 leave one of
  // each lower level, and the answer is false.
  for (int level = 0; level <= targetLevel; ++level) {
    while (countAt(level) > 1) {
      removeOne(level);
      removeOne(level);
      items.push_back(Dish{targetId, level + 1});
      // Stops at the first target, before a second could be made and merged with it. This break
      // leaves only the inner loop, so the check is repeated below for the outer one.
      if (VerifyTargetReadyOrNot(items, targetId, targetLevel)) break;
    }
    if (VerifyTargetReadyOrNot(items, targetId, targetLevel)) break;
  }
  return VerifyTargetReadyOrNot(items, targetId, targetLevel);
}

// ---------------------------------------------------------------- generation

GenerationProbabilitySystem::GenerationProbabilitySystem(const DishGenerationProbability& generationProbability,
                                                         std::vector<DishProbability> askProbability)
    : GenerationProbabilitySystem(generationProbability, std::move(askProbability), engine::Random::NewGenerator()) {}

GenerationProbabilitySystem::GenerationProbabilitySystem(const DishGenerationProbability& generationProbability,
                                                         std::vector<DishProbability> askProbability,
                                                         engine::RandomGenerator random)
    : random_(random),
      orderNonOrderProbability_(2, random),
      generationProbability_(generationProbability),
      askProbability_(std::move(askProbability)) {
  orderNonOrderProbability_.AddItem(ORDER_ITEM, generationProbability_.orderItemProbability);
  orderNonOrderProbability_.AddItem(NON_ORDER_ITEM, generationProbability_.nonOrderItemProbability);
}

bool GenerationProbabilitySystem::CanServeOrMergeItem(const Dish& dish) const {
  return targetChecker_.ShouldGetItemFromMerge(dishOnGrid_, dish.id, dish.level);
}

Dish GenerationProbabilitySystem::FromAskedList() {
  if (askProbability_.empty()) return Dish{};  // a level without asked dishes makes nothing useful
  // Each entry has the same chance here; its probability is not used.
  Dish dish = askProbability_[static_cast<size_t>(random_.Next(static_cast<int>(askProbability_.size())))];
  dish.DecreaseLevel();
  return Dish{dish.id, dish.level};
}

Dish GenerationProbabilitySystem::GetDishToGenerate(const std::vector<Dish>* askedOrder,
                                                    const std::vector<Dish>* dishOnGrid) {
  // Has to be stored before the loop below, since CanServeOrMergeItem reads dishOnGrid_. A null
  // grid counts as an empty board.
  dishOnGrid_ = dishOnGrid ? *dishOnGrid : std::vector<Dish>{};
  if (!askedOrder) return FromAskedList();
  std::vector<Dish> missing;
  // Each asked dish is checked alone against the whole board, so one ready dish covers two equal
  // asks.
  for (const Dish& d : *askedOrder)
    if (!CanServeOrMergeItem(d)) missing.push_back(d);
  const bool deckEmpty =
      generationProbability_.orderItemProbability < 1 && generationProbability_.nonOrderItemProbability < 1;
  // With both chances below 1 the draw is skipped, so GetRandomItem is reached only when at least
  // one outcome has a chance.
  if (missing.empty() || deckEmpty) return FromAskedList();
  if (orderNonOrderProbability_.GetRandomItem()->Item() != ORDER_ITEM) return FromAskedList();
  Dish dish = missing[static_cast<size_t>(random_.Next(static_cast<int>(missing.size())))];
  // One level below the missing dish, so two of them merge into it: a missing level 3 gives a
  // level 2. A missing level 0 is made as it is.
  dish.DecreaseLevel();
  return dish;
}

}  // namespace Corvane::Modules::MergeEvent
