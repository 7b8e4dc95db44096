#pragma once
// The ads module's AppLovin adapter: the adapter that serves the game's ads,
// over the ad-mediation service (MediationCalls). It maps the game's
// placements to the service's ad units through its placement table, keeps
// per ad unit whether a load is in flight, whether a rewarded ad is on screen
// and whether the loaded interstitial's revenue was reported, and turns the
// service's callbacks into the module's events.
//
// Per ad unit: idle -> loading (a load asked; left by loaded or load failed)
// -> ready (the service says so; no flag of ours) -> showing (rewarded only,
// from the show until hidden or display failed; loads of the unit are refused
// meanwhile). An interstitial's revenue is reported once per loaded ad: on
// its display, or on a click that came before the display.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/adapters/AdSDKManager.h"
#include "services/ads/adapters/MediationCalls.h"

namespace ads::adapters {

class AppLovinAdManager final : public AdSDKManager {
 public:
  static constexpr const char* kNetworkName = "AppLovin";
  static constexpr const char* kTag = "[CV Ad Module] [AppLovin]";

  AppLovinAdManager(std::vector<PlacementData> placementIds, std::shared_ptr<MediationCalls> service);
  ~AppLovinAdManager() override;

  std::string NetworkName() const override { return kNetworkName; }
  std::string TAG() const override { return kTag; }

  void SetConsent(bool consent) override;
  void SetAge(std::int32_t age) override;
  void SetUserId(const std::string& userId) override;
  void OpenDebugWindow() override;
  void SetVerboseLogging(bool verbose) override;
  void Initialize() override;

  bool LoadInterstitialAd(const std::string& placement) override;
  bool LoadRewardedAd(const std::string& placement) override;
  bool ShowInterstitialAd(const std::string& placement) override;
  bool ShowRewardedAd(const std::string& placement) override;
  bool IsInterstitialAdReady(const std::string& placement) override;
  bool IsRewardedAdReady(const std::string& placement) override;

  system::AdRevenueStructure GetRewardAmount(const std::string& placement) override;

  // The module's records built from the service's description of an ad (null:
  // an empty record, with a log line).
  system::AdBaseInfo GetAdBaseInfo(const std::string& adUnitId, const platform::ads::AdInfo* ad) const;
  static system::AdErrorInfo ErrorInfoOf(const platform::ads::ErrorInfo& error);
  static system::AdRevenueData RevenueDataOf(const platform::ads::AdInfo& ad);

  // The per-unit flags (a missing entry is false).
  bool IsDownloading(const std::string& adUnitId) const { return Flag(downloadingStatusDict_, adUnitId); }
  bool IsShowing(const std::string& adUnitId) const { return Flag(showingStatusDict_, adUnitId); }
  bool IsInterstitialRevenueSent(const std::string& adUnitId) const {
    return Flag(isInterstitialRevenueEventSent_, adUnitId);
  }

 protected:
  void SubscribeToCallbacks() override;
  void UnsubscribeToCallbacks() override;

 private:
  enum class Format { Interstitial, Rewarded };

  static bool Flag(const std::map<std::string, bool>& flags, const std::string& unit) {
    auto it = flags.find(unit);
    return it != flags.end() && it->second;
  }

  bool IsReady(Format format, const std::string& placement);
  void LoadUnit(Format format, const std::string& unit);
  bool Show(Format format, const std::string& placement);

  void OnInterstitialDisplayed(const std::string& unit, const platform::ads::AdInfo& ad);
  void OnInterstitialClicked(const std::string& unit, const platform::ads::AdInfo& ad);

  std::shared_ptr<MediationCalls> service_;
  int subscription_ = 0;
  bool subscribed_ = false;
  std::map<std::string, bool> downloadingStatusDict_;
  std::map<std::string, bool> showingStatusDict_;
  std::map<std::string, bool> isInterstitialRevenueEventSent_;
};

}  // namespace ads::adapters
