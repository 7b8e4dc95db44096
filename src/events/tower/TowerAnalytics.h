#pragma once
// The reward tower's analytics reports. Each report clears the reporter's
// four metrics and four texts, fills its own and names its catalogue event
// through contracts::Analytics; the dispatch reads the values back through
// contracts::TowerEvent::AnalyticsReporter ("tower.CustomMetric1" and so on in
// the routing). The run id is the saved tofID, and 1 while that is still
// below 1. The popup report writes the shared popup texts of Global and zeroes
// only the metrics; the gem-continue report writes the shared spend fields.
// Main thread only.

#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "contracts/events/EventAnalytics.h"
#include "contracts/events/TowerEvent.h"

namespace events::tower {

enum class TowerPopupType {
  tof_main_event = 0,
  tof_unlocked = 1,
  tof_unlock_condition = 2,
  tof_skillet_condition = 3,
  tof_claim_reward = 4,
  tof_exit = 5,
};

struct TowerAnalyticsConstants {
  static constexpr std::string_view Success = "success";
  static constexpr std::string_view Fail = "fail";
  static constexpr std::string_view Start = "start";
  static constexpr std::string_view Complete = "complete";
  static constexpr std::string_view MainEventStart = "main_event_start";
  static constexpr std::string_view StageStart = "stage_start";
  static constexpr std::string_view StageComplete = "stage_complete";
  static constexpr std::string_view MainEventEnd = "main_event_end";
  static constexpr std::string_view Replayed = "replayed";
  static constexpr std::string_view NotReplayed = "not_replayed";
  static constexpr std::string_view TofReplay = "tof_replay";
  static constexpr std::string_view TofReward = "tof_reward";
  static constexpr std::string_view TofGrandReward = "tof_grand_reward";
};

std::string_view NameOf(contracts::TowerAttemptResult result);
std::string_view NameOf(TowerPopupType type);

class TowerAnalytics {
 public:
  const contracts::EventAnalyticsSlots& slots() const { return slots_; }
  void ResetData() { slots_ = {}; }

  // "tower_of_fortune" with the last stage played and the paid runs of the week.
  void TrackTOF(int lastStagePlayed, int tofPayedCount, std::string_view eventState, int tofID);
  // "tower_of_fortune" of one stage: its number in the first metric.
  void TrackTOF(int skilletCollected, std::string_view eventState, int tofID);
  void TrackFTUEMain(int stageNumber, std::string_view ftueState, int tofID);
  void TrackFTUEStage(std::string_view ftueState, int tofID);
  void TrackFTUEFail(int gemSunk, int stageNumber, int tofID);
  void TrackGoldenSkillet(int skilletCollected, int requiredSkillet, int tofID);
  // A cleared level carries no replay text; the others say whether the
  // player was replaying it.
  void TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                            contracts::TowerAttemptResult attemptResult, int tofID, bool isReplayed, int stageNum);
  void TrackPopupOpened(TowerPopupType popupType, int tofID);

  // The run id as the reports carry it.
  static std::string RunId(int tofID);

 private:
  // Every report but the popup's: the slots cleared, then filled; text 2 is the run id.
  void Send(contracts::AnalyticsEventName event, int m1, int m2, int m3, std::string_view a1, int tofID,
            std::string_view a3 = "", std::string_view a4 = "");
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::tower
