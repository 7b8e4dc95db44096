/*
 * Runs a rewarded ad from the tap to the answer its caller gets. A tap passes the guards, waits
 * briefly, is checked for network and a ready ad, goes through the IDFA popup and then asks the
 * front to show the ad. The request is parked as the one flight until an event of the front
 * carries an impression id, which turns it into a remembered showing. From then on the events
 * settle that showing: a reward event starts a claim, a granted claim pays, and a close or failure
 * without a reward answers false. The state shared by these steps sits in one Run object, which is
 * replaced as a whole when an engine run starts or a test resets. The front must be subscribed, by
 * the install or the test setter, before its events can settle anything.
 */
#include "services/ads/rewarded/RewardedAds.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/IdfaManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "services/ads/claims/RewardClaims.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/rewarded/PlacementRewards.h"
#include "services/ads/system/AdsSystem.h"
#include "state/global/Global.h"

namespace ads::rewarded {

namespace {

using contracts::AdPlacement;
using contracts::AnalyticsEventName;
using system::AdBaseInfo;

constexpr const char* kFlowTag = "[Ads][AdManager]";
// The showings remembered for a late reward event; older ones are forgotten.
constexpr std::size_t kShowingsKept = 32;

// How one placement's show flow runs.
struct FlowSpec {
  // Seconds between the tap and the checks that lead to the show step.
  float wait = 0.2f;
  bool realTime = false;
  bool sound = true;
  const char* tapLabel = nullptr;  // the tap analytics' pitch id, none when null
  bool zeroed = false;             // the tap analytics zero the sourced values first
  bool wasWatched = true;          // the show step sends "ad_waswatched"
};

// The default entry waits 0.2 seconds, plays the tap sound, sends no tap analytics and does send
// "ad_waswatched". Each case names just what differs, so Free_Spin waits 0.5 seconds and sends
// neither the tap analytics nor "ad_waswatched".
FlowSpec SpecOf(AdPlacement placement) {
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      return {};
    case AdPlacement::Free_Coins:
      return {.tapLabel = "Free Coins"};
    case AdPlacement::Exterior_Upgrade_Speedup:
      return {.tapLabel = "Exterior Upgrade Speedup", .zeroed = true};
    case AdPlacement::Interior_Upgrade_Speedup:
      // The empty label still has to be non-null: null would skip the tap analytics, while the
      // text sent comes from TapLabelOf.
      return {.tapLabel = "", .zeroed = true};  // the label names the kind of upgrade
    case AdPlacement::Rvf_Energy_Regain:
      return {.realTime = true, .tapLabel = "Rvf_Energy_Regain", .zeroed = true};
    case AdPlacement::Streak_Event_Restore:
      return {.realTime = true, .tapLabel = "Streak_Event_Restore", .zeroed = true};
    case AdPlacement::Daily_Reward:
      return {.realTime = true, .tapLabel = "Daily_Reward", .zeroed = true};
    case AdPlacement::Rolling_Offers:
      return {.realTime = true, .tapLabel = "Rolling_Offers", .zeroed = true};
    case AdPlacement::Kinoa:
      return {.realTime = true, .sound = false, .tapLabel = "Kinoa", .zeroed = true};
    case AdPlacement::Vored:
      return {.realTime = true, .sound = false, .tapLabel = "Vored", .zeroed = true};
    case AdPlacement::Free_Spin:
      return {.wait = 0.5f, .wasWatched = false};
    case AdPlacement::Capped_TV:
      return {.wait = 0.5f, .tapLabel = "Capped TV"};
    case AdPlacement::Party_Bus:
      return {.wait = 0.5f, .tapLabel = "Party Bus"};
    case AdPlacement::LTD_OTD_Rewards:
      return {.tapLabel = "LTD_OTD_Rewards"};
    default:
      return {};
  }
}

// One showing of an ad: the placement it was asked for and the caller's
// answer, kept until its reward is settled.
struct Showing {
  AdPlacement placement = AdPlacement::Default;
  // Moved out when the answer is given, so it is empty afterwards; it may also be empty from the
  // start, as the ShowAdFor calls pass no callback.
  std::function<void(bool)> onClosed;
  FlowContext context;
  // Set before the claim starts. Once true, a close or display failure leaves the answer to the
  // claim, and a second reward event is ignored.
  bool rewardSeen = false;  // its reward event came
  bool claimDone = false;   // the back end answered
  // Set before the reward is paid, so one showing cannot be paid twice even if paying throws.
  bool paid = false;
  bool hidden = false;
  bool answered = false;  // onClosed was told
};

// A show the flow asked for, waiting for the network's displayed event.
struct Flight {
  AdPlacement placement = AdPlacement::Default;
  std::function<void(bool)> onClosed;
  FlowContext context;
};

// The state of one engine run. Assigning a fresh Run drops waiting flows, showings, hooks and
// tokens together, so whatever must survive has to be saved first.
struct Run {
  // The front whose events are subscribed to. It can differ from the test front, which is merely
  // the preferred choice for new calls.
  system::AdsSystemManager* front = nullptr;
  system::AdsSystemManager* testFront = nullptr;
  // In the order Subscribe adds them, which Unsubscribe relies on to pair each token with its
  // event.
  std::vector<int> tokens;
  // Empty means that claims::ClaimReward is used.
  ClaimFunction claim;
  std::set<AdPlacement> flowsWaiting;  // tapped, not yet shown or given up
  // At most one request waits here; GuardSet refuses new flows while it is filled.
  std::optional<Flight> awaitingDisplay;
  // Keyed by impression id. This map keeps a showing alive while its claim is pending, and
  // showingOrder holds the same ids from oldest to newest.
  std::map<std::string, std::shared_ptr<Showing>> showings;
  std::deque<std::string> showingOrder;
  std::map<AdPlacement, std::function<void()>> hooks;
  // Filled just before Start by the calls that have details to pass, and emptied by Start.
  FlowContext nextContext;
};

// The object itself never moves, since a reset assigns into it, so a Run reference taken earlier
// stays valid and sees the new state.
Run& State() {
  static Run run;
  return run;
}

manager::AdManagerStatics& Flags() { return manager::Statics(); }

std::string NameOf(AdPlacement placement) { return std::string(contracts::AdPlacementName(placement)); }

// Compares the text with the name of each value from 0 up to LTD_OTD_Rewards. A placement added
// after that one would not be found until the loop's end is moved.
std::optional<AdPlacement> PlacementNamed(const std::string& text) {
  for (int i = 0; i <= static_cast<int>(AdPlacement::LTD_OTD_Rewards); ++i) {
    const auto placement = static_cast<AdPlacement>(i);
    if (contracts::AdPlacementName(placement) == text) return placement;
  }
  return std::nullopt;
}

std::string Json(const AdBaseInfo& ad) {
  return "{\"sdk\":\"" + ad.sdk + "\",\"adUnitId\":\"" + ad.adUnitId + "\",\"networkName\":\"" + ad.networkName +
         "\",\"placement\":\"" + ad.placement + "\",\"adType\":\"" + ad.adType + "\",\"impressionId\":\"" +
         ad.impressionId + "\"}";
}

contracts::Analytics& FlowAnalytics() { return contracts::Get<contracts::Analytics>(); }

// The flow's waits and the reload after an ad closed run on the game's
// scheduler, which outlives scene loads; without an engine they run at once.
void After(float seconds, bool realTime, std::function<void()> then) {
  // Without an engine the callback has already finished when After returns, so code following a
  // call to it must not count on running first.
  if (engine::Engine::TryCurrent())
    CoroutineScheduler::Schedule(std::move(then), seconds, realTime);
  else
    then();
}

// Both parameters are taken by value because the coroutine resumes after its caller has returned;
// a reference to the callback could dangle by then.
engine::Routine AfterFrames(int frames, std::function<void()> then) {
  co_yield engine::WaitForFrames(frames);
  then();
}

void PlayTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The click guard the show step sets for the placement; null for none.
bool* GuardOf(AdPlacement placement) {
  manager::AdManagerStatics& f = Flags();
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      return &f.isAdForLevelEarningClicked;
    case AdPlacement::Free_Coins:
      return &f.isAdForFreeCoinClicked;
    case AdPlacement::Exterior_Upgrade_Speedup:
      return &f.isAdForExteriorUpgradeClicked;
    case AdPlacement::Interior_Upgrade_Speedup:
      return &f.isAdForInteriorUpgradeClicked;
    case AdPlacement::LTD_OTD_Rewards:
      return &f.isAdForLTDOTDRewardsClicked;
    case AdPlacement::Capped_TV:
      return &SceneFlag(&manager::AdManager::isAdForCappedTVClicked);
    case AdPlacement::Party_Bus:
      return &SceneFlag(&manager::AdManager::isAdForPartyBusClicked);
    case AdPlacement::Free_Spin:
      return &SceneFlag(&manager::AdManager::isAdForFreeSpinClicked);
    default:
      return nullptr;
  }
}

// No ad is up any more: every click guard is clear, so no button stays
// blocked after an ad closed, failed or was never shown.
void ClearGuards() {
  manager::AdManagerStatics& f = Flags();
  f.isAdForLevelEarningClicked = false;
  f.isAdForFreeCoinClicked = false;
  f.isAdForLTDOTDRewardsClicked = false;
  f.isAdForExteriorUpgradeClicked = false;
  f.isAdForInteriorUpgradeClicked = false;
  SceneFlag(&manager::AdManager::isAdForCappedTVClicked) = false;
  SceneFlag(&manager::AdManager::isAdForPartyBusClicked) = false;
  SceneFlag(&manager::AdManager::isAdForFreeSpinClicked) = false;
}

// Tells the caller at most once. The flag is set and the callback moved to a local before it is
// called, so a callback that leads back here finds the showing already answered.
void Answer(Showing& showing, bool granted) {
  if (showing.answered) return;
  showing.answered = true;
  if (std::function<void(bool)> onClosed = std::move(showing.onClosed)) onClosed(granted);
}

// Callers add an id only after a lookup found none, so the map and the queue stay in step. With 32
// showings kept, adding one more drops the oldest, and a claim still pending for that one then
// pays nothing.
void Remember(const std::string& impressionId, std::shared_ptr<Showing> showing) {
  Run& run = State();
  run.showings[impressionId] = std::move(showing);
  run.showingOrder.push_back(impressionId);
  while (run.showingOrder.size() > kShowingsKept) {
    run.showings.erase(run.showingOrder.front());
    run.showingOrder.pop_front();
  }
}

std::shared_ptr<Showing> Find(const std::string& impressionId) {
  Run& run = State();
  auto it = run.showings.find(impressionId);
  return it == run.showings.end() ? nullptr : it->second;
}

// The showing an event names: the one bound to its impression, else the
// flight waiting for that placement to be displayed (an event before the
// displayed one), bound now.
std::shared_ptr<Showing> ShowingOf(const AdBaseInfo& ad) {
  // Without an impression id there is no key to remember the showing under, so an unnamed event
  // binds nothing and the flight stays where it is.
  if (ad.impressionId.empty()) return nullptr;
  if (std::shared_ptr<Showing> known = Find(ad.impressionId)) return known;
  Run& run = State();
  // The placement has to match, so a late event of an earlier Free_Coins ad cannot take over a
  // Party_Bus request that is still waiting.
  if (run.awaitingDisplay && NameOf(run.awaitingDisplay->placement) == ad.placement) {
    auto showing = std::make_shared<Showing>();
    showing->placement = run.awaitingDisplay->placement;
    // The callback moves from the flight to the showing, leaving a single holder that can answer
    // the caller.
    showing->onClosed = std::move(run.awaitingDisplay->onClosed);
    showing->context = run.awaitingDisplay->context;
    run.awaitingDisplay.reset();
    Remember(ad.impressionId, showing);
    return showing;
  }
  return nullptr;
}

// ------------------------------------------------------------------ the show flow

void GiveUp(AdPlacement placement, std::function<void(bool)>& onClosed) {
  // Lets the placement be tapped again before the caller hears false, so the callback may start a
  // new flow.
  State().flowsWaiting.erase(placement);
  if (onClosed) std::exchange(onClosed, nullptr)(false);
}

void ShowStep(AdPlacement placement, std::function<void(bool)> onClosed, FlowContext context) {
  Run& run = State();
  // The wait is over. From here the flight blocks further taps, and after the displayed event
  // Global::isVideoPlaying does.
  run.flowsWaiting.erase(placement);
  system::AdsSystemManager* front = FrontInUse();
  if (!front) {
    if (onClosed) onClosed(false);
    return;
  }
  if (bool* guard = GuardOf(placement)) *guard = true;
  WriteShowStepAnalytics(placement, context, SpecOf(placement).wasWatched);
  // Parked before the front is asked, because the front may raise its events inside ShowRewardedAd
  // and they look for the flight here.
  run.awaitingDisplay = Flight{placement, std::move(onClosed), context};
  // The ad is asked for under this flow's own placement, which its events
  // will name, whatever another flow set in the meantime.
  Flags().adPlacement = placement;
  if (front->ShowRewardedAd(NameOf(placement))) return;
  engine::Log::Warning(std::string(kFlowTag) + " the ad for " + NameOf(placement) + " could not be shown");
  if (bool* guard = GuardOf(placement)) *guard = false;
  // A display failure raised during the call may have taken the flight and answered already.
  // Exchanging it here yields nothing in that case, so the caller is not told twice.
  std::optional<Flight> flight = std::exchange(run.awaitingDisplay, std::nullopt);
  if (flight && flight->onClosed) flight->onClosed(false);
}

bool ExtraConditionHolds(AdPlacement placement) {
  if (placement == AdPlacement::Free_Spin) return !FreeSpinCoolDownRunning();
  if (placement == AdPlacement::Capped_TV) return !CappedTvWaitRunning();
  return true;
}

void Checks(AdPlacement placement, std::function<void(bool)> onClosed, FlowContext context) {
  // Set ahead of the checks; the show step sets it again because another flow may change it while
  // the popup is open.
  Flags().adPlacement = placement;
  if (!MenuSystem::CheckInternetConnection() || !IsRewardedAdAvailable(placement) || !ExtraConditionHolds(placement)) {
    engine::Log::Info(std::string(kFlowTag) + " no ad for " + NameOf(placement) + " now (offline or not ready)");
    GiveUp(placement, onClosed);
    return;
  }
  // The lambda's captures are const, so a callback captured by value could only be copied. Holding
  // it through a shared pointer lets the lambda move it on to the show step.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
  IdfaManager::ShowIdfaPopup([placement, shared, context] { ShowStep(placement, std::move(*shared), context); });
}

bool GuardSet(AdPlacement placement) {
  // Covers the delay and the popup, when neither the click guard nor the flight is set yet.
  if (State().flowsWaiting.count(placement)) return true;
  // One full-screen ad at a time: a tap while one is asked for or up waits.
  if (State().awaitingDisplay || Global::isVideoPlaying) return true;
  if (bool* guard = GuardOf(placement); guard && *guard) return true;
  if (placement == AdPlacement::Capped_TV && MenuSystem::isBackDisabled) return true;
  return false;
}

// Without a menu system this is false, so the flow takes the delayed path.
bool InLevel() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->CurrentStateID() == StateID::InGameState;
}

void RunFlow(AdPlacement placement, std::function<void(bool)> onClosed, FlowContext context) {
  // A refused tap answers only its own caller with false. The flow already under way keeps its
  // guard, its flight and its callback.
  if (GuardSet(placement)) {
    engine::Log::Info(std::string(kFlowTag) + " " + NameOf(placement) + ": an ad is already on its way");
    if (onClosed) onClosed(false);
    return;
  }
  if (placement == AdPlacement::Level_Earning_Booster &&
      SceneFlag(&manager::AdManager::isLevelEarningBoosterReceived)) {
    engine::Log::Info(std::string(kFlowTag) + " the level's earnings were boosted already");
    if (onClosed) onClosed(false);
    return;
  }
  const FlowSpec spec = SpecOf(placement);
  if (spec.sound) PlayTapSound();
  if (placement == AdPlacement::Daily_Reward) engine::Log::Info(std::string(kFlowTag) + " ShowAdForDailyReward");
  // These two placements send their tap analytics after the flow has started. Inside a level they
  // also skip the delay and run the checks within this call.
  const bool tapAfterStart = placement == AdPlacement::Free_Coins || placement == AdPlacement::LTD_OTD_Rewards;
  if (spec.tapLabel && !tapAfterStart) WriteTapAnalytics(TapLabelOf(placement, context), spec.zeroed);

  // Must come before the checks, which may run at once and remove the placement again; inserted
  // afterwards, it would stay and block the placement's later taps.
  State().flowsWaiting.insert(placement);
  const bool atOnce = tapAfterStart && InLevel();
  if (atOnce) {
    Checks(placement, std::move(onClosed), context);
  } else {
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(onClosed));
    const float wait = spec.wait;
    if (placement == AdPlacement::Daily_Reward)
      engine::Log::Info(std::string(kFlowTag) + " StartShowingAdForDailyReward");
    // The context is copied into the lambda, not moved, because the tap label below may still need
    // it.
    After(wait, spec.realTime, [placement, shared, context] {
      if (placement == AdPlacement::Daily_Reward)
        engine::Log::Info(std::string(kFlowTag) + " StartShowingAdForDailyReward 2");
      Checks(placement, std::move(*shared), context);
    });
  }
  if (spec.tapLabel && tapAfterStart) WriteTapAnalytics(TapLabelOf(placement, context), spec.zeroed);
}

// ------------------------------------------------------------------ the module's events

void OnLoaded(const AdBaseInfo&) { RewardedAdReady().Invoke(); }

void OnShown(const AdBaseInfo& ad) {
  engine::Log::Info("[Ads] [AdManager] OnRewardAdShown " + Json(ad));
  // Called for its effect: it binds the flight to this impression and empties the flight slot, so
  // later events find the showing by id.
  if (!ad.impressionId.empty()) ShowingOf(ad);
  Global::isVideoPlaying = true;
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopBGSound();
    sound->StopPartyBusBG();
  }
  SceneFlag(&manager::AdManager::isAdForPartyBusClicked) = false;
  SceneFlag(&manager::AdManager::isPartyBusBoosterReceived) = false;
  SceneFlag(&manager::AdManager::isCasinoBoosterReceived) = false;
  FlowAnalytics().SendFacebookEvents("ad_impression", {{"ad_type", "rewarded_video"}});
  FlowAnalytics().SendAnalyticsEvent(AnalyticsEventName::swrve_ads_startedToPlay);
}

void OnClicked(const AdBaseInfo& ad) {
  engine::Log::Info("[Ads] [AdManager] OnRewardAdClicked placement :" + Json(ad));
  FlowAnalytics().SendFacebookEvents("ad_click", {{"ad_type", "rewarded_video"}});
}

void OnDisplayFailed(const AdBaseInfo& ad, const system::AdErrorInfo& error) {
  engine::Log::Info("[Ads] [AdManager]OnRewardAdDisplayFailed " + Json(ad) + ", error : {\"error\":\"" + error.error +
                    "\",\"errorCode\":" + std::to_string(error.errorCode) + "}");
  FlowAnalytics().SendAnalyticsEvent(AnalyticsEventName::swrve_ads_failedToOpen);
  Run& run = State();
  ClearGuards();
  // Uses Find, which binds nothing: an ad that failed to display needs no remembered showing, and
  // its flight is answered directly below.
  if (std::shared_ptr<Showing> showing = ad.impressionId.empty() ? nullptr : Find(ad.impressionId)) {
    // With a reward event already seen, the claim is under way and its result will answer the
    // caller.
    if (!showing->rewardSeen) Answer(*showing, false);
    return;
  }
  if (run.awaitingDisplay && NameOf(run.awaitingDisplay->placement) == ad.placement) {
    std::optional<Flight> flight = std::exchange(run.awaitingDisplay, std::nullopt);
    if (flight->onClosed) flight->onClosed(false);
  }
}

void Pay(const std::shared_ptr<Showing>& showing, const std::string& impressionId,
         const std::optional<double>& grantedAmount) {
  if (showing->paid) return;
  showing->paid = true;
  const std::string placement = NameOf(showing->placement);
  engine::Log::Info(std::string(kFlowTag) + " the reward of " + placement + " (" + impressionId + ") was granted");
  // The fourth argument is true when a callback exists and has not been told yet. If the ad closed
  // first, the caller has heard false, so a reward granted late is paid with callerWaits false.
  const bool paid = RewardForPlacement(showing->placement, showing->context, State().hooks,
                                       !showing->answered && static_cast<bool>(showing->onClosed), grantedAmount);
  // Granted but without the amount the placement needs, the reward step returns false and the
  // caller hears false. The call does nothing if the close has answered already.
  Answer(*showing, paid);
}

// Pays nothing itself: it marks the showing and asks for the claim, and the claim's answer
// decides. Standard exceptions are logged here and do not reach the front that raised the event.
void OnRewardGiven(const AdBaseInfo& ad, const std::string& /*rewardName*/, std::int64_t /*amount*/) {
  try {
    std::shared_ptr<Showing> showing = ShowingOf(ad);
    if (!showing) {
      // A reward event of a showing this run never asked for: pay what the
      // event names, without a caller to tell.
      const std::optional<AdPlacement> named = ad.impressionId.empty() ? std::nullopt : PlacementNamed(ad.placement);
      if (!named) {
        engine::Log::Warning(std::string(kFlowTag) + " a reward event names no showing; nothing is paid: " + Json(ad));
        return;
      }
      showing = std::make_shared<Showing>();
      showing->placement = *named;
      // There is no caller to tell, so marking it answered makes Answer a no-op and lets the
      // reward step know that nobody waits.
      showing->answered = true;
      Remember(ad.impressionId, showing);
    }
    if (showing->rewardSeen) {
      engine::Log::Info(std::string(kFlowTag) + " a second reward event for " + ad.impressionId + " pays nothing");
      return;
    }
    // Set before the claim is asked for, since a claim may answer inside the call and a repeated
    // event must already find the mark.
    showing->rewardSeen = true;
    const std::string impressionId = ad.impressionId;
    const std::string placement = NameOf(showing->placement);
    Run& run = State();
    ClaimFunction claim = run.claim ? run.claim : ClaimFunction(&claims::ClaimReward);
    // The callback must not keep the showing alive. If it was forgotten or the run was reset
    // before the answer arrives, the lock fails and the answer is dropped.
    std::weak_ptr<Showing> weak = showing;
    claim(impressionId, placement, [weak, impressionId, placement](const claims::ClaimAnswer& answer) {
      std::shared_ptr<Showing> s = weak.lock();
      if (!s) return;
      s->claimDone = true;
      if (!answer.granted) {
        engine::Log::Warning(std::string(kFlowTag) + " the back end did not grant the reward of " + placement + " (" +
                             impressionId + "); nothing is paid");
        Answer(*s, false);
        return;
      }
      try {
        Pay(s, impressionId, answer.rewardAmount);
      } catch (const std::exception& e) {
        engine::Log::Exception(e, kFlowTag);
        // Paying threw before the caller was answered, so it is told false. The paid mark stays
        // set and the reward is not tried again.
        Answer(*s, false);
      }
    });
  } catch (const std::exception& e) {
    engine::Log::Exception(e, kFlowTag);
  }
}

void OnClosed(const AdBaseInfo& ad) {
  try {
    engine::Log::Info("[Ads] [AdManager] OnRewardAdClosed " + Json(ad));
    if (ad.placement == "LTD_OTD_Rewards")
      engine::Log::Info(std::string(kFlowTag) + " LTD_OTD_Rewards: ad closed by user.");
    // The playing flag and the guards are cleared before anyone is answered, so a caller's
    // callback can start the next ad straight away.
    Global::isVideoPlaying = false;
    ClearGuards();
    Run& run = State();
    // Also binds a flight whose displayed event never came, provided this event carries an
    // impression id.
    if (std::shared_ptr<Showing> showing = ShowingOf(ad)) {
      showing->hidden = true;
      // Closed without its reward event: nothing is paid.
      if (!showing->rewardSeen) {
        engine::Log::Info(std::string(kFlowTag) + " " + NameOf(showing->placement) +
                          " closed without a reward; nothing is paid");
        Answer(*showing, false);
      }
    } else if (run.awaitingDisplay && NameOf(run.awaitingDisplay->placement) == ad.placement) {
      std::optional<Flight> flight = std::exchange(run.awaitingDisplay, std::nullopt);
      if (flight->onClosed) flight->onClosed(false);
    }
    AfterBoosterClosed();
    if (!ad.placement.empty()) {
      const std::string placement = ad.placement;
      if (engine::Engine::TryCurrent()) {
        CoroutineScheduler::Schedule(AfterFrames(2, [placement] {
          // The front is looked up two frames later, not captured, because it may have been
          // replaced or be gone by then.
          if (system::AdsSystemManager* front = FrontInUse()) front->LoadRewardedAd(placement);
        }));
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(e, kFlowTag);
  }
}

void Unsubscribe() {
  Run& run = State();
  // Tokens are removed by position, so a new event needs the same place here as in Subscribe, and
  // the count of 6 has to grow with it.
  if (run.front && run.tokens.size() == 6) {
    run.front->RewardAdShownEvent.Remove(run.tokens[0]);
    run.front->RewardAdClickedEvent.Remove(run.tokens[1]);
    run.front->RewardAdDisplayFailedEvent.Remove(run.tokens[2]);
    run.front->RewardAdRewardGivenEvent.Remove(run.tokens[3]);
    run.front->RewardAdClosedEvent.Remove(run.tokens[4]);
    run.front->RewardAdLoadedEvent.Remove(run.tokens[5]);
  }
  run.tokens.clear();
  run.front = nullptr;
}

void Subscribe(system::AdsSystemManager* front) {
  // Leaves the previous front first, so the handlers hang on one front at a time and a reward
  // event is not handled twice. A null front just ends the old subscription.
  Unsubscribe();
  Run& run = State();
  if (!front) return;
  run.front = front;
  run.tokens = {
      front->RewardAdShownEvent.Add(&OnShown),
      front->RewardAdClickedEvent.Add(&OnClicked),
      front->RewardAdDisplayFailedEvent.Add(&OnDisplayFailed),
      front->RewardAdRewardGivenEvent.Add(&OnRewardGiven),
      front->RewardAdClosedEvent.Add(&OnClosed),
      front->RewardAdLoadedEvent.Add(&OnLoaded),
  };
}

void Start(AdPlacement placement, std::function<void(bool)> onClosed = nullptr) {
  // Taking the context empties the slot, so a later show without details cannot inherit the
  // upgrade or deal of this one, even when this flow is refused.
  FlowContext context = std::exchange(State().nextContext, FlowContext{});
  RunFlow(placement, std::move(onClosed), std::move(context));
}

}  // namespace

system::AdsSystemManager* FrontInUse() {
  Run& run = State();
  // The test front wins whenever one is set; otherwise the module's own front is used, which may
  // be null, so callers check the result.
  return run.testFront ? run.testFront : system::Front();
}

engine::Event<>& RewardedAdReady() {
  // Kept outside Run, so its listeners stay subscribed when the run state is reset.
  static engine::Event<> ready;
  return ready;
}

void LoadRewardedAd(AdPlacement placement) {
  if (system::AdsSystemManager* front = FrontInUse()) front->LoadRewardedAd(NameOf(placement));
}

bool IsRewardedAdAvailable(AdPlacement placement) {
  system::AdsSystemManager* front = FrontInUse();
  return front && front->IsRewardedAdReady(NameOf(placement));
}

// The callback hears true after the claim was granted and the reward step paid, not merely when
// the ad ended. It hears false at once when the tap is refused.
void ShowRewardedAd(AdPlacement placement, std::function<void(bool playedToEnd)> onClosed) {
  Start(placement, std::move(onClosed));
}

int reducePercentForExteriorUpgradeSpeedup() { return Flags().reducePercentForExteriorUpgradeSpeedup; }

int rewardCoinAmountForFreeCoin() {
  // The manager reads "AdsData" at its start; with no "Free_Coins" record it
  // keeps the authored amount, and nothing ever pays 0 for a watched ad.
  const int amount = Flags().rewardCoinAmountForFreeCoin;
  return amount > 0 ? amount : manager::RewardAmounts{}.freeCoins;
}

int rewardPercentForLevelEarningBooster() { return Flags().rewardPercentForLevelEarningBooster; }

int rewardAmountForLevelEarningBooster() { return Flags().rewardAmountForLevelEarningBooster; }

int GetRewardAmountForLevelEarningBooster(int basicAmount) {
  // Multiplied in 64 bits so a large coin amount cannot overflow an int, then divided with the
  // fraction dropped: at 50 percent, 33 coins give 1650 / 100 = 16. The clamp below turns a
  // negative result into 0.
  const std::int64_t amount = static_cast<std::int64_t>(basicAmount) * rewardPercentForLevelEarningBooster() / 100;
  Flags().rewardAmountForLevelEarningBooster = static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
  // The level's own coins: the back end's percent is taken of them when its
  // doubling ad is granted.
  Flags().levelEarningBasicAmount = std::max(basicAmount, 0);
  // A new level's coins: its doubling ad may pay once.
  SceneFlag(&manager::AdManager::isLevelEarningBoosterReceived) = false;
  return Flags().rewardAmountForLevelEarningBooster;
}

void ShowAdForLevelEarningBooster() { Start(AdPlacement::Level_Earning_Booster); }
void ShowAdForFreeCoin() { Start(AdPlacement::Free_Coins); }
void ShowAdForExteriorUpgradeSpeedUp() { Start(AdPlacement::Exterior_Upgrade_Speedup); }
void ShowAdForInteriorUpgradeSpeedUp(const std::string& upgradeName, int upgradeLevel, bool isForIngredient) {
  // Stored right before Start, which takes it within the same call, so no other flow can pick it
  // up in between.
  State().nextContext = FlowContext{upgradeName, upgradeLevel, isForIngredient, {}, {}};
  Start(AdPlacement::Interior_Upgrade_Speedup);
}
void ShowAdForForRvfLifeRegain() { Start(AdPlacement::Rvf_Energy_Regain); }
void ShowAdForStreakEventRestore() { Start(AdPlacement::Streak_Event_Restore); }
void ShowAdForDailyReward() { Start(AdPlacement::Daily_Reward); }
void ShowAdForRollingOffers() { Start(AdPlacement::Rolling_Offers); }
void ShowAdForKinoa() { Start(AdPlacement::Kinoa); }
void ShowAdForVored() { Start(AdPlacement::Vored); }
void ShowAdForFreeSpin() { Start(AdPlacement::Free_Spin); }
void ShowAdForCappedTV() { Start(AdPlacement::Capped_TV); }
void ShowAdForPartyBus() {
  // Offline the party bus's flow ends at once.
  if (!MenuSystem::CheckInternetConnection()) return;
  Start(AdPlacement::Party_Bus);
}
void ShowAdForLTDOTD_Rewards(const std::string& cycleId, const std::string& rewardIdForClickedSlot) {
  if (cycleId.empty()) {
    engine::Log::Error(std::string(kFlowTag) + " ShowAdForLTDOTD_Rewards: cycleData is null");
    return;
  }
  State().nextContext = FlowContext{{}, 0, false, cycleId, rewardIdForClickedSlot};
  Start(AdPlacement::LTD_OTD_Rewards);
}

// One hook per placement: a new one replaces the old, and an empty one removes it. Hooks are
// looked up when the reward is paid, so one set while the ad plays still counts.
void SetRewardHook(AdPlacement placement, std::function<void()> hook) {
  if (hook)
    State().hooks[placement] = std::move(hook);
  else
    State().hooks.erase(placement);
}

// An empty function brings back claims::ClaimReward.
void SetClaimForTests(ClaimFunction claim) { State().claim = std::move(claim); }

// Passing null returns to the module's own front and moves the subscriptions there.
void UseFrontForTests(system::AdsSystemManager* front) {
  State().testFront = front;
  Subscribe(FrontInUse());
}

void ResetForTests() {
  // Only a test's own front is still there to leave; a run's front went with
  // its engine.
  Run& run = State();
  // Has to happen before the state is replaced, because the tokens needed to leave the front are
  // lost with it.
  if (run.front && run.front == run.testFront) Unsubscribe();
  run = Run{};
}

void InstallForRun(engine::Engine& /*engine*/) {
  // A new run: the previous run's front, host and showings went with its
  // engine, so they are forgotten, not touched.
  Run& run = State();
  // The test front and the test claim are carried over, so a test can set them before the engine
  // starts. Reward hooks are not, so features have to set theirs after this call.
  system::AdsSystemManager* testFront = run.testFront;
  ClaimFunction claim = std::move(run.claim);
  run = Run{};
  run.testFront = testFront;
  run.claim = std::move(claim);
  // The fresh state holds no front, so the unsubscribe inside this call does not touch the
  // previous run's front.
  Subscribe(FrontInUse());
}

}  // namespace ads::rewarded
