/*
 * Gathers the event's state, timeline, server time, progress, pass and online flag into one value,
 * and derives the countdowns from it. Clock fills the state, timeline and time; Read starts from
 * Clock and adds what belongs to the player. The countdowns take the stored time instead of asking
 * the clock again, so those read from one object agree with each other.
 */
#include "events/festival/FestivalScreenFacts.h"

#include "core/net/LLServerDateTime.h"
#include "engine/system/Application.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

namespace {

// Takes milliseconds and returns ticks: an end of 5000 and a now of 2000 give 3000 ms, while equal
// times give zero.
engine::TimeSpan Until(int64_t end, int64_t now) {
  // A countdown past its end reads zero, never a negative time.
  return end > now ? engine::TimeSpan::FromTicks((end - now) * engine::TimeSpan::TicksPerMillisecond)
                   : engine::TimeSpan::Zero;
}

}  // namespace

FestivalScreenFacts FestivalScreenFacts::Clock(contracts::FestivalEventState state) {
  FestivalScreenFacts facts;
  facts.state = state;
  facts.timeline = FestivalTimeline::Of(FestivalProgress::EventData(), RvfFirebaseDataHandler::Current());
  facts.now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  return facts;
}

FestivalScreenFacts FestivalScreenFacts::Read(contracts::Festival& festival) {
  FestivalScreenFacts facts = Clock(festival.eventState());
  facts.game = FestivalProgress::GameData();
  facts.goldenKey = festival.IsGoldenKeyPurchased();
  facts.online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
                 LLUtilities::ServerDateTime::IsServerTimeSet();
  return facts;
}

engine::TimeSpan FestivalScreenFacts::EventRemaining() const {
  if (!Running() || !timeline.Started()) return engine::TimeSpan::Zero;
  return Until(timeline.EndTime(), now);
}

engine::TimeSpan FestivalScreenFacts::PhaseRemaining() const {
  if (!Running() || !timeline.Started()) return engine::TimeSpan::Zero;
  return Until(timeline.PhaseEndTime(CurrentPhase()), now);
}

engine::TimeSpan FestivalScreenFacts::NextPhaseRemaining() const {
  if (!Running() || !timeline.Started()) return engine::TimeSpan::Zero;
  // May lie at or past the event's end, so it is compared with EndTime before it is counted down
  // to.
  const int64_t next = timeline.NextPhaseTime(CurrentPhase());
  // The last phase is followed by the event's end, not by another phase.
  if (next >= timeline.EndTime()) return engine::TimeSpan::Zero;
  return Until(next, now);
}

}  // namespace events::festival
