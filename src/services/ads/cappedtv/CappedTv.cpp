#include "services/ads/cappedtv/CappedTv.h"

namespace ads::cappedtv {

engine::GameObject* adEnabledButtton() { return nullptr; }
engine::GameObject* NextAdAvailablePopup() { return nullptr; }
void DisableCapTVAdPopup() {}
void InitializeCappedTvDependencies() {}
std::optional<int> CappedTvTotalAdsWatched() { return std::nullopt; }
void set_CappedTvTotalAdsWatched(int /*value*/) {}
std::optional<int> CappedTvTotalAdsWatchedInDay() { return std::nullopt; }
void set_CappedTvTotalAdsWatchedInDay(int /*value*/) {}
std::optional<std::string> CappedTvLastAdWatchedTime() { return std::nullopt; }
void set_CappedTvLastAdWatchedTime(const std::string& /*text*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::cappedtv
