#pragma once
// The festival's analytics reports. Each report writes all four metrics and
// all four texts of the festival's reporter (so nothing of an earlier report
// is carried into the next) and then names its catalogue event through
// contracts::Analytics; the dispatch reads the eight values back from the
// reporter (contracts::Festival::AnalyticsReporter, "festival.CustomMetric1"
// and so on in the routing). The event id text is the saved event number.
// Phase and level numbers are counted from 1 in every report. The popup
// reports write the shared popup texts of Global instead, and zero the
// metrics. Main thread only.

#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "contracts/events/EventAnalytics.h"

namespace events::festival {

enum class LevelAttemptResult { LevelCleared = 0, LevelAbandoned = 1, LevelFailed = 2 };

enum class PopupType {
  rvf_unlock_condition = 0,
  rvf_unlocked = 1,
  golden_key = 2,
  golden_fridge = 3,
  claim_free = 4,
  claim_golden = 5,
  claim_total = 6,
  claim_golden_fridge = 7,
  rvf_completed = 8,
};

// The texts the festival's reports carry (and other screens' reports use).
struct RvfAnalyticsConstants {
  static constexpr std::string_view GoldenKey = "Golden Key";
  static constexpr std::string_view Boosters = "Boosters";
  static constexpr std::string_view MainEventStart = "main_event_start";
  static constexpr std::string_view PhaseStart = "phase_start";
  static constexpr std::string_view Milestone = "milestone";
  static constexpr std::string_view PhaseComplete = "phase_complete";
  static constexpr std::string_view PhaseEnd = "phase_end";
  static constexpr std::string_view MainEventEnd = "main_event_end";
  static constexpr std::string_view FreeType = "free";
  static constexpr std::string_view GoldenKeyType = "golden";
  static constexpr std::string_view FtueStart = "start";
  static constexpr std::string_view FtueComplete = "complete";
  static constexpr std::string_view FreeMilestone = "rvf_milestone_free";
  static constexpr std::string_view GoldenKeyMilestone = "rvf_milestone_golden_key";
  static constexpr std::string_view NoBurnBooster = "no_burn";
  static constexpr std::string_view JukeboxBooster = "jukebox";
  static constexpr std::string_view GoldenFridge = "rvf_golden_fridge";
  static constexpr std::string_view FtueReward = "rvf_ftue_reward";
  static constexpr std::string_view LevelCleared = "LevelCleared";
  static constexpr std::string_view LevelAbandoned = "LevelAbandoned";
  static constexpr std::string_view LevelFailed = "LevelFailed";
  static constexpr std::string_view Life = "rvf_life";
  static constexpr std::string_view SourceGem = "Gems";
  static constexpr std::string_view SourceAdWatch = "AD_watch";
  static constexpr std::string_view SourceAutoRefill = "auto_refill";
  static constexpr std::string_view LevelAttempt = "rvf_level_attempt";
  static constexpr std::string_view NoBurn = "no_burn";
  static constexpr std::string_view JukeBox = "jukebox";
};

std::string_view NameOf(LevelAttemptResult result);
std::string_view NameOf(PopupType type);

class FestivalAnalytics {
 public:
  // The festival street's name in its reports ("Caribbean Street" on the
  // truck's street, empty elsewhere).
  static std::string GetCityNameForCurrentCity();

  const contracts::EventAnalyticsSlots& slots() const { return slots_; }

  void TrackEventStart();
  void TrackPhaseStart(int phaseNum, std::string_view playerType, std::string_view cityName);
  void TrackLevelComplete(int phaseNum, int levelNum, int heartsCollected, std::string_view playerType);
  void TrackPhaseComplete(int phaseNum, std::string_view playerType, std::string_view cityName);
  void TrackPhaseEnd(int phaseNum, int levelNum, std::string_view playerType);
  void TrackEventEnd(int totalMilestoneCompleted, std::string_view playerType);
  void TrackFtueStart(contracts::AnalyticsEventName eventName);
  void TrackFtueComplete(contracts::AnalyticsEventName eventName);
  void TrackBoosterSourced(int boosterCount, int levelNum, int phaseNum, bool isGolenKeyHolder,
                           std::string_view boosterName, std::string_view playerType);
  void TrackBoosterSink(int boosterCount, std::string_view boosterName, std::string_view playerType, int phaseNum,
                        int levelNo);
  void TrackLevelAttempt(int levelNum, int heartsCollected, int totalCoinsEarned, LevelAttemptResult attemptResult,
                         std::string_view playerType, int phaseNum);
  void TrackLifeEarned(int livesEarned, int totalLives, std::string_view source, std::string_view playerType,
                       int phaseNum);
  void TrackLifeSpent(int livesSpent, std::string_view playerType, int phaseNum);
  // Popup reports (pop_up): Global's popup texts.
  void TrackPopupOpened(PopupType popupType, int milestoneNum, int phaseNum);
  // A popup whose report names no milestone or phase (its texts empty).
  void TrackPopupOpened(PopupType popupType);
  void TrackPurchaseCancelled(std::string_view skuId);

 private:
  // The eight values, then the event named.
  void Send(contracts::AnalyticsEventName event, int m1, int m2, int m3, int m4, std::string_view a1,
            std::string_view a2, std::string_view a3, std::string_view a4);
  void PopupOpened(PopupType popupType, std::string milestone, std::string phase);

  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::festival
