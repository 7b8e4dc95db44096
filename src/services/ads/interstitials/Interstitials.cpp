/*
 * Decides whether an interstitial may load or show and passes permitted requests to the ads front,
 * which is looked up afresh on each call. A show request goes through the front check, the no-ads
 * check and the customised decision in that order, then has the event handlers attached before the
 * front is asked to show. Between them the handlers restart the level-attempt count and send
 * analytics. Function-local statics hold the test replacements for the front and the no-ads
 * answer, and remember which front carries the handlers. The timer functions translate between the
 * contract's record and the free-spin and capped-TV values.
 */
#include "services/ads/interstitials/Interstitials.h"

#include <charconv>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "services/ads/interstitials/TapjoyOfferWall.h"
#include "services/ads/system/AdsSystem.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/offers/noads/NoAds.h"
#include "state/global/Global.h"

namespace ads::interstitials {
namespace {

// Returns a reference so that SetFrontForTests can assign through it. Null means no replacement,
// and FrontInUse then falls back to system::Front(); callers still check that result for null.
system::AdsSystemManager*& FrontOverride() {
  static system::AdsSystemManager* front = nullptr;
  return front;
}
system::AdsSystemManager* FrontInUse() { return FrontOverride() ? FrontOverride() : system::Front(); }

// The front that carries the handlers and the tokens its events gave back from Add. A null front
// means nothing is attached, and the tokens have meaning only on this same front.
struct FrontHandlers {
  system::AdsSystemManager* front = nullptr;
  int shown = 0, closed = 0, failed = 0;
};
FrontHandlers& Attached() {
  static FrontHandlers handlers;
  return handlers;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string AdJson(const system::AdBaseInfo& ad) {
  return "{\"sdk\":" + Quote(ad.sdk) + ",\"adUnitId\":" + Quote(ad.adUnitId) +
         ",\"networkName\":" + Quote(ad.networkName) + ",\"placement\":" + Quote(ad.placement) +
         ",\"adType\":" + Quote(ad.adType) + ",\"impressionId\":" + Quote(ad.impressionId) + "}";
}

std::string ErrorJson(const system::AdErrorInfo& error) {
  return "{\"error\":" + Quote(error.error) + ",\"errorCode\":" + std::to_string(error.errorCode) +
         ",\"adapterErrorCode\":" + std::to_string(error.adapterErrorCode) +
         ",\"adapterErrorMessage\":" + Quote(error.adapterErrorMessage) + "}";
}

void OnInterstitialShown(const system::AdBaseInfo& ad) {
  engine::Log::Info("[Ads] [AdManager] OnInterstitialAdShowSucceeded " + AdJson(ad));
  Global::set_LevelAttemptCountInSession(0);
  Global::CustomAttrib3 = InterstitialScreenName();
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(
      contracts::AnalyticsEventName::ad_interstitial_watch);
}

void OnInterstitialClosed(const system::AdBaseInfo& ad) {
  engine::Log::Info("[Ads] [AdManager] OnInterstitialAdClosed " + AdJson(ad));
  // The count restarts on close as well as on show, so attempts counted while the ad was up are
  // dropped too.
  Global::set_LevelAttemptCountInSession(0);
  offers::noads::CheckAndEnableAutoPopup();
}

// Leaves the level-attempt count alone: an ad that failed to show does not restart it.
void OnInterstitialShowFailed(const system::AdBaseInfo& ad, const system::AdErrorInfo& error) {
  engine::Log::Info("[Ads] [AdManager] InterstitialAdShowFailedEvent " + AdJson(ad) + ", ERROR: " + ErrorJson(error));
  contracts::Get<contracts::Analytics>().TrackEvent("ad_event",
                                                    contracts::Analytics::CustomData{{"location", "home"},
                                                                                     {"type", "show_fail"},
                                                                                     {"adUnit", ad.adUnitId},
                                                                                     {"country", ""},
                                                                                     {"precision", ""},
                                                                                     {"revenue", ""},
                                                                                     {"reward_type", ""},
                                                                                     {"reward_value", "0"}},
                                                    true);
}

// No interstitial is loaded or shown while the player owns no-ads.
std::optional<bool>& NoAdsOverride() {
  static std::optional<bool> owned;
  return owned;
}
// The condition tests whether the optional holds a value, not the value itself, so an override of
// false still counts and keeps the offer from being asked.
bool NoAdsOwned() { return NoAdsOverride() ? *NoAdsOverride() : offers::noads::IsNoAdsPurchased(); }

}  // namespace

// Leaves out the customised decision, so a true answer here can still be followed by
// ShowInterstitialAd returning false.
bool IsInterstitialAdReady(const std::string& placement) {
  system::AdsSystemManager* front = FrontInUse();
  return front && !NoAdsOwned() && front->IsInterstitialAdReady(placement);
}

void LoadInterstitialAd(const std::string& placement) {
  system::AdsSystemManager* front = FrontInUse();
  if (front && !NoAdsOwned()) front->LoadInterstitialAd(placement);
}

bool ShowInterstitialAd(const std::string& placement) {
  system::AdsSystemManager* front = FrontInUse();
  if (!front) return false;
  if (NoAdsOwned()) {
    engine::Log::Info("[Ads] [AdManager] No interstitial on " + placement + ": the player owns no-ads");
    return false;
  }
  // The decision can refuse an ad only while the feature is on; with the feature off it is not
  // asked and the request goes on.
  if (IsCustomizedInterstitialEnabled() && !ShallDisplayInterstitial()) {
    engine::Log::Info("[Ads] [AdManager] No interstitial on " + placement + ": the customised decision says no");
    return false;
  }
  // Attached before the show, so that an event the front raises during the call already finds its
  // handlers.
  AttachToFront();
  return front->ShowInterstitialAd(placement);
}

contracts::AdManagerTimers adTimers() {
  contracts::AdManagerTimers timers;
  timers.isTimerStartedForCruseRoyalFreeSpin = isTimerStartedForCruseRoyalFreeSpin();
  timers.isTimerStartedForCappedTV = cappedtv::isTimerStartedForCappedTV();
  timers.startTimeForResetFreeSpinAdStr = startTimeForResetFreeSpinAdStr();
  // The capped-TV start is an int in its module but text in the contract; set_adTimers parses it
  // back.
  timers.startTimeForCappedTVAdStr = std::to_string(cappedtv::startTimeForCappedTVAdStr());
  return timers;
}

void set_adTimers(const contracts::AdManagerTimers& timers) {
  set_isTimerStartedForCruseRoyalFreeSpin(timers.isTimerStartedForCruseRoyalFreeSpin);
  cappedtv::set_isTimerStartedForCappedTV(timers.isTimerStartedForCappedTV);
  // An empty text stands for no start, and is stored as the free spin's own text for that.
  set_startTimeForResetFreeSpinAdStr(
      timers.startTimeForResetFreeSpinAdStr.empty() ? NoFreeSpinStartText() : timers.startTimeForResetFreeSpinAdStr);
  int start = cappedtv::kNoCappedTvStart;
  const std::string& text = timers.startTimeForCappedTVAdStr;
  // "120" gives 120. An empty text skips the parse and keeps the no-start value; "abc" or a number
  // too large for an int fails the parse and gives that value again.
  if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), start).ec != std::errc())
    start = cappedtv::kNoCappedTvStart;
  cappedtv::set_startTimeForCappedTVAdStr(start);
}

bool IsCustomizedInterstitialEnabled() {
  const liveops::handlers::CustomizedInterstitialManager* manager = liveops::handlers::CustomizedInterstitial();
  return manager && manager->IsFeatureEnabled();
}

bool ShallDisplayInterstitial() {
  if (NoAdsOwned()) {
    engine::Log::Info("[No Ads][Interstitial]Is No Ads purchased - True");
    return false;
  }
  // A live manager decides even when its feature is off, since this function does not check the
  // switch; ShowInterstitialAd does that before calling. Without a manager the static rule is
  // applied to the player's total spend and the default usdValue of a freshly built record.
  const liveops::handlers::CustomizedInterstitialManager* manager = liveops::handlers::CustomizedInterstitial();
  if (manager) return manager->ShallDisplayInterstitial();
  return liveops::handlers::CustomizedInterstitialManager::CanShowIntersitialAds(
      Global::totalUsdSpentOnIap(), liveops::handlers::CustomizedInterstitialFirebaseData{}.usdValue);
}

std::string InterstitialScreenName() {
  MenuSystem* menu = MenuSystem::instance();
  // Without a menu system the state counts as NullStateID, which falls to the default and gives
  // "city_map".
  switch (menu ? menu->CurrentStateID() : StateID::NullStateID) {
    case StateID::LevelSelectionState:
      return "level_map";
    case StateID::UpgradeMenuState:
      return "interior_upgrade_screen";
    case StateID::ExteriorUpgradeState:
      return "exterior_upgrade_screen";
    case StateID::LevelResultState:
      return "lvl_complete_screen";
    default:
      return "city_map";
  }
}

void AttachToFront() {
  system::AdsSystemManager* front = FrontInUse();
  FrontHandlers& handlers = Attached();
  // Repeated calls for the same front do nothing; without this check each show request would add
  // the handlers again, and one ad would be reported several times.
  if (!front || handlers.front == front) return;
  handlers.front = front;
  handlers.shown = front->InterstitialAdShownEvent.Add(&OnInterstitialShown);
  handlers.closed = front->InterstitialAdClosedEvent.Add(&OnInterstitialClosed);
  handlers.failed = front->InterstitialAdDisplayFailedEvent.Add(&OnInterstitialShowFailed);
}

void InstallForRun(engine::Engine& engine) {
  // A new run: the previous run's front went with its engine, so its
  // handlers are forgotten, not removed (a new front may even sit at its
  // address, and would then be left without them); a test's own front stays.
  if (Attached().front != FrontOverride()) Attached() = FrontHandlers{};
  // Runs after the stale record is dropped, otherwise a matching address would look already
  // attached. If there is no front yet this does nothing, and the first show request that reaches
  // the front attaches instead.
  AttachToFront();
  InstallFreeSpinForRun(engine);
  InstallTapjoyForRun(engine);
}

void ResetForTests() {
  FrontHandlers& handlers = Attached();
  // The stored pointer is followed only when it is still the front in use, because a run's front
  // goes away with its engine. A test that switches fronts before calling this leaves the handlers
  // on the old one.
  if (handlers.front && FrontInUse() == handlers.front) {
    handlers.front->InterstitialAdShownEvent.Remove(handlers.shown);
    handlers.front->InterstitialAdClosedEvent.Remove(handlers.closed);
    handlers.front->InterstitialAdDisplayFailedEvent.Remove(handlers.failed);
  }
  // The test front and the no-ads override are not cleared here; they last until their setters are
  // called with nullptr and std::nullopt.
  handlers = FrontHandlers{};
  ResetFreeSpinForTests();
  ResetTapjoyForTests();
}

void SetFrontForTests(system::AdsSystemManager* front) { FrontOverride() = front; }
void SetNoAdsOwnedForTests(std::optional<bool> owned) { NoAdsOverride() = owned; }

}  // namespace ads::interstitials
