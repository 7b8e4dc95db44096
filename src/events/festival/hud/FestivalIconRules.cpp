/*
 * Decides from the facts it is handed and keeps no state, so equal facts give equal answers. Being
 * connected takes both the connection and a fetched server time.
 */
#include "events/festival/hud/FestivalIconRules.h"

#include <algorithm>

#include "core/storage/Utility.h"

namespace events::festival {

using contracts::FestivalEventState;

namespace {

template <class T>
bool Holds(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool Connected(const FestivalIconFacts& facts) { return facts.online && facts.serverTime; }

}  // namespace

bool FestivalIconRules::IconShown(const FestivalIconFacts& facts, const std::vector<StateID>& allowedStates,
                                  const std::vector<FestivalEventState>& activeStates) {
  // An empty list holds nothing, so an icon without allowed screens or without active states stays
  // hidden.
  if (!Holds(allowedStates, facts.screen)) return false;
  if (!facts.enabled || !Connected(facts)) return false;
  return Holds(activeStates, facts.state);
}

bool FestivalIconRules::TimerShown(const FestivalIconFacts& facts) {
  return Connected(facts) && facts.unlocked && facts.state == FestivalEventState::Running;
}

std::string FestivalIconRules::TimerText(FestivalEventState state, engine::TimeSpan left) {
  return Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
      state == FestivalEventState::Running ? left : engine::TimeSpan());
}

// The order of the tests settles which reason wins: an enabled festival that is both offline and
// not unlocked answers NoInternet, and the event's state counts only once the first three tests
// pass.
FestivalIconTap FestivalIconRules::Tap(const FestivalIconFacts& facts) {
  if (!facts.enabled) return FestivalIconTap::Ignored;
  if (!Connected(facts)) return FestivalIconTap::NoInternet;
  if (!facts.unlocked) return FestivalIconTap::Announcement;
  switch (facts.state) {
    case FestivalEventState::Running:
      return FestivalIconTap::MainScreen;
    case FestivalEventState::Locked:
      return FestivalIconTap::NotUnlocked;
    default:
      return FestivalIconTap::Nothing;
  }
}

}  // namespace events::festival
