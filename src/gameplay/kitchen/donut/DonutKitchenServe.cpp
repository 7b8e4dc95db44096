// The donut kitchen's serve.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

void DonutStreetKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}
ScaledDeliveryItems DonutStreetKitchenManager::CheckProductDelivery(engine::Transform*, engine::Transform*) {
  return {};
}
void DonutStreetKitchenManager::ResetCustomerOrderScale() {}
void DonutStreetKitchenManager::ResetCustomerOrderScale(int) {}
void DonutStreetKitchenManager::CheckNoOfCustomerServedIn5Seconds() {}
void DonutStreetKitchenManager::CloseUnfinishedWindows() {}
void DonutStreetKitchenManager::CompleteCustomer(engine::Transform*, int, int, int) {}
streetkitchen::ServeBooking DonutStreetKitchenManager::Booking(engine::Transform*, int) { return {}; }
void DonutStreetKitchenManager::ServePlate(engine::Transform*, engine::Transform*, engine::Transform*) {}
void DonutStreetKitchenManager::ServeDonutHoles(engine::Transform*, engine::Transform*, engine::Transform*) {}
void DonutStreetKitchenManager::ServeSmoothie(engine::Transform*, engine::Transform*, engine::Transform*) {}
void DonutStreetKitchenManager::ServeCheesecakeBars(engine::Transform*, engine::Transform*) {}
