// Operations of the bubble-tea kitchen still to come: each does nothing yet.
// Whoever builds one in its own file removes it from here.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"

// --- Serve
void BubbleTeaKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}
ScaledDeliveryItems BubbleTeaKitchenManager::CheckProductDelivery(engine::Transform*, engine::Transform*) { return {}; }
void BubbleTeaKitchenManager::ResetCustomerOrderScale() {}
void BubbleTeaKitchenManager::ResetCustomerOrderScale(int) {}
void BubbleTeaKitchenManager::Serve3BubbleTeasOfAnyFlavourIn5Seconds() {}
