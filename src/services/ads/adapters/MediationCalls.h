#pragma once
// The calls the AppLovin adapter makes of the ad-mediation service, as one
// object: PlatformMediation() answers them with the platform's client
// (platform/ads/MediationClient.h); a test hands the adapter its own.

#include <memory>
#include <string>

#include "platform/ads/MediationClient.h"

namespace ads::adapters {

class MediationCalls {
 public:
  virtual ~MediationCalls() = default;

  virtual int Subscribe(platform::ads::Callbacks callbacks) = 0;
  virtual void Unsubscribe(int token) = 0;
  virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
  virtual void InitializeSdk() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
};

// The platform's mediation client.
std::shared_ptr<MediationCalls> PlatformMediation();

}  // namespace ads::adapters
