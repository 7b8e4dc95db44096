/*
 * Serves interstitial and rewarded ads through the mediation service and turns the service's
 * callbacks into the events of the ads front. Requests go by placement: the name is looked up as
 * an ad unit, and IsReady, the centre of it all, answers whether an ad is there and starts a load
 * if not. Loads and shows both go through it. The callbacks come back by ad unit and update the
 * per-unit maps (downloading, showing, interstitial revenue sent) that later requests consult.
 * Start must have run for the callbacks to arrive; without them a unit marked as downloading stays
 * marked.
 */
#include "services/ads/adapters/AppLovinAdManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace ads::adapters {

namespace {

using platform::ads::AdInfo;
using platform::ads::ErrorInfo;
using platform::ads::Reward;
using system::AdBaseInfo;

// The service's records as the log lines write them.
struct AdInfoText {
  TRV_JSON_FIELDS(AdInfoText, adUnitIdentifier, adFormat, networkName, networkPlacement, placement, creativeIdentifier,
                  revenue, revenuePrecision, latencyMillis, dspName, impressionId)
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;
  std::string revenuePrecision;
  std::int64_t latencyMillis = 0;
  std::string dspName;
  std::string impressionId;
};

struct ErrorInfoText {
  TRV_JSON_FIELDS(ErrorInfoText, code, message, mediatedNetworkErrorCode, mediatedNetworkErrorMessage,
                  adLoadFailureInfo, latencyMillis)
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
  std::string adLoadFailureInfo;
  std::int64_t latencyMillis = 0;
};

struct RewardText {
  TRV_JSON_FIELDS(RewardText, label, amount)
  std::string label;
  int amount = 0;
};

std::string AppLovinJson(const AdInfo& a) {
  // The values are given by position, so their order has to follow the members of AdInfoText.
  // Several neighbours are strings, and swapping two of them would compile and mislabel the log.
  return engine::ToJson(AdInfoText{a.adUnitIdentifier, a.adFormat, a.networkName, a.networkPlacement, a.placement,
                                   a.creativeIdentifier, a.revenue, a.revenuePrecision, a.latencyMillis, a.dspName,
                                   a.impressionId});
}
std::string AppLovinJson(const ErrorInfo& e) {
  return engine::ToJson(ErrorInfoText{e.code, e.message, e.mediatedNetworkErrorCode, e.mediatedNetworkErrorMessage,
                                      e.adLoadFailureInfo, e.latencyMillis});
}
std::string AppLovinJson(const Reward& r) { return engine::ToJson(RewardText{r.label, r.amount}); }

const char* AppLovinBool(bool value) { return value ? "True" : "False"; }

std::string AppLovinTagged(std::string_view text) { return std::string(AppLovinAdManager::kTag) + std::string(text); }

void LogAppLovinCallback(const char* name, const std::string& unit, const std::string& rest) {
  engine::Log::Info(AppLovinTagged(std::string(" - ") + name + ", Unit ID: " + unit + rest));
}

// A load failure has no ad description: only the unit is known.
AdBaseInfo AppLovinUnitOnly(const std::string& unit) {
  // The other fields, sdk and placement among them, stay at their defaults, so a listener to a
  // load failure has to go by the ad unit.
  AdBaseInfo info;
  info.adUnitId = unit;
  return info;
}

}  // namespace

// The tag is passed as a constant because the base constructor logs repeated rows, and a virtual
// TAG() of this class cannot be reached while the base is being built.
AppLovinAdManager::AppLovinAdManager(std::vector<PlacementData> placementIds, std::shared_ptr<MediationCalls> service)
    : AdSDKManager(std::move(placementIds), kTag), service_(std::move(service)) {}

// The subscribed callbacks hold a plain pointer to this object, so they have to be gone before it
// is.
AppLovinAdManager::~AppLovinAdManager() { UnsubscribeToCallbacks(); }

// --- settings ---------------------------------------------------------------------

void AppLovinAdManager::Initialize() {
  engine::Log::Info(AppLovinTagged(" Initializing"));
  // Set before the SDK starts, so it covers the initialized callback too. The callbacks change the
  // status maps without a lock and count on running on the thread that makes the requests.
  service_->SetInvokeEventsOnMainThread(true);
  service_->InitializeSdk();
}

void AppLovinAdManager::SetConsent(bool consent) {
  engine::Log::Info(AppLovinTagged(std::string(" consent : ") + AppLovinBool(consent)));
  service_->SetHasUserConsent(consent);
}

// The age is only logged; nothing is passed to the service.
void AppLovinAdManager::SetAge(std::int32_t age) { engine::Log::Info(AppLovinTagged(" age : " + std::to_string(age))); }

void AppLovinAdManager::SetUserId(const std::string& userId) {
  // The player's id is a secret of the log: the line says only whether one is set.
  engine::Log::Info(AppLovinTagged(std::string(" userID : ") + (userId.empty() ? "(none)" : "(set)")));
  service_->SetUserId(userId);
}

void AppLovinAdManager::SetVerboseLogging(bool verbose) { service_->SetVerboseLogging(verbose); }

void AppLovinAdManager::OpenDebugWindow() { service_->ShowMediationDebugger(); }

// A fixed answer for any placement. The real reward arrives with the received-reward callback.
system::AdRevenueStructure AppLovinAdManager::GetRewardAmount(const std::string& /*placement*/) { return {0, "none"}; }

// --- readiness, loads and shows ---------------------------------------------------

bool AppLovinAdManager::IsReady(Format format, const std::string& placement) {
  // This question has a side effect: when the unit has no ad and none is on its way, it asks for
  // one. The answer is still false then; a later call gives true once the service has the ad.
  const bool inter = format == Format::Interstitial;
  const char* check = inter ? "IsInterstitialAdReady" : "IsRewardedAdReady";
  const std::optional<std::string> unit = AdUnitOf(placement);
  // An unknown placement stops here, before the service is asked, so it can never start a load.
  if (!unit) {
    engine::Log::Info(AppLovinTagged(std::string(" ") + check + ": placement " + placement + " does not exist"));
    return false;
  }
  if (inter ? service_->IsInterstitialReady(*unit) : service_->IsRewardedAdReady(*unit)) return true;
  engine::Log::Info(AppLovinTagged(std::string(" ") + check + ": not ready for " + placement + " : " + *unit + "."));
  // Looked up with find, since operator[] would add an entry and make the unit look listed. A unit
  // never requested is (not listed, not downloading) and gets loaded; one under way is (listed,
  // downloading) and is left alone; one whose load failed is (listed, not downloading) and gets
  // loaded again.
  const auto entry = downloadingStatusDict_.find(*unit);
  const bool listed = entry != downloadingStatusDict_.end();
  const bool downloading = listed && entry->second;
  const std::string status = AppLovinTagged(std::string(" ") + check + " : isValueAvailable in download dictionary -" +
                                            AppLovinBool(listed) + " ,download status : " + AppLovinBool(downloading));
  engine::Log::Info(status);
  // Keeps repeated readiness checks from sending a request each while the first is still
  // unanswered.
  if (downloading) {
    engine::Log::Info(status + (inter ? ".Already downloading" : ",Already downloading"));
    return false;
  }
  engine::Log::Info(AppLovinTagged(std::string(inter ? "  IsInterstitialAdReady " : " IsRewardedAdReady: ") +
                                   placement + " is not ready. loading now"));
  LoadUnit(format, *unit);
  return false;
}

void AppLovinAdManager::LoadUnit(Format format, const std::string& unit) {
  const bool inter = format == Format::Interstitial;
  // A refused load returns before the unit is marked as downloading, so the next readiness check
  // is free to try again.
  if (IsShowing(unit)) {
    engine::Log::Info(AppLovinTagged(std::string(inter ? " LoadInterstitial" : " LoadRewardedAd") +
                                     ": can not load ad " + unit + " while another is showing "));
    return;
  }
  if (inter) {
    engine::Log::Info(AppLovinTagged(" LoadInterstitial for unit " + unit + " loading now"));
    service_->LoadInterstitial(unit);
  } else {
    service_->LoadRewardedAd(unit);
  }
  // Cleared by the loaded or the load-failed callback of the unit. A new way for a load to end
  // must clear it too, or IsReady would wait for that load for good.
  downloadingStatusDict_[unit] = true;
}

bool AppLovinAdManager::Show(Format format, const std::string& placement) {
  const bool inter = format == Format::Interstitial;
  // The unit is looked up here as well as in IsReady, because the show call below needs it.
  const std::optional<std::string> unit = AdUnitOf(placement);
  if (!unit) {
    engine::Log::Info(AppLovinTagged(" No value for placement group"));
    return false;
  }
  // A show that comes too early is not queued: it returns false, but through IsReady it may have
  // started the load that lets a later show succeed.
  if (!IsReady(format, placement)) {
    engine::Log::Info(AppLovinTagged(" Ad not loaded yet for placement : " + placement));
    return false;
  }
  engine::Log::Info(AppLovinTagged(
      std::string(inter ? " Showing Interstitial Ad for placement : " : " Showing Rewarded Ad for placement : ") +
      placement));
  if (inter) {
    service_->ShowInterstitial(*unit, placement);
  } else {
    service_->ShowRewardedAd(*unit, placement);
    // Stays set until the hidden or display-failed callback of this unit clears it.
    showingStatusDict_[*unit] = true;
  }
  // True means that the service was asked to show the ad. Whether it was displayed is told by the
  // shown or display-failed event.
  return true;
}

bool AppLovinAdManager::IsInterstitialAdReady(const std::string& placement) {
  return IsReady(Format::Interstitial, placement);
}
bool AppLovinAdManager::IsRewardedAdReady(const std::string& placement) { return IsReady(Format::Rewarded, placement); }

bool AppLovinAdManager::LoadInterstitialAd(const std::string& placement) {
  // The readiness check is the load. True means that an ad is already there and nothing was
  // requested; false covers a load just started, one still under way, one refused and an unknown
  // placement alike.
  const bool ready = IsReady(Format::Interstitial, placement);
  engine::Log::Info(std::string(kTag) + " Loading Interstitial ad for placement group" + placement +
                    " . IsInterstitialAdReady " + AppLovinBool(ready));
  return ready;
}
bool AppLovinAdManager::LoadRewardedAd(const std::string& placement) {
  // Works as LoadInterstitialAd does, the result included.
  const bool ready = IsReady(Format::Rewarded, placement);
  engine::Log::Info(std::string(kTag) + " LoadRewardedAd " + placement + ". IsRewardedAdReady " + AppLovinBool(ready));
  return ready;
}

bool AppLovinAdManager::ShowInterstitialAd(const std::string& placement) {
  return Show(Format::Interstitial, placement);
}
bool AppLovinAdManager::ShowRewardedAd(const std::string& placement) { return Show(Format::Rewarded, placement); }

// --- records ----------------------------------------------------------------------

AdBaseInfo AppLovinAdManager::GetAdBaseInfo(const std::string& adUnitId, const AdInfo* ad) const {
  // Without an ad description the whole record stays at its defaults, even the ad unit that the
  // caller passed.
  if (!ad) {
    engine::Log::Info(AppLovinTagged(" Invalid ad info"));
    return {};
  }
  AdBaseInfo info;
  info.sdk = kNetworkName;
  info.adUnitId = adUnitId;
  info.networkName = ad->networkName;
  // The placement is the one the service reports with the ad, not a lookup back from the unit:
  // several placements may share one ad unit.
  info.placement = ad->placement;
  info.adType = ad->adFormat;
  info.impressionId = ad->impressionId;
  return info;
}

system::AdErrorInfo AppLovinAdManager::ErrorInfoOf(const ErrorInfo& error) {
  system::AdErrorInfo info;
  info.error = error.message;
  // Two codes are kept apart: the mediation service's own here, and below it the one from the
  // network that it mediated.
  info.errorCode = error.code;
  info.adapterErrorCode = error.mediatedNetworkErrorCode;
  info.adapterErrorMessage = error.mediatedNetworkErrorMessage;
  info.adLoadFailureInfo = error.adLoadFailureInfo;
  info.latencyMs = error.latencyMillis;
  return info;
}

system::AdRevenueData AppLovinAdManager::RevenueDataOf(const AdInfo& ad) {
  system::AdRevenueData data;
  data.adFormat = ad.adFormat;
  data.networkName = ad.networkName;
  data.networkPlacement = ad.networkPlacement;
  data.sdkPlacement = ad.placement;
  data.creativeIdentifier = ad.creativeIdentifier;
  data.revenue = ad.revenue;
  data.revenuePrecision = ad.revenuePrecision;
  data.latencyMs = ad.latencyMillis;
  data.DspName = ad.dspName;
  // A constant: the ad description carries an amount but no currency.
  data.currencyCode = "USD";
  return data;
}

// --- the service's callbacks ------------------------------------------------------

void AppLovinAdManager::OnInterstitialDisplayed(const std::string& unit, const AdInfo& ad) {
  // Read before the flag is set below; the decision at the end needs to know whether the revenue
  // was sent before this display.
  const bool sent = IsInterstitialRevenueSent(unit);
  engine::Log::Info(std::string(kTag) + " - OnInterstitialDisplayedEvent, Unit ID: " + unit +
                    ", is Revenue sent: " + AppLovinBool(sent) + ", Ad Info:" + AppLovinJson(ad));
  showingStatusDict_[unit] = false;
  // Set before any event is raised, so a click handled while a listener is still running does not
  // report the same ad again.
  isInterstitialRevenueEventSent_[unit] = true;
  const AdBaseInfo info = GetAdBaseInfo(unit, &ad);
  InterstitialAdShownEvent.Raise(info);
  engine::Log::Info("<color=yellow>" + std::string(kTag) +
                    " Interstitial Displayed Ad Revenue: " + std::to_string(ad.revenue) + " </color>");
  engine::Log::Info("<color=yellow>" + std::string(kTag) +
                    " Interstitial Displayed isInterstitialRevenueEventSent: " + AppLovinBool(sent) + " </color>");
  // This condition chooses only the log line. The event below depends on the sent flag alone: with
  // a revenue of 0 and nothing sent, the OUT CONDITION line is written and the revenue event is
  // still raised, with 0.
  if (ad.revenue > 0 && !sent)
    engine::Log::Info("<color=green>" + std::string(kTag) +
                      " Interstitial Displayed IN CONDITION: " + std::to_string(ad.revenue) + " </color>");
  else
    engine::Log::Info("<color=red>" + std::string(kTag) +
                      " Interstitial Displayed OUT CONDITION: " + AppLovinBool(sent) + " </color>");
  // A click before the display has reported this ad's revenue already.
  if (!sent) AdRevenueCapturedEvent.Raise(info, RevenueDataOf(ad));
}

void AppLovinAdManager::OnInterstitialClicked(const std::string& unit, const AdInfo& ad) {
  const bool sent = IsInterstitialRevenueSent(unit);
  engine::Log::Info(std::string(kTag) + " - OnInterstitialClickedEvent, Unit ID: " + unit +
                    ", is Revenue sent: " + AppLovinBool(sent) + ", Ad Info:" + AppLovinJson(ad));
  const AdBaseInfo info = GetAdBaseInfo(unit, &ad);
  // A click reports revenue only if there is some and none was sent for this ad. With 0.02 and a
  // click ahead of the display, the click sends 0.02 and sets the flag, and the display then sends
  // nothing. With 0 the flag stays clear and the display reports.
  const bool report = ad.revenue > 0 && !sent;
  if (report) isInterstitialRevenueEventSent_[unit] = true;
  InterstitialAdClickedEvent.Raise(info);
  if (report) AdRevenueCapturedEvent.Raise(info, RevenueDataOf(ad));
}

void AppLovinAdManager::SubscribeToCallbacks() {
  // A second Start must not subscribe again: each service callback would then raise its event
  // twice.
  if (subscribed_) return;
  platform::ads::Callbacks c;
  c.onSdkInitialized = [this] {
    engine::Log::Info("${TAG} Initialized callback");
    InitSuccessEvent.Raise();
  };

  c.onInterstitialLoaded = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnInterstitialLoadedEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    downloadingStatusDict_[unit] = false;
    // A newly loaded ad has its revenue still to report. Without this reset the flag of the unit's
    // previous ad would suppress it.
    isInterstitialRevenueEventSent_[unit] = false;
    InterstitialAdLoadedEvent.Raise(GetAdBaseInfo(unit, &ad));
  };
  c.onInterstitialLoadFailed = [this](const std::string& unit, const ErrorInfo& error) {
    LogAppLovinCallback("OnInterstitialLoadFailedEvent", unit, ", Error Info:" + AppLovinJson(error));
    // No retry is made here; clearing the mark lets the next readiness check request the unit
    // again.
    downloadingStatusDict_[unit] = false;
    InterstitialAdLoadFailedEvent.Raise(AppLovinUnitOnly(unit), ErrorInfoOf(error));
  };
  c.onInterstitialDisplayed = [this](const std::string& unit, const AdInfo& ad) { OnInterstitialDisplayed(unit, ad); };
  c.onInterstitialDisplayFailed = [this](const std::string& unit, const ErrorInfo& error, const AdInfo& ad) {
    LogAppLovinCallback("OnInterstitialAdFailedToDisplayEvent", unit,
                        ", Error Info:" + AppLovinJson(error) + ", Ad Info:" + AppLovinJson(ad));
    showingStatusDict_[unit] = false;
    InterstitialAdDisplayFailedEvent.Raise(GetAdBaseInfo(unit, &ad), ErrorInfoOf(error));
  };
  c.onInterstitialClicked = [this](const std::string& unit, const AdInfo& ad) { OnInterstitialClicked(unit, ad); };
  c.onInterstitialHidden = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnInterstitialHiddenEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    // Cleared before the event and the load that follow, as LoadUnit refuses a unit that counts as
    // showing.
    showingStatusDict_[unit] = false;
    // Listeners run before the next load. If one of them has already asked for the same unit,
    // IsReady finds it downloading and sends no second request.
    InterstitialAdClosedEvent.Raise(GetAdBaseInfo(unit, &ad));
    // The next interstitial of the placement, around the front.
    LoadInterstitialAd(ad.placement);
  };

  c.onRewardedAdLoaded = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdLoadedEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    downloadingStatusDict_[unit] = false;
    RewardAdLoadedEvent.Raise(GetAdBaseInfo(unit, &ad));
  };
  c.onRewardedAdLoadFailed = [this](const std::string& unit, const ErrorInfo& error) {
    LogAppLovinCallback("OnRewardedAdLoadFailedEvent", unit, ", Error Info:" + AppLovinJson(error));
    downloadingStatusDict_[unit] = false;
    RewardAdLoadFailedEvent.Raise(AppLovinUnitOnly(unit), ErrorInfoOf(error));
  };
  c.onRewardedAdDisplayed = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdDisplayedEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    const AdBaseInfo info = GetAdBaseInfo(unit, &ad);
    RewardAdShownEvent.Raise(info);
    // Rewarded revenue is reported at each display, zero included, and needs no sent flag because
    // the rewarded click handler reports none.
    AdRevenueCapturedEvent.Raise(info, RevenueDataOf(ad));
  };
  c.onRewardedAdDisplayFailed = [this](const std::string& unit, const ErrorInfo& error, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdFailedToDisplayEvent", unit,
                        ", Error Info:" + AppLovinJson(error) + ", Ad Info:" + AppLovinJson(ad));
    showingStatusDict_[unit] = false;
    RewardAdDisplayFailedEvent.Raise(GetAdBaseInfo(unit, &ad), ErrorInfoOf(error));
  };
  c.onRewardedAdClicked = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdClickedEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    RewardAdClickedEvent.Raise(GetAdBaseInfo(unit, &ad));
  };
  c.onRewardedAdHidden = [this](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdHiddenEvent", unit, ", Ad Info:" + AppLovinJson(ad));
    // Nothing is loaded from here, in contrast to the interstitial's hidden callback; the next
    // rewarded load comes from a later load, show or readiness request.
    showingStatusDict_[unit] = false;
    RewardAdClosedEvent.Raise(GetAdBaseInfo(unit, &ad));
  };
  // Only logged. The display has already reported this ad's revenue, and raising the event here
  // would count it twice.
  c.onRewardedAdRevenuePaid = [](const std::string& unit, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdRevenuePaidEvent", unit, ", Ad Info:" + AppLovinJson(ad));
  };
  c.onRewardedAdReceivedReward = [this](const std::string& unit, const Reward& reward, const AdInfo& ad) {
    LogAppLovinCallback("OnRewardedAdReceivedRewardEvent", unit,
                        ", Reward:" + AppLovinJson(reward) + ", Ad Info:" + AppLovinJson(ad));
    // The reward has its own event, apart from the closed one, and this class does not tie the two
    // together; a listener that needs both has to combine them itself.
    RewardAdRewardGivenEvent.Raise(GetAdBaseInfo(unit, &ad), reward.label, static_cast<std::int64_t>(reward.amount));
  };
  // No revenue callback for interstitials: their revenue is reported from the
  // display (or an earlier click).
  subscription_ = service_->Subscribe(std::move(c));
  subscribed_ = true;
}

void AppLovinAdManager::UnsubscribeToCallbacks() {
  // Makes a repeated call harmless, as well as the destructor's call on an adapter that was never
  // started and so has no subscription to give back.
  if (!subscribed_) return;
  service_->Unsubscribe(subscription_);
  subscribed_ = false;
}

}  // namespace ads::adapters
