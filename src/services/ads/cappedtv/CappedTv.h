#pragma once
// The capped TV: a limited number of gem ads a day with a wait between two
// ads, its buttons and its daily quota (CappedTvManager).

#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ads::cappedtv {

// The contract's capped-TV members (contracts::Ads), in its order.
engine::GameObject* adEnabledButtton();
engine::GameObject* NextAdAvailablePopup();
void DisableCapTVAdPopup();
void InitializeCappedTvDependencies();
std::optional<int> CappedTvTotalAdsWatched();
void set_CappedTvTotalAdsWatched(int value);
std::optional<int> CappedTvTotalAdsWatchedInDay();
void set_CappedTvTotalAdsWatchedInDay(int value);
std::optional<std::string> CappedTvLastAdWatchedTime();
void set_CappedTvLastAdWatchedTime(const std::string& text);

// Asked by the ad manager's CheckAdStatus (manager/); stub bodies in
// manager/CappedTvPending.cpp until the capped TV's own land:
// the capped-TV configuration's enableFeature.
bool IsCappedTvFeatureEnabled();
// Today's quota of capped-TV ads is used up (CappedTvManager.IsDailyQuotaExhausted).
bool IsDailyQuotaExhausted();
// The saved wait flag (isTimerStartedForCappedTV).
bool isTimerStartedForCappedTV();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::cappedtv
