/*
 * Prepares the restaurant offer at start-up: registers the remote record's handler, loads the
 * street flags, then fills the store controller's location-purchase slot.
 */
#include "services/offers/restaurant/RestaurantInstall.h"

#include "engine/core/Engine.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"

namespace offers::restaurant {

void InstallRestaurantForRun(engine::Engine& /*engine*/) {
  ResturantUnlockFirebaseDataHandler::Register();
  ResturantUnlockOffer::LoadFlags();
  ResturantUnlockOffer::JoinThePurchaseChain();
}

}  // namespace offers::restaurant
