/*
 * Turns festival happenings into analytics events, with the caller supplying the numbers and this
 * code fixing which position each one takes. Most methods are a single call to Send, which fills
 * the reporter's slots before it asks for the dispatch. The popup reports and the cancelled
 * purchase bypass Send: they zero the slot metrics, put their texts in Global and send pop_up. On
 * both paths the values sit in shared storage, so they must be complete before
 * SendAnalyticsEventForAmazon is called, and a second report overwrites the first one's values.
 */
#include "events/festival/FestivalAnalytics.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "events/festival/FestivalProgress.h"
#include "state/global/Global.h"

namespace events::festival {

namespace {

using E = contracts::AnalyticsEventName;
using C = RvfAnalyticsConstants;

std::string EventIdText() { return std::to_string(FestivalProgress::EventId()); }

}  // namespace

// A value outside the three enumerators, such as one cast from a number, falls out of the switch
// and is reported as LevelFailed.
std::string_view NameOf(LevelAttemptResult result) {
  switch (result) {
    case LevelAttemptResult::LevelCleared:
      return C::LevelCleared;
    case LevelAttemptResult::LevelAbandoned:
      return C::LevelAbandoned;
    case LevelAttemptResult::LevelFailed:
      return C::LevelFailed;
  }
  return C::LevelFailed;
}

std::string_view NameOf(PopupType type) {
  // Indexed by the enum's numeric value, so the order here must follow PopupType: golden_fridge is
  // 3 and picks kNames[3]. A new popup type needs its text at the same position and a larger array
  // size.
  static constexpr std::array<std::string_view, 9> kNames = {
      "rvf_unlock_condition", "rvf_unlocked", "golden_key",          "golden_fridge", "claim_free",
      "claim_golden",         "claim_total",  "claim_golden_fridge", "rvf_completed"};
  // The cast to an unsigned type makes a negative value huge, so the single upper bound check
  // covers both ends; -1 and 9 both give an empty text.
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::string FestivalAnalytics::GetCityNameForCurrentCity() {
  return Global::cityID == contracts::kFestivalStreet ? "Caribbean Street" : "";
}

// The texts are views, and several callers pass one over a temporary such as EventIdText(), which
// lives until the calling statement ends. Code that wants a text for longer needs its own copy.
void FestivalAnalytics::Send(E event, int m1, int m2, int m3, int m4, std::string_view a1, std::string_view a2,
                             std::string_view a3, std::string_view a4) {
  slots_.CustomMetric1 = m1;
  slots_.CustomMetric2 = m2;
  slots_.CustomMetric3 = m3;
  slots_.CustomMetric4 = m4;
  slots_.CustomAttrib1 = a1;
  slots_.CustomAttrib2 = a2;
  slots_.CustomAttrib3 = a3;
  slots_.CustomAttrib4 = a4;
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(event);
}

void FestivalAnalytics::TrackEventStart() {
  Send(E::ruvane_festival, 0, 0, 0, 0, C::MainEventStart, EventIdText(), "", "");
}

void FestivalAnalytics::TrackPhaseStart(int phaseNum, std::string_view playerType, std::string_view cityName) {
  Send(E::ruvane_festival, phaseNum, 0, 0, 0, C::PhaseStart, EventIdText(), playerType, cityName);
}

// Phase 2, level 5 and 3 hearts go out as metrics 2, 5, 3, 0 under the text "milestone".
void FestivalAnalytics::TrackLevelComplete(int phaseNum, int levelNum, int heartsCollected,
                                           std::string_view playerType) {
  Send(E::ruvane_festival, phaseNum, levelNum, heartsCollected, 0, C::Milestone, EventIdText(), playerType, "");
}

void FestivalAnalytics::TrackPhaseComplete(int phaseNum, std::string_view playerType, std::string_view cityName) {
  Send(E::ruvane_festival, phaseNum, 0, 0, 0, C::PhaseComplete, EventIdText(), playerType, cityName);
}

void FestivalAnalytics::TrackPhaseEnd(int phaseNum, int levelNum, std::string_view playerType) {
  Send(E::ruvane_festival, phaseNum, levelNum, 0, 0, C::PhaseEnd, EventIdText(), playerType, "");
}

// The first metric is a count of milestones here, while the phase reports put the phase number in
// that place.
void FestivalAnalytics::TrackEventEnd(int totalMilestoneCompleted, std::string_view playerType) {
  Send(E::ruvane_festival, totalMilestoneCompleted, 0, 0, 0, C::MainEventEnd, EventIdText(), playerType, "");
}

// The caller picks the catalogue event, so several tutorials can share this method; the first
// text, "start" or "complete", tells the two ends of one tutorial apart.
void FestivalAnalytics::TrackFtueStart(E eventName) {
  Send(eventName, 0, 0, 0, 0, C::FtueStart, EventIdText(), "", "");
}

void FestivalAnalytics::TrackFtueComplete(E eventName) {
  Send(eventName, 0, 0, 0, 0, C::FtueComplete, EventIdText(), "", "");
}

// The positions differ from the phase reports: the level is metric 3, the phase metric 4, and the
// event id moves to the third text because the booster's name takes the second. The first text
// tells whether the free or the golden key milestone gave the booster.
void FestivalAnalytics::TrackBoosterSourced(int boosterCount, int levelNum, int phaseNum, bool isGolenKeyHolder,
                                            std::string_view boosterName, std::string_view playerType) {
  Send(E::booster_sourced, boosterCount, 0, levelNum, phaseNum,
       isGolenKeyHolder ? C::GoldenKeyMilestone : C::FreeMilestone, boosterName, EventIdText(), playerType);
}

// The phase travels as the fourth text here, not as metric 4 as in TrackBoosterSourced, and the
// booster's name comes first. Swapping positions would change the meaning of the values without
// any error.
void FestivalAnalytics::TrackBoosterSink(int boosterCount, std::string_view boosterName, std::string_view playerType,
                                         int phaseNum, int levelNo) {
  Send(E::booster_sunk, boosterCount, 0, levelNo, 0, boosterName, EventIdText(), playerType, std::to_string(phaseNum));
}

void FestivalAnalytics::TrackLevelAttempt(int levelNum, int heartsCollected, int totalCoinsEarned,
                                          LevelAttemptResult attemptResult, std::string_view playerType, int phaseNum) {
  Send(E::rvf_level_attempt, levelNum, heartsCollected, totalCoinsEarned, 0, NameOf(attemptResult), EventIdText(),
       playerType, std::to_string(phaseNum));
}

void FestivalAnalytics::TrackLifeEarned(int livesEarned, int totalLives, std::string_view source,
                                        std::string_view playerType, int phaseNum) {
  Send(E::life_earned, livesEarned, totalLives, 0, 0, source, EventIdText(), playerType, std::to_string(phaseNum));
}

// Takes no source from its caller, unlike TrackLifeEarned: the first text is always the level
// attempt.
void FestivalAnalytics::TrackLifeSpent(int livesSpent, std::string_view playerType, int phaseNum) {
  Send(E::life_spent, livesSpent, 0, 0, 0, C::LevelAttempt, EventIdText(), playerType, std::to_string(phaseNum));
}

void FestivalAnalytics::TrackPopupOpened(PopupType popupType, int milestoneNum, int phaseNum) {
  PopupOpened(popupType, std::to_string(milestoneNum), std::to_string(phaseNum));
}

void FestivalAnalytics::TrackPopupOpened(PopupType popupType) { PopupOpened(popupType, "", ""); }

// Both TrackPopupOpened overloads end here, one with numbers already turned into text and one with
// empty texts. The reporter's own four texts keep their earlier values, since just its metrics are
// reset.
void FestivalAnalytics::PopupOpened(PopupType popupType, std::string milestone, std::string phase) {
  slots_.CustomMetric1 = slots_.CustomMetric2 = slots_.CustomMetric3 = slots_.CustomMetric4 = 0;
  Global::PopupCustomAttrib1 = std::string(NameOf(popupType));
  // The first event is number 10; a player whose saved number is still the
  // one before it reports the first event too.
  Global::PopupCustomAttrib2 = std::to_string(std::max(10, FestivalProgress::EventId()));
  Global::PopupCustomAttrib3 = std::move(milestone);
  Global::PopupCustomAttrib4 = std::move(phase);
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(E::pop_up);
}

// Shares the pop_up event with the popup reports, with the SKU in the place of the popup's name.
// The event number is sent as saved, without the lower bound of 10 that PopupOpened applies. The
// last two texts are emptied so that the milestone and phase of an earlier popup are not sent
// along.
void FestivalAnalytics::TrackPurchaseCancelled(std::string_view skuId) {
  slots_.CustomMetric1 = slots_.CustomMetric2 = slots_.CustomMetric3 = slots_.CustomMetric4 = 0;
  Global::PopupCustomAttrib1 = std::string(skuId);
  Global::PopupCustomAttrib2 = EventIdText();
  Global::PopupCustomAttrib3 = "";
  Global::PopupCustomAttrib4 = "";
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(E::pop_up);
}

}  // namespace events::festival
