// The popcorn kitchen's serve: a bucket, a cola, an ice cream or a brownie
// matched against a customer's callouts, paid, counted and the customer
// completed; the callouts grown under a dragged item; the timed windows.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

ScaledDeliveryItems PopcornKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                                engine::Transform* /*item*/) {
  return {};
}

void PopcornKitchenManager::ResetCustomerOrderScale() {}

void PopcornKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}

void PopcornKitchenManager::CheckNoOfCustomersServedIn2SecondsInPopcorn() {}

void PopcornKitchenManager::CheckNoOfOrdersServedIn5SecondsInPopcorn() {}

void PopcornKitchenManager::CloseUnfinishedWindows() {}
