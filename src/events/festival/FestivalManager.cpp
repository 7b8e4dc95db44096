/*
 * Works out where an event stands on the server clock and moves the festival from one event to the
 * next. CheckEventTimings reads the saved records through FestivalProgress, builds a
 * FestivalTimeline from the saved start and the remote hours, and returns the new state. What the
 * last event still owes is tested before a new one may start, because starting clears the old
 * progress.
 */
#include "events/festival/FestivalManager.h"

#include "engine/core/Log.h"
#include "events/festival/FestivalProgress.h"

namespace events::festival {

using contracts::FestivalEventState;

FestivalTimeline FestivalTimeline::Of(const RuvaneFestivalData& event, const RvfFirebaseData& config) {
  // kHourMs is 64-bit, so the products are too: 24 hours become 86,400,000 ms.
  return {event.startTime, config.onePhaseTime * kHourMs, config.cooldownTime * kHourMs,
          config.eventCooldownTime * kHourMs};
}

int FestivalTimeline::ActivePhase(int64_t now) const {
  if (!Started()) return 0;
  for (int phase = 0; phase < kEventTotalPhases; ++phase)
    if (now < NextPhaseTime(phase)) return phase;
  return 0;
}

bool FestivalTimeline::IsInCoolDownPhase(int64_t now) const {
  if (!Started() || now < startTime) return false;
  const int phase = ActivePhase(now);
  // The last phase has no next one: the event's end follows it.
  if (NextPhaseTime(phase) >= EndTime()) return false;
  // In the same example 11 h leaves 1 h, which is inside the cool-down, while exactly 10 h leaves
  // 2 h and is not. Long after the end the index is 0 again and remaining is negative, which the
  // first test rejects.
  const int64_t remaining = NextPhaseTime(phase) - now;
  return remaining > 0 && remaining < cooldownMs;
}

bool FestivalManager::IsEnabled(const RvfFirebaseData& config) {
  if (!config.enableFeature) return false;
  if (const std::optional<std::string> fault = config.ScheduleFault()) {
    engine::Log::Error("[Festival] the remote record gives " + *fault + "; the festival stays closed");
    return false;
  }
  return true;
}

std::optional<EventHandlerData> FestivalManager::GetUnPlayedEvent(const std::vector<EventHandlerData>& events,
                                                                  const RvfEventPlayed& played) {
  // For entries A, B, C with C played, this gives B.
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (!played.isEventPlayedBefore(it->eventName)) return *it;
  return std::nullopt;
}

bool FestivalManager::HasUnclaimedRewards(const RvfGameData& game, bool goldenKey) {
  return game.hasUnclaimedBlueRewards() || (goldenKey && game.hasUnclaimedGoldenRewards());
}

FestivalEventState FestivalManager::CheckEventTimings(FestivalEventState state, const FestivalCheckInputs& in) {
  // Offline, before the server's time or switched off: nothing changes.
  if (!in.canCheck || !IsEnabled(in.config)) return state;
  if (in.playerLevel < in.config.unlockAtXpLevel) return FestivalEventState::Locked;

  RuvaneFestivalData event = FestivalProgress::EventData();
  FestivalTimeline timeline = FestivalTimeline::Of(event, in.config);
  const RvfGameData game = FestivalProgress::GameData();
  const bool ended = timeline.IsEventEnded(in.now);
  const bool fridgeOwed = ended && in.goldenKey && !game.isGoldenFridgeRewardCollected;
  // Returning here keeps the old records until the rewards are taken; the start below would wipe
  // them.
  if (fridgeOwed || (ended && HasUnclaimedRewards(game, in.goldenKey))) return FestivalEventState::RewardDistribution;
  const bool tookPart = game.isUserParticipated || in.goldenKey;
  // A player who took no part skips this and can go straight to the next event.
  if (ended && tookPart && !game.isEvenEndedShown) return FestivalEventState::Ended;

  if (timeline.CanStartNewEvent(in.now)) {
    RvfEventPlayed played = FestivalProgress::EventPlayed();
    if (const std::optional<EventHandlerData> next = GetUnPlayedEvent(in.events, played)) {
      FestivalProgress::SetGameData(RvfGameData{});
      FestivalProgress::SetUserData(RvfUserData{});
      played.eventPlayed.push_back(next->eventName);
      FestivalProgress::SetEventPlayed(played);
      FestivalProgress::SetEventId(FestivalProgress::EventId() + 1);
      event.startTime = in.now;
      FestivalProgress::SetEventData(event);
      // Built again because the old timeline holds the former start, and the last test would call
      // the new event ended.
      timeline = FestivalTimeline::Of(event, in.config);
      engine::Log::Info("[Festival] event \"" + next->eventName + "\" started");
    }
  }
  // Reached with no new event when the pause between events still runs or every entry was played.
  // The exact end moment still counts as Running.
  if (!timeline.Started() || in.now > timeline.EndTime()) return FestivalEventState::Ended;
  return FestivalEventState::Running;
}

}  // namespace events::festival
