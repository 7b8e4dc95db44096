#pragma once
// The timed interstitials (KinoaAdmon): one cool-down timer per situation, the expired flag and the conditions for an
// interstitial.
//
// The session timers start when OnKinoaAdmonDataLoadedSignal arrives (the
// first launch's timer on the first launch, the session timer otherwise);
// a timer that runs out fires OnKinoaAdmonCountdownCompletedSignal, which sets
// isCountdownExpired for the rest of the run. CanShowInterstitialAds is true
// while every registered condition holds; the one kind is LTVCondition, the
// customised interstitial decision.
//
// The campaign service's data never reaches the game, so nothing fires the
// data-loaded signal and the cool-downs stay 0: the manager is installed and
// listening, its LTVCondition registered, and no interstitial asks it yet.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/timing/Scheduler.h"

namespace engine {
class Engine;
}

struct OnKinoaAdmonDataLoadedSignal {};
struct OnKinoaAdmonCountdownCompletedSignal {};

namespace ads::timed {

class IInterstitialCondition {
 public:
  virtual ~IInterstitialCondition() = default;
  virtual bool IsConditionMet() = 0;
};

// ShallDisplayInterstitial: no no-ads owned and the lifetime spend below the
// customised-interstitial threshold.
class LTVCondition final : public IInterstitialCondition {
 public:
  bool IsConditionMet() override;
};

class InterstitialConditionManager {
 public:
  std::vector<std::shared_ptr<IInterstitialCondition>> allConditions;
  // True when every condition holds (stops at the first false); true for none.
  bool AreAllConditionsMet() const;
};

class KinoaAdmonTimerManager : public ::KinoaAdmonTimerManager {
 public:
  using Alarm = std::shared_ptr<Utilities::Scheduler::AlarmInstance>;

  KinoaAdmonTimerManager();

  int32_t firstAppOpenCooldown = 0;
  int32_t sessionAppOpenCooldown = 0;
  int32_t inbetweenInterstitialCooldown = 0;
  int32_t inbetweeenRewardedCooldown = 0;

  Alarm firstTimeAppOpenTimerInstance;
  Alarm sessionAppOpenTimerInstance;
  // Shared by the two between-ads timers.
  Alarm inbetweenAdsTimerInstance;

  void StartFirstSessionTimer();
  void StartSessionAppTimer();
  void StartTimerBetweenInterstitials();
  void StartTimerBetweenRewardedAndInterstitials();
  // Deletes every alarm of the three from the scheduler; none of them fires after.
  void ResetAllTimers();

  // The run's manager through the registry; null before it is registered.
  static std::shared_ptr<KinoaAdmonTimerManager> Resolve();

 private:
  void StartTimer(int32_t cooldown, Alarm& field, std::string_view logPrefix);
};

class KinoaAdmonManager {
 public:
  KinoaAdmonManager();
  ~KinoaAdmonManager();
  KinoaAdmonManager(const KinoaAdmonManager&) = delete;
  KinoaAdmonManager& operator=(const KinoaAdmonManager&) = delete;

  std::shared_ptr<KinoaAdmonTimerManager> timerManager;
  InterstitialConditionManager conditionsManager;
  bool isCountdownExpired = false;

  bool CanShowInterstitialAds() const { return conditionsManager.AreAllConditionsMet(); }
  void StartSessionTimers();
  void OnCountdownCompleted();

 private:
  void StartSessionTimersOn(const OnKinoaAdmonDataLoadedSignal&) { StartSessionTimers(); }
  void OnCountdownCompletedOn(const OnKinoaAdmonCountdownCompletedSignal&) { OnCountdownCompleted(); }
};

// The run's manager (kept across scene loads); null before the install.
KinoaAdmonManager* Manager();

// KinoaRewardUtility.GetRewardType: the Kinoa client's resource key as a
// reward type, any letter case; nothing for an empty or unknown key.
std::optional<contracts::RewardDataType> GetRewardType(std::string_view resourceKey);

void InstallForRun(engine::Engine& engine);
void ResetForTests();

}  // namespace ads::timed
