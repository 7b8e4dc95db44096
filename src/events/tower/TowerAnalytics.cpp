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
  return "LevelFailed";
}

std::string_view NameOf(TowerPopupType type) {
  static constexpr std::array<std::string_view, 6> kNames = {"tof_main_event",       "tof_unlocked",
                                                             "tof_unlock_condition", "tof_skillet_condition",
                                                             "tof_claim_reward",     "tof_exit"};
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::string TowerAnalytics::RunId(int tofID) { return std::to_string(tofID < 1 ? 1 : tofID); }

void TowerAnalytics::Send(contracts::AnalyticsEventName event, int m1, int m2, int m3, std::string_view a1, int tofID,
                          std::string_view a3, std::string_view a4) {
  slots_ = {};
  slots_.CustomMetric1 = m1;
  slots_.CustomMetric2 = m2;
  slots_.CustomMetric3 = m3;
  slots_.CustomAttrib1 = a1;
  slots_.CustomAttrib2 = RunId(tofID);
  slots_.CustomAttrib3 = a3;
  slots_.CustomAttrib4 = a4;
  SendEvent(event);
}

void TowerAnalytics::TrackTOF(int lastStagePlayed, int tofPayedCount, std::string_view eventState, int tofID) {
  Send(E::tower_of_fortune, lastStagePlayed, tofPayedCount, 0, eventState, tofID);
}

void TowerAnalytics::TrackTOF(int skilletCollected, std::string_view eventState, int tofID) {
  Send(E::tower_of_fortune, skilletCollected, 0, 0, eventState, tofID);
}

void TowerAnalytics::TrackFTUEMain(int stageNumber, std::string_view ftueState, int tofID) {
  Send(E::tof_ftue_main, 0, stageNumber, 0, ftueState, tofID);
}

void TowerAnalytics::TrackFTUEStage(std::string_view ftueState, int tofID) {
  Send(E::tof_ftue_stage, 0, 0, 0, ftueState, tofID);
}

void TowerAnalytics::TrackFTUEFail(int gemSunk, int stageNumber, int tofID) {
  Send(E::tof_ftue_fail, gemSunk, stageNumber, 0, "", tofID);
}

void TowerAnalytics::TrackGoldenSkillet(int skilletCollected, int requiredSkillet, int tofID) {
  Send(E::golden_skillet, skilletCollected, requiredSkillet, 0, "", tofID);
}

void TowerAnalytics::TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced,
                                          contracts::TowerAttemptResult attemptResult, int tofID, bool isReplayed,
                                          int stageNum) {
  // A cleared level carries no replay text.
  const std::string_view replay = attemptResult == contracts::TowerAttemptResult::LevelCleared ? ""
                                  : isReplayed                                                 ? C::Replayed
                                                                                               : C::NotReplayed;
  Send(E::tof_level_attempt, boosterSourced, gemsSourced, coinsSourced, NameOf(attemptResult), tofID, replay,
       std::to_string(stageNum));
}

void TowerAnalytics::TrackPopupOpened(TowerPopupType popupType, int tofID) {
  // Only the metrics are cleared: the texts of the last tower report stay.
  slots_.CustomMetric1 = slots_.CustomMetric2 = slots_.CustomMetric3 = slots_.CustomMetric4 = 0;
  Global::PopupCustomAttrib1 = std::string(NameOf(popupType));
  Global::PopupCustomAttrib3 = RunId(tofID);
  SendEvent(E::pop_up);
}

}  // namespace events::tower
