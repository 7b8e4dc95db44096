#pragma once
// The streak's analytics reporter: it fills its four metrics and four texts
// and then names the event; the dispatcher reads the slots back (through
// the contract's AnalyticsReporter). The slots keep the last event's values
// until the next one. An event's start and end also go to GameStateLabs as
// "streak_entry_or_exit".

#include <cstdint>
#include <string>

#include "contracts/events/EventAnalytics.h"

namespace events::streak {

inline constexpr const char* kStateStart = "start";
inline constexpr const char* kStateComplete = "complete";
inline constexpr const char* kStateBegin = "begin";
inline constexpr const char* kStateWin = "win";
inline constexpr const char* kResultSuccess = "success";
inline constexpr const char* kResultFail = "fail";
inline constexpr const char* kResultClaim = "claim";
inline constexpr const char* kResultContinue = "continue";

class StreakAnalytics {
 public:
  // "streak": one step of the ladder.
  void TrackStreakMainEvent(int milestoneNum, const std::string& eventState, const std::string& completeStatus);
  // "streak_entry": an event's start or end.
  void TrackStreakEntry(const std::string& eventState, const std::string& completeStatus);
  // GameStateLabs' "streak_entry_or_exit" with the weekday of nowUnixSeconds.
  void TrackStreakEntryOrExitForViz(int64_t nowUnixSeconds, const std::string& streakStatus,
                                    const std::string& streakResult);
  // An ended event reports success when the player stood on the ladder's end.
  void OnEventEnded(int totalMilestone, int milestoneNum, int64_t nowUnixSeconds);

  const contracts::EventAnalyticsSlots& slots() const { return slots_; }

 private:
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::streak
