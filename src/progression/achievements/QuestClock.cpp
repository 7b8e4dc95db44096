/*
 * Keeps the quest clock and works out and formats what is left of the 24-hour period. Advance
 * moves the clock only once serverTimeKnown is set; until then Now asks the session each time.
 */
#include "progression/achievements/QuestClock.h"

#include <cstdio>

#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "state/global/Global.h"

namespace achievements {

engine::DateTime QuestClock::Now() {
  if (serverTimeKnown) return currentServerDateTimeForQuest;
  return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
}

void QuestClock::Advance(double seconds) {
  if (serverTimeKnown) currentServerDateTimeForQuest = currentServerDateTimeForQuest.AddSeconds(seconds);
}

std::optional<engine::TimeSpan> QuestClock::TimeLeft() {
  const std::string start = contracts::Get<contracts::Quests>().startQuestTimer();
  if (start.empty() || Global::serverTimeForQuest.empty()) return std::nullopt;
  const engine::DateTime started = Global::ConvertDate(start);
  // Goes negative once the period has run out: 25 hours after the start gives minus one hour,
  // which Over accepts.
  return engine::TimeSpan::FromHours(24) - (Now() - started);
}

std::string QuestClock::Format(engine::TimeSpan left) {
  // Fractions of a second are cut off, so 93784.9 seconds give 26h:03m:04s.
  const int64_t total = static_cast<int64_t>(left.TotalSeconds());
  const int64_t hours = total / 3600;
  const int64_t minutes = (total / 60) % 60;
  const int64_t seconds = total % 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02lldh:%02lldm:%02llds", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return text;
}

// The limit is one second, not zero, to agree with Format, which already shows 0.6 seconds as
// 00h:00m:00s.
bool QuestClock::Over(engine::TimeSpan left) { return left.TotalSeconds() < 1.0; }

void QuestClock::ResetForTests() {
  currentServerDateTimeForQuest = {};
  serverTimeKnown = false;
  waitForInitialization = false;
}

}  // namespace achievements
