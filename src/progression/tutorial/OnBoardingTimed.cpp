// The steps that end by themselves: the per-frame check that ends the shown
// step after its wait once the player has tapped, or after its longest wait,
// by the rows of OnBoardingTimedSteps.

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/text/Number.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/tutorial/OnBoardingDetail.h"
#include "progression/tutorial/OnBoardingTimedSteps.h"
#include "state/global/Global.h"

namespace {

using onboarding::TimedClock;
using onboarding::TimedEffect;
using onboarding::TimedGate;
using onboarding::TimedNeed;
using onboarding::TimedOp;
using onboarding::TimedRule;
using onboarding::TimedStep;
using onboarding_detail::kLogTag;

// Without a menu system no screen matches, so rows gated to the level or the exterior shop hold
// back instead of acting at start-up.
bool ScreenIs(StateID state) {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->currentStateID == state;
}

// A closed gate only delays a row. Update asks again each frame, so a step that timed out on
// another screen ends on the first frame its own screen is current.
bool GateOpen(TimedGate gate) {
  switch (gate) {
    case TimedGate::Anywhere:
      return true;
    case TimedGate::InLevel:
      return ScreenIs(StateID::InGameState);
    case TimedGate::Exterior:
      return ScreenIs(StateID::ExteriorUpgradeState);
  }
  return false;
}

// The name is looked up as text when the row runs, so a misspelt one compiles and shows up only as
// this log line. The row's other effects still run then: the step ends, but its flag stays unset.
void SetFlag(std::string_view name) {
  const GlobalCatalogueEntry* entry = Global::FindProperty(name);
  if (!entry || entry->encoding != GlobalEncoding::Flag) {
    engine::Log::Error(std::string(kLogTag) + " No saved flag " + std::string(name));
    return;
  }
  entry->set(GlobalValue(true));
}

// The level clock gives back the time it stood still for the step, less the
// seconds counted as played.
void ResumeLevelClock(float stoppedAt, float countedAsPlayed) {
  CustomerHandler* customers = CustomerHandler::instance();
  if (!customers) {
    engine::Log::Warning(std::string(kLogTag) + " No customer handler: the level clock is not resumed");
    return;
  }
  // Moving the start forward hides the stop from the level clock. With startTime 5, a stop at 40,
  // now 52 and 2 seconds counted, the start becomes 15: the clock read 35 at the stop and reads 37
  // now. stoppedAt has to be a reading of the same scaled game time.
  customers->startTime += (engine::Time::time() - stoppedAt) - countedAsPlayed;
}

void OpenDustBin(contracts::StreetKitchenId kitchen) {
  engine::GameObject* bin = contracts::Get<contracts::StreetKitchen>().dustbin(kitchen);
  if (!bin) return;
  if (auto* box = bin->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
}

// The need is tested before any time is looked at, so even the longest wait cannot end a step
// whose need is unmet.
bool ConditionHolds(OnBoarding& t, const TimedStep& row) {
  switch (row.need) {
    case TimedNeed::Nothing:
      break;
    case TimedNeed::CoffeeFilled:
      if (!t.ftueCoffeeFilled) return false;
      break;
    case TimedNeed::NotPelbinMode:
      if (Global::isPelbinEventGameMode) return false;
      break;
    case TimedNeed::CookbookIconShown:
      if (!t.cookbookIconEnbled) return false;
      break;
  }
  // The subtraction means something only if startTimer was read on the row's own clock. Rows
  // without a clock get 0 here, and their rules (Tap, EveryFrame, Waiting) ignore the result.
  const float elapsed = onboarding::ClockNow(row.clock) - t.startTimer;
  const bool waited = elapsed > t.onBoardingWaitTime;
  const bool timedOut = elapsed > t.maxWaitTime;
  bool holds = false;
  switch (row.rule) {
    case TimedRule::Wait:
      // With a wait of 2 and a longest wait of 10, a tap flag set at second 1 and still set ends
      // the step just after second 2. With no tap it ends just after second 10.
      holds = (waited && Global::isTapped) || timedOut;
      break;
    case TimedRule::TapWait:
      holds = waited && Global::isTapped;
      break;
    case TimedRule::TimeOut:
      holds = timedOut;
      break;
    case TimedRule::Tap:
      holds = Global::isTapped;
      break;
    case TimedRule::EveryFrame:
      holds = true;
      break;
    case TimedRule::Waiting:
      return false;
  }
  return holds && GateOpen(row.gate);
}

// False when the row could not act yet and is to be tried again next frame.
bool RunEffects(OnBoarding& t, const TimedStep& row) {
  // Effects run in the order the row lists them. Only DailyQuestClick can stop the row, and the
  // whole row is then run again next frame, so nothing that must happen once may stand before it.
  for (const TimedEffect& e : row.effects) {
    switch (e.op) {
      case TimedOp::Hide:
        t.HideInGameOnBoarding(e.step);
        break;
      case TimedOp::Show:
        t.DisplayInGameOnBoarding(e.step);
        break;
      case TimedOp::Next:
        // The row's own step is hidden here; the effect carries only the step to show.
        t.HideInGameOnBoarding(row.id);
        t.DisplayInGameOnBoarding(e.step);
        break;
      case TimedOp::ClearTap:
        Global::isTapped = false;
        break;
      case TimedOp::SetFlag:
        SetFlag(e.flag);
        break;
      case TimedOp::EndAndStartLevel:
        t.SwitchOffBoardingAndStartLevel();
        break;
      case TimedOp::NoStep:
        t.currentBoardingID_ = InGameBoardingIDs::defaultID;
        break;
      case TimedOp::Release:
        t.disableTimer_ = false;
        t.onBoardingPlaying_ = false;
        break;
      case TimedOp::PlayingOff:
        t.onBoardingPlaying_ = false;
        break;
      case TimedOp::PlayingOn:
        t.onBoardingPlaying_ = true;
        break;
      case TimedOp::TimerOff:
        t.disableTimer_ = false;
        break;
      case TimedOp::TimeScaleOne:
        engine::Time::set_timeScale(1);
        break;
      case TimedOp::ResumeClock:
        ResumeLevelClock(t.timeBeforeOnBoarding_, 0);
        break;
      case TimedOp::ResumeClockLess2:
        ResumeLevelClock(t.timeBeforeOnBoarding_, 2);
        break;
      case TimedOp::OpenDustBin:
        OpenDustBin(e.kitchen);
        break;
      case TimedOp::ShowAfterDelay:
        // The step appears later, from the coroutine. Update's spent mark keeps a row whose step
        // is still current from starting a second one.
        t.StartCoroutine(t.DisplayOnBoardingAfterDelay(e.step, e.value));
        break;
      case TimedOp::CollectAllCoins:
        t.CollectAllCoins();
        break;
      case TimedOp::DailyQuestClick:
        // Without the quests screen the step waits for it.
        if (!contracts::Get<contracts::Quests>().OnBoardingClick()) return false;
        break;
      case TimedOp::HeartLossFlag:
        // One step serves both events, and each event keeps its own saved flag.
        if (Global::isPelbinEventGameMode)
          Global::set_PelbinEventHeartLossBoardingDone(true);
        else
          Global::set_SuperChefHeartLossBoardingDone(true);
        break;
      case TimedOp::FestivalKitchenOnboarding:
        contracts::Get<contracts::Festival>().set_CompletedKitchenOnboarding(static_cast<int>(e.value));
        break;
      case TimedOp::FestivalImpatientDone:
        contracts::Get<contracts::Festival>().set_CompletedRVFImpatientCustomerOnboarding(true);
        break;
      case TimedOp::FestivalIndecisiveDone:
        contracts::Get<contracts::Festival>().set_CompletedRVFIndecisiveCusomerOnboarding(true);
        break;
      case TimedOp::FestivalBoosterFtueDone:
        contracts::Get<contracts::Festival>().TrackFtueComplete(contracts::AnalyticsEventName::rvf_ftue_booster);
        break;
      case TimedOp::PelbinLevelToPlayTapped:
        t.TappedOnPelbinEventevelToPlayButtonForOnBoarding();
        break;
      case TimedOp::CollectHeartTapped:
        t.TappedOnCollectHeartBlackScreen();
        break;
      case TimedOp::RewardToGetStartedTapped:
        t.TappedOnRewardToGetStartedBlackScreen();
        break;
    }
  }
  return true;
}

void LogStepTiming(const OnBoarding& t) {
  using engine::ToString;
  // This reads game time whatever the row's clock is, so the figures agree with ConditionHolds
  // only for a Scaled row.
  const float elapsed = engine::Time::time() - t.startTimer;
  const bool tapTest = elapsed > t.onBoardingWaitTime && Global::isTapped;
  engine::Log::Info("Time.time - startTimer : " + ToString(elapsed));
  engine::Log::Info("onBoardingWaitTime : " + ToString(t.onBoardingWaitTime));
  engine::Log::Info("Global.isTapped : " + ToString(Global::isTapped));
  engine::Log::Info("((Time.time - startTimer) > onBoardingWaitTime && Global.isTapped) : " + ToString(tapTest));
  engine::Log::Info("maxWaitTime : " + ToString(t.maxWaitTime));
  engine::Log::Info("(Time.time - startTimer) > maxWaitTime) : " + ToString(elapsed > t.maxWaitTime));
}

}  // namespace

void OnBoarding::Update() {
  // Kept in a local because the effects may change currentBoardingID_, and the spent mark below
  // must name the step whose row ran.
  const InGameBoardingIDs id = currentBoardingID_;
  // Another step is current: what was spent belonged to an earlier showing.
  if (timedRowSpentStep_ != id) timedRowSpentStep_ = InGameBoardingIDs::defaultID;
  const TimedStep* row = onboarding::FindTimedStep(id);
  if (!row) return;
  if (row->diagnostics) LogStepTiming(*this);

  if (row->rule == TimedRule::Waiting) {
    // The food cooks: a tap shows the hour glass, the kitchen ends the step.
    engine::GameObject* glass = hourGlassObject_.get();
    // The tap flag can stay set for many frames; the activeSelf test switches the glass on only
    // once.
    if (Global::isTapped && ScreenIs(StateID::InGameState) && glass && !glass->activeSelf()) glass->SetActive(true);
    return;
  }
  const bool once = row->rule != TimedRule::EveryFrame;
  if (once && TimedRowSpent(id)) return;
  if (!ConditionHolds(*this, *row)) return;
  // A row that could not act is left unmarked, so it is tried again next frame.
  if (!RunEffects(*this, *row)) return;
  if (once) {
    timedRowSpentStep_ = id;
    // If the effects left the step current with its start time untouched, this pair matches next
    // frame and the row stays quiet. If another step became current, Update drops the mark.
    timedRowSpentStart_ = startTimer;
  }
}

// Exact float comparison works because the mark is a plain copy of startTimer, never a recomputed
// value.
bool OnBoarding::TimedRowSpent(InGameBoardingIDs id) {
  // Showing the step again records a fresh start time.
  return timedRowSpentStep_ == id && timedRowSpentStart_ == startTimer;
}

// Carries out the whole ending itself, which is why the step's row lists this single effect.
void OnBoarding::CollectAllCoins() {
  // The kitchen that showed the coin step stopped the level clock and the
  // game's time (time scale 0).
  disableTimer_ = false;
  onBoardingPlaying_ = false;
  ResumeLevelClock(timeBeforeOnBoarding_, 0);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  engine::Time::set_timeScale(1);
  HideInGameOnBoarding(InGameBoardingIDs::collectAllCoins);
  currentBoardingID_ = InGameBoardingIDs::defaultID;
  // The tap that ended this step must not count for the next one.
  Global::isTapped = false;
}
