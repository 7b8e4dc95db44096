// The taco kitchen's serve: a dish matched against a customer's order
// callouts, the bill, experience and tip, the street's counters, the timed
// mission windows and the callout sizes under a dragged dish.
//
// Main thread only.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

int TacoKitchenManager::CalloutScaleEntry(int id) {
  if (IsTaco(id)) return 0;
  if (id == kEmpanadaId) return 1;
  if (IsChips(id)) return 2;
  if (id == kFlanId) return 3;
  return 4;
}

void TacoKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

ScaledDeliveryItems TacoKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                             engine::Transform* /*item*/) {
  return {};
}

void TacoKitchenManager::ResetCustomerOrderScale() {}
void TacoKitchenManager::ResetCustomerOrderScale(int /*customerNumber*/) {}

void TacoKitchenManager::Serve3dishesWithGlucamolein5secondsInTaco() {}
void TacoKitchenManager::CheckNoOfCustomerServed7InSeconds() {}

void TacoKitchenManager::CloseUnfinishedWindows() {}
