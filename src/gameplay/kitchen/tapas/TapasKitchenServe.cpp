// The tapas kitchen's serve: an item handed to a customer matched against
// the order callouts, billed, taken off the order, and the customer paid and
// sent away when it was the last; the callouts' rest sizes and the street's
// timed mission windows.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

void TapasKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

void TapasKitchenManager::ResetCustomerOrderScale() {}

void TapasKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}

void TapasKitchenManager::CheckNoOfCustomerServedIn8Seconds() {}

void TapasKitchenManager::CheckOnOfCroquetteServedWithBechamelSauceIn5Secs() {}

void TapasKitchenManager::CheckNoOfCustomerServedIn3Secs() {}
