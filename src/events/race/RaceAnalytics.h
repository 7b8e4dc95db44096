#pragma once
// The race's analytics reporter: the four number and four text slots the
// analytics dispatcher reads into "race_start" and "race_finished". Every
// report starts from cleared slots, so a start never carries an earlier
// result.

#include <string>

#include "contracts/events/EventAnalytics.h"

namespace events::race {

class RaceAnalytics {
 public:
  const contracts::EventAnalyticsSlots& slots() const { return slots_; }
  void ResetAttributeAndMeetrics() { slots_ = {}; }
  void TrackRaceStart(int rank, int milestoneId);
  // rank: the player's place counted from 1.
  void TrackRaceFinish(int rank, int milestoneId, bool raceCompleted);

 private:
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::race
