#pragma once
// The one object answering contracts::Ads for the run. It owns no state of
// its own: each question goes to the part that keeps the answer: the ads
// module's front (system/), the ad live-ops data (livedata/), the ad manager
// (manager/), the rewarded placements (rewarded/), the interstitials
// (interstitials/), the capped TV (cappedtv/) and the no-ads offer
// (services/offers/noads).

#include <functional>
#include <optional>
#include <string>

#include "contracts/Ads.h"

namespace engine {
class Engine;
}

namespace ads {

class AdsService final : public contracts::Ads {
 public:
  bool IsInterstitialAdReady(const std::string& placement) override;
  void LoadInterstitialAd(const std::string& placement) override;
  bool ShowInterstitialAd(const std::string& placement) override;

  bool HasAdManager() override;
  bool isAdShownOnResultScreen() override;
  void set_isAdShownOnResultScreen(bool value) override;
  void RefreshCappedTVAdState() override;
  void CheckAdStatus(contracts::AdPlacement placement) override;
  int itemSelectedForExterior() override;
  void set_itemSelectedForExterior(int item) override;
  bool IsRewardedAdAvailable(contracts::AdPlacement placement) override;
  engine::Event<>* RewardedAdReady() override;
  void LoadRewardedAd(contracts::AdPlacement placement) override;
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool playedToEnd)> onClosed) override;
  int reducePercentForExteriorUpgradeSpeedup() override;
  engine::GameObject* adEnabledButtton() override;
  bool IsAdOrOfferWallInFlight() override;
  engine::GameObject* coinParticle() override;
  engine::GameObject* NextAdAvailablePopup() override;
  void DisableCapTVAdPopup() override;
  int GetRewardAmountForLevelEarningBooster(int basicAmount) override;
  contracts::AdManagerTimers adTimers() override;
  void set_adTimers(const contracts::AdManagerTimers& timers) override;
  int TotalAdsViewedCount() override;
  void set_TotalAdsViewedCount(int count) override;

  void WriteAdDataIntoText(const std::string& text) override;
  void ReadDataFromText() override;

  bool IsCustomizedInterstitialEnabled() override;
  bool ShallDisplayInterstitial() override;

  void LaunchTestSuit() override;

  void InitializeCappedTvDependencies() override;

  std::optional<std::string> NoAdsProgressData() override;
  void set_NoAdsProgressData(const std::string& json) override;
  std::optional<int> CappedTvTotalAdsWatched() override;
  void set_CappedTvTotalAdsWatched(int value) override;
  std::optional<int> CappedTvTotalAdsWatchedInDay() override;
  void set_CappedTvTotalAdsWatchedInDay(int value) override;
  std::optional<std::string> CappedTvLastAdWatchedTime() override;
  void set_CappedTvLastAdWatchedTime(const std::string& text) override;
};

// The ads' run objects and the one AdsService, once at the program's start.
void InstallAdsForRun(engine::Engine& engine);

}  // namespace ads
