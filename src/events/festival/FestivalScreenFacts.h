#pragma once
// What the festival's screens read of the event at one moment: its state,
// its timeline on the server clock, the player's progress and the pass. The
// screens' decisions (FestivalMainScreenModel, FestivalLevelMapModel) are
// functions of these facts, so a screen redraws from one consistent read and
// a test sets the facts it needs without a clock or a saved record.

#include <cstdint>

#include "contracts/events/Festival.h"
#include "engine/text/TimeSpan.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalRecords.h"

namespace events::festival {

struct FestivalScreenFacts {
  contracts::FestivalEventState state = contracts::FestivalEventState::Locked;
  FestivalTimeline timeline;
  // The server clock, milliseconds since 1970.
  int64_t now = 0;
  RvfGameData game;
  // The pass of the running event, bought and validated.
  bool goldenKey = false;
  // Online with the server's time taken in this run: what every action that
  // changes progress or spends needs.
  bool online = false;

  // The live facts: the festival's state and pass through its contract, the
  // saved event and progress, the remote record's durations and the server clock.
  static FestivalScreenFacts Read(contracts::Festival& festival);
  // The event's clock alone in `state`: the saved event, the remote
  // record's durations and the server clock (no progress, no pass), which
  // the countdowns need.
  static FestivalScreenFacts Clock(contracts::FestivalEventState state);

  bool Running() const { return state == contracts::FestivalEventState::Running; }
  int CurrentPhase() const { return timeline.ActivePhase(now); }
  bool InCoolDown() const { return timeline.IsInCoolDownPhase(now); }

  // The countdowns: the time left to the event's end, to the running
  // phase's end and to the next phase's start. Each is zero while the event
  // does not run (nothing counts down then), after its end, and for the next
  // phase of the last phase, which has none.
  engine::TimeSpan EventRemaining() const;
  int64_t EventRemainingMs() const { return EventRemaining().Ticks() / engine::TimeSpan::TicksPerMillisecond; }
  engine::TimeSpan PhaseRemaining() const;
  engine::TimeSpan NextPhaseRemaining() const;
};

}  // namespace events::festival
