#pragma once
// The festival's event clock: the timeline of one event on the server clock
// (milliseconds since 1970) and the check that decides the event's state and
// starts the next event when it is due.
//
// With S the event's start, P the hours of a phase, C the hours of the
// cool-down after each of the first three phases and E the hours between two
// events: phase i runs from S + i(P + C) for P hours, the event ends at
// S + 4P + 3C, and the next one may start after S + 4P + 3C + E. One C serves
// the phase index and the cool-down test, so a phase index never moves before
// its cool-down is over, whatever C the remote record gives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/Festival.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalRecords.h"

namespace events::festival {

struct FestivalTimeline {
  static constexpr int64_t kHourMs = 3'600'000;

  int64_t startTime = 0;  // 0: no event was ever started
  int64_t phaseMs = 0;
  int64_t cooldownMs = 0;
  int64_t eventCooldownMs = 0;

  static FestivalTimeline Of(const RuvaneFestivalData& event, const RvfFirebaseData& config);

  bool Started() const { return startTime != 0; }
  int64_t EndTime() const { return startTime + 4 * phaseMs + 3 * cooldownMs; }
  int64_t NextEventTime() const { return EndTime() + eventCooldownMs; }
  bool IsEventEnded(int64_t now) const { return Started() && now > EndTime(); }
  bool CanStartNewEvent(int64_t now) const { return !Started() || now > NextEventTime(); }
  // The phase running or the one whose cool-down runs, 0 to 3; 0 without an event.
  int ActivePhase(int64_t now) const;
  // Less than one cool-down before the next of the first four phases starts.
  bool IsInCoolDownPhase(int64_t now) const;
  int64_t PhaseEndTime(int phase) const { return startTime + phaseMs * (phase + 1) + cooldownMs * phase; }
  int64_t NextPhaseTime(int phase) const { return startTime + (phaseMs + cooldownMs) * (phase + 1); }
};

// What a check reads besides the saved records.
struct FestivalCheckInputs {
  RvfFirebaseData config;
  std::vector<EventHandlerData> events;
  int64_t now = 0;
  int playerLevel = 0;
  // Online, with the server's time taken in this run.
  bool canCheck = false;
  // The pass of the running event, bought and validated.
  bool goldenKey = false;
};

class FestivalManager {
 public:
  FestivalManager() = delete;

  // Whether the remote record switches the festival on and can schedule it
  // (a record that cannot is logged with why, and the festival stays closed).
  static bool IsEnabled(const RvfFirebaseData& config);
  // The event's state after a check that started in `state`: the saved
  // records change only when a new event starts (new progress and flags, the
  // event's name played, the event number raised, the start saved).
  static contracts::FestivalEventState CheckEventTimings(contracts::FestivalEventState state,
                                                         const FestivalCheckInputs& in);
  // The entry to start next: from the last entry towards the first, the
  // first one not played yet; none when every entry was played.
  static std::optional<EventHandlerData> GetUnPlayedEvent(const std::vector<EventHandlerData>& events,
                                                          const RvfEventPlayed& played);
  // Some completed level's free reward unclaimed, or with the pass its pass reward.
  static bool HasUnclaimedRewards(const RvfGameData& game, bool goldenKey);
};

}  // namespace events::festival
