#pragma once
// The ads: the ad manager (AdManager), the in-house ads module it fronts
// (AdsSystemManager), the customised interstitial decision, the ad
// configuration kept on the device, and the ad values a progress wipe keeps.
// Every answer below is the game's while no ad feature is running: no ad is
// ready, nothing is in flight, nothing is shown, nothing is kept.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Defaults.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace contracts {

// The places where an ad may be offered. The member names are also the
// placement texts handed to the ads module and to analytics.
enum class AdPlacement {
  Level_Earning_Booster = 0,
  Free_Coins = 1,
  Exterior_Upgrade_Speedup = 2,
  Capped_TV = 3,
  Default = 4,
  Party_Bus = 5,
  Free_Spin = 6,
  PNP_videoAds = 7,
  Interior_Upgrade_Speedup = 8,
  Rvf_Energy_Regain = 9,
  Streak_Event_Restore = 10,
  Daily_Reward = 11,
  LevelSelection = 12,
  Rolling_Offers = 13,
  Kinoa = 14,
  Vored = 15,
  LTD_OTD_Rewards = 16,
};

// The placement's text, its member name.
constexpr std::string_view AdPlacementName(AdPlacement placement) {
  switch (placement) {
#define TRV_AD_PLACEMENT(name) \
  case AdPlacement::name:      \
    return #name;
    TRV_AD_PLACEMENT(Level_Earning_Booster)
    TRV_AD_PLACEMENT(Free_Coins)
    TRV_AD_PLACEMENT(Exterior_Upgrade_Speedup)
    TRV_AD_PLACEMENT(Capped_TV)
    TRV_AD_PLACEMENT(Default)
    TRV_AD_PLACEMENT(Party_Bus)
    TRV_AD_PLACEMENT(Free_Spin)
    TRV_AD_PLACEMENT(PNP_videoAds)
    TRV_AD_PLACEMENT(Interior_Upgrade_Speedup)
    TRV_AD_PLACEMENT(Rvf_Energy_Regain)
    TRV_AD_PLACEMENT(Streak_Event_Restore)
    TRV_AD_PLACEMENT(Daily_Reward)
    TRV_AD_PLACEMENT(LevelSelection)
    TRV_AD_PLACEMENT(Rolling_Offers)
    TRV_AD_PLACEMENT(Kinoa)
    TRV_AD_PLACEMENT(Vored)
    TRV_AD_PLACEMENT(LTD_OTD_Rewards)
#undef TRV_AD_PLACEMENT
  }
  return {};
}

// The ad manager's four ad timers, kept across a progress wipe.
struct AdManagerTimers {
  bool isTimerStartedForCruseRoyalFreeSpin = false;
  bool isTimerStartedForCappedTV = false;
  std::string startTimeForResetFreeSpinAdStr;
  std::string startTimeForCappedTVAdStr;
};

class Ads {
 public:
  virtual ~Ads() = default;

  // --- The in-house ads module (AdsSystemManager) ---
  virtual bool IsInterstitialAdReady(const std::string& placement) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void LoadInterstitialAd(const std::string& placement) { TARVELLO_DEFAULT_ANSWER(); }
  // Shows an interstitial on the placement; true when one played. Without an
  // ad feature none plays.
  virtual bool ShowInterstitialAd(const std::string& placement) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The ad manager (AdManager.instance and its statics) ---
  // An ad manager object serves this scene. Without one the result screen
  // counts its first entry in place of the manager's shown-on-result flag.
  virtual bool HasAdManager() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isAdShownOnResultScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isAdShownOnResultScreen(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // cappTVAdState = CheckAdStatus(Capped_TV).
  virtual void RefreshCappedTVAdState() { TARVELLO_DEFAULT_ANSWER(); }
  // CheckAdStatus(placement), which updates the placement's button; callers
  // do not use its result.
  virtual void CheckAdStatus(AdPlacement placement) { TARVELLO_DEFAULT_ANSWER(); }
  // The static itemSelectedForExterior, -1 when none.
  virtual int itemSelectedForExterior() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  virtual void set_itemSelectedForExterior(int item) { TARVELLO_DEFAULT_ANSWER(); }
  // --- Rewarded ads ---
  // A rewarded ad is ready on the placement and the device is online.
  virtual bool IsRewardedAdAvailable(AdPlacement placement) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Raised each time a rewarded ad becomes ready to show (the ads module's
  // rewarded-ad-loaded event), for screens whose watch button changes look
  // with it; they ask IsRewardedAdAvailable for their placement. Null
  // without an ad feature: then no ad ever becomes ready.
  virtual engine::Event<>* RewardedAdReady() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Asks the ads module's current network for a rewarded ad on the placement
  // (AdsSystemManager.LoadRewardedAd with the placement's name); RewardedAdReady
  // is raised once one has loaded. Without an ad feature nothing is asked.
  virtual void LoadRewardedAd(AdPlacement placement) { TARVELLO_DEFAULT_ANSWER(); }
  // Plays a rewarded ad on the placement; onClosed is told whether it played
  // to its end, and only then is a reward due. Without an ad feature no ad
  // plays: onClosed is told false at once.
  virtual void ShowRewardedAd(AdPlacement placement, std::function<void(bool playedToEnd)> onClosed) {
    TARVELLO_DEFAULT_ANSWER();
    if (onClosed) onClosed(false);
  }
  // AdManager.reducePercentForExteriorUpgradeSpeedup: the share (percent) of
  // the remaining exterior install time one speed-up ad removes.
  virtual int reducePercentForExteriorUpgradeSpeedup() {
    TARVELLO_DEFAULT_ANSWER();
    return 50;
  }
  // cappedTVObjects.adEnabledButtton; null when there is none.
  virtual engine::GameObject* adEnabledButtton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // A rewarded ad or the offer wall is in flight: any of the statics
  // isAdForExteriorUpgradeClicked, isAdForFreeCoinClicked,
  // isAdForLevelEarningClicked, offerWallButtonClicked.
  virtual bool IsAdOrOfferWallInFlight() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // coinParticle; null when there is none.
  virtual engine::GameObject* coinParticle() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // cappedTVObjects.NextAdAvailablePopup; null when there is none.
  virtual engine::GameObject* NextAdAvailablePopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void DisableCapTVAdPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The earnings-doubling reward; callers do not use the amount it answers.
  virtual int GetRewardAmountForLevelEarningBooster(int basicAmount) {
    TARVELLO_DEFAULT_ANSWER();
    return basicAmount;
  }
  // The values a progress wipe keeps; writing them back without a manager
  // does nothing.
  virtual AdManagerTimers adTimers() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void set_adTimers(const AdManagerTimers& timers) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int TotalAdsViewedCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_TotalAdsViewedCount(int count) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The ad configuration text "ServerDataForAd.txt" (AdConfigResponse) ---
  virtual void WriteAdDataIntoText(const std::string& text) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ReadDataFromText() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The customised interstitial decision (CustomizedInterstitialManager) ---
  // The remote switch of customised interstitials (its IsFeatureEnabled).
  virtual bool IsCustomizedInterstitialEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // An interstitial may be shown now.
  virtual bool ShallDisplayInterstitial() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The mediation service's test window (AdManager.LaunchTestSuit) ---
  virtual void LaunchTestSuit() { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // CappedTvDependencies.Initialize: the capped-TV ad's manager and remote record.
  virtual void InitializeCappedTvDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's records of the ads ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // the no-ads progression record.
  virtual std::optional<std::string> NoAdsProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_NoAdsProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CappedTvManager.TotalAdsWatched.
  virtual std::optional<int> CappedTvTotalAdsWatched() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_CappedTvTotalAdsWatched(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CappedTvManager.TotalAdsWatchedInDay.
  virtual std::optional<int> CappedTvTotalAdsWatchedInDay() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_CappedTvTotalAdsWatchedInDay(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CappedTvManager.LastAdWatchedTime as date-time text.
  virtual std::optional<std::string> CappedTvLastAdWatchedTime() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_CappedTvLastAdWatchedTime(const std::string& /*text*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
