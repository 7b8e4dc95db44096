/*
 * Fills one set of slots for a race's start or finish and then asks the analytics contract to send
 * the event by name. The call passes no values, so the slots must be cleared and filled first.
 */
#include "events/race/RaceAnalytics.h"

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"

namespace events::race {

void RaceAnalytics::TrackRaceStart(int rank, int milestoneId) {
  ResetAttributeAndMeetrics();
  slots_.CustomMetric2 = rank;
  slots_.CustomAttrib1 = "start";
  slots_.CustomAttrib3 = std::to_string(milestoneId);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::race_start);
}

void RaceAnalytics::TrackRaceFinish(int rank, int milestoneId, bool raceCompleted) {
  ResetAttributeAndMeetrics();
  slots_.CustomMetric2 = rank;
  slots_.CustomAttrib1 = "complete";
  slots_.CustomAttrib3 = std::to_string(milestoneId);
  // "complete" marks the stage and is sent for lost races too; the outcome is told by this slot.
  slots_.CustomAttrib2 = raceCompleted ? "success" : "fail";
  engine::Log::Info("[Race Event] round " + std::to_string(milestoneId) + " finished at place " + std::to_string(rank) +
                    ": " + slots_.CustomAttrib2);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::race_fin);
}

}  // namespace events::race
