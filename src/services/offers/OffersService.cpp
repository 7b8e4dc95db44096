/*
 * Joins the separate offer families into the one service the rest of the game asks for. The no-ads
 * members here hand their calls straight to the functions in noads, passing answers back
 * unchanged, so a change in behaviour belongs there. The install function sets up the families one
 * after another on the engine it is given and then registers the service object.
 */
#include "services/offers/OffersService.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "services/offers/crosspromotion/CrossPromotionInstall.h"
#include "services/offers/limitedtime/LimitedTimeInstall.h"
#include "services/offers/noads/NoAds.h"
#include "services/offers/partybus/PartyBusInstall.h"
#include "services/offers/persistentpack/PersistentPackInstall.h"
#include "services/offers/piggybank/PiggyBankInstall.h"
#include "services/offers/pitch/PitchInstall.h"
#include "services/offers/playpoints/PlayPointsInstall.h"
#include "services/offers/restaurant/RestaurantInstall.h"
#include "services/offers/rollingoffers/RollingOffersInstall.h"
#include "services/offers/seasonal/SeasonalInstall.h"
#include "services/offers/starterpack/offer/StarterPackOfferInstall.h"
#include "services/offers/starterpack/popups/StarterPackPopupsInstall.h"
#include "services/offers/starterpack/slots/StarterPackSlotsInstall.h"

namespace offers {

engine::GameObject* OffersService::noAdsAutoPopupObj() { return noads::noAdsAutoPopupObj(); }
// The callback is moved on, so onDone must not be used here after this call.
void OffersService::ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone) {
  noads::ShowNoAdsPopup(popup, std::move(onDone));
}
void OffersService::PreloadNoAdsPopups() { noads::PreloadNoAdsPopups(); }
void OffersService::set_isAutoPopupShownForSession(bool value) { noads::set_isAutoPopupShownForSession(value); }
bool OffersService::NoAdsOnBack() { return noads::NoAdsOnBack(); }
void OffersService::ResetNoAdsProgressionData() { noads::ResetNoAdsProgressionData(); }
bool OffersService::GrantNoAdsReward(const std::string& source) { return noads::GrantNoAdsReward(source); }
void OffersService::InitializeNoAdsDependencies() { noads::InitializeNoAdsDependencies(); }

// Meant to run once per engine, since it repeats every family's install when called again.
void InstallOffersForRun(engine::Engine& engine) {
  noads::InstallForRun(engine);
  starterpack::InstallStarterPackOfferForRun(engine);
  starterpack::InstallStarterPackPopupsForRun(engine);
  starterpack::InstallStarterPackSlotsForRun(engine);
  persistentpack::InstallPersistentPackForRun(engine);
  pitch::InstallPitchForRun(engine);
  limitedtime::InstallLimitedTimeForRun(engine);
  piggybank::InstallPiggyBankForRun(engine);
  restaurant::InstallRestaurantForRun(engine);
  seasonal::InstallSeasonalForRun(engine);
  rollingoffers::InstallRollingOffersForRun(engine);
  partybus::InstallPartyBusForRun(engine);
  crosspromotion::InstallCrossPromotionForRun(engine);
  playpoints::InstallPlayPointsForRun(engine);
  // Registered last, after the families' installs. An install above therefore can't count on
  // finding this object under contracts::Offers yet; a new family belongs before this line.
  engine.SetService<contracts::Offers>(std::make_shared<OffersService>());
}

}  // namespace offers
