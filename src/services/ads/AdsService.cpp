/*
 * Forwards each question put to the ads contract to a free function of one ads part, or of the
 * no-ads offer, and returns its answer unaltered. There is no check, default or log line on the
 * way, so what happens with an unknown placement or an odd value is settled by the part called.
 * Since the object holds nothing, a rule belongs in a part and not here. InstallAdsForRun puts the
 * parts in place first and only then registers the object through which the rest of the game
 * reaches them.
 */
#include "services/ads/AdsService.h"

#include <memory>
#include <utility>

#include "app/adsheet/AdSheet.h"
#include "engine/core/Engine.h"
#include "services/ads/adapters/Adapters.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/claims/RewardClaims.h"
#include "services/ads/interstitials/Interstitials.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/pocketsfull/OfferWall.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/ads/system/AdsSystem.h"
#include "services/ads/timed/TimedInterstitials.h"
#include "services/offers/noads/NoAds.h"

namespace ads {

bool AdsService::IsInterstitialAdReady(const std::string& placement) {
  return interstitials::IsInterstitialAdReady(placement);
}
void AdsService::LoadInterstitialAd(const std::string& placement) { interstitials::LoadInterstitialAd(placement); }
bool AdsService::ShowInterstitialAd(const std::string& placement) {
  return interstitials::ShowInterstitialAd(placement);
}

bool AdsService::HasAdManager() { return manager::HasAdManager(); }
bool AdsService::isAdShownOnResultScreen() { return manager::isAdShownOnResultScreen(); }
void AdsService::set_isAdShownOnResultScreen(bool value) { manager::set_isAdShownOnResultScreen(value); }
// The capped TV is split between two parts: this refresh runs in the ad manager, while its popups,
// button and counters come from cappedtv. A change to the capped TV may have to touch both.
void AdsService::RefreshCappedTVAdState() { manager::RefreshCappedTVAdState(); }
void AdsService::CheckAdStatus(contracts::AdPlacement placement) { manager::CheckAdStatus(placement); }
int AdsService::itemSelectedForExterior() { return manager::itemSelectedForExterior(); }
void AdsService::set_itemSelectedForExterior(int item) { manager::set_itemSelectedForExterior(item); }
bool AdsService::IsRewardedAdAvailable(contracts::AdPlacement placement) {
  return rewarded::IsRewardedAdAvailable(placement);
}
// The rewarded part owns the event and hands out a reference; callers get its address and must not
// delete it.
engine::Event<>* AdsService::RewardedAdReady() { return &rewarded::RewardedAdReady(); }
void AdsService::LoadRewardedAd(contracts::AdPlacement placement) { rewarded::LoadRewardedAd(placement); }
// The callback is moved on, so it is empty here afterwards; calling it, or answering onClosed with
// false when no ad can be shown, is up to the rewarded part.
void AdsService::ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool playedToEnd)> onClosed) {
  rewarded::ShowRewardedAd(placement, std::move(onClosed));
}
int AdsService::reducePercentForExteriorUpgradeSpeedup() { return rewarded::reducePercentForExteriorUpgradeSpeedup(); }
engine::GameObject* AdsService::adEnabledButtton() { return cappedtv::adEnabledButtton(); }
bool AdsService::IsAdOrOfferWallInFlight() { return manager::IsAdOrOfferWallInFlight(); }
engine::GameObject* AdsService::coinParticle() { return manager::coinParticle(); }
engine::GameObject* AdsService::NextAdAvailablePopup() { return cappedtv::NextAdAvailablePopup(); }
void AdsService::DisableCapTVAdPopup() { cappedtv::DisableCapTVAdPopup(); }
int AdsService::GetRewardAmountForLevelEarningBooster(int basicAmount) {
  return rewarded::GetRewardAmountForLevelEarningBooster(basicAmount);
}
contracts::AdManagerTimers AdsService::adTimers() { return interstitials::adTimers(); }
void AdsService::set_adTimers(const contracts::AdManagerTimers& timers) { interstitials::set_adTimers(timers); }
int AdsService::TotalAdsViewedCount() { return manager::TotalAdsViewedCount(); }
void AdsService::set_TotalAdsViewedCount(int count) { manager::set_TotalAdsViewedCount(count); }

void AdsService::WriteAdDataIntoText(const std::string& text) { livedata::WriteAdDataIntoText(text); }
void AdsService::ReadDataFromText() { livedata::ReadDataFromText(); }

bool AdsService::IsCustomizedInterstitialEnabled() { return interstitials::IsCustomizedInterstitialEnabled(); }
bool AdsService::ShallDisplayInterstitial() { return interstitials::ShallDisplayInterstitial(); }

void AdsService::LaunchTestSuit() { system::LaunchTestSuit(); }

void AdsService::InitializeCappedTvDependencies() { cappedtv::InitializeCappedTvDependencies(); }

// The optional values from here down keep "no value" apart from a stored zero or empty text: a
// count of 0 is an answer, an empty optional is none. Collapsing the two here would hide the
// difference from the caller.
std::optional<std::string> AdsService::NoAdsProgressData() { return offers::noads::NoAdsProgressData(); }
void AdsService::set_NoAdsProgressData(const std::string& json) { offers::noads::set_NoAdsProgressData(json); }
std::optional<int> AdsService::CappedTvTotalAdsWatched() { return cappedtv::CappedTvTotalAdsWatched(); }
void AdsService::set_CappedTvTotalAdsWatched(int value) { cappedtv::set_CappedTvTotalAdsWatched(value); }
std::optional<int> AdsService::CappedTvTotalAdsWatchedInDay() { return cappedtv::CappedTvTotalAdsWatchedInDay(); }
void AdsService::set_CappedTvTotalAdsWatchedInDay(int value) { cappedtv::set_CappedTvTotalAdsWatchedInDay(value); }
std::optional<std::string> AdsService::CappedTvLastAdWatchedTime() { return cappedtv::CappedTvLastAdWatchedTime(); }
void AdsService::set_CappedTvLastAdWatchedTime(const std::string& text) {
  cappedtv::set_CappedTvLastAdWatchedTime(text);
}

// The order matters at least for system before adapters: the adapters' install sets the configured
// network and adds the AppLovin and AdMob networks through system's functions, so the front has to
// be there first. A new part goes in before the service is registered.
void InstallAdsForRun(engine::Engine& engine) {
  adsheet::InstallForRun(engine);
  system::InstallForRun(engine);
  adapters::InstallForRun(engine);
  livedata::InstallForRun(engine);
  claims::InstallForRun(engine);
  manager::InstallForRun(engine);
  revenue::InstallForRun(engine);
  rewarded::InstallForRun(engine);
  interstitials::InstallForRun(engine);
  cappedtv::InstallForRun(engine);
  timed::InstallForRun(engine);
  pocketsfull::InstallForRun(engine);
  // Registered last, so that whoever finds contracts::Ads in the engine finds every part behind it
  // already installed.
  engine.SetService<contracts::Ads>(std::make_shared<AdsService>());
}

}  // namespace ads
