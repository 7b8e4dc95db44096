#pragma once
// The ads module's AdMob adapter, a placeholder: it has every operation of an
// adapter but reaches no ad service and raises no event, so with the network
// set to "AdMob" the front works and no ad is ever ready.

#include <string>
#include <vector>

#include "services/ads/adapters/AdSDKManager.h"

namespace ads::adapters {

class GoogleMobileAdsManager final : public AdSDKManager {
 public:
  static constexpr const char* kNetworkName = "AdMob";
  static constexpr const char* kTag = "[CV Ad Module] [AdMob]";

  explicit GoogleMobileAdsManager(std::vector<PlacementData> placementIds);

  std::string NetworkName() const override { return kNetworkName; }
  std::string TAG() const override { return kTag; }

  void SetConsent(bool consent) override;
  void SetAge(std::int32_t age) override;
  void SetUserId(const std::string& userId) override;
  void OpenDebugWindow() override {}
  void SetVerboseLogging(bool /*verbose*/) override {}
  void Initialize() override;

  bool LoadInterstitialAd(const std::string& placement) override;
  bool LoadRewardedAd(const std::string& placement) override;
  bool ShowInterstitialAd(const std::string& placement) override;
  bool ShowRewardedAd(const std::string& placement) override;
  bool IsInterstitialAdReady(const std::string& /*placement*/) override { return false; }
  bool IsRewardedAdReady(const std::string& /*placement*/) override { return false; }

  system::AdRevenueStructure GetRewardAmount(const std::string& placement) override;

  // There is no ad description to read: always an empty record, with a log line.
  system::AdBaseInfo GetAdBaseInfo() const;

 protected:
  void SubscribeToCallbacks() override {}
  void UnsubscribeToCallbacks() override {}
};

}  // namespace ads::adapters
