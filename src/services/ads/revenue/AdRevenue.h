#pragma once
// Ad revenue and ad lifecycle tracking: each paid impression's revenue
// record, the "ad_event" for Facebook and Singular, the impression event and
// the lifetime revenue milestones; the ad requested, loaded and shown steps.
//
// Each revenue event of the front (AdRevenueCapturedEvent) goes out as:
// the attribution service's revenue record, the custom "ad_event" (also a
// Facebook app event), the Firebase "custom_ad_impression", and at most one
// milestone per service: the lowest threshold above the last one reported
// that the lifetime total has reached ("ad_revenue_<label>_usd" to Facebook,
// "ad_revenue_over_<label>" to Singular). Then the lifetime total grows by
// the revenue. A step that throws is logged and the rest of that event is
// dropped, so the totals never move past what was reported.
//
// The lifecycle (an ad loaded, asked for by the game, asked for by the
// player) goes to GameStateLabs as "ad_loaded_by_game", "ad_requested_by_game"
// and "ad_requested_by_user".
//
// The handlers are on the front for the run, from the ads module's install.

#include <functional>
#include <span>
#include <string>

#include "services/ads/system/AdsSystem.h"
#include "services/analytics/inhouse/AnalyticValue.h"

namespace engine {
class Engine;
}

namespace ads::revenue {

// A currency code as reported: trimmed and upper-cased when three letters
// remain, else "USD" with fallbackApplied set.
std::string NormalizeCurrencyCode(const std::string& raw, bool& fallbackApplied);

struct Milestone {
  bool found = false;
  float threshold = 0;
  std::string label = "0_0";
};
// The first threshold m, in list order, with lastTrack < m <= previous +
// additional; its label is the threshold's shortest decimal text with "."
// made "_" ("0_1", "2_5"), "_0" added to a whole number ("0_0", "10_0").
Milestone CheckForMilestone(std::span<const float> milestones, float previous, float additional, float lastTrack);
// The threshold's label alone.
std::string MilestoneLabel(float threshold);

// Reports the milestones that this ad's revenue reaches (the total before it
// is read from the saved total).
void TrackSingularAndFbAdEvents(float currentAdRevenue);

// The front's handlers.
void OnAdRevenueCaptured(const system::AdBaseInfo& ad, const system::AdRevenueData& data);
void OnRewardAdLoadedWithVIZ(const system::AdBaseInfo& ad);
void OnInterstitialAdLoadedWithVIZ(const system::AdBaseInfo& ad);
void OnAdLoadRequestedForVIZ(const std::string& placement, const std::string& adType);
void OnAdShowRequestedForVIZ(const std::string& placement, const std::string& adType);

// The last revenue captured (for other analytics), 0 before the first.
double lastCapturedAdRevenue();

// Where the lifecycle events go: GameStateLabs (VIZManager) unless a test
// puts its own.
using LifecycleSink =
    std::function<void(const std::string& eventName, const Corvane::Engine::Modules::Analytics::DataMap& properties)>;
void UseLifecycleSinkForTests(LifecycleSink sink);

// Puts the handlers on the front (once per front).
void Subscribe(system::AdsSystemManager* front);
void ResetForTests();

// Subscribes to the front's revenue and lifecycle events, once with the ads module.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::revenue
