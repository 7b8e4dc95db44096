/*
 * Holds the event's decisions on dates, run state, buy-in and popups, working from the values
 * passed in and keeping no state of its own. The caller supplies the current time, saved dates and
 * currency counts. TakeBuyIn is the one function with a lasting effect: it runs CheckBuyIn and
 * then charges the wallet it is given.
 */
#include "events/seasonal/SeasonalRules.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace events::seasonal {

bool IsSet(engine::DateTime date) { return date != engine::DateTime(); }

engine::DateTime ReadFinalEnd(std::string_view text) {
  if (text.empty()) return Global::ConvertDate(kDefaultFinalEnd);
  // Text without a dash or slash is tried as Unix seconds, and the whole text must be digits:
  // "1700000000" is a timestamp, while "1700000000x" or a number too large for 64 bits falls
  // through to ConvertDate.
  if (text.find_first_of("-/") == std::string_view::npos) {
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error == std::errc() && end == text.data() + text.size())
      return Global::ConvertTimestampToDateTimeLocal(seconds);
  }
  return Global::ConvertDate(text);
}

bool InAnnouncementWindow(engine::DateTime now, engine::DateTime start) {
  if (!IsSet(start)) return false;
  return start.AddDays(-kAnnouncementDays) <= now && now < start;
}

bool IsRunLive(bool participated, engine::DateTime now, engine::DateTime start, engine::DateTime personalEnd,
               engine::DateTime finalEnd) {
  if (!IsSet(start) || now < start) return false;
  // A participant is measured against the personal end alone, so an unset one means no live run.
  // Everyone else is measured against the season's final end.
  if (participated) return IsSet(personalEnd) && now < personalEnd;
  return now < finalEnd;
}

// Gives the earlier of the final end and now plus kRunDays. With a five-day run, a final end 3
// days away wins, while one 8 days away gives now plus 5 days. At exact equality both choices name
// the same moment.
engine::DateTime PersonalEnd(engine::DateTime now, engine::DateTime finalEnd, bool online) {
  const double daysLeft = (finalEnd - now).TotalDays();
  const bool finalComesFirst = online ? daysLeft <= kRunDays : daysLeft < kRunDays;
  return finalComesFirst ? finalEnd : now.AddDays(kRunDays);
}

BuyInCheck CheckBuyIn(bool participated, long long coins, long long gems, int latestLevelOfStreet,
                      int allProductsLevelOfStreet) {
  if (participated) return {BuyInVerdict::AlreadyIn, 0};
  if (latestLevelOfStreet <= allProductsLevelOfStreet) return {BuyInVerdict::NeedsProgress, 0};
  // When both currencies are short, only the coins are reported. A player 3 gems short with enough
  // coins gets NotEnoughGems and 3.
  if (coins >= kBuyInCoins && gems >= kBuyInGems) return {BuyInVerdict::Accepted, 0};
  if (coins >= kBuyInCoins) return {BuyInVerdict::NotEnoughGems, static_cast<int>(kBuyInGems - gems)};
  return {BuyInVerdict::NotEnoughCoins, static_cast<int>(kBuyInCoins - coins)};
}

std::vector<contracts::RewardsData> BuyInPrice() {
  contracts::RewardsData coins;
  coins.rewardType = contracts::RewardDataType::Coins;
  coins.rewardValue = kBuyInCoins;
  contracts::RewardsData gems;
  gems.rewardType = contracts::RewardDataType::Gems;
  gems.rewardValue = kBuyInGems;
  return {coins, gems};
}

BuyInOutcome TakeBuyIn(contracts::Rewards& wallet, bool participated, long long coins, long long gems,
                       int latestLevelOfStreet, int allProductsLevelOfStreet) {
  BuyInOutcome outcome;
  outcome.check = CheckBuyIn(participated, coins, gems, latestLevelOfStreet, allProductsLevelOfStreet);
  if (outcome.check.verdict != BuyInVerdict::Accepted) return outcome;
  const std::vector<contracts::RewardsData> price = BuyInPrice();
  // The counts checked above came from the caller, so the wallet itself is asked before anything
  // is deducted. An amount of 0 means the shortfall is not known here.
  if (wallet.HasLowCurrency(price)) {
    engine::Log::Warning("[Seasonal] - the wallet is short of the buy-in; nothing taken");
    outcome.check = {BuyInVerdict::NotEnoughCoins, 0};
    return outcome;
  }
  const contracts::RewardAmounts taken = wallet.DeductCurrencies(price, "Seasonal Event Buy In");
  outcome.taken = taken.coins == kBuyInCoins && taken.gems == kBuyInGems;
  if (!outcome.taken) {
    engine::Log::Error("[Seasonal] - the buy-in was taken only in part: " + std::to_string(taken.coins) + " coins, " +
                       std::to_string(taken.gems) + " gems");
    outcome.check = {BuyInVerdict::NotEnoughCoins, 0};
  }
  return outcome;
}

std::string CountdownText(engine::TimeSpan remaining) {
  // Negative time shows as zero. Seconds are dropped: 53 hours, 17 minutes and 40 seconds gives
  // "2d:5h:17m", and the last minute reads "0d:0h:0m".
  if (remaining.Ticks() < 0) remaining = engine::TimeSpan();
  return std::to_string(remaining.Days()) + "d:" + std::to_string(remaining.Hours()) +
         "h:" + std::to_string(remaining.Minutes()) + "m";
}

float RunProgressFill(engine::TimeSpan remaining) {
  const double seconds =
      remaining.Days() * 86400.0 + remaining.Hours() * 3600.0 + remaining.Minutes() * 60.0 + remaining.Seconds();
  // The share of a full run that is left, held between 0 and 1. With a five-day run, 2 days 12
  // hours is 216000 of 432000 seconds, so 0.5.
  return static_cast<float>(std::clamp(seconds / (kRunDays * 86400.0), 0.0, 1.0));
}

bool CountdownEnded(engine::TimeSpan remaining) {
  // True as soon as less than one whole second is left, and for negative spans too, since their
  // parts are zero or below.
  return remaining.Days() <= 0 && remaining.Hours() <= 0 && remaining.Minutes() <= 0 && remaining.Seconds() < 1;
}

// A participant gets the popup once the timer has ended without a claimed reward; anyone else
// needs to have seen the event, with neither count-down still active.
bool EndedPopupDue(const EndedPopupInputs& in) {
  if (!in.tutorialDone) return false;
  if (in.participated) {
    if (in.runLive || in.endedPopupShown || in.rewardClaimed || !in.runTimerEnded) return false;
    return true;
  }
  if (!in.seen || in.announcementCountdownActive || in.runCountdownActive) return false;
  return true;
}

CarnivalOverlap CheckCarnivalOverlap(engine::DateTime announcementStart, std::optional<engine::DateTime> carnivalStart,
                                     engine::DateTime now, int carnivalStreet, bool carnivalStreetOpen) {
  CarnivalOverlap out;
  if (!carnivalStart) return out;
  const engine::DateTime from = carnivalStart->AddDays(-3);
  const engine::DateTime to = carnivalStart->AddDays(5);
  // Both ends count: for a carnival starting on the 10th, the announcement conflicts if it starts
  // from the 7th to the 15th. Once now is past the 15th the carnival no longer matters.
  if (announcementStart < from || announcementStart > to || now > to) return out;
  out.conflicts = true;
  // With no street assigned there is nothing to wait for or to drop, so only the conflict is
  // reported.
  if (carnivalStreet == -1) return out;
  out.carnivalRunning = carnivalStreetOpen;
  out.dropCarnivalStreet = !carnivalStreetOpen;
  return out;
}

}  // namespace events::seasonal
