#include "services/offers/OffersService.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "services/offers/noads/NoAds.h"

namespace offers {

engine::GameObject* OffersService::noAdsAutoPopupObj() { return noads::noAdsAutoPopupObj(); }
void OffersService::ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone) {
  noads::ShowNoAdsPopup(popup, std::move(onDone));
}
void OffersService::PreloadNoAdsPopups() { noads::PreloadNoAdsPopups(); }
void OffersService::set_isAutoPopupShownForSession(bool value) { noads::set_isAutoPopupShownForSession(value); }
bool OffersService::NoAdsOnBack() { return noads::NoAdsOnBack(); }
void OffersService::ResetNoAdsProgressionData() { noads::ResetNoAdsProgressionData(); }
void OffersService::InitializeNoAdsDependencies() { noads::InitializeNoAdsDependencies(); }

void InstallOffersForRun(engine::Engine& engine) {
  noads::InstallForRun(engine);
  engine.SetService<contracts::Offers>(std::make_shared<OffersService>());
}

}  // namespace offers
