/*
 * Runs the ad cool-downs as scheduler alarms and turns the end of one into a signal that the
 * manager records as an expired flag. The timer side and the manager meet only through the signal
 * hub on that path, so an alarm's callback holds no pointer to a manager that may since have been
 * replaced. InstallForRun must register the timer type before it builds the manager, because the
 * manager's constructor resolves its timers from the registry. The manager and the serial of its
 * engine live in two function-local statics that are changed together.
 */
#include "services/ads/timed/TimedInterstitials.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "state/global/Global.h"

namespace ads::timed {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

std::unique_ptr<KinoaAdmonManager>& ManagerSlot() {
  static std::unique_ptr<KinoaAdmonManager> manager;
  return manager;
}
// The serial of the engine whose run made the manager (0: none).
unsigned long long& ManagerEngine() {
  static unsigned long long serial = 0;
  return serial;
}

void TimerDone() {
  engine::Log::Info("[Kinoa Admon] Timer Expired. Firing CountdownCompletedSignal");
  Hub::Me().Fire(OnKinoaAdmonCountdownCompletedSignal{});
}

}  // namespace

bool LTVCondition::IsConditionMet() { return contracts::Get<contracts::Ads>().ShallDisplayInterstitial(); }

bool InterstitialConditionManager::AreAllConditionsMet() const {
  // A null entry counts as a condition that does not hold, so a single one makes the whole answer
  // false.
  return std::all_of(allConditions.begin(), allConditions.end(),
                     [](const std::shared_ptr<IInterstitialCondition>& c) { return c && c->IsConditionMet(); });
}

KinoaAdmonTimerManager::KinoaAdmonTimerManager() { ResetAllTimers(); }

void KinoaAdmonTimerManager::StartFirstSessionTimer() {
  StartTimer(firstAppOpenCooldown, firstTimeAppOpenTimerInstance, "[Kinoa Admon] First App Open Timer Started.");
}
void KinoaAdmonTimerManager::StartSessionAppTimer() {
  StartTimer(sessionAppOpenCooldown, sessionAppOpenTimerInstance, "[Kinoa Admon] Session App Timer Started.");
}
void KinoaAdmonTimerManager::StartTimerBetweenInterstitials() {
  // The alarm handle is about to be overwritten. Without the reset, an earlier between-ads alarm
  // would keep running with no handle left to delete it, and would still fire the completion
  // signal. Pending session timers end here too.
  ResetAllTimers();
  StartTimer(inbetweenInterstitialCooldown, inbetweenAdsTimerInstance, "[Kinoa Admon] Interstitial Timer Started.");
}
void KinoaAdmonTimerManager::StartTimerBetweenRewardedAndInterstitials() {
  ResetAllTimers();
  StartTimer(inbetweeenRewardedCooldown, inbetweenAdsTimerInstance, "[Kinoa Admon] Rewarded Timer Started.");
}

void KinoaAdmonTimerManager::ResetAllTimers() {
  // The handles are kept after the delete, so a non-null field does not mean that its timer is
  // still running.
  for (Alarm* alarm : {&firstTimeAppOpenTimerInstance, &sessionAppOpenTimerInstance, &inbetweenAdsTimerInstance})
    if (*alarm) (*alarm)->DeleteAlarm();
}

void KinoaAdmonTimerManager::StartTimer(int32_t cooldown, Alarm& field, std::string_view logPrefix) {
  const engine::DateTime start = Utilities::Scheduler::AlarmNow();
  const engine::DateTime end = start.AddSeconds(cooldown);
  engine::Log::Info(
      std::string(logPrefix) +
      engine::Format(" Show Interstitial after {0} seconds passed \n Start Time - {1} and End Time  - {2}", cooldown,
                     start, end));
  field = Utilities::Scheduler::Schedule(start, end, {}, {}, {}, 0.01f, false);
  if (field) {
    // Schedule may already have put a callback in OnDone, so it is moved out and chained: it runs
    // first, then the signal fires. The null test matters because calling an empty std::function
    // throws.
    std::function<void()> previous = std::move(field->OnDone);
    field->OnDone = [previous = std::move(previous)] {
      if (previous) previous();
      TimerDone();
    };
  }
}

std::shared_ptr<KinoaAdmonTimerManager> KinoaAdmonTimerManager::Resolve() {
  // Gives null as well when the registered object is of another type, so callers must check the
  // result, as StartSessionTimers does.
  return std::dynamic_pointer_cast<KinoaAdmonTimerManager>(::DependencyResolver::Resolve<::KinoaAdmonTimerManager>());
}

KinoaAdmonManager::KinoaAdmonManager() : timerManager(KinoaAdmonTimerManager::Resolve()) {
  Hub::Me().SubscribeSignal(this, &KinoaAdmonManager::StartSessionTimersOn);
  Hub::Me().SubscribeSignal(this, &KinoaAdmonManager::OnCountdownCompletedOn);
}

KinoaAdmonManager::~KinoaAdmonManager() {
  // Each unsubscribe names the same object and method as its subscribe in the constructor. Both
  // are needed, or the hub could call into a destroyed manager.
  Hub::Me().UnsubscribeSignal(this, &KinoaAdmonManager::StartSessionTimersOn);
  Hub::Me().UnsubscribeSignal(this, &KinoaAdmonManager::OnCountdownCompletedOn);
}

void KinoaAdmonManager::StartSessionTimers() {
  engine::Log::Info("[Kinoa Admon] Start Timer for Launch");
  if (!timerManager) return;
  if (Global::IsFirstLaunch()) {
    engine::Log::Info("[Kinoa Admon] Start First Launch Timer");
    timerManager->StartFirstSessionTimer();
  } else {
    engine::Log::Info("[Kinoa Admon] Start Session App Timer");
    timerManager->StartSessionAppTimer();
  }
}

void KinoaAdmonManager::OnCountdownCompleted() {
  engine::Log::Info("[Kinoa Admon] OnCountdownCompletedSignal Receiveed. Make countdown expired as true");
  isCountdownExpired = true;
}

KinoaAdmonManager* Manager() { return ManagerSlot().get(); }

std::optional<contracts::RewardDataType> GetRewardType(std::string_view resourceKey) {
  if (resourceKey.empty()) return std::nullopt;
  std::string key(resourceKey);
  // The lambda takes unsigned char because tolower is undefined for negative values.
  // "Coins_Multiplier" becomes "coins_multiplier" and matches CoinMultiplier.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  if (key == "gems") return contracts::RewardDataType::Gems;
  if (key == "coins") return contracts::RewardDataType::Coins;
  if (key == "coins_multiplier") return contracts::RewardDataType::CoinMultiplier;
  if (key == "xp_multiplier") return contracts::RewardDataType::XPMultiplier;
  if (key == "no_ads") return contracts::RewardDataType::NoAds;
  return std::nullopt;
}

void InstallForRun(engine::Engine& engine) {
  ::DependencyResolver::Register<::KinoaAdmonTimerManager, KinoaAdmonTimerManager>();
  // One manager a run: a later run in the process (a test's next program)
  // gets a new one with this run's timer manager and no countdown expired,
  // as a new start of the game does.
  if (ManagerSlot() && ManagerEngine() == engine.serial()) return;
  ManagerEngine() = engine.serial();
  // The new manager is constructed, and subscribed, before the assignment destroys the old one,
  // whose destructor removes only its own subscriptions.
  ManagerSlot() = std::make_unique<KinoaAdmonManager>();
  // Until this entry is added the condition list is empty, which AreAllConditionsMet reports as
  // true.
  ManagerSlot()->conditionsManager.allConditions.push_back(std::make_shared<LTVCondition>());
}

void ResetForTests() {
  // Destroying the manager also ends its subscriptions, and the empty slot makes the next
  // InstallForRun build a new one even for the same engine.
  ManagerSlot().reset();
  ManagerEngine() = 0;
}

}  // namespace ads::timed
