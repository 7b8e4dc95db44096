/*
 * Passes ad requests down to one selected network adapter and carries that adapter's events back
 * up to the front's own subscribers. Adapters are first added to a list, then SetupNetwork picks
 * one by name and hooks up the event relays; until that happens requests change nothing and answer
 * false, zero or empty. The front is held by the engine as a service, and the free functions at
 * the end look it up there on each call. The configured network number is kept apart from the
 * front, and changing it does not switch the selected adapter.
 */
#include "services/ads/system/AdsSystem.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ads::system {

namespace {

constexpr const char* kFrontMissingLine = " Current Ad network can not be null! Ads will not show";

std::string FrontTagged(std::string_view text) { return std::string(AdsSystemManager::TAG) + std::string(text); }

// The front: one selected adapter (currentNetwork) out of adNetworkInfos,
// every request forwarded to it, its sixteen events relayed with a log line.
class AdsSystemFront final : public AdsSystemManager {
 public:
  explicit AdsSystemFront(std::vector<AdNetworkInfo> networks) : adNetworkInfos_(std::move(networks)) {}
  // Adapters are shared and may outlive the front, while each relay holds a reference to one of
  // the front's events, so the relays must be taken off before those events are destroyed.
  ~AdsSystemFront() override { UnSubscribeToCallbacks(); }

  // Only makes the adapter selectable; the current selection stays as it is until SetupNetwork is
  // called.
  void AddNetwork(AdNetworkInfo info) { adNetworkInfos_.push_back(std::move(info)); }

  void SetupNetwork(const std::string& networkName) override {
    engine::Log::Info(FrontTagged(" Network set to " + networkName));
    for (const AdNetworkInfo& info : adNetworkInfos_) {
      // An entry with a null adapter is passed over even when its name matches, so a later entry
      // of the same name can still be chosen.
      if (info.networkName != networkName || !info.network) continue;
      // The relays of an earlier selection go first, so no event is relayed twice.
      UnSubscribeToCallbacks();
      currentNetwork_ = info.network;
      currentName_ = info.networkName;
      // Relays are in place before SetupNetwork returns, so whatever the adapter raises during a
      // later Initialize reaches the front's subscribers.
      SubscribeToCallbacks();
      return;
    }
    // An unknown name leaves the earlier selection and its relays working, since nothing is torn
    // down before a match is found.
    engine::Log::Error(FrontTagged(" Network " + networkName + " not found in adNetworkInfos."));
  }

  std::string CurrentNetworkName() const override { return currentNetwork_ ? currentName_ : std::string(); }

  // This and the setters below keep no copy of the value: a call made before SetupNetwork is
  // dropped, and selecting another adapter does not replay it. Callers set these after each
  // selection.
  void SetConsent(bool consent) override {
    if (currentNetwork_) currentNetwork_->SetConsent(consent);
  }
  void SetAge(std::int32_t age) override {
    if (currentNetwork_) currentNetwork_->SetAge(age);
  }
  void SetUserId(const std::string& userId) override {
    if (currentNetwork_) currentNetwork_->SetUserId(userId);
  }
  void OpenDebugWindow() override {
    if (currentNetwork_) currentNetwork_->OpenDebugWindow();
  }
  void SetVerboseLogging(bool verbose) override {
    if (currentNetwork_) currentNetwork_->SetVerboseLogging(verbose);
  }
  void Initialize() override {
    if (!currentNetwork_) {
      engine::Log::Error(FrontTagged(kFrontMissingLine));
      return;
    }
    currentNetwork_->Initialize();
  }

  bool IsInterstitialAdReady(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Checking Interstitial Ad for: " + placement));
    return currentNetwork_ && currentNetwork_->IsInterstitialAdReady(placement);
  }
  bool IsRewardedAdReady(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Checking Reward Ad for: " + placement));
    return currentNetwork_ && currentNetwork_->IsRewardedAdReady(placement);
  }
  bool LoadInterstitialAd(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Loading Interstitial Ad for : " + placement));
    // Raised before the adapter is consulted, so it counts requests, not successes: with none
    // selected, subscribers still hear of the request and the caller gets false. An empty
    // placement is reported as "unknown" but handed to the adapter still empty.
    AdLoadRequestedEvent.Raise(NamedOrUnknown(placement), std::string("interstitial"));
    return currentNetwork_ && currentNetwork_->LoadInterstitialAd(placement);
  }
  bool LoadRewardedAd(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Loading Reward Ad for : " + placement));
    AdLoadRequestedEvent.Raise(NamedOrUnknown(placement), std::string("rewarded"));
    return currentNetwork_ && currentNetwork_->LoadRewardedAd(placement);
  }
  bool ShowInterstitialAd(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Trying show Interstitial Ad for : " + placement));
    AdShowRequestedEvent.Raise(NamedOrUnknown(placement), std::string("interstitial"));
    return currentNetwork_ && currentNetwork_->ShowInterstitialAd(placement);
  }
  bool ShowRewardedAd(const std::string& placement) override {
    engine::Log::Info(FrontTagged(" Trying show Reward Ad for : " + placement));
    AdShowRequestedEvent.Raise(NamedOrUnknown(placement), std::string("rewarded"));
    return currentNetwork_ && currentNetwork_->ShowRewardedAd(placement);
  }

  AdRevenueStructure GetRewardAmount(const std::string& placement) override {
    return currentNetwork_ ? currentNetwork_->GetRewardAmount(placement) : AdRevenueStructure{};
  }

 private:
  static std::string NamedOrUnknown(const std::string& placement) {
    return placement.empty() ? std::string("unknown") : placement;
  }

  // Adds a relay to one of the adapter's events: a log line, then the
  // front's event of the same name with the same arguments.
  template <class... Args, class Line>
  void Relay(AdEventList<Args...>& from, AdEventList<Args...>& to, Line line) {
    // The handler keeps `to` by reference and `line` by copy. The log line is written before the
    // front's subscribers run, so it precedes anything they log themselves.
    const int token = from.Add([&to, line](const Args&... args) {
      engine::Log::Info(line(args...));
      to.Raise(args...);
    });
    // Keeps the token together with the event it came from, because a token only has meaning for
    // the list that issued it. This lets relays of different argument types share one list of
    // removers.
    relays_.push_back([&from, token] { from.Remove(token); });
  }

  // Needs a selected adapter, as the pointer is dereferenced unchecked, and an empty relay list,
  // or events would arrive twice. The small makers below build the log text for an event name;
  // they keep the bare pointer, which is sound for string literals only.
  void SubscribeToCallbacks() {
    AdsManagerBase& n = *currentNetwork_;
    const auto info = [](const char* name) {
      return [name](const AdBaseInfo& ad) {
        return FrontTagged(" " + std::string(name) + " triggered. Info " + engine::ToJson(ad));
      };
    };
    const auto infoColon = [](const char* name) {
      return [name](const AdBaseInfo& ad) {
        return FrontTagged(" " + std::string(name) + " triggered. Info: " + engine::ToJson(ad));
      };
    };
    const auto failure = [](const char* name) {
      return [name](const AdBaseInfo& ad, const AdErrorInfo& error) {
        return FrontTagged(" " + std::string(name) + " triggered. Info: " + engine::ToJson(ad) +
                           ", ERROR: " + engine::ToJson(error));
      };
    };
    Relay(n.RewardAdLoadedEvent, RewardAdLoadedEvent, info("RewardAdLoadedEvent"));
    Relay(n.RewardAdShownEvent, RewardAdShownEvent, info("RewardAdShownEvent"));
    Relay(n.RewardAdClosedEvent, RewardAdClosedEvent, info("RewardAdClosedEvent"));
    Relay(n.RewardAdClickedEvent, RewardAdClickedEvent, info("RewardAdClickedEvent"));
    Relay(n.RewardAdLoadFailedEvent, RewardAdLoadFailedEvent, failure("RewardAdLoadFailedEvent"));
    Relay(n.RewardAdDisplayFailedEvent, RewardAdDisplayFailedEvent, failure("RewardAdDisplayFailedEvent"));
    Relay(n.RewardAdRewardGivenEvent, RewardAdRewardGivenEvent,
          [](const AdBaseInfo& ad, const std::string& reward, const std::int64_t& amount) {
            return std::string(TAG) + " RewardAdRewardGivenEvent triggered with reward: " + reward +
                   ", amount: " + std::to_string(amount) + ", Info: " + engine::ToJson(ad);
          });
    Relay(n.InterstitialAdLoadedEvent, InterstitialAdLoadedEvent, infoColon("InterstitialAdLoadedEvent"));
    Relay(n.InterstitialAdShownEvent, InterstitialAdShownEvent, infoColon("InterstitialAdShownEvent"));
    Relay(n.InterstitialAdClosedEvent, InterstitialAdClosedEvent, infoColon("InterstitialAdClosedEvent"));
    Relay(n.InterstitialAdClickedEvent, InterstitialAdClickedEvent, infoColon("InterstitialAdClickedEvent"));
    Relay(n.InterstitialAdLoadFailedEvent, InterstitialAdLoadFailedEvent, failure("InterstitialAdLoadFailedEvent"));
    Relay(n.InterstitialAdDisplayFailedEvent, InterstitialAdDisplayFailedEvent,
          failure("InterstitialAdDisplayFailedEvent"));
    // Only the revenue record is logged, yet subscribers receive the ad record as well.
    Relay(n.AdRevenueCapturedEvent, AdRevenueCapturedEvent, [](const AdBaseInfo&, const AdRevenueData& revenue) {
      return FrontTagged(" AdRevenueCapturedEvent triggered with revenue: " + engine::ToJson(revenue));
    });
    Relay(n.InitSuccessEvent, InitSuccessEvent, [] { return FrontTagged(" InitSuccessEvent triggered."); });
    Relay(n.InitFailEvent, InitFailEvent,
          [](const AdErrorInfo& error) { return FrontTagged(" InitFailEvent triggered with error: " + error.error); });
  }

  // Must run while the adapter these relays were added to is still alive, since the removers refer
  // to its events. Calling it again is harmless because the list is emptied.
  void UnSubscribeToCallbacks() {
    for (const auto& remove : relays_) remove();
    relays_.clear();
  }

  std::vector<AdNetworkInfo> adNetworkInfos_;
  std::shared_ptr<AdsManagerBase> currentNetwork_;
  std::string currentName_;
  // One remover per live relay: sixteen while an adapter is selected, none otherwise.
  std::vector<std::function<void()>> relays_;
};

// A function-local static, so the value belongs to the process and not to a front: installing a
// new front does not reset it.
int& ConfiguredNetworkValue() {
  static int network = static_cast<int>(AdNetwork::AppLovin);
  return network;
}

}  // namespace

// Takes a plain int so that a configured number outside the enum is still usable: 1 gives
// "AppLovin", while 7 gives "7".
std::string AdNetworkName(int network) {
  switch (network) {
    case static_cast<int>(AdNetwork::IronSource):
      return "IronSource";
    case static_cast<int>(AdNetwork::AppLovin):
      return "AppLovin";
    case static_cast<int>(AdNetwork::AdMob):
      return "AdMob";
    default:
      return std::to_string(network);
  }
}

// Tries the values from 0 up to LTD_OTD_Rewards inclusive, comparing case-sensitively. A placement
// numbered after that one would not be found unless the loop's bound is moved.
std::optional<contracts::AdPlacement> PlacementFromName(std::string_view name) {
  for (int i = 0; i <= static_cast<int>(contracts::AdPlacement::LTD_OTD_Rewards); ++i) {
    const auto placement = static_cast<contracts::AdPlacement>(i);
    if (contracts::AdPlacementName(placement) == name) return placement;
  }
  return std::nullopt;
}

std::unique_ptr<AdsSystemManager> MakeFront(std::vector<AdNetworkInfo> networks) {
  return std::make_unique<AdsSystemFront>(std::move(networks));
}

// Looks the service up afresh each time, so callers need a null check and should not hold the
// pointer beyond the run.
AdsSystemManager* Front() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<AdsSystemManager>() : nullptr;
}

void AddNetwork(AdNetworkInfo info) {
  // AddNetwork is not part of the AdsSystemManager interface, hence the cast; with no front, or
  // one of another class, the adapter is dropped silently.
  if (auto* front = dynamic_cast<AdsSystemFront*>(Front())) front->AddNetwork(std::move(info));
}

int ConfiguredNetwork() { return ConfiguredNetworkValue(); }
std::string ConfiguredNetworkName() { return AdNetworkName(ConfiguredNetworkValue()); }
void SetConfiguredNetwork(int network) { ConfiguredNetworkValue() = network; }

void LaunchTestSuit() {
  if (AdsSystemManager* front = Front()) front->OpenDebugWindow();
}

void InstallForRun(engine::Engine& engine) {
  // Registered under the interface type, the same key Front() searches by. This has to come before
  // adapters call AddNetwork, or their entries are lost.
  engine.SetService<AdsSystemManager>(std::shared_ptr<AdsSystemManager>(MakeFront()));
}

}  // namespace ads::system
