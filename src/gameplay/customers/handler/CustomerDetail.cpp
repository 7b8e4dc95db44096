#include "gameplay/customers/handler/CustomerDetail.h"

#include <array>

namespace {

// Names of the pasta street's products 0 to 11, as the kitchens report them.
constexpr std::array<std::string_view, 12> kProductNames = {"pasta_redsauce",
                                                            "pasta_redsauce_cheese",
                                                            "pasta_redsauce_olive",
                                                            "pasta_redsauce_olive_cheese",
                                                            "expesso_coffee",
                                                            "pasta_whitesauce",
                                                            "pasta_whitesauce_basil",
                                                            "garlic_bread",
                                                            "lemon_iced_tea",
                                                            "peach_iced_tea",
                                                            "bruschetta",
                                                            "cheese_cake"};

}  // namespace

CustomerDetail::CustomerDetail(int id, int numberOfItemOrdered, const std::vector<int>& itemID, bool isSpawned,
                               bool isOrdered, bool isServed, bool isWaitingTimeOver, float waitingTime,
                               float spawnTime, int billAmount, int tipAmount, bool isCoinCollected, int xp,
                               int tipTimeIncreased, bool isOrderedSpecialItem, bool isServedSpecialItem,
                               int specialItemID, bool isWaitingTimeOverForSpecialItem)
    : id(id),
      numberOfItemOrdered(numberOfItemOrdered),
      waitingTime(waitingTime),
      spawnTime(spawnTime),
      itemID(itemID),
      isSpawned(isSpawned),
      isOrdered(isOrdered),
      isServed(isServed),
      isWaitingTimeOver(isWaitingTimeOver),
      billAmount(billAmount),
      tipAmount(tipAmount),
      isCoinCollected(isCoinCollected),
      xp(xp),
      tipTimeIncreased(static_cast<float>(tipTimeIncreased)),
      isOrderedSpecialItem(isOrderedSpecialItem),
      isServedSpecialItem(isServedSpecialItem),
      specialItemID(specialItemID),
      itemName(BuildItemName(itemID)),
      isWaitingTimeOverForSpecialItem(isWaitingTimeOverForSpecialItem),
      heartMeter(waitingTime) {}

std::string_view CustomerDetail::ProductName(int productId) {
  if (productId < 0 || productId >= static_cast<int>(kProductNames.size())) return {};
  return kProductNames[static_cast<size_t>(productId)];
}

std::string CustomerDetail::BuildItemName(const std::vector<int>& itemID) {
  std::string name;
  for (size_t i = 0; i < itemID.size(); ++i) {
    if (i > 0) name += ',';
    name += ProductName(itemID[i]);
  }
  return name;
}
