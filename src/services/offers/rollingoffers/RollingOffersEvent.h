#pragma once
// Whether the rolling offers run for this player (RollingOffersEventManager):
// who may take part (RollingOffersConditionManager), the weekly window on
// the server clock, the run the player joined and its countdown
// (RollingOffersTimerHandler).
//
// A run starts every week on the record's start day at its start time and
// lasts its duration; the start is always on the most recent start day,
// today included, so on the start day before the start time the window is
// that day's, already joinable. A player joins while at least the record's
// minimum of minutes is left; the run's dates are then saved, and the run
// stays joined until its saved end, or until every offer of the chain has
// been claimed (it ended early).

#include <functional>
#include <memory>
#include <vector>

#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"

namespace offers::rollingoffers {

class RollingOffersManager;

// The week's window around `now`. `timeToAdd` is the start time last read:
// a start time that does not read keeps it.
struct WeeklyWindow {
  engine::DateTime start;
  engine::DateTime end;
  // The start day's offset from today (-6 to 0).
  int dayOffset = 0;
  // The player may join now: enough minutes left and the end ahead.
  bool open = false;
};
WeeklyWindow ComputeWeeklyWindow(const EventDetails& details, engine::DateTime now, engine::TimeSpan& timeToAdd);

// What the unlock conditions read of the player.
struct PlayerStanding {
  int level = 0;
  // The saved unlocked-street flags, street 1 first.
  std::vector<bool> streets;
  float usdSpent = 0;
};

// The three conditions, each met by an empty list; all must hold. A street
// id outside the known streets counts as a street not unlocked.
class RollingOffersConditionManager {
 public:
  explicit RollingOffersConditionManager(const UnlockCondition& condition) : condition_(condition) {}
  bool IsUnlockConditionMet(const PlayerStanding& player) const;
  bool IsConditionMet(OfferUnlockConditionType type, const PlayerStanding& player) const;

 private:
  UnlockCondition condition_;
};

// The countdown of the run joined: every update passes the time left to the
// subscribers; past the end it fires RollingOffersEndSignal.
class RollingOffersTimerHandler {
 public:
  ~RollingOffersTimerHandler() { Stop(); }
  // The run from start to end on the server clock `now` (the scheduler's
  // alarms count on the device's: the alarm is set off by the difference).
  void SetTimerInstance(engine::DateTime start, engine::DateTime end, std::function<engine::DateTime()> now);
  void Stop();
  bool IsRunning() const { return static_cast<bool>(eventTimerInstance); }
  // The time left of the run counted down; zero when none runs.
  engine::TimeSpan TimeLeft() const;

  engine::Event<engine::TimeSpan> eventActiveTimer;

 private:
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> eventTimerInstance;
  engine::DateTime eventEndDate;
  std::function<engine::DateTime()> now_;
};

class RollingOffersEventManager {
 public:
  explicit RollingOffersEventManager(RollingOffersManager& manager);
  ~RollingOffersEventManager();

  // With the kill switch off: the player's status, kept in IsEventActive,
  // and the countdown restarted while it runs.
  void StartProcess();
  bool IsEventActive() const { return isEventActive; }
  // Every offer of the chain has been claimed.
  bool IsEventEndedEarly() const;
  // The offer claimed last (at nextTruckId); null without one.
  const OffersData* GetCurrentOfferData() const;
  void StartOfferTimer();

  // The unlock conditions, a connection and every reward id resolving.
  bool AreOfferConditionsMet();
  bool AreRewardDataAvailable();
  // The run joined goes on, or a run of this week is joined now.
  bool CheckOfferEventStatusForUser();
  // The window of this week, computed on the server clock.
  WeeklyWindow IsUserCurrentlyInAnyActiveEvent();

  engine::DateTime eventStartDate;
  engine::DateTime eventEndDate;
  engine::TimeSpan timeToAdd = engine::TimeSpan::Zero;

 private:
  void OnEventEnd();
  void SaveDatesToUserProgression(const WeeklyWindow& window);

  RollingOffersManager& manager_;
  bool isEventActive = false;
};

}  // namespace offers::rollingoffers
