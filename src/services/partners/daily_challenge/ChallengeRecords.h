#pragma once
// The daily challenge's plain records: the live-ops record of
// "TRV_KGen_DailyChallenge" (its switch, server, challenge id, retries, the
// reward shown and the unlock trigger), the saved progression of the player
// (the limits, the month's earnings, today's attempts and wins, the stake
// under way and the day's and month's windows), and the replies of the
// partner's five challenge calls.
//
// The record is off and names no host until the live-ops pass hands one
// over; its trigger's default names no playable level.

#include <cstdint>
#include <optional>
#include <string>

#include "core/unlockcondition/TriggerOptions.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::DailyChallenge::Modals {

struct DailyChallengeLiveOpsData {
  TRV_JSON_FIELDS(DailyChallengeLiveOpsData, isActive, retryCount, rewardKcashAmount, unlockTrigger, mainServerUrl,
                  challengeId)
  // False is the kill switch: nothing is unlocked and no call is made.
  bool isActive = false;
  // How often settling a stake may be retried from the retry screen.
  std::int32_t retryCount = 3;
  // The D-Ized shown on the challenge's screens (a number as text).
  std::string rewardKcashAmount = "100";
  ::Corvane::Utility::UnlockCondition::EventTrigger unlockTrigger{
      false, 0,
      ::Corvane::Utility::UnlockCondition::TriggerOptions{0, 0, 0,
                                                          ::Corvane::Utility::UnlockCondition::Condition::Reach}};
  // Scheme and host of the partner's challenge routes.
  std::string mainServerUrl;
  std::string challengeId = "Corvane__Tarvello__2xPlay";
};

struct DailyEventDetails {
  TRV_JSON_FIELDS(DailyEventDetails, currentDayAttemptsCount, currentDayWinningCount)
  // Attempts left today: one less per stake taken.
  std::int32_t currentDayAttemptsCount = 5;
  std::int32_t currentDayWinningCount = 0;
};

struct TransactionDetails {
  TRV_JSON_FIELDS(TransactionDetails, transactionId, cityId, levelNo, isTransactionInProgress, isRetryExhausted,
                  outcome)
  // The partner's id of the stake under way; empty when none.
  std::string transactionId;
  // Street and level (from 1) of the staked level.
  std::int32_t cityId = 0;
  std::int32_t levelNo = 0;
  bool isTransactionInProgress = false;
  // The player gave up settling it at the level's end; a map settles it later.
  bool isRetryExhausted = false;
  // An outcome this stake was given before the game was left ("WON" or
  // "LOST"); empty while the level runs, so a stake left open by a kill is
  // settled as lost.
  std::string outcome;
};

struct DailyChallengeProgressionData {
  TRV_JSON_FIELDS(DailyChallengeProgressionData, isMonthlyAnnouncementShown, dailyParticipationLimit, dailyWinningLimit,
                  stakeAmount, monthlyCapAmount, currentMonthEarning, dailyDetails, transactionDetails, eventStartDate,
                  eventEndDate, dailyEventStartTime, dailyEventEndTime)
  bool isMonthlyAnnouncementShown = false;
  std::int32_t dailyParticipationLimit = 5;
  std::int32_t dailyWinningLimit = 3;
  std::int32_t stakeAmount = 50;
  std::int32_t monthlyCapAmount = 4500;
  std::int32_t currentMonthEarning = 0;
  DailyEventDetails dailyDetails;
  TransactionDetails transactionDetails;
  // The month's and the day's windows, whole seconds since 1970-01-01 UTC on
  // the server clock; 0: never set.
  std::int64_t eventStartDate = 0;
  std::int64_t eventEndDate = 0;
  std::int64_t dailyEventStartTime = 0;
  std::int64_t dailyEventEndTime = 0;
};

}  // namespace Corvane::DailyChallenge::Modals

namespace Corvane::DailyChallenge::APIs::Modals {

// The replies carry the partner's own member names.
struct ChallengeDetailsResponse {
  TRV_JSON_FIELDS(ChallengeDetailsResponse, ID, thirdPartyClientID, stakeAmount, stakeCurrency, rewardMultiplier,
                  rewardCurrency, dailyUserParticipationLimit, isDailyUserParticipationLimitApplicable,
                  dailyUserWinningLimit, isDailyUserWinningLimitApplicable, monthlyEarningCap,
                  isMonthlyEarningCapApplicable, createdAt, updatedAt)
  std::string ID;
  std::string thirdPartyClientID;
  std::int32_t stakeAmount = 0;
  std::string stakeCurrency;
  std::int32_t rewardMultiplier = 0;
  std::string rewardCurrency;
  std::int32_t dailyUserParticipationLimit = 0;
  bool isDailyUserParticipationLimitApplicable = false;
  std::int32_t dailyUserWinningLimit = 0;
  bool isDailyUserWinningLimitApplicable = false;
  std::int32_t monthlyEarningCap = 0;
  bool isMonthlyEarningCapApplicable = false;
  std::string createdAt;
  std::string updatedAt;
};

// The perform-stake and complete-stake replies.
struct StakeTransactionResponse {
  TRV_JSON_FIELDS(StakeTransactionResponse, transactionID, userID, multiplierChallengeID, thirdPartyClientID, txnStatus,
                  stakeAmount, rewardEarned, createdAt, updatedAt)
  std::string transactionID;
  std::string userID;
  std::string multiplierChallengeID;
  std::string thirdPartyClientID;
  std::string txnStatus;
  std::int32_t stakeAmount = 0;
  // What the partner paid for this stake: the amount the game shows.
  std::int32_t rewardEarned = 0;
  std::string createdAt;
  std::string updatedAt;
};

struct CurrentMonthEarningsResponse {
  TRV_JSON_FIELDS(CurrentMonthEarningsResponse, currentMonthEarnings)
  std::int32_t currentMonthEarnings = 0;
};

struct ValidateEligibilityResponse {
  TRV_JSON_FIELDS(ValidateEligibilityResponse, message)
  std::optional<std::string> message;
};

// The body of a refused call.
struct ErrorResponse {
  TRV_JSON_FIELDS(ErrorResponse, error, errCode)
  std::string error;
  std::string errCode;
};

}  // namespace Corvane::DailyChallenge::APIs::Modals
