#include "services/ads/manager/AdManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/analytics/OutsideServices.h"
#include "services/ads/interstitials/TapjoyOfferWall.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/manager/AdManagerKeys.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/system/AdsSystem.h"
#include "services/analytics/consent/ConsentSignals.h"
#include "state/global/Global.h"

namespace ads::manager {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using contracts::AdPlacement;

// What the run has hooked up once: the front whose InitSuccessEvent loads
// the first rewarded ads, and the hub's consent and login signals.
struct RunHooks {
  system::AdsSystemManager* front = nullptr;
  int initToken = 0;
  // The hub the signal handlers are on (a test's next program has another).
  Vessik::Core::SignalSystem::SignalManager* hub = nullptr;
  // The player id waits for the back end's login and the player's consent.
  bool userIdPending = false;
  // The mediation holds the player id now.
  bool userIdHanded = false;
};
RunHooks& Hooks() {
  static RunHooks hooks;
  return hooks;
}

system::AdsSystemManager*& TestFront() {
  static system::AdsSystemManager* front = nullptr;
  return front;
}

// The first rewarded ads once the network has started; any other placement
// is loaded on request and after each of its ads closes.
void OnInitSuccess() {
  engine::Log::Info(Tagged(CurrentNetworkName() + " SDK inited"));
  system::AdsSystemManager* front = ManagerFront();
  if (!front) return;
  for (AdPlacement placement : {AdPlacement::Capped_TV, AdPlacement::Free_Coins, AdPlacement::Exterior_Upgrade_Speedup,
                                AdPlacement::LTD_OTD_Rewards})
    front->LoadRewardedAd(std::string(contracts::AdPlacementName(placement)));
}

// The back end's player id, once its login has answered, and only while the
// player's consent lets an id leave the device: after a decline (or before
// any answer) the mediation is told consent is not given and holds no id
// that names the player; one handed before a later decline is taken back.
void HandOverUserId() {
  system::AdsSystemManager* front = ManagerFront();
  if (!front) return;
  RunHooks& hooks = Hooks();
  if (!contracts::ConsentAllowsIds(contracts::Get<contracts::Analytics>().LastKnownConsentStatus())) {
    if (hooks.userIdHanded) {
      front->SetUserId("");
      hooks.userIdHanded = false;
      hooks.userIdPending = true;
    }
    return;
  }
  const std::string id = BackendSession::PlayerId(BackendSession::AddressFromEnvironment());
  if (id.empty()) return;
  hooks.userIdPending = false;
  hooks.userIdHanded = true;
  front->SetUserId(id);
}

void OnConsentCompleted(const GoogleConsentCompletedSignal& signal) {
  SetUserConsent(contracts::ConsentAllowsIds(signal.ConsentStatus));
  if (Hooks().userIdPending || Hooks().userIdHanded) HandOverUserId();
}

void OnPlayfabIDCreated(const PlayfabIDCreated& /*signal*/) {
  if (Hooks().userIdPending) HandOverUserId();
}

void HookUpRun(system::AdsSystemManager* front) {
  RunHooks& hooks = Hooks();
  if (hooks.hub != &Hub::Me()) {
    hooks.hub = &Hub::Me();
    Hub::Me().SubscribeSignal<GoogleConsentCompletedSignal>(
        engine::Delegate<const GoogleConsentCompletedSignal&>(&OnConsentCompleted));
    Hub::Me().SubscribeSignal<PlayfabIDCreated>(engine::Delegate<const PlayfabIDCreated&>(&OnPlayfabIDCreated));
  }
  if (front && hooks.front != front) {
    hooks.front = front;
    hooks.initToken = front->InitSuccessEvent.Add([] { OnInitSuccess(); });
  }
  revenue::Subscribe(front);
}

// A remote amount as the manager keeps it: truncated toward zero; a value
// that is no number, negative or past an int keeps the default.
int AmountOr(AdPlacement placement, int fallback) {
  const std::optional<double> amount = livedata::RewardAmountFor(placement);
  if (!amount) return fallback;
  const double value = std::trunc(*amount);
  if (!std::isfinite(value) || value < 0 || value > std::numeric_limits<int>::max()) {
    engine::Log::Warning(Tagged("AdsData gives " + std::string(contracts::AdPlacementName(placement)) +
                                " an amount that is no usable number; keeping " + std::to_string(fallback)));
    return fallback;
  }
  return static_cast<int>(value);
}

}  // namespace

std::string Tagged(std::string_view text) { return std::string(TAG) + " " + std::string(text); }

std::string_view AdStatusName(AdStatus status) {
  switch (status) {
    case AdStatus::available:
      return "available";
    case AdStatus::unavailable:
      return "unavailable";
    case AdStatus::limitOver:
      return "limitOver";
    case AdStatus::Default:
      return "Default";
  }
  return "Default";
}

std::string_view AdNetworkName(AdNetwork network) {
  switch (network) {
    case AdNetwork::IronSource:
      return "IronSource";
    case AdNetwork::AppLovin:
      return "AppLovin";
    case AdNetwork::AdMob:
      return "AdMob";
  }
  return "IronSource";
}

engine::GameObject* CappedTVObjects::ButtonGroup() const {
  engine::GameObject* button = adEnabledButtton.get();
  engine::Transform* parent = button ? button->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

engine::GameObject* CappedTVObjects::TimerGroup() const {
  engine::ui::Text* timer = cappedTVTimer.get();
  engine::Transform* parent = timer ? timer->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

AdManagerStatics& Statics() {
  static AdManagerStatics statics;
  return statics;
}

std::string CurrentNetworkName() { return std::string(AdNetworkName(Statics().CurrentAdNetwork)); }

RewardAmounts ReadRewardAmounts() {
  RewardAmounts amounts;
  amounts.freeCoins = AmountOr(AdPlacement::Free_Coins, amounts.freeCoins);
  amounts.levelEarningPercent = AmountOr(AdPlacement::Level_Earning_Booster, amounts.levelEarningPercent);
  amounts.exteriorSpeedupPercent = AmountOr(AdPlacement::Exterior_Upgrade_Speedup, amounts.exteriorSpeedupPercent);
  return amounts;
}

bool GetUserConsentStatus() {
  engine::Log::Info(Tagged("GetUserConsentStatus "));
  return contracts::ConsentAllowsIds(contracts::Get<contracts::Analytics>().LastKnownConsentStatus());
}

void SetUserConsent(bool consent) {
  engine::Log::Info(Tagged("SetUserConsent"));
  if (system::AdsSystemManager* front = ManagerFront()) front->SetConsent(consent);
  if (platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current()) {
    services->facebook().SetAdvertiserTrackingEnabled(consent);
    services->facebook().SetAdvertiserIDCollectionEnabled(consent);
  }
}

// ----- the scene's manager ------------------------------------------------------------------------

AdManager* AdManager::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<AdManager>(instance_.get(), "AdManager::instance", caller);
}

void AdManager::Awake() {
  AdManager* live = instance_.get();
  if (live && live != this) {
    engine::Log::Warning(Tagged("a second ad manager in the scene removes itself"));
    engine::Destroy(this);
    return;
  }
  instance_ = this;
  system::AdsSystemManager* front = ManagerFront();
  HookUpRun(front);
  AdManagerStatics& run = Statics();
  if (!run.isInit && front) {
    run.isInit = true;
    front->SetupNetwork(std::string(AdNetworkName(currentAdNetwork)));
    Hooks().userIdPending = true;
    HandOverUserId();
  }
}

void AdManager::Start() {
  if (instance_.get() != this) return;
  AdManagerStatics& run = Statics();
  const RewardAmounts amounts = ReadRewardAmounts();
  run.rewardCoinAmountForFreeCoin = amounts.freeCoins;
  run.rewardPercentForLevelEarningBooster = amounts.levelEarningPercent;
  run.reducePercentForExteriorUpgradeSpeedup = amounts.exteriorSpeedupPercent;

  system::AdsSystemManager* front = ManagerFront();
  if (!run.isConsentSet && front) {
    run.isConsentSet = true;
    engine::Log::Info(Tagged("Trying to init sdk ...."));
    SetUserConsent(GetUserConsentStatus());
    run.CurrentAdNetwork = currentAdNetwork;
    isVerboseLogging = true;
    front->SetVerboseLogging(true);
    front->Initialize();
  }
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode) {
    EnsureBuilt(AdPlacement::Capped_TV);
    engine::SetShown(cappedTVObjects.ButtonGroup(), false);
  }
}

void AdManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void AdManager::EnsureBuilt(AdPlacement placement) {
  auto once = [](bool& built, const std::function<bool()>& build) {
    if (!built) built = !build || build();
  };
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      once(builtLevelEarning_, levelEarningBoosterObjects.build);
      break;
    case AdPlacement::Free_Coins:
      once(builtFreeCoin_, freeCoinObjects.build);
      break;
    case AdPlacement::Exterior_Upgrade_Speedup:
      once(builtExterior_, exteriorUpgradeSpeedupObjects.build);
      break;
    case AdPlacement::Capped_TV:
      once(builtCappedTv_, cappedTVObjects.build);
      break;
    case AdPlacement::Free_Spin:
      once(builtFreeSpin_, freeSpinObjects.build);
      break;
    default:
      break;
  }
}

// ----- the contract's members ------------------------------------------------------------------------

bool HasAdManager() { return AdManager::instance() != nullptr; }

bool isAdShownOnResultScreen() {
  AdManager* manager = AdManager::instance();
  return manager && manager->isAdShownOnResultScreen;
}

void set_isAdShownOnResultScreen(bool value) {
  if (AdManager* manager = AdManager::instance()) manager->isAdShownOnResultScreen = value;
}

void RefreshCappedTVAdState() {
  const AdStatus status = CheckAdStatus(AdPlacement::Capped_TV);
  if (AdManager* manager = AdManager::instance()) manager->cappTVAdState = static_cast<int>(status);
}

int itemSelectedForExterior() { return Statics().itemSelectedForExterior; }
void set_itemSelectedForExterior(int item) { Statics().itemSelectedForExterior = item; }

bool IsAdOrOfferWallInFlight() {
  const AdManagerStatics& run = Statics();
  return run.isAdForExteriorUpgradeClicked || run.isAdForFreeCoinClicked || run.isAdForLevelEarningClicked ||
         interstitials::offerWallButtonClicked();
}

engine::GameObject* coinParticle() {
  AdManager* manager = AdManager::instance();
  return manager ? manager->coinParticle.get() : nullptr;
}

int TotalAdsViewedCount() { return kAdManagerKeys["TotalAdsViewedCount"].GetInt(0); }
void set_TotalAdsViewedCount(int count) { kAdManagerKeys["TotalAdsViewedCount"].SetInt(count); }

system::AdsSystemManager* ManagerFront() {
  if (system::AdsSystemManager* front = TestFront()) return front;
  return system::Front();
}

void UseFrontForTests(system::AdsSystemManager* front) { TestFront() = front; }

void ResetForTests() {
  RunHooks& hooks = Hooks();
  // Only a front the current engine still serves, or a test's own, is there
  // to leave: a run's front went with its engine.
  if (hooks.front && hooks.initToken && (hooks.front == system::Front() || hooks.front == TestFront()))
    hooks.front->InitSuccessEvent.Remove(hooks.initToken);
  if (hooks.hub == &Hub::Me()) {
    Hub::Me().UnsubscribeSignal<GoogleConsentCompletedSignal>(
        engine::Delegate<const GoogleConsentCompletedSignal&>(&OnConsentCompleted));
    Hub::Me().UnsubscribeSignal<PlayfabIDCreated>(engine::Delegate<const PlayfabIDCreated&>(&OnPlayfabIDCreated));
  }
  hooks = RunHooks{};
  Statics() = AdManagerStatics{};
  TestFront() = nullptr;
}

void InstallForRun(engine::Engine& /*engine*/) {
  // A new run starts as a new start of the game: the network not set up, no
  // ad in flight, the player id not handed. The previous run's front went
  // with its engine, so it is forgotten, not touched (a new front may even
  // sit at its address, and would then never be hooked up); a test's own
  // front stays, and so do the handlers on the process's signal hub.
  RunHooks& hooks = Hooks();
  RunHooks next;
  next.hub = hooks.hub;
  if (hooks.front && hooks.front == TestFront()) {
    next.front = hooks.front;
    next.initToken = hooks.initToken;
  }
  hooks = next;
  Statics() = AdManagerStatics{};
}

}  // namespace ads::manager
