#pragma once
// The steps that end by themselves: one row per step id that the tutorial's
// per-frame check looks at (OnBoarding::Update). A row names what ends its
// step (how long it has been shown on which clock, a tap, the screen that
// must be showing, a flag a station sets) and what then happens, in order.
// The table is data: the per-frame check walks it, showing a step takes its
// start time on the clock StartTimerClock names, and the tests check every
// row against the game's list.
//
// A row fires once per showing of its step. The game ran a row again in every
// frame in which its step was still current, so a row that only hides its
// step (89, 133, 203 ...) or whose handler pays a reward did so frame after
// frame; here the row is spent until its step is shown again.

#include <string_view>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "contracts/kitchens/StreetKitchen.h"

namespace onboarding {

// What ends a step. Elapsed time is the row's clock now minus startTimer;
// both comparisons are strict.
enum class TimedRule {
  // (elapsed > onBoardingWaitTime and Global::isTapped) or elapsed > maxWaitTime.
  // A tap made before the minimum wait still counts once the wait has passed.
  Wait,
  // Only elapsed > onBoardingWaitTime and Global::isTapped: no time-out.
  TapWait,
  // Only elapsed > maxWaitTime.
  TimeOut,
  // Only Global::isTapped.
  Tap,
  // Nothing: the effects run in every frame the step is current (the step
  // itself ends elsewhere).
  EveryFrame,
  // A step that waits for food to cook: a tap in the level shows the hour
  // glass; the kitchen ends the step when the food is ready.
  Waiting,
};

// The clock a step's startTimer is taken from.
enum class TimedClock {
  None,
  Scaled,    // engine::Time::time(): stands still at time scale 0
  Unscaled,  // engine::Time::unscaledTime()
  Realtime,  // engine::Time::realtimeSinceStartup()
};

// The screen that must be showing, checked after the time condition.
enum class TimedGate {
  Anywhere,
  InLevel,   // InGameState (4)
  Exterior,  // ExteriorUpgradeState (10)
};

// A further condition of a few rows.
enum class TimedNeed {
  Nothing,
  CoffeeFilled,       // OnBoarding::ftueCoffeeFilled: the dispenser has a drink ready
  NotPelbinMode,      // not in a Pelbin event level (Global::isPelbinEventGameMode)
  CookbookIconShown,  // OnBoarding::cookbookIconEnbled
};

enum class TimedOp {
  Hide,                       // HideInGameOnBoarding(step)
  Show,                       // DisplayInGameOnBoarding(step)
  Next,                       // hide the row's own step, then show step
  ClearTap,                   // Global::isTapped := false
  SetFlag,                    // the saved Global flag named flag := true
  EndAndStartLevel,           // SwitchOffBoardingAndStartLevel()
  NoStep,                     // currentBoardingID := defaultID
  Release,                    // disableTimer := false and onBoardingPlaying := false
  PlayingOff,                 // onBoardingPlaying := false
  PlayingOn,                  // onBoardingPlaying := true
  TimerOff,                   // disableTimer := false
  TimeScaleOne,               // the game's time scale := 1
  ResumeClock,                // the level clock goes on where it stopped
  ResumeClockLess2,           // the same, with 2 seconds of the stop counted as played
  OpenDustBin,                // the box collider of kitchen's dust bin on
  ShowAfterDelay,             // starts DisplayOnBoardingAfterDelay(step, seconds)
  CollectAllCoins,            // CollectAllCoins()
  DailyQuestClick,            // the quests screen moves its tutorial on (only when the screen exists)
  HeartLossFlag,              // PelbinEventHeartLossBoardingDone in a Pelbin level, else SuperChefHeartLossBoardingDone
  FestivalKitchenOnboarding,  // the festival's CompletedKitchenOnboarding := value, saved
  FestivalImpatientDone,      // the festival's CompletedRVFImpatientCustomerOnboarding := true, saved
  FestivalIndecisiveDone,     // the festival's CompletedRVFIndecisiveCusomerOnboarding := true, saved
  FestivalBoosterFtueDone,    // festival analytics TrackFtueComplete(rvf_ftue_booster)
  PelbinLevelToPlayTapped,    // TappedOnPelbinEventevelToPlayButtonForOnBoarding()
  CollectHeartTapped,         // TappedOnCollectHeartBlackScreen()
  RewardToGetStartedTapped,   // TappedOnRewardToGetStartedBlackScreen()
};

struct TimedEffect {
  TimedOp op;
  InGameBoardingIDs step = InGameBoardingIDs::defaultID;
  std::string_view flag;  // SetFlag: the Global property's name
  contracts::StreetKitchenId kitchen = contracts::StreetKitchenId::KitchenManager;
  float value = 0;  // ShowAfterDelay: seconds; FestivalKitchenOnboarding: the count
};

struct TimedStep {
  InGameBoardingIDs id;
  TimedRule rule;
  TimedClock clock;
  TimedGate gate = TimedGate::Anywhere;
  TimedNeed need = TimedNeed::Nothing;
  std::vector<TimedEffect> effects;
  // Six lines of the step's timing go to the log in every frame it is current.
  bool diagnostics = false;
};

// Every row, in step order: 136 step ids.
const std::vector<TimedStep>& TimedSteps();
// The row of a step; null for a step that does not end by itself.
const TimedStep* FindTimedStep(InGameBoardingIDs id);
// The clock DisplayInGameOnBoarding records a step's startTimer on; None for
// the steps it records none for: those without a timed row, and
// withMoneyYouCanUpgrade (42) and AddSourPatch (213), which are measured from
// the start of the step before them.
TimedClock StartTimerClock(InGameBoardingIDs id);
// The clock's value now, in seconds since start-up.
float ClockNow(TimedClock clock);

}  // namespace onboarding
