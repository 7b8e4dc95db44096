#pragma once
// The partner's multiplier challenge ("stake and earn"), which pays D-Ized
// into the same wallet and ledger as the partner wallet module. The game
// stakes an attempt on a level, plays it and reports the outcome; the
// service decides what is paid.
//
// Every route wants "user-jwt-token: <wallet access token>" (401 without a
// live one); JSON in and out:
//   GET  /fe/multiplier-challenge/challenge/{id}
//        -> the challenge's terms (stake, multiplier, daily and monthly limits).
//   GET  /fe/multiplier-challenge/transactions/curr-month-earnings
//        -> {"currentMonthEarnings"}: what the user's wins paid this month.
//   POST /fe/multiplier-challenge/transactions/validate-stake-eligibility
//        {"multiplierChallengeID"} -> {"message"}: kEligibleMessage when a
//        stake would be taken now, else why not.
//   POST /fe/multiplier-challenge/transactions/perform-stake
//        {"multiplierChallengeID"} -> the stake's transaction, "IN_PROGRESS".
//        Refused (403) once the day's stakes or wins or the month's cap are
//        used up.
//   PUT  /fe/multiplier-challenge/transactions/complete-stake
//        {"transactionID","outcome":"WON"|"LOST"} -> the settled transaction
//        with "rewardEarned". Each stake settles once: an unknown, another
//        user's or an already settled id answers 404 kTransactionNotFound. A
//        win pays stake x multiplier, at most what is left of the month's cap,
//        as a "CREDIT" in the wallet's ledger; a win past the day's winning
//        limit is refused (403) and the stake closes as lost, unpaid.
// Days and months are UTC on the service's clock; a stake counts on the day
// it was taken, a win on the day it was settled.
// Refusals answer {"error":"<text>","errCode":"<NAME>"}. No log line carries
// a token.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/BackendModule.h"

namespace platform::backend::partners {

constexpr const char* kChallengeDetailsPath = "/fe/multiplier-challenge/challenge";
constexpr const char* kMonthEarningsPath = "/fe/multiplier-challenge/transactions/curr-month-earnings";
constexpr const char* kStakeEligibilityPath = "/fe/multiplier-challenge/transactions/validate-stake-eligibility";
constexpr const char* kPerformStakePath = "/fe/multiplier-challenge/transactions/perform-stake";
constexpr const char* kCompleteStakePath = "/fe/multiplier-challenge/transactions/complete-stake";

constexpr const char* kEligibleMessage = "User is eligible to join the challenge.";
constexpr const char* kTransactionNotFound = "STAKE_AND_EARN_EXISTING_IN_PROGRESS_TRANSACTION_NOT_FOUND";

// The one challenge the service runs for the game.
struct ChallengeTerms {
  const char* id;
  std::int64_t stakeAmount;
  std::int64_t rewardMultiplier;
  std::int64_t dailyParticipationLimit;
  std::int64_t dailyWinningLimit;
  std::int64_t monthlyEarningCap;
};
const ChallengeTerms& Challenge();

struct ChallengeSettings {
  // The service's clock (Unix seconds); the machine's when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
};

BackendModule ChallengeModule(ChallengeSettings settings = {});

// The remote-configuration key of the game's challenge record.
constexpr const char* kChallengeRemoteConfigKey = "TRV_KGen_DailyChallenge";
// Fills the served "TRV_KGen_DailyChallenge" record: "mainServerUrl" becomes
// this back end's address; its switch ("isActive") stays as authored.
void FillServedChallengeRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries);

}  // namespace platform::backend::partners
