#pragma once
// The custom quests' period of 24 hours as the achievements screen counts it
// down: the quest clock (the time service's server date once it replied,
// advanced a second per second), the time left and its text. The end of a
// period is the quest manager's (contracts::Quests::EndQuestCycle): it pays
// what the cycle owes, saved at once wherever the player is, and starts the
// next cycle; the screen only tells the player.
//
// Before the time service replied, the clock is the session's clock (the
// server time once fetched, else the device), never the device alone while
// a server time is known.

#include <optional>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace achievements {

class QuestClock {
 public:
  static inline engine::DateTime currentServerDateTimeForQuest;
  static inline bool serverTimeKnown = false;
  static inline bool waitForInitialization = false;

  // The clock the period runs on.
  static engine::DateTime Now();
  // A second (or `seconds`) on the quest clock.
  static void Advance(double seconds);
  // 24 hours minus the time since the period's start text; nothing when no
  // period has a start.
  static std::optional<engine::TimeSpan> TimeLeft();
  // "{hours}h:{minutes}m:{seconds}s", two digits each, whole days in the hours.
  static std::string Format(engine::TimeSpan left);
  static bool Over(engine::TimeSpan left);

  static void ResetForTests();
};

}  // namespace achievements
