/*
 * Turns the tower's moments into analytics events by loading one shared set of slots and then
 * naming the event to send. The dispatch reads the slots back, so a report must be filled
 * completely before SendEvent, and the next report overwrites it. Metrics a report leaves alone go
 * out as 0, because they are cleared first. The popup report differs in putting its texts into
 * Global.
 */
#include "events/tower/TowerAnalytics.h"

#include <array>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "state/global/Global.h"

namespace events::tower {

namespace {
using E = contracts::AnalyticsEventName;
using C = TowerAnalyticsConstants;

void SendEvent(E event) { contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(event); }
}  // namespace

std::string_view NameOf(contracts::TowerAttemptResult result) {
  switch (result) {
    case contracts::TowerAttemptResult::LevelCleared:
      return "LevelCleared";
    case contracts::TowerAttemptResult::LevelAbandoned:
      return "LevelAbandoned";
    case contracts::TowerAttemptResult::LevelFailed:
      return "LevelFailed";
  }
  // A value outside the enum counts as a failed level.
  return "LevelFailed";
}

// The names stand in the order of the enum's numbers, so tof_claim_reward, 4, reads the fifth
// entry. A number past the table, or a negative one, which the cast makes huge, gives an empty
// name.
std::string_view NameOf(TowerPopupType type) {
  static constexpr std::array<std::string_view, 6> kNames = {"tof_main_event",       "tof_unlocked",
                                                             "tof_unlock_condition", "tof_skillet_condition",
                                                             "tof_claim_reward",     "tof_exit"};
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

// Ids 0 and 1 both read "1", and 7 reads "7".
std::string TowerAnalytics::RunId(int tofID) { return std::to_string(tofID < 1 ? 1 : tofID); }

void TowerAnalytics::TrackTOF(int lastStagePlayed, int tofPayedCount, std::string_view eventState, int tofID) {
  ResetData();
  slots_.CustomMetric1 = lastStagePlayed;
  slots_.CustomMetric2 = tofPayedCount;
  slots_.CustomAttrib1 = eventState;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::tower_of_fortune);
}

// Shares its event with the longer form above; here the second metric stays 0.
void TowerAnalytics::TrackTOF(int skilletCollected, std::string_view eventState, int tofID) {
  ResetData();
  slots_.CustomMetric1 = skilletCollected;
  slots_.CustomAttrib1 = eventState;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::tower_of_fortune);
}

// The stage goes to the second metric, as in TrackFTUEFail, and the first stays 0.
void TowerAnalytics::TrackFTUEMain(int stageNumber, std::string_view ftueState, int tofID) {
  ResetData();
  slots_.CustomMetric2 = stageNumber;
  slots_.CustomAttrib1 = ftueState;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::tof_ftue_main);
}

void TowerAnalytics::TrackFTUEStage(std::string_view ftueState, int tofID) {
  ResetData();
  slots_.CustomAttrib1 = ftueState;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::tof_ftue_stage);
}

void TowerAnalytics::TrackFTUEFail(int gemSunk, int stageNumber, int tofID) {
  ResetData();
  slots_.CustomMetric1 = gemSunk;
  slots_.CustomMetric2 = stageNumber;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::tof_ftue_fail);
}

void TowerAnalytics::TrackGoldenSkillet(int skilletCollected, int requiredSkillet, int tofID) {
  ResetData();
  slots_.CustomMetric1 = skilletCollected;
  slots_.CustomMetric2 = requiredSkillet;
  slots_.CustomAttrib2 = RunId(tofID);
  SendEvent(E::golden_skillet);
}

// Gems go to the second metric and coins to the third, the reverse of the parameter order: 10
// coins and 2 gems are reported as 2, then 10.
void TowerAnalytics::TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                                          contracts::TowerAttemptResult attemptResult, int tofID, bool isReplayed,
                                          int stageNum) {
  ResetData();
  slots_.CustomMetric1 = boosterSourced;
  slots_.CustomMetric2 = gemsSourced;
  slots_.CustomMetric3 = coinsSourced;
  slots_.CustomAttrib1 = NameOf(attemptResult);
  slots_.CustomAttrib2 = RunId(tofID);
  if (attemptResult != contracts::TowerAttemptResult::LevelCleared)
    slots_.CustomAttrib3 = isReplayed ? C::Replayed : C::NotReplayed;
  slots_.CustomAttrib4 = std::to_string(stageNum);
  SendEvent(E::tof_level_attempt);
}

void TowerAnalytics::TrackPopupOpened(TowerPopupType popupType, int tofID) {
  // Only the metrics are cleared: the texts of the last tower report stay.
  slots_.CustomMetric1 = slots_.CustomMetric2 = slots_.CustomMetric3 = slots_.CustomMetric4 = 0;
  Global::PopupCustomAttrib1 = std::string(NameOf(popupType));
  Global::PopupCustomAttrib3 = RunId(tofID);
  SendEvent(E::pop_up);
}

}  // namespace events::tower
