/*
 * Fills one shared set of analytics slots and then sends the event by name alone, so the slots
 * have to be complete before the send call. A ladder step and an event's start or end both take
 * this path. An event's start or end can also go to VIZManager, which gets its values in a map and
 * leaves the slots untouched. OnEventEnded turns the last step reached into a result and reports
 * it along both paths.
 */
#include "events/streak/StreakAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "events/streak/StreakConfig.h"
#include "services/analytics/gamestatelabs/VIZManager.h"

namespace events::streak {

void StreakAnalytics::TrackStreakMainEvent(int milestoneNum, const std::string& eventState,
                                           const std::string& completeStatus) {
  // Cleared first, or a field this event leaves alone would still carry the previous event's
  // value.
  slots_ = {};
  slots_.CustomMetric1 = milestoneNum;
  slots_.CustomAttrib1 = eventState;
  slots_.CustomAttrib2 = completeStatus;
  engine::Log::Info("AnalyticsEventName streak milestoneNum => " + std::to_string(milestoneNum) + " eventState => " +
                    eventState + " completeStatus => " + completeStatus);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::streak);
}

void StreakAnalytics::TrackStreakEntry(const std::string& eventState, const std::string& completeStatus) {
  slots_ = {};
  slots_.CustomAttrib1 = eventState;
  slots_.CustomAttrib2 = completeStatus;
  engine::Log::Info("AnalyticsEventName streak_entry eventState => " + eventState + " completeStatus => " +
                    completeStatus);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::streak_entry);
}

void StreakAnalytics::TrackStreakEntryOrExitForViz(int64_t nowUnixSeconds, const std::string& streakStatus,
                                                   const std::string& streakResult) {
  namespace viz = ::Corvane::Tarvello::VIZ_Scripts;
  viz::VIZManager::Me().TrackEvent(viz::VIZEventNames::streak_entry_or_exit,
                                   ::Corvane::Engine::Modules::Analytics::DataMap{
                                       {"streak_day", WeekdayOf(nowUnixSeconds)},
                                       {"streak_status", streakStatus},
                                       {"streak_result", streakResult},
                                   });
}

void StreakAnalytics::OnEventEnded(int totalMilestone, int milestoneNum, int64_t nowUnixSeconds) {
  // With a ladder ending at 10, step 10 reports success and step 7 reports fail.
  const std::string result = totalMilestone == milestoneNum ? kResultSuccess : kResultFail;
  TrackStreakEntry(kStateComplete, result);
  TrackStreakEntryOrExitForViz(nowUnixSeconds, kStateComplete, result);
}

}  // namespace events::streak
