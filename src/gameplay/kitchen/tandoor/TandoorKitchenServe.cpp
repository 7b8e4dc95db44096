// The tandoor kitchen's serve: a held dish, lassi or halwa matched against
// a customer's order callouts, the bill, tips and counters, the callout
// sizes and the two timed windows.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

void TandoorKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}
ScaledDeliveryItems TandoorKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                                engine::Transform* /*item*/) {
  return {};
}
void TandoorKitchenManager::ResetCustomerOrderScale() {}
void TandoorKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}
void TandoorKitchenManager::ScaleCustomer() {}
bool TandoorKitchenManager::CheckTableTopForDifferentDishes() { return false; }
void TandoorKitchenManager::ChecknoOfMangoLassiServedIn3Seconds() {}
void TandoorKitchenManager::CheckNoOfCustomerServedIn3Secs() {}
void TandoorKitchenManager::CloseUnfinishedWindows() {}
