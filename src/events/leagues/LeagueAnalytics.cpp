/*
 * Three of the four reports pass through Fill, which writes their values into the shared slots_,
 * and then send nothing but an event name. The slots therefore have to be filled before
 * SendAnalyticsEvent is called, and the next report overwrites them. The Firebase status report
 * leaves slots_ alone and hands its values over as arguments.
 */
#include "events/leagues/LeagueAnalytics.h"

#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"

namespace leagues {

namespace {

const char* Name(EntryQuestState state) { return state == EntryQuestState::start ? "start" : "complete"; }

const char* Name(LeagueRewardBracket bracket) {
  switch (bracket) {
    case LeagueRewardBracket::Promotion:
      return "Promotion";
    case LeagueRewardBracket::Demotion:
      return "Demotion";
    case LeagueRewardBracket::Retain:
      // Retain leaves the switch for the return below it, so a number outside the enum is also
      // reported as "Retain" and the function always returns a name.
      break;
  }
  return "Retain";
}

const char* Name(LbStatus status) {
  switch (status) {
    case LbStatus::Started:
      return "Started";
    case LbStatus::Playing:
      return "Playing";
    case LbStatus::Completed:
      break;
  }
  return "Completed";
}

}  // namespace

LeagueRewardBracket BracketFor(int league, int nextLeague) {
  if (nextLeague < league) return LeagueRewardBracket::Demotion;
  if (nextLeague > league) return LeagueRewardBracket::Promotion;
  return LeagueRewardBracket::Retain;
}

void LeagueAnalytics::Fill(int metric1, int metric2, std::string attrib1, std::string attrib2, std::string attrib3,
                           std::string attrib4) {
  // Resets the whole record first, so a field not assigned below falls back to its default and
  // keeps nothing of the previous report.
  slots_ = {};
  slots_.CustomMetric1 = metric1;
  slots_.CustomMetric2 = metric2;
  slots_.CustomAttrib1 = std::move(attrib1);
  slots_.CustomAttrib2 = std::move(attrib2);
  slots_.CustomAttrib3 = std::move(attrib3);
  slots_.CustomAttrib4 = std::move(attrib4);
}

void LeagueAnalytics::FireLeaderboardEntryQuestEvent(EntryQuestState state, const std::string& result) {
  Fill(0, 0, Name(state), result, {}, {});
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Leaderboard_entry);
}

void LeagueAnalytics::FireLeaderboardProgressionStarted(const std::string& league) {
  // "begin" here and "complete" in FireLeaderboardCompleted tell the two reports apart, since both
  // go out under the same event name.
  Fill(0, 0, "begin", league, {}, {});
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Leaderboard);
}

void LeagueAnalytics::FireLeaderboardCompleted(int rank, int stars, const std::string& league,
                                               const std::string& nextLeague, LeagueRewardBracket bracket) {
  Fill(rank, stars, "complete", league, nextLeague, Name(bracket));
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Leaderboard);
}

void LeagueAnalytics::TrackLeaderboardStatus(LbStatus status, const std::string& league, int stars) {
  // The stars travel as text because they share one list with the two names.
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::Leaderboard, 0, 0, {},
                                                           {Name(status), league, std::to_string(stars)});
}

}  // namespace leagues
