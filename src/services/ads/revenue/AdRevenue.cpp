/*
 * Turns the ad front's events into analytics reports and keeps the lifetime ad revenue. Subscribe
 * puts the handlers on a front; a revenue event is normalised, reported, compared with the
 * milestone steps and only then added to the saved total. The load and request handlers build a
 * property map and pass it to one shared outlet. A single static state holds the front, the
 * handler tokens, the last revenue and the test sink. Each reporting path catches standard
 * exceptions, so a failed report does not travel back into the code that raised the event.
 */
#include "services/ads/revenue/AdRevenue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "services/ads/manager/AdManager.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"

namespace ads::revenue {

namespace {

using Corvane::Engine::Modules::Analytics::DataMap;
using Corvane::Tarvello::VIZ_Scripts::VIZManager;

// The front is borrowed, and the tokens mean something only to the front that issued them, so the
// two must change together.
struct RevenueState {
  system::AdsSystemManager* front = nullptr;
  int revenueToken = 0, rewardLoadedToken = 0, interstitialLoadedToken = 0, loadRequestedToken = 0,
      showRequestedToken = 0;
  double lastCaptured = 0;
  LifecycleSink sink;
};
// Built on first use and kept for the whole process, so it outlives a single engine run.
// InstallForRun therefore has to drop the old front itself.
RevenueState& State() {
  static RevenueState state;
  return state;
}

// A sink takes the place of VIZManager and does not run beside it: with one set, VIZManager is not
// touched.
void Lifecycle(const std::string& eventName, const DataMap& properties) {
  if (State().sink) {
    State().sink(eventName, properties);
    return;
  }
  VIZManager::Me().TrackEvent(eventName, properties);
}

// Reports carry the word "null" instead of an empty value. The second overload treats an absent
// value and an empty one alike.
std::string OrNull(const std::string& text) { return text.empty() ? "null" : text; }
std::string OrNull(const std::optional<std::string>& text) { return text && !text->empty() ? *text : "null"; }

std::string AdId() { return OrNull(Global::ad_placement_type); }

// The global placement name wins over the one the event carries. The event's own is used only
// while the global one is unset or empty, and "null" stands in when both are empty.
std::string PlacementId(const std::string& placement) {
  if (Global::placementName && !Global::placementName->empty()) return *Global::placementName;
  return OrNull(placement);
}

// to_chars writes the shortest text that reads back as the same double, with "." whatever the
// locale. A float widened on the way in shows its extra digits: 0.1f comes out as
// 0.10000000149011612.
std::string FloatText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A record as a log line shows it.
std::string Describe(const system::AdBaseInfo& ad) {
  return "{\"sdk\":\"" + ad.sdk + "\",\"adUnitId\":\"" + ad.adUnitId + "\",\"networkName\":\"" + ad.networkName +
         "\",\"placement\":\"" + ad.placement + "\",\"adType\":\"" + ad.adType + "\"}";
}

void AdLoaded(const system::AdBaseInfo& ad) {
  try {
    Lifecycle("ad_loaded_by_game",
              DataMap{{"ad_id", AdId()},
                      {"ad_placementId", PlacementId(ad.placement)},
                      {"ad_platform", ad.networkName.empty() ? manager::CurrentNetworkName() : ad.networkName},
                      {"ad_type", OrNull(ad.adType)}});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("VIZ ad_loaded_by_game track failed: ") + e.what());
  }
}

// Compares without regard to case. The size test comes first because std::equal reads as many
// characters from name as placement has. The casts are needed because tolower is undefined for
// negative char values.
bool SameCurrencyName(const std::string& placement, std::string_view name) {
  return placement.size() == name.size() &&
         std::equal(placement.begin(), placement.end(), name.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// For example " eur " gives "EUR" with the flag false, while "US$", "EURO" and an empty text give
// "USD" with the flag true. The flag is written on every call, so the caller's starting value does
// not matter.
std::string NormalizeCurrencyCode(const std::string& raw, bool& fallbackApplied) {
  std::string code = raw;
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  code.erase(code.begin(), std::find_if_not(code.begin(), code.end(), space));
  // The reverse search stops at the last character that is no space, and base() points just past
  // it, so only the trailing spaces go. A text of spaces alone is already empty by now, and
  // erasing an empty range is harmless.
  code.erase(std::find_if_not(code.rbegin(), code.rend(), space).base(), code.end());
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool letters =
      code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  fallbackApplied = !letters;
  return letters ? code : std::string("USD");
}

// Formats the float itself and does not go through FloatText, whose widening to double would turn
// 0.1f into a long row of digits. Here 0.1f gives "0.1" and then "0_1"; 10 gives "10", has no "_"
// and becomes "10_0".
std::string MilestoneLabel(float threshold) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, threshold);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
  std::replace(text.begin(), text.end(), '.', '_');
  if (text.find('_') == std::string::npos) text += "_0";
  return text;
}

// With steps 0.1, 0.5 and 1, a last step of 0.1, 0.4 before and 0.7 added, the total is 1.1 and
// the result is 0.5. The step at 1 is left for a later call, once 0.5 is the last one. The first
// match is the lowest one only if the list is in ascending order.
Milestone CheckForMilestone(std::span<const float> milestones, float previous, float additional, float lastTrack) {
  const float total = previous + additional;
  for (float m : milestones)
    if (lastTrack < m && m <= total) return {true, m, MilestoneLabel(m)};
  return {};
}

// Facebook and Singular each have their own steps and their own saved marker, so one can report a
// step while the other reports none. Both are worked out from the same earlier total.
void TrackSingularAndFbAdEvents(float currentAdRevenue) {
  const float previous = Global::totalAdsRevenue();
  // The scene's manager may carry its own steps; without one the constants are used. The spans
  // only point at those lists and are used within this call.
  manager::AdManager* scene = manager::AdManager::instance();
  const std::span<const float> facebookSteps = scene ? std::span<const float>(scene->thresholdForFacebook)
                                                     : std::span<const float>(manager::kThresholdForFacebook);
  const std::span<const float> singularSteps = scene ? std::span<const float>(scene->thresholdForSingular)
                                                     : std::span<const float>(manager::kThresholdForSingular);
  const Milestone facebook =
      CheckForMilestone(facebookSteps, previous, currentAdRevenue, Global::lastAdEventTrackedForFacebook());
  const Milestone singular =
      CheckForMilestone(singularSteps, previous, currentAdRevenue, Global::lastAdEventTrackedForSingular());
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  if (facebook.found) {
    // Moving the marker keeps the step from being reported again: with 0.5 saved, the test 0.5 <
    // 0.5 fails on the next ad.
    Global::set_lastAdEventTrackedForFacebook(facebook.threshold);
    analytics.SendFacebookEvents("ad_revenue_" + facebook.label + "_usd");
  }
  if (singular.found) {
    Global::set_lastAdEventTrackedForSingular(singular.threshold);
    analytics.TrackEvent("ad_revenue_over_" + singular.label, std::nullopt, false);
  }
  engine::Log::Info("[Ad Revenue] Event - Previous Revenue => " + FloatText(previous) +
                    " , Current Revenue from Ad => " + FloatText(currentAdRevenue));
}

void OnAdRevenueCaptured(const system::AdBaseInfo& ad, const system::AdRevenueData& data) {
  try {
    bool fallback = false;
    const std::string code = NormalizeCurrencyCode(data.currencyCode, fallback);
    const double revenue = data.revenue;
    // Kept for this one placement, and done before any report, so the values are there even if a
    // report below throws.
    if (SameCurrencyName(ad.placement, "LTD_OTD_Rewards")) {
      manager::Statics()._lastLTDOTDAdRevenue = revenue;
      manager::Statics()._lastLTDOTDAdRevenueCurrency = code;
      engine::Log::Info(std::string(manager::TAG) + " LTD_OTD_Rewards: ad revenue — revenue=" + FloatText(revenue) +
                        ", currency=" + code + ", placement=" + data.sdkPlacement + ".");
    }
    contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
    analytics.TrackRevenue(ad.sdk, code, revenue, data.sdkPlacement, ad.networkName, ad.adUnitId);
    // currency_fallback lets a reader of the reports tell a genuine USD amount from one whose code
    // could not be used.
    analytics.TrackEvent("ad_event",
                         contracts::Analytics::CustomData{{"location", ad.placement},
                                                          {"type", ad.adType},
                                                          {"adUnit", ad.adUnitId},
                                                          {"country", ""},
                                                          {"precision", ""},
                                                          {"revenue", FloatText(revenue)},
                                                          {"currency", code},
                                                          {"currency_fallback", fallback ? "true" : "false"},
                                                          {"reward_type", ""},
                                                          {"reward_value", "0"}},
                         true);
    // Reached only after the first two reports went through; if one of them throws, the previous
    // amount stays.
    State().lastCaptured = revenue;
    engine::Log::Info("[Ad Revenue] lastCapturedAdRevenue => " + FloatText(revenue));
    analytics.SendFirebaseEvent(contracts::AnalyticsEventName::custom_ad_impression, 0, 0, {revenue},
                                {ad.sdk, ad.networkName, ad.adUnitId, data.adFormat, code, fallback ? "true" : "false"},
                                "", "");
    // Must run before the total grows, because it reads the saved total as the amount before this
    // ad. With 0.9 saved and an ad of 0.08 the sum is 0.98; in the other order the ad would count
    // twice, give 1.06 and reach a step at 1 too early.
    TrackSingularAndFbAdEvents(static_cast<float>(revenue));
    Global::set_totalAdsRevenue(Global::totalAdsRevenue() + static_cast<float>(revenue));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Ad Revenue] revenue event dropped: ") + e.what());
  }
}

void OnRewardAdLoadedWithVIZ(const system::AdBaseInfo& ad) {
  engine::Log::Info("[Ads]  [AdManager] OnRewardAdLoaded " + Describe(ad));
  AdLoaded(ad);
}

void OnInterstitialAdLoadedWithVIZ(const system::AdBaseInfo& ad) {
  engine::Log::Info("[Ads] [AdManager] InterstitialAdLoadedEvent " + Describe(ad));
  AdLoaded(ad);
}

// No ad record exists yet at this point, so the platform is the manager's current network and not
// one named by an ad.
void OnAdLoadRequestedForVIZ(const std::string& placement, const std::string& adType) {
  try {
    Lifecycle("ad_requested_by_game", DataMap{{"ad_id", AdId()},
                                              {"ad_placementId", PlacementId(placement)},
                                              {"ad_platform", manager::CurrentNetworkName()},
                                              {"ad_type", OrNull(adType)}});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("VIZ ad_requested_by_game track failed: ") + e.what());
  }
}

// The level and street are read from the globals at the moment of the request. Unlike the game's
// own request, this event names no ad platform.
void OnAdShowRequestedForVIZ(const std::string& placement, const std::string& adType) {
  try {
    Lifecycle("ad_requested_by_user", DataMap{{"ad_id", AdId()},
                                              {"ad_placementId", PlacementId(placement)},
                                              {"ad_type", OrNull(adType)},
                                              {"level_id", std::to_string(Global::levelNoForAnalytics())},
                                              {"street_id", std::to_string(AnalyticsStreetId(Global::cityID))}});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("VIZ ad_requested_by_user track failed: ") + e.what());
  }
}

// InstallForRun clears only the front, so this value carries over into a later run of the same
// process.
double lastCapturedAdRevenue() { return State().lastCaptured; }

// An empty function takes the sink away again and sends the events back to VIZManager.
void UseLifecycleSinkForTests(LifecycleSink sink) { State().sink = std::move(sink); }

// Does nothing for null or for the front already held, so a second call does not attach the
// handlers twice and count each ad's revenue double.
void Subscribe(system::AdsSystemManager* front) {
  RevenueState& s = State();
  if (!front || s.front == front) return;
  s.front = front;
  s.rewardLoadedToken = front->RewardAdLoadedEvent.Add(&OnRewardAdLoadedWithVIZ);
  s.interstitialLoadedToken = front->InterstitialAdLoadedEvent.Add(&OnInterstitialAdLoadedWithVIZ);
  s.loadRequestedToken = front->AdLoadRequestedEvent.Add(&OnAdLoadRequestedForVIZ);
  s.showRequestedToken = front->AdShowRequestedEvent.Add(&OnAdShowRequestedForVIZ);
  s.revenueToken = front->AdRevenueCapturedEvent.Add(&OnAdRevenueCaptured);
}

void ResetForTests() {
  RevenueState& s = State();
  // Only a front the current engine still serves is there to leave: a run's
  // front went with its engine, and a test's own front with its fixture.
  if (s.front && s.front == system::Front()) {
    s.front->RewardAdLoadedEvent.Remove(s.rewardLoadedToken);
    s.front->InterstitialAdLoadedEvent.Remove(s.interstitialLoadedToken);
    s.front->AdLoadRequestedEvent.Remove(s.loadRequestedToken);
    s.front->AdShowRequestedEvent.Remove(s.showRequestedToken);
    s.front->AdRevenueCapturedEvent.Remove(s.revenueToken);
  }
  // Also drops the sink and the last captured amount, so nothing of one test reaches the next.
  s = RevenueState{};
}

void InstallForRun(engine::Engine& /*engine*/) {
  // A new run: the previous run's front went with its engine, so it is
  // forgotten, not touched (a new front may even sit at its address).
  State().front = nullptr;
  // With the front forgotten, Subscribe cannot take a new front at the old address for one that is
  // already wired. A null front leaves the module unsubscribed.
  Subscribe(system::Front());
}

}  // namespace ads::revenue
