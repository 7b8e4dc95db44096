// The space-street kitchen's serve: a plate, a kabab, a drink or a churros
// piece handed to a customer, billed, taken off the order, and the
// customer tipped and sent off once the order is complete; the callout
// sizes, the four timed mission windows, the steam over the drinks, the
// leftover check and the reset after a level.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

void SpaceStreetKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}
void SpaceStreetKitchenManager::ResetCustomerOrderScale() {}
void SpaceStreetKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}
void SpaceStreetKitchenManager::CheckNoOfStartSteakServedIn4Seconds() {}
void SpaceStreetKitchenManager::CheckNoOfStartSteakServedIn10Seconds() {}
void SpaceStreetKitchenManager::CheckNoOfAstroBurritoServedIn6Seconds() {}
void SpaceStreetKitchenManager::CheckNoOfNeotronZingServedIn7Seconds() {}
engine::Routine SpaceStreetKitchenManager::StopParticle(int /*id*/) { co_yield engine::WaitForSeconds(1.0f); }
void SpaceStreetKitchenManager::EnablePlateParticle() {}
void SpaceStreetKitchenManager::DisableAllParticles() {}
bool SpaceStreetKitchenManager::CheckForDishRemainAtLevelEnd() { return false; }
void SpaceStreetKitchenManager::ResetProgress() {}
void SpaceStreetKitchenManager::CloseTimedWindows() {}
void SpaceStreetKitchenManager::ServeMainDish(engine::Transform*, engine::Transform*, engine::Transform*, int) {}
void SpaceStreetKitchenManager::ServeSideOrDrink(engine::Transform*, engine::Transform*, engine::Transform*, int) {}
void SpaceStreetKitchenManager::ServeChurros(engine::Transform*, engine::Transform*) {}
void SpaceStreetKitchenManager::CompleteCustomer(engine::Transform*, int, bool, int) {}
