#pragma once
// The in-house ads module's front (AdsSystemManager) and the records and
// events every network adapter shares. The game addresses an ad by its
// placement name (an AdPlacement's member name); the selected adapter maps it
// to one of its network's ad units and raises the events below, which the
// front relays unchanged to its own subscribers.
//
//   ads::system::AdsSystemManager* front = ads::system::Front();
//   int token = front->RewardAdRewardGivenEvent.Add([](const AdBaseInfo& ad, const std::string&, std::int64_t) {...});
//   front->ShowRewardedAd("Free_Coins");
//   front->RewardAdRewardGivenEvent.Remove(token);
//
// Main thread only: the adapters deliver their network's answers there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/Ads.h"
#include "engine/json/JsonRecord.h"

namespace engine {
class Engine;
}

namespace ads::system {

// One ad, as an event describes it.
struct AdBaseInfo {
  TRV_JSON_FIELDS(AdBaseInfo, sdk, adUnitId, networkName, placement, adType, impressionId)
  std::string sdk;  // the adapter's NetworkName
  std::string adUnitId;
  std::string networkName;  // the network that served the ad
  std::string placement;
  std::string adType;  // the ad format as the network names it
  // This one showing of the ad (empty before it is shown): the network's
  // server-side reward callback to the back end names it, and the reward is
  // claimed against that record.
  std::string impressionId;
  bool operator==(const AdBaseInfo&) const = default;
};

struct AdErrorInfo {
  TRV_JSON_FIELDS(AdErrorInfo, error, errorCode, adapterErrorCode, adapterErrorMessage, adLoadFailureInfo, latencyMs)
  std::string error;
  std::int64_t errorCode = 0;
  std::int32_t adapterErrorCode = 0;
  std::string adapterErrorMessage;
  std::string adLoadFailureInfo;
  std::int64_t latencyMs = 0;
  bool operator==(const AdErrorInfo&) const = default;
};

struct AdRevenueData {
  TRV_JSON_FIELDS(AdRevenueData, adFormat, networkName, networkPlacement, sdkPlacement, creativeIdentifier, revenue,
                  revenuePrecision, latencyMs, DspName, currencyCode)
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string sdkPlacement;
  std::string creativeIdentifier;
  double revenue = 0;
  std::string revenuePrecision;
  std::int64_t latencyMs = 0;
  std::string DspName;
  std::string currencyCode;
  bool operator==(const AdRevenueData&) const = default;
};

struct AdRevenueStructure {
  std::int32_t revenueAmount = 0;
  std::string revenueString;
  bool operator==(const AdRevenueStructure&) const = default;
};

// A list of handlers; raising it calls every handler in the order they were
// added. A handler may add or remove handlers while it runs: the raise walks
// the list as it was when the raise began.
template <typename... Args>
class AdEventList {
 public:
  using Handler = std::function<void(const Args&...)>;
  int Add(Handler handler) {
    handlers_ = std::make_shared<List>(*handlers_);
    handlers_->emplace_back(++next_, std::move(handler));
    return next_;
  }
  void Remove(int token) {
    auto copy = std::make_shared<List>(*handlers_);
    std::erase_if(*copy, [token](const auto& entry) { return entry.first == token; });
    handlers_ = std::move(copy);
  }
  void Raise(const Args&... args) const {
    std::shared_ptr<const List> list = handlers_;
    for (const auto& entry : *list) entry.second(args...);
  }
  bool empty() const { return handlers_->empty(); }

 private:
  using List = std::vector<std::pair<int, Handler>>;
  std::shared_ptr<List> handlers_ = std::make_shared<List>();
  int next_ = 0;
};

using AdEvent = AdEventList<AdBaseInfo>;
using AdFailEvent = AdEventList<AdBaseInfo, AdErrorInfo>;
using AdRewardedEvent = AdEventList<AdBaseInfo, std::string, std::int64_t>;
using AdRevenueEvent = AdEventList<AdBaseInfo, AdRevenueData>;
using SdkInitSuccessEvent = AdEventList<>;
using SdkInitFailedEvent = AdEventList<AdErrorInfo>;

// The operations every adapter offers and the front forwards
// (IAdsManagerBase), with the sixteen events in their order.
class AdsManagerBase {
 public:
  virtual ~AdsManagerBase() = default;

  AdEvent RewardAdLoadedEvent;
  AdEvent RewardAdShownEvent;
  AdEvent RewardAdClosedEvent;
  AdEvent RewardAdClickedEvent;
  AdFailEvent RewardAdLoadFailedEvent;
  AdFailEvent RewardAdDisplayFailedEvent;
  AdRewardedEvent RewardAdRewardGivenEvent;
  AdEvent InterstitialAdLoadedEvent;
  AdEvent InterstitialAdShownEvent;
  AdEvent InterstitialAdClosedEvent;
  AdEvent InterstitialAdClickedEvent;
  AdFailEvent InterstitialAdLoadFailedEvent;
  AdFailEvent InterstitialAdDisplayFailedEvent;
  AdRevenueEvent AdRevenueCapturedEvent;
  SdkInitSuccessEvent InitSuccessEvent;
  SdkInitFailedEvent InitFailEvent;

  virtual void SetConsent(bool consent) = 0;
  virtual void SetAge(std::int32_t age) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void OpenDebugWindow() = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void Initialize() = 0;

  virtual bool LoadInterstitialAd(const std::string& placement) = 0;
  virtual bool LoadRewardedAd(const std::string& placement) = 0;
  virtual bool ShowInterstitialAd(const std::string& placement) = 0;
  virtual bool ShowRewardedAd(const std::string& placement) = 0;
  virtual bool IsInterstitialAdReady(const std::string& placement) = 0;
  virtual bool IsRewardedAdReady(const std::string& placement) = 0;

  virtual AdRevenueStructure GetRewardAmount(const std::string& placement) = 0;
};

// The front the game calls. It selects one adapter by its network name
// (SetupNetwork), forwards every request to it and relays its events; with no
// adapter selected every answer is false, 0 or nothing.
class AdsSystemManager : public AdsManagerBase {
 public:
  static constexpr const char* TAG = "[Ads] [CV Module] [AdSystemManager]";

  // The front's own events: (placement, "interstitial" or "rewarded").
  AdEventList<std::string, std::string> AdLoadRequestedEvent;
  AdEventList<std::string, std::string> AdShowRequestedEvent;

  virtual void SetupNetwork(const std::string& networkName) = 0;
  // The selected adapter's NetworkName; empty while none is selected.
  virtual std::string CurrentNetworkName() const = 0;
};

// The mediation networks the game can be configured with; a member's name is
// the network name SetupNetwork takes. No adapter answers to IronSource.
enum class AdNetwork { IronSource = 0, AppLovin = 1, AdMob = 2 };

// "IronSource", "AppLovin", "AdMob"; a value outside the list gives its
// number as text, which names no adapter.
std::string AdNetworkName(int network);
inline std::string AdNetworkName(AdNetwork network) { return AdNetworkName(static_cast<int>(network)); }

// The placement whose member name is exactly `name`; nothing for any other text.
std::optional<contracts::AdPlacement> PlacementFromName(std::string_view name);

// One selectable adapter of the front (adNetworkInfos' entry).
struct AdNetworkInfo {
  std::string networkName;
  std::shared_ptr<AdsManagerBase> network;
};

// A front over these adapters, none selected. The run's front is made by
// InstallForRun; a test may make its own over fakes.
std::unique_ptr<AdsSystemManager> MakeFront(std::vector<AdNetworkInfo> networks = {});

// The run's front; null before the ads module is installed.
AdsSystemManager* Front();

// Adds an adapter to the end of the run's front's list (the adapters do this
// when they are installed); SetupNetwork takes the first entry of a name.
// Nothing happens before the front is installed.
void AddNetwork(AdNetworkInfo info);

// The network the game's content configures ("currentAdNetwork" of the ad
// network settings, AppLovin until they are read), as a number and as the
// name the ad manager hands to SetupNetwork.
int ConfiguredNetwork();
std::string ConfiguredNetworkName();
void SetConfiguredNetwork(int network);

// The contract's in-house module members that are the front's own: the
// mediation service's test window, through the front's OpenDebugWindow.
void LaunchTestSuit();

// Creates the run's front (no adapter yet, none selected), kept by the engine
// for the run.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::system
