#pragma once
// The league's analytics reports (LeaderboardAnalyticsHandler): each fills
// the two numbers and four texts the "Leaderboard_entry" and "Leaderboard"
// routes read through the league's reporter, then names its event.

#include <string>

#include "contracts/events/EventAnalytics.h"

namespace leagues {

enum class EntryQuestState { start = 0, complete = 1 };
enum class LeagueRewardBracket { Promotion = 0, Demotion = 1, Retain = 2 };
// The player's part in the week, as the Firebase status report names it.
enum class LbStatus { Started = 0, Playing = 1, Completed = 2 };

// Promotion when the next league is higher, Demotion when lower, else Retain.
LeagueRewardBracket BracketFor(int league, int nextLeague);

class LeagueAnalytics {
 public:
  // The values of the last report; the routes read them while it is sent.
  const contracts::EventAnalyticsSlots& slots() const { return slots_; }

  // "Leaderboard_entry": the quest's state and its result ("" at the start,
  // "success" when completed, "fail" when the week reset it undone).
  void FireLeaderboardEntryQuestEvent(EntryQuestState state, const std::string& result);
  // "Leaderboard": the week began for the player in that league.
  void FireLeaderboardProgressionStarted(const std::string& league);
  // "Leaderboard": the week's end with the player's rank and stars.
  void FireLeaderboardCompleted(int rank, int stars, const std::string& league, const std::string& nextLeague,
                                LeagueRewardBracket bracket);
  // Firebase's "Leaderboard" report of the player's status in the league
  // with the week's stars (the status's name, the league's name, the stars,
  // an empty client id; then the common values). The device's id goes with
  // no report.
  void TrackLeaderboardStatus(LbStatus status, const std::string& league, int stars);

 private:
  void Fill(int metric1, int metric2, std::string attrib1, std::string attrib2, std::string attrib3,
            std::string attrib4);
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace leagues
