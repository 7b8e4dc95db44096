/*
 * Forwards each mediation call one to one to the platform's ad client and passes its results back
 * unchanged. The forwarding object has no fields, so subscriptions, loads and readiness live in
 * the platform client and not here.
 */
#include "services/ads/adapters/MediationCalls.h"

#include <utility>

namespace ads::adapters {

namespace {

namespace pa = platform::ads;

class PlatformCalls final : public MediationCalls {
 public:
  // The callbacks arrive by value and are moved on, which spares a second copy of their handlers.
  // The returned token is the one Unsubscribe needs; destroying this object does not unsubscribe,
  // so the caller has to keep it.
  int Subscribe(pa::Callbacks callbacks) override { return pa::Subscribe(std::move(callbacks)); }
  void Unsubscribe(int token) override { pa::Unsubscribe(token); }
  void SetInvokeEventsOnMainThread(bool onMainThread) override { pa::SetInvokeEventsOnMainThread(onMainThread); }
  void InitializeSdk() override { pa::InitializeSdk(); }
  void SetHasUserConsent(bool consent) override { pa::SetHasUserConsent(consent); }
  void SetUserId(const std::string& userId) override { pa::SetUserId(userId); }
  void SetVerboseLogging(bool verbose) override { pa::SetVerboseLogging(verbose); }
  void ShowMediationDebugger() override { pa::ShowMediationDebugger(); }

  void LoadInterstitial(const std::string& adUnitId) override { pa::LoadInterstitial(adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) override { return pa::IsInterstitialReady(adUnitId); }
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
    pa::ShowInterstitial(adUnitId, placement);
  }
  void LoadRewardedAd(const std::string& adUnitId) override { pa::LoadRewardedAd(adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) override { return pa::IsRewardedAdReady(adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
    pa::ShowRewardedAd(adUnitId, placement);
  }
};

}  // namespace

// Builds a new object per call, yet they all reach the same platform functions.
std::shared_ptr<MediationCalls> PlatformMediation() { return std::make_shared<PlatformCalls>(); }

}  // namespace ads::adapters
