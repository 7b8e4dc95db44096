#pragma once
// The festival event as the run keeps it: its state, decided by each check
// (FestivalManager::CheckEventTimings on the server clock), the alarms that
// drive the festival screens' countdowns and end phases, cool-downs and the
// event, the hooks screens subscribe to, and the popup queue's festival
// flags.
//
// A check runs at every screen change (the scheduler drops the alarms with
// the scene, so each check builds them again), on the run's first server
// time, when an alarm ends and when a festival screen asks. While the event
// runs it has three alarms: the event's (its end raises eventEnded, ends the
// event and queues the end popup), the phase's (its end re-checks and, after
// one of the first three phases, raises showPhaseChangePopUp and the
// phase-over flag) and the next phase's (its end re-checks); after the event
// the cool-down alarm re-checks when the next event may start. Every alarm
// reports its time left once a second, never below zero, to the hook of its
// name. A cool-down already over gets no alarm: the next check starts the
// next event, and with none left nothing is re-checked every second.
//
// It tells its owner's reports when an event starts, when a phase after the
// first starts and when a phase ends, each once: the phases reported are
// saved in the user record before the report goes out, so a restart or a
// second check reports nothing again.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "contracts/events/Festival.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalManager.h"

namespace events::festival {

class FestivalEventClock {
 public:
  // --- The hooks ---
  engine::Event<engine::TimeSpan> eventTimer;
  engine::Event<engine::TimeSpan> phaseEndTimer;
  engine::Event<engine::TimeSpan> nextPhaseTimer;
  engine::Event<engine::TimeSpan> eventCooldownTimer;
  engine::Event<> phaseUpdated;
  engine::Event<> eventEnded;
  // Raised by the main screen when it closes.
  engine::Event<> mainMenuClosed;

  // A phase has just ended; the main screen shows the phase-over popup (and clears this).
  bool showPhaseChangePopUp = false;

  // What the clock reports (phases from 0; a phase's level counted from 1,
  // the first it left unplayed); each may be empty.
  struct Reports {
    std::function<void()> eventStarted;
    std::function<void(int phase)> phaseStarted;
    std::function<void(int phase, int level)> phaseEnded;
  };
  Reports reports;

  contracts::FestivalEventState eventState() const { return state_; }
  // Decides the state, then (re)builds the alarms and the main-screen flag.
  void CheckEventTimings();
  // Queues the end popup when the event has ended, the player took part and
  // it was not shown; logs "RVF: Feature is disabled" while switched off.
  void CheckForEventEnd();
  // The saved marks of the popups shown: the selected phase's completion, the event's end.
  static void MarkPhaseCompletedShown(int selectedPhase);
  static void MarkEventEndedShown();

  // Some completed level's free reward unclaimed, or with the pass its pass reward.
  static bool HasUnclaimedRewards();
  // The event has ended and the pass was bought.
  static bool IsGoldenFridgeUnlocked();
  // Unlocked and its reward not collected.
  static bool ShouldGoldenRewardAutoPopup();
  // A pass holder's upgrades finish at once: the event runs and the record allows it.
  bool IsInstantExteriorUpgradeOn() const;

  // What is left of the running event, as the HUD and the screens count it
  // (zero in any other state and past the end).
  engine::TimeSpan GetEventRemainingTime() const;
  // Time left of each alarm (negative once passed); zero while it does not exist.
  engine::TimeSpan GetPhaseRemainingTime() const { return Remaining(phaseAlarm_); }
  engine::TimeSpan GetNextPhaseRemainingTime() const { return Remaining(nextPhaseAlarm_); }
  engine::TimeSpan GetCooldownRemainingTime() const { return Remaining(cooldownAlarm_); }
  // The cool-down before the next phase runs (one cool-down value serves
  // this and the phase index).
  static bool IsInCoolDownPhase();

  FestivalEventClock() = default;
  FestivalEventClock(const FestivalEventClock&) = delete;
  FestivalEventClock& operator=(const FestivalEventClock&) = delete;
  // Its alarms go with it.
  ~FestivalEventClock();

 private:
  using Alarm = std::shared_ptr<Utilities::Scheduler::AlarmInstance>;
  static engine::TimeSpan Remaining(const Alarm& alarm);
  static void Delete(Alarm& alarm);
  // The check itself; whether the main screen is due.
  bool Check();
  // An alarm from start to end reporting to `hook` once a second.
  Alarm Schedule(int64_t startMs, int64_t endMs, engine::Event<engine::TimeSpan>& hook,
                 void (FestivalEventClock::*done)());

  void StartRunningAlarms(const FestivalTimeline& timeline, int64_t now);
  void StartCooldownAlarm(const FestivalTimeline& timeline, int64_t now);
  void OnEventAlarmDone();
  void OnPhaseAlarmDone();
  void OnNextPhaseAlarmDone();
  void OnCooldownAlarmDone();
  // A running event's phase reports: the start of the active phase (after
  // the first) and the end of each phase before it, those not reported yet.
  void ReportPhases(int activePhase);
  // The end of `phase`, unless reported; `allDoneLevel` is the level a phase
  // with every level completed reports.
  void ReportPhaseEnd(int phase, int allDoneLevel);

  contracts::FestivalEventState state_ = contracts::FestivalEventState::Locked;
  // The events asset, read on first use.
  std::optional<std::vector<EventHandlerData>> events_;
  Alarm eventAlarm_;
  Alarm phaseAlarm_;
  Alarm nextPhaseAlarm_;
  Alarm cooldownAlarm_;
  // The phase whose alarm runs.
  int alarmPhase_ = 0;
};

}  // namespace events::festival
