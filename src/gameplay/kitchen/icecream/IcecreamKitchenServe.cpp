// The ice-cream kitchen's serve: an ice cream, a smoothie or a cake pop
// checked against a customer's order callouts, and the callouts' sizes under
// a dragged item.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"

void IcecreamKitchenManager::CheckProduct(engine::Transform* customer, engine::Transform* item) {}
ScaledDeliveryItems IcecreamKitchenManager::CheckProductDelivery(engine::Transform* customer, engine::Transform* item) {
  return {};
}
void IcecreamKitchenManager::ResetCustomerOrderScale() {}
void IcecreamKitchenManager::ResetCustomerOrderScale(int customerID) {}
void IcecreamKitchenManager::ServeIceCream(engine::Transform* customer, engine::Transform* item,
                                           engine::Transform* callout) {}
void IcecreamKitchenManager::ServeSmoothie(engine::Transform* customer, engine::Transform* item,
                                           engine::Transform* callout) {}
void IcecreamKitchenManager::ServeCakePop(engine::Transform* customer, engine::Transform* item) {}
