#pragma once
// The ad-mediation service's client, as the game's AppLovin adapter
// (services/ads/adapters) sees it: start the service, tell it the player's
// consent and user id, and per ad unit load an interstitial or a rewarded ad,
// ask whether one is ready and show it. The service answers through the
// callbacks below, on the main thread, on a later frame than the call.
//
//   platform::ads::Callbacks callbacks;
//   callbacks.onRewardedAdReceivedReward = [](const std::string& unit, const Reward& r, const AdInfo& ad) {...};
//   int token = platform::ads::Subscribe(std::move(callbacks));
//   platform::ads::InitializeSdk();                    // -> onSdkInitialized
//   platform::ads::LoadRewardedAd("rv-unit-1");          // -> onRewardedAdLoaded / onRewardedAdLoadFailed
//   platform::ads::ShowRewardedAd("rv-unit-1", "Free_Coins");
//
// The stand-in on this machine: every ad unit is filled or not, after a
// delay, with a revenue per impression, as its script says (tests set one
// per unit). A shown ad is a placeholder screen presented by the game's ad
// sheet (app/adsheet) when one is installed; a rewarded ad reports its
// reward only when it ran to its end. Each showing has its own
// impressionId, which the network's server-side reward callback to the back
// end names.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::ads {

// The service's description of one ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;  // the placement passed to the show
  std::string creativeIdentifier;
  double revenue = 0;
  std::string revenuePrecision;
  std::int64_t latencyMillis = 0;
  std::string dspName;
  // This one showing of the ad; empty before it is shown.
  std::string impressionId;
};

struct ErrorInfo {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
  std::string adLoadFailureInfo;
  std::int64_t latencyMillis = 0;
};

struct Reward {
  std::string label;
  int amount = 0;
};

using AdCallback = std::function<void(const std::string& adUnitId, const AdInfo& ad)>;
using LoadFailedCallback = std::function<void(const std::string& adUnitId, const ErrorInfo& error)>;
using DisplayFailedCallback =
    std::function<void(const std::string& adUnitId, const ErrorInfo& error, const AdInfo& ad)>;
using RewardCallback = std::function<void(const std::string& adUnitId, const Reward& reward, const AdInfo& ad)>;

// Every callback may be left empty.
struct Callbacks {
  std::function<void()> onSdkInitialized;
  AdCallback onInterstitialLoaded;
  LoadFailedCallback onInterstitialLoadFailed;
  AdCallback onInterstitialDisplayed;
  DisplayFailedCallback onInterstitialDisplayFailed;
  AdCallback onInterstitialClicked;
  AdCallback onInterstitialHidden;
  AdCallback onInterstitialRevenuePaid;
  AdCallback onRewardedAdLoaded;
  LoadFailedCallback onRewardedAdLoadFailed;
  AdCallback onRewardedAdDisplayed;
  DisplayFailedCallback onRewardedAdDisplayFailed;
  AdCallback onRewardedAdClicked;
  AdCallback onRewardedAdHidden;
  AdCallback onRewardedAdRevenuePaid;
  RewardCallback onRewardedAdReceivedReward;
};

// Adds a set of callbacks; the token removes it.
int Subscribe(Callbacks callbacks);
void Unsubscribe(int token);

void SetInvokeEventsOnMainThread(bool onMainThread);
// Starts the service (its app key is the service's own setting).
void InitializeSdk();
bool IsInitialized();
void SetHasUserConsent(bool consent);
bool HasUserConsent();
void SetUserId(const std::string& userId);
const std::string& UserId();
void SetVerboseLogging(bool verbose);
void ShowMediationDebugger();

void LoadInterstitial(const std::string& adUnitId);
bool IsInterstitialReady(const std::string& adUnitId);
void ShowInterstitial(const std::string& adUnitId, const std::string& placement);

void LoadRewardedAd(const std::string& adUnitId);
bool IsRewardedAdReady(const std::string& adUnitId);
void ShowRewardedAd(const std::string& adUnitId, const std::string& placement);

}  // namespace platform::ads
