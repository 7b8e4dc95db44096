// The timed interstitials on the scheduler's server clock: which session
// timer the data-loaded signal starts, a cool-down running out into the
// countdown-completed signal and the expired flag, a between-ads timer
// deleting the session alarms, the conditions, and the reward-type keys.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/timing/TimingTest.h"
#include "services/ads/timed/TimedInterstitials.h"
#include "state/global/Global.h"

namespace {

using namespace ads::timed;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Each test starts with a manager that InstallForRun has just put in place, then starts a timer
// itself or through the data-loaded signal, moves the clock with Frames, and reads the manager's
// expired flag and the scheduler's alarm list.
class TimedInterstitialsTest : public timing_tests::TimingTest {
 protected:
  void SetUp() override {
    TimingTest::SetUp();
    ::DependencyResolver::ResetForTests();
    // The resets come before InstallForRun, since a reset after it would wipe what it installs.
    ResetForTests();
    InstallForRun(engine());
    ASSERT_NE(Manager(), nullptr);
    // Timers() dereferences this pointer unchecked. A fatal failure in SetUp makes gtest skip the
    // test body, so no test gets that far with a null one.
    ASSERT_NE(Manager()->timerManager, nullptr) << "the timer manager is the registry's";
  }
  void TearDown() override {
    ResetForTests();
    ::DependencyResolver::ResetForTests();
    TimingTest::TearDown();
  }
  ads::timed::KinoaAdmonTimerManager& Timers() { return *Manager()->timerManager; }
};

TEST_F(TimedInterstitialsTest, TheFirstLaunchTakesTheFirstLaunchTimerAndLaterLaunchesTheSessionTimer) {
  for (bool firstLaunch : {true, false}) {
    Global::set_IsFirstLaunch(firstLaunch);
    // Both pointers are emptied so that a timer found after the signal can only have been started
    // in this pass.
    Timers().firstTimeAppOpenTimerInstance.reset();
    Timers().sessionAppOpenTimerInstance.reset();
    // No frame runs between the signal and the checks, so the timer has to be created while the
    // signal is being handled.
    Hub::Me().Fire(OnKinoaAdmonDataLoadedSignal{});
    EXPECT_EQ(Timers().firstTimeAppOpenTimerInstance != nullptr, firstLaunch);
    EXPECT_EQ(Timers().sessionAppOpenTimerInstance != nullptr, !firstLaunch);
    Timers().ResetAllTimers();
  }
}

TEST_F(TimedInterstitialsTest, ACoolDownThatRunsOutFiresTheSignalAndTheFlagStaysSet) {
  Global::set_IsFirstLaunch(false);
  Timers().sessionAppOpenCooldown = 2;
  Hub::Me().Fire(OnKinoaAdmonDataLoadedSignal{});
  // A frame is a quarter of a second: 4 frames make 1 second, and 8 more make 3, past the
  // cool-down of 2.
  Frames(4);  // one second
  EXPECT_FALSE(Manager()->isCountdownExpired);
  Frames(8);  // past the two seconds
  EXPECT_TRUE(Manager()->isCountdownExpired);
  EXPECT_TRUE(Utilities::Scheduler::AlarmsList.empty());
}

TEST_F(TimedInterstitialsTest, AZeroCoolDownRunsOutAtTheFirstCheckAfterTheClockMoves) {
  Timers().StartTimerBetweenInterstitials();
  Frames(2);
  EXPECT_TRUE(Manager()->isCountdownExpired);
}

TEST_F(TimedInterstitialsTest, ABetweenAdsTimerDeletesTheRunningSessionAlarm) {
  Timers().firstAppOpenCooldown = 1;
  Timers().inbetweeenRewardedCooldown = 60;
  Timers().StartFirstSessionTimer();
  // The deleted alarm was due after 1 second and this one after 60. At 5 seconds a clear flag and
  // a single alarm in the list show that the first was removed, not merely overtaken.
  Timers().StartTimerBetweenRewardedAndInterstitials();
  Frames(20);  // five seconds: the first-launch alarm would have fired
  EXPECT_FALSE(Manager()->isCountdownExpired);
  ASSERT_EQ(Utilities::Scheduler::AlarmsList.size(), 1u);
  EXPECT_EQ(Utilities::Scheduler::AlarmsList.front(), Timers().inbetweenAdsTimerInstance);
}

// A condition with a set answer that counts how often it is asked. The counter belongs to the test
// and must outlive the condition.
struct Fixed final : IInterstitialCondition {
  explicit Fixed(bool value, int* asked) : value(value), asked(asked) {}
  bool IsConditionMet() override {
    ++*asked;
    return value;
  }
  bool value;
  int* asked;
};

TEST(InterstitialConditions, AllMustHoldAndTheFirstFalseStopsTheWalk) {
  int asked = 0;
  InterstitialConditionManager conditions;
  EXPECT_TRUE(conditions.AreAllConditionsMet()) << "no condition registered: nothing stands in the way";
  // The counter tells where the walk ended: true, then false, makes 2, and a third question would
  // make 3.
  conditions.allConditions = {std::make_shared<Fixed>(true, &asked), std::make_shared<Fixed>(false, &asked),
                              std::make_shared<Fixed>(true, &asked)};
  EXPECT_FALSE(conditions.AreAllConditionsMet());
  EXPECT_EQ(asked, 2);
}

TEST(KinoaRewardUtility, ResourceKeysMapToRewardTypesInAnyCase) {
  using contracts::RewardDataType;
  struct Case {
    const char* key;
    std::optional<RewardDataType> type;
  };
  // "coin" has no type although "Coins" has one, so case is ignored but the whole key must match.
  const std::vector<Case> cases = {
      {"gems", RewardDataType::Gems},
      {"Coins", RewardDataType::Coins},
      {"CoInS_MuLtIpLiEr", RewardDataType::CoinMultiplier},
      {"XP_MULTIPLIER", RewardDataType::XPMultiplier},
      {"no_ads", RewardDataType::NoAds},
      {"coin", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRewardType(c.key), c.type) << c.key;
}

}  // namespace
