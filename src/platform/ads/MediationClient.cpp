#include "platform/ads/MediationClient.h"

namespace platform::ads {

int Subscribe(Callbacks /*callbacks*/) { return 0; }
void Unsubscribe(int /*token*/) {}
void SetInvokeEventsOnMainThread(bool /*onMainThread*/) {}
void InitializeSdk() {}
bool IsInitialized() { return false; }
void SetHasUserConsent(bool /*consent*/) {}
bool HasUserConsent() { return false; }
void SetUserId(const std::string& /*userId*/) {}
const std::string& UserId() {
  static const std::string none;
  return none;
}
void SetVerboseLogging(bool /*verbose*/) {}
void ShowMediationDebugger() {}
void LoadInterstitial(const std::string& /*adUnitId*/) {}
bool IsInterstitialReady(const std::string& /*adUnitId*/) { return false; }
void ShowInterstitial(const std::string& /*adUnitId*/, const std::string& /*placement*/) {}
void LoadRewardedAd(const std::string& /*adUnitId*/) {}
bool IsRewardedAdReady(const std::string& /*adUnitId*/) { return false; }
void ShowRewardedAd(const std::string& /*adUnitId*/, const std::string& /*placement*/) {}

}  // namespace platform::ads
