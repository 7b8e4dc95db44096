/*
 * Runs the wait between capped TV ads and passes quota questions to the CappedTvManager, with
 * defaults while there is none. A rewarded ad is counted, the start time and a wait flag are
 * saved, and a system on the engine's frames then recomputes the time left about once a second
 * until the wait ends and the button is refreshed. The saved flag and start time carry a wait over
 * to a later run, while the timer state lives in memory.
 */
#include "services/ads/cappedtv/CappedTv.h"

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTvKeys.h"
#include "services/ads/cappedtv/CappedTvQuota.h"
#include "state/global/Global.h"

namespace ads::cappedtv {
namespace {

constexpr const char* kNoTime = "-h:-m:-s";

const SavedKey& WaitFlagKey() { return kCappedTvKeys["isTimerStartedForCappedTV"]; }
const SavedKey& WaitStartKey() { return kCappedTvKeys["startTimeForCappedTVAdTimeStamp"]; }

// Here running means that this run is counting down; the saved wait flag says that a wait exists
// at all. The flag can be set while running is still false, as after a restart.
struct TimerState {
  bool running = false;
  std::string timeRemaining = kNoTime;
  float secondsSinceCycle = 0;
  int systemId = 0;
  // The serial of the engine whose frames run the timer (0: none yet).
  unsigned long long engine = 0;
};

TimerState& TimerStateNow() {
  static TimerState state;
  return state;
}

// The group is the parent of the timer label, so hiding it hides the label's siblings too. Null
// while the scene has no label.
engine::GameObject* TimerGroup() {
  engine::ui::Text* label = SceneObjects().cappedTVTimer.get();
  return label ? engine::ParentOf(label->gameObject()) : nullptr;
}

void ShowTimerGroup(bool on) { engine::SetShown(TimerGroup(), on); }

// Whole hours (days counted in), minutes and seconds of a span.
struct Hms {
  int hours, minutes, seconds;
};
// Days are folded into hours, so a span of 1 day and 2 hours gives 26 hours.
Hms Split(engine::TimeSpan span) { return {span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds()}; }

}  // namespace

// The manager's objects win once it exists; before that a static set stands in. Nothing is copied
// between the two, so fetch the reference anew instead of keeping it.
CappedTvObjects& SceneObjects() {
  if (manager::AdManager* manager = manager::AdManager::instance()) return manager->cappedTVObjects;
  static CappedTvObjects objects;
  return objects;
}

engine::GameObject* adEnabledButtton() { return SceneObjects().adEnabledButtton.get(); }
engine::GameObject* NextAdAvailablePopup() { return SceneObjects().NextAdAvailablePopup.get(); }

void DisableCapTVAdPopup() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  engine::SetShown(NextAdAvailablePopup(), false);
}

void InitializeCappedTvDependencies() { InitializeDependencies(); }

// An empty result means there is no quota manager yet, which differs from a count of 0.
std::optional<int> CappedTvTotalAdsWatched() {
  CappedTvManager* quota = Manager();
  return quota ? std::optional<int>(quota->TotalAdsWatched()) : std::nullopt;
}
void set_CappedTvTotalAdsWatched(int value) {
  if (CappedTvManager* quota = Manager()) quota->set_TotalAdsWatched(value);
}
std::optional<int> CappedTvTotalAdsWatchedInDay() {
  CappedTvManager* quota = Manager();
  return quota ? std::optional<int>(quota->TotalAdsWatchedInDay()) : std::nullopt;
}
// A restore writes the day's count without stamping the time: the restored
// time follows in its own setter, and the next quota test decides the day.
void set_CappedTvTotalAdsWatchedInDay(int value) {
  if (Manager()) kCappedTvKeys["CappedTvTotalAdsWatchedInDay"].SetInt(value);
}
std::optional<std::string> CappedTvLastAdWatchedTime() {
  CappedTvManager* quota = Manager();
  return quota ? quota->LastAdWatchedTimeText() : std::nullopt;
}
void set_CappedTvLastAdWatchedTime(const std::string& text) {
  if (CappedTvManager* quota = Manager()) quota->set_LastAdWatchedTimeText(text);
}

bool IsFeatureActive() {
  CappedTvManager* quota = Manager();
  return quota ? quota->IsFeatureActive() : CtFirebaseData{}.enableFeature;
}

bool IsCappedTvFeatureEnabled() { return IsFeatureActive(); }

// Without a manager the quota counts as not exhausted.
bool IsDailyQuotaExhausted() {
  CappedTvManager* quota = Manager();
  return quota && quota->IsDailyQuotaExhausted();
}

bool isTimerStartedForCappedTV() { return WaitFlagKey().GetFlag(); }
void set_isTimerStartedForCappedTV(bool value) { WaitFlagKey().SetFlag(value); }
bool IsCappedTvWaitRunning() { return isTimerStartedForCappedTV(); }
int startTimeForCappedTVAdStr() { return WaitStartKey().GetInt(kNoCappedTvStart); }
void set_startTimeForCappedTVAdStr(int unixSeconds) { WaitStartKey().SetInt(unixSeconds); }

int RewardAmountForCapTV() { return Global::rewardAmountForCapTV; }

// The ad is counted first because starting the wait tests the quota: the day's last ad must
// already be included for the wait to be dropped.
void OnCappedTvAdRewarded() {
  if (CappedTvManager* quota = Manager()) quota->CountWatchedAd();
  StartCappedTvWait();
}

void StartCappedTvWait() {
  const AdClock& clock = Clock();
  // A default session time means no time is known, and the start time saved before then stays. The
  // value stored comes from serverNow, the same clock the countdown subtracts from.
  if (clock.sessionNow() != engine::DateTime())
    set_startTimeForCappedTVAdStr(static_cast<int>(clock.serverNow().ToUnixTimeSeconds()));
  if (!clock.online() && SceneObjects().cappedTVTimer && !TimerStateNow().running) ShowTimerGroup(false);
  // Set before the timer starts, since StartCappedTvTimer clears the flag again when the quota is
  // exhausted. In the other order a wait would stay flagged with no timer behind it.
  set_isTimerStartedForCappedTV(true);
  StartCappedTvTimer();
  RefreshButton();
}

bool isTimerRunningForCappedTV() { return TimerStateNow().running; }
const std::string& timeRemainingForCappedTV() { return TimerStateNow().timeRemaining; }

// With the day's quota used up there is no wait to count, so the saved flag is cleared as well.
// Otherwise the second count restarts, and calling this on a running timer just delays its next
// cycle.
void StartCappedTvTimer() {
  if (IsDailyQuotaExhausted()) {
    set_isTimerStartedForCappedTV(false);
    TimerStateNow().running = false;
    return;
  }
  TimerStateNow().running = true;
  TimerStateNow().secondsSinceCycle = 0;
}

// One step of the countdown. Time left is derived from the saved start and not decremented, so
// missed cycles or a spell offline cost nothing: the next full step shows the right value.
void CappedTvTimerCycle() {
  TimerState& state = TimerStateNow();
  if (!state.running) return;
  if (!isTimerStartedForCappedTV()) {
    state.running = false;
    return;
  }
  const AdClock& clock = Clock();
  CappedTvObjects& objects = SceneObjects();
  // Offline, the group stays visible with its last text and the wait is neither advanced nor
  // ended.
  if (!clock.online()) {
    if (objects.cappedTVTimer) ShowTimerGroup(true);
    return;
  }
  if (!clock.serverTimeFetched()) return;
  const int minutes =
      Manager() ? Manager()->cappedTvFirebaseData().minutesBetweenAds : CtFirebaseData{}.minutesBetweenAds;
  // With 10 minutes between ads and a start 125 seconds ago, 7 minutes 55 seconds are left and the
  // label reads 00:07:55.
  const engine::TimeSpan elapsed =
      clock.serverNow() - engine::DateTime::FromUnixTimeSeconds(startTimeForCappedTVAdStr());
  const Hms left = Split(engine::TimeSpan::FromMinutes(minutes) - elapsed);
  state.timeRemaining = engine::Format("{0:00}:{1:00}:{2:00}", left.hours, left.minutes, left.seconds);
  if (objects.cappedTVTimer) {
    ShowTimerGroup(true);
    objects.cappedTVTimer->set_text(state.timeRemaining);
    if (objects.NextAdAvailablePopupTimerText)
      objects.NextAdAvailablePopupTimerText->set_text(
          engine::Format("{0:00}h:{1:00}m:{2:00}s", left.hours, left.minutes, left.seconds));
  }
  // Whole parts are compared, so the wait ends within its last second: 0.4 seconds left splits
  // into 0, 0 and 0.
  if (left.hours < 1 && left.minutes < 1 && left.seconds < 1) {
    set_startTimeForCappedTVAdStr(kNoCappedTvStart);
    if (objects.cappedTVTimer) ShowTimerGroup(true);
    set_isTimerStartedForCappedTV(false);
    state.running = false;
    // Refreshed last, so that the flag and running already read false when the button's state is
    // worked out.
    RefreshButton();
  }
}

// The popup opens just while the timer group is shown; otherwise the tap gets the disabled sound
// and nothing else.
void OnClickCapTVAdDisabled() {
  engine::GameObject* group = TimerGroup();
  if (!SceneObjects().cappedTVTimer || !engine::ShownSelf(group)) {
    contracts::Get<contracts::Sound>().PlaySFX("SFX_BUTTON_TAP_DISABLE", false);
    return;
  }
  contracts::Get<contracts::Sound>().PlayButtonTap();
  engine::SetShown(NextAdAvailablePopup(), true);
}

void RefreshButton() { contracts::Get<contracts::Ads>().RefreshCappedTVAdState(); }

void InstallForRun(engine::Engine& engine) {
  CappedTvFirebaseHandler::Register();
  TimerState& state = TimerStateNow();
  // One system per engine: a repeated call for the same serial stops here, or the seconds would be
  // added twice a frame.
  if (state.engine == engine.serial()) return;
  // A new run starts its timer afresh, as a new start of the game does; the
  // previous run's system went with its engine.
  state = TimerState{};
  state.engine = engine.serial();
  // Once a second of real time, whatever the time scale: resume a saved wait
  // the run has not started yet, then count it down.
  state.systemId = engine.AddSystem(engine::FramePhase::EarlyUpdate, [&engine] {
    TimerState& s = TimerStateNow();
    s.secondsSinceCycle += engine.time().unscaledDeltaTime;
    if (s.secondsSinceCycle < 1.0f) return;
    // The excess over a second is dropped. Cycles may come slightly late, but the time shown comes
    // from the server clock and does not drift.
    s.secondsSinceCycle = 0;
    // Resuming waits for the manager, because without it an exhausted quota would go unnoticed and
    // the wait would start anyway.
    if (!s.running && isTimerStartedForCappedTV() && Manager()) StartCappedTvTimer();
    CappedTvTimerCycle();
  });
}

void ResetForTests() {
  TimerState& state = TimerStateNow();
  engine::Engine* current = engine::Engine::TryCurrent();
  // A system id has meaning only in the engine that issued it, so the serials must match before
  // anything is removed.
  if (current && state.systemId && current->serial() == state.engine) current->RemoveSystem(state.systemId);
  state = TimerState{};
  SceneObjects() = CappedTvObjects{};
  ResetDependenciesForTests();
}

}  // namespace ads::cappedtv
