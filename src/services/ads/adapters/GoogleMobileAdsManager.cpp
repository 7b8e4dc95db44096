/*
 * Answers the adapter's operations with log lines alone: loads and shows come back false, rewards
 * come back with amount 0. Placement names are parsed just to choose which line is logged or which
 * reward text is returned, so a name that parses never leads to a different load or show result.
 * The methods defined here change no state, so they need no particular order of calls.
 */
#include "services/ads/adapters/GoogleMobileAdsManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace ads::adapters {

namespace {

// kTag ends without a space, so a text passed here brings its own leading one.
std::string AdMobTagged(std::string_view text) { return std::string(GoogleMobileAdsManager::kTag) + std::string(text); }

// The parsed placement is dropped; callers need just whether the name is a known one.
bool AdMobParses(const std::string& placement) { return system::PlacementFromName(placement).has_value(); }

}  // namespace

GoogleMobileAdsManager::GoogleMobileAdsManager(std::vector<PlacementData> placementIds)
    : AdSDKManager(std::move(placementIds), kTag) {}

void GoogleMobileAdsManager::Initialize() { engine::Log::Info(AdMobTagged(" Initializing")); }

void GoogleMobileAdsManager::SetConsent(bool consent) {
  engine::Log::Info(AdMobTagged(std::string(" consent : ") + (consent ? "True" : "False")));
}
void GoogleMobileAdsManager::SetAge(std::int32_t age) {
  engine::Log::Info(AdMobTagged(" age : " + std::to_string(age)));
}
void GoogleMobileAdsManager::SetUserId(const std::string& userId) {
  // The player's id is a secret of the log: the line says only whether one is set.
  engine::Log::Info(AdMobTagged(std::string(" userID : ") + (userId.empty() ? "(none)" : "(set)")));
}

// A known placement fails silently here; the log line appears for an unknown name alone.
// LoadRewardedAd follows the same pattern.
bool GoogleMobileAdsManager::LoadInterstitialAd(const std::string& placement) {
  if (!AdMobParses(placement))
    engine::Log::Info(AdMobTagged(" LoadInterstitial : Unable to parse placement " + placement));
  return false;
}
bool GoogleMobileAdsManager::LoadRewardedAd(const std::string& placement) {
  if (!AdMobParses(placement))
    engine::Log::Info(AdMobTagged(" LoadRewardedAd : Unable to parse placement " + placement));
  return false;
}
// Both branches log and the result is false either way, so a caller can't tell an unknown
// placement from one without an ad.
bool GoogleMobileAdsManager::ShowInterstitialAd(const std::string& placement) {
  if (AdMobParses(placement))
    engine::Log::Info(std::string(kTag) + " ShowInterstitialAd => adPlacement: " + placement + " downloading...");
  else
    engine::Log::Info(AdMobTagged(" ShowInterstitialAd : Unable to parse placement " + placement));
  return false;
}
bool GoogleMobileAdsManager::ShowRewardedAd(const std::string& placement) {
  if (AdMobParses(placement))
    engine::Log::Info(std::string(kTag) + " ShowRewardVideoAd => adPlacement: " + placement + " downloading...");
  else
    engine::Log::Info(AdMobTagged(" ShowRewardedAd : Unable to parse placement " + placement));
  return false;
}

// The amount is 0 on both paths. A placement that parses gets the text "none" and no log line.
system::AdRevenueStructure GoogleMobileAdsManager::GetRewardAmount(const std::string& placement) {
  if (AdMobParses(placement)) return {0, "none"};
  engine::Log::Info(AdMobTagged(" GetRewardAmount : Unable to parse placement " + placement));
  return {0, ""};
}

system::AdBaseInfo GoogleMobileAdsManager::GetAdBaseInfo() const {
  engine::Log::Info(AdMobTagged(" Invalid ad info"));
  return {};
}

}  // namespace ads::adapters
