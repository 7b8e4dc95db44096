/*
 * Keeps the festival's state in step with the server clock and runs the countdowns that follow
 * from it. CheckEventTimings goes through Check, which collects the inputs, lets FestivalManager
 * decide state_, and then builds either the running event's alarms or the cool-down's. The alarms
 * for a phase, the next phase and the cool-down lead back into the same check when they end, while
 * the event's own alarm sets Ended directly. Progress is handled as whole records: a method takes
 * a copy from FestivalProgress, edits it and stores it back, so a copy must not be kept across a
 * call that also saves.
 */
#include "events/festival/FestivalEventClock.h"

#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalScreenFacts.h"
#include "state/experience/PlayerExperience.h"

namespace events::festival {

using contracts::FestivalEventState;

namespace {

int64_t ServerNowMs() { return LLUtilities::ServerDateTime::GetUnixStyleTime(); }

// Counts from 1970-01-01, the same base as ServerNowMs: 86400000 gives 2 January 1970. A double
// holds whole milliseconds exactly up to 2^53, far beyond these dates.
engine::DateTime AtMs(int64_t ms) { return engine::DateTime(1970, 1, 1).AddMilliseconds(static_cast<double>(ms)); }

FestivalTimeline TimelineNow(const RvfFirebaseData& config) {
  return FestivalTimeline::Of(FestivalProgress::EventData(), config);
}

// The end popup is owed: the event ended, the player took part, it was not shown.
bool EndPopupOwed(const FestivalTimeline& timeline, const RvfGameData& game, bool goldenKey, int64_t now) {
  // Holding the golden key counts as taking part, so a buyer whose isUserParticipated is still
  // false is owed the popup too.
  return timeline.IsEventEnded(now) && !game.isEvenEndedShown && (game.isUserParticipated || goldenKey);
}

// A popup flag written only when it changes: the checks run at every screen
// change, and a saved flag rewritten unchanged is a preference row each time.
void SetFlag(bool (*get)(), void (*set)(bool), bool value) {
  if (get() != value) set(value);
}
void MainScreenDue(bool value) {
  SetFlag(&PopUpManager::IsRvfMainMenuEnabledForUser, &PopUpManager::set_IsRvfMainMenuEnabledForUser, value);
}

}  // namespace

// A pending alarm would otherwise call back into a destroyed clock.
FestivalEventClock::~FestivalEventClock() {
  for (Alarm* alarm : {&eventAlarm_, &phaseAlarm_, &nextPhaseAlarm_, &cooldownAlarm_}) Delete(*alarm);
}

// --- The check ---

// The main screen is queued only by a check that finds the event running;
// every other check leaves it unqueued.
void FestivalEventClock::CheckEventTimings() { MainScreenDue(Check()); }

// Returns true only for a running event. The early returns keep state_ and the alarms as they
// were, yet CheckEventTimings still turns their false into a lowered main-screen flag.
bool FestivalEventClock::Check() {
  // Closed while its data cannot be used (FestivalData logged why), offline,
  // before the server's time or switched off: nothing changes, nothing is read.
  if (FestivalDataFault()) return false;
  FestivalCheckInputs in;
  in.config = RvfFirebaseDataHandler::Current();
  in.canCheck = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
                LLUtilities::ServerDateTime::IsServerTimeSet();
  if (!in.canCheck || !FestivalManager::IsEnabled(in.config)) return false;
  if (!events_) events_ = RVFEventHandlerData::Load().eventHandlerData;
  in.events = *events_;
  // One reading of the clock serves the decision, the alarms and the active phase, so they cannot
  // disagree at a boundary.
  in.now = ServerNowMs();
  in.playerLevel = PlayerExperience::PL();
  in.goldenKey = FestivalPurchases::IsGoldenKeyPurchased();
  // A new event shows only as a changed event number, so the number is taken before
  // FestivalManager runs and compared afterwards.
  const int eventBefore = FestivalProgress::EventId();
  state_ = FestivalManager::CheckEventTimings(state_, in);
  if (FestivalProgress::EventId() != eventBefore && reports.eventStarted) reports.eventStarted();
  // A locked player and rewards to hand out leave the alarms.
  if (state_ != FestivalEventState::Running && state_ != FestivalEventState::Ended) return false;

  // Built after the decision, because a newly started event changes the saved data the timeline is
  // made from.
  const FestivalTimeline timeline = TimelineNow(in.config);
  if (state_ == FestivalEventState::Ended) {
    // The end popup waits for the player: the next event's count starts once it was shown.
    const bool owed = EndPopupOwed(timeline, FestivalProgress::GameData(), in.goldenKey, in.now);
    CheckForEventEnd();
    // A player owed nothing, for example one who neither took part nor holds the key, goes on to
    // the cool-down in this same check.
    if (!owed) {
      Delete(eventAlarm_);
      StartCooldownAlarm(timeline, in.now);
    }
    return false;
  }
  StartRunningAlarms(timeline, in.now);
  ReportPhases(timeline.ActivePhase(in.now));
  return true;
}

// --- The phase reports ---

void FestivalEventClock::ReportPhases(int activePhase) {
  // phaseStartTracked holds the latest phase whose start was reported. With 0 saved and phase 2
  // active, only phase 2's start is reported, but the loop below still reports the ends of phases
  // 0 and 1.
  RvfUserData user = FestivalProgress::UserData();
  if (activePhase > 0 && user.phaseStartTracked < activePhase) {
    user.phaseStartTracked = activePhase;
    FestivalProgress::SetUserData(user);
    if (reports.phaseStarted) reports.phaseStarted(activePhase);
  }
  for (int phase = 0; phase < activePhase && phase < kEventTotalPhases; ++phase) ReportPhaseEnd(phase, 1);
}

// Reports the first unplayed level counted from 1: levelNo 4 goes out as 5. With none unplayed it
// sends allDoneLevel, which is 1 from ReportPhases and 0 from the phase alarm; whichever call
// comes first sets the mark and the later one does nothing.
void FestivalEventClock::ReportPhaseEnd(int phase, int allDoneLevel) {
  if (phase < 0 || phase >= kEventTotalPhases) return;
  // Read afresh, so saving it keeps the phaseStartTracked that ReportPhases may have stored just
  // before.
  RvfUserData user = FestivalProgress::UserData();
  if (phase >= static_cast<int>(user.phaseCompletedTracker.size()) || user.phaseCompletedTracker[phase]) return;
  user.phaseCompletedTracker[phase] = true;
  FestivalProgress::SetUserData(user);
  const std::optional<RvfLevelData> unplayed = FestivalProgress::GameData().GetActiveLevel(phase);
  if (reports.phaseEnded) reports.phaseEnded(phase, unplayed ? unplayed->levelNo + 1 : allDoneLevel);
}

void FestivalEventClock::CheckForEventEnd() {
  const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
  if (!FestivalManager::IsEnabled(config) || FestivalDataFault()) {
    engine::Log::Error("RVF: Feature is disabled");
    return;
  }
  // Only raises the flag and does not mark the popup as shown, so repeated calls stay owed until
  // MarkEventEndedShown.
  if (EndPopupOwed(TimelineNow(config), FestivalProgress::GameData(), FestivalPurchases::IsGoldenKeyPurchased(),
                   ServerNowMs()))
    SetFlag(&PopUpManager::IsRvfEventEndedEnabledForUser, &PopUpManager::set_IsRvfEventEndedEnabledForUser, true);
}

// --- The alarms ---

engine::TimeSpan FestivalEventClock::GetEventRemainingTime() const {
  // Computed from the state rather than from eventAlarm_, so the answer does not depend on that
  // alarm existing.
  return FestivalScreenFacts::Clock(state_).EventRemaining();
}

engine::TimeSpan FestivalEventClock::Remaining(const Alarm& alarm) {
  return alarm ? alarm->Span() : engine::TimeSpan::Zero;
}

// Accepts an empty alarm and leaves the pointer empty, which is what makes Remaining answer zero.
void FestivalEventClock::Delete(Alarm& alarm) {
  if (alarm) alarm->DeleteAlarm();
  alarm.reset();
}

// The hook is held by reference and the clock by raw pointer, so `hook` must live as long as the
// alarm; passing one of this object's own members meets that.
FestivalEventClock::Alarm FestivalEventClock::Schedule(int64_t startMs, int64_t endMs,
                                                       engine::Event<engine::TimeSpan>& hook,
                                                       void (FestivalEventClock::*done)()) {
  return Utilities::Scheduler::Schedule(
      AtMs(startMs), AtMs(endMs),
      [&hook](engine::TimeSpan left) { hook.Invoke(left < engine::TimeSpan::Zero ? engine::TimeSpan::Zero : left); },
      {}, [this, done] { (this->*done)(); }, 1.0f);
}

void FestivalEventClock::StartRunningAlarms(const FestivalTimeline& timeline, int64_t now) {
  Delete(eventAlarm_);
  Delete(cooldownAlarm_);
  eventAlarm_ = Schedule(timeline.startTime, timeline.EndTime(), eventTimer, &FestivalEventClock::OnEventAlarmDone);

  // Remembered for OnPhaseAlarmDone, which has to know which phase the alarm was built for.
  alarmPhase_ = timeline.ActivePhase(now);
  Delete(phaseAlarm_);
  // Once the phase's end has passed, phaseAlarm_ stays empty while the next phase's alarm may
  // still run.
  if (now <= timeline.PhaseEndTime(alarmPhase_))
    phaseAlarm_ = Schedule(timeline.startTime, timeline.PhaseEndTime(alarmPhase_), phaseEndTimer,
                           &FestivalEventClock::OnPhaseAlarmDone);
  Delete(nextPhaseAlarm_);
  // A next phase due at or after the event's end will not come, so the event's alarm alone closes
  // the last phase.
  if (timeline.NextPhaseTime(alarmPhase_) < timeline.EndTime())
    nextPhaseAlarm_ = Schedule(timeline.startTime, timeline.NextPhaseTime(alarmPhase_), nextPhaseTimer,
                               &FestivalEventClock::OnNextPhaseAlarmDone);
}

void FestivalEventClock::StartCooldownAlarm(const FestivalTimeline& timeline, int64_t now) {
  // Deleted before the test, so returning early leaves no old countdown. At exactly NextEventTime
  // an alarm is still made; one millisecond later it is not.
  Delete(cooldownAlarm_);
  if (!timeline.Started() || now > timeline.NextEventTime()) return;
  cooldownAlarm_ = Schedule(timeline.EndTime(), timeline.NextEventTime(), eventCooldownTimer,
                            &FestivalEventClock::OnCooldownAlarmDone);
}

void FestivalEventClock::OnEventAlarmDone() {
  eventAlarm_.reset();
  // Subscribers run before state_ becomes Ended, so eventState() still gives them the earlier
  // value.
  eventEnded.Invoke();
  state_ = FestivalEventState::Ended;
  CheckForEventEnd();
  StartCooldownAlarm(TimelineNow(RvfFirebaseDataHandler::Current()), ServerNowMs());
}

void FestivalEventClock::OnPhaseAlarmDone() {
  phaseAlarm_.reset();
  // Copied first, because the check below rebuilds the alarms and overwrites alarmPhase_ with the
  // phase active now.
  const int ended = alarmPhase_;
  CheckEventTimings();
  ReportPhaseEnd(ended, 0);
  // The last phase's end is the event's: no phase-over popup for it.
  if (ended >= 0 && ended < kEventTotalPhases - 1) {
    showPhaseChangePopUp = true;
    SetFlag(&PopUpManager::IsRvfPhaseOverEnabledForUser, &PopUpManager::set_IsRvfPhaseOverEnabledForUser, true);
  }
  // Comes last, so subscribers find the new state, alarms and popup flags in place.
  phaseUpdated.Invoke();
}

void FestivalEventClock::OnNextPhaseAlarmDone() {
  // Emptied before the check, which may store a new alarm here; resetting afterwards would drop
  // that one.
  nextPhaseAlarm_.reset();
  CheckEventTimings();
  phaseUpdated.Invoke();
}

void FestivalEventClock::OnCooldownAlarmDone() {
  cooldownAlarm_.reset();
  CheckEventTimings();
}

// --- Popup marks and reward questions ---

void FestivalEventClock::MarkPhaseCompletedShown(int selectedPhase) {
  RvfGameData game = FestivalProgress::GameData();
  if (selectedPhase < 0 || selectedPhase >= static_cast<int>(game.allPhaseData.size())) {
    engine::Log::Error("[Festival] no phase " + std::to_string(selectedPhase) + " to mark its completion shown");
    return;
  }
  game.allPhaseData[selectedPhase].isPhaseCompletedShown = true;
  FestivalProgress::SetGameData(game);
}

// Saving this mark ends the popup's claim on the player: the next check that finds the event Ended
// can start the cool-down.
void FestivalEventClock::MarkEventEndedShown() {
  RvfGameData game = FestivalProgress::GameData();
  game.isEvenEndedShown = true;
  FestivalProgress::SetGameData(game);
}

bool FestivalEventClock::HasUnclaimedRewards() {
  return FestivalManager::HasUnclaimedRewards(FestivalProgress::GameData(), FestivalPurchases::IsGoldenKeyPurchased());
}

// Judged from the timeline and the clock, not from state_, so it can be asked before any check has
// run.
bool FestivalEventClock::IsGoldenFridgeUnlocked() {
  const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
  return TimelineNow(config).IsEventEnded(ServerNowMs()) && FestivalPurchases::IsGoldenKeyPurchased();
}

bool FestivalEventClock::ShouldGoldenRewardAutoPopup() {
  return IsGoldenFridgeUnlocked() && !FestivalProgress::GameData().isGoldenFridgeRewardCollected;
}

// Depends on the last check's state_, so it is false until a check has found the event running.
bool FestivalEventClock::IsInstantExteriorUpgradeOn() const {
  const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
  return state_ == FestivalEventState::Running && config.enableInstantExteriorUpgrade &&
         FestivalPurchases::IsGoldenKeyPurchased();
}

bool FestivalEventClock::IsInCoolDownPhase() {
  return TimelineNow(RvfFirebaseDataHandler::Current()).IsInCoolDownPhase(ServerNowMs());
}

}  // namespace events::festival
