/*
 * Runs the stakes of the multiplier challenge on the challenge_stakes table. A request passes
 * through Bind to its handler, which reads the clock once, turns the wallet token into a user and
 * then works on that user's rows. PerformStake adds a row in progress; CompleteStake closes it as
 * won or lost and enters a paid win in the wallet's ledger. No running totals are kept: StandingOf
 * counts them from the rows each time, so the limits follow from what is stored.
 */
#include "platform/backend/partners/DailyChallengeModule.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

#include "platform/backend/partners/PartnerWalletModule.h"
#include "platform/backend/partners/WalletLedger.h"

namespace platform::backend::partners {
// Apart from the wallet module's helpers, with which it may share a unit.
namespace challenge {
namespace {

using nlohmann::json;

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr const char* kCurrency = "DIZED";
// These words are the stored status values, and WON and LOST are also the outcomes a request may
// send. The SQL below spells some of them out, the table's CHECK included, so a change here has to
// be made there too.
constexpr const char* kInProgress = "IN_PROGRESS";
constexpr const char* kWon = "WON";
constexpr const char* kLost = "LOST";
// The ledger's name of a challenge win.
constexpr const char* kLedgerName = "DailyChallenge";

// ChallengeModule fills now before any handler can run, so handlers call it without testing it for
// empty.
struct Context {
  std::function<std::int64_t()> now;
};

ContentResponse Refuse(int status, const std::string& code, const std::string& error) {
  return JsonReply(status, {{"error", error}, {"errCode", code}});
}
ContentResponse Unauthorized() { return Refuse(401, "UNAUTHORIZED", "The wallet session is missing or has ended"); }
// Given to the routes that take a JSON body, so that their refusal of a bad one has the same two
// fields as every other refusal here.
ContentResponse UnreadableBody(const std::string& reason) {
  return Refuse(400, "INVALID_BODY", "The request body is not a JSON object: " + reason);
}

// gmtime_r fills the caller's own struct, so requests on different threads do not share a buffer
// as they would with gmtime.
std::tm Utc(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return utc;
}
std::string IsoTime(std::int64_t unixSeconds) {
  const std::tm utc = Utc(unixSeconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
// Whole UTC days since 1970-01-01: 172799 is still day 1, 172800 begins day 2.
std::int64_t DayOf(std::int64_t unixSeconds) { return unixSeconds / kDaySeconds; }
// Months counted from year 0, so that consecutive months differ by one.
std::int64_t MonthOf(std::int64_t unixSeconds) {
  // tm_year counts from 1900 and tm_mon from 0. December 2024 gives 2024 * 12 + 11 = 24299 and
  // January 2025 gives 2025 * 12 + 0 = 24300, so the turn of the year is one step like any other.
  const std::tm utc = Utc(unixSeconds);
  return (static_cast<std::int64_t>(utc.tm_year) + 1900) * 12 + utc.tm_mon;
}

// For queries that give one integer in the first column; no row, or a value of another type there,
// counts as 0.
std::int64_t Count(BackendCall& call, const char* sql, std::vector<SqlValue> arguments) {
  const auto rows = call.sql.Execute(sql, std::move(arguments));
  if (rows.empty()) return 0;
  if (const auto* number = std::get_if<std::int64_t>(&rows[0][0])) return *number;
  return 0;
}

// What a user has used up of the three limits at one moment. It is a snapshot and does not follow
// rows written after it was taken.
struct Standing {
  std::int64_t stakesToday = 0;
  std::int64_t winsToday = 0;
  std::int64_t monthEarnings = 0;
};
Standing StandingOf(BackendCall& call, const std::string& user, std::int64_t now) {
  Standing standing;
  // Stakes count whatever became of them, so open and lost ones use up attempts too.
  standing.stakesToday =
      Count(call, "SELECT COUNT(*) FROM challenge_stakes WHERE user_id = ?1 AND day = ?2", {user, DayOf(now)});
  // Wins go by the day they were settled: a stake taken at 23:59 and won at 00:01 uses an attempt
  // of the first day and a win of the second.
  standing.winsToday =
      Count(call, "SELECT COUNT(*) FROM challenge_stakes WHERE user_id = ?1 AND status = 'WON' AND settled_day = ?2",
            {user, DayOf(now)});
  // SUM over no rows is NULL, which COALESCE turns into 0. Lost stakes carry a reward of 0 and add
  // nothing.
  standing.monthEarnings = Count(
      call, "SELECT COALESCE(SUM(reward_earned), 0) FROM challenge_stakes WHERE user_id = ?1 AND settled_month = ?2",
      {user, MonthOf(now)});
  return standing;
}

// Why no stake may be taken now, as the refusal's code and text; none when
// one may.
std::optional<std::pair<std::string, std::string>> StakeRefusal(const Standing& standing) {
  // The first limit reached names the refusal. With five stakes and three wins allowed a day,
  // three wins in the first three stakes refuse the fourth for the wins, though two attempts are
  // left.
  const ChallengeTerms& terms = Challenge();
  if (standing.stakesToday >= terms.dailyParticipationLimit)
    return std::make_pair("DAILY_PARTICIPATION_LIMIT_REACHED", "Today's attempts are used up.");
  if (standing.winsToday >= terms.dailyWinningLimit)
    return std::make_pair("DAILY_WINNING_LIMIT_REACHED", "Today's wins are used up.");
  if (standing.monthEarnings >= terms.monthlyEarningCap)
    return std::make_pair("MONTHLY_EARNING_CAP_REACHED", "This month's earnings are at their cap.");
  return std::nullopt;
}

// The challenge the body names, or the refusal.
std::optional<ContentResponse> UnknownChallenge(const json& body) {
  const json& id = body["multiplierChallengeID"];
  if (!id.is_string() || id.get<std::string>() != Challenge().id)
    return Refuse(404, "MULTIPLIER_CHALLENGE_NOT_FOUND", "This challenge is not known");
  return std::nullopt;
}

// Reads the row back, so the reply shows what was stored. The id has to exist, since at(0) throws
// on an empty result; both callers have just written or updated that row. The numbers passed to
// text and number follow the order of the SELECT's columns.
json TransactionOf(BackendCall& call, const std::string& transactionId) {
  const auto rows = call.sql.Execute(
      "SELECT user_id, challenge_id, status, stake_amount, reward_earned, created_at, updated_at"
      " FROM challenge_stakes WHERE transaction_id = ?1",
      {transactionId});
  const auto& row = rows.at(0);
  auto text = [&](std::size_t i) { return std::get<std::string>(row[i]); };
  auto number = [&](std::size_t i) { return std::get<std::int64_t>(row[i]); };
  return {{"transactionID", transactionId},
          {"userID", text(0)},
          {"multiplierChallengeID", text(1)},
          {"thirdPartyClientID", ClientCredentialsOf(call.sql).id},
          {"txnStatus", text(2)},
          {"stakeAmount", number(3)},
          {"rewardEarned", number(4)},
          {"createdAt", IsoTime(number(5))},
          {"updatedAt", IsoTime(number(6))}};
}

ContentResponse Details(BackendCall& call, const Context& context) {
  // Only a live session matters here; the terms are the same for every user.
  if (!WalletUserOf(call, context.now())) return Unauthorized();
  const ChallengeTerms& terms = Challenge();
  if (call.request.pathParams.at("id") != terms.id)
    return Refuse(404, "MULTIPLIER_CHALLENGE_NOT_FOUND", "This challenge is not known");
  // The three "Applicable" flags are fixed at true because StakeRefusal applies all three limits.
  // The terms are constants with no date of their own, so both times are "1970-01-01T00:00:00Z".
  return JsonReply(200, {{"ID", terms.id},
                         {"thirdPartyClientID", ClientCredentialsOf(call.sql).id},
                         {"stakeAmount", terms.stakeAmount},
                         {"stakeCurrency", kCurrency},
                         {"rewardMultiplier", terms.rewardMultiplier},
                         {"rewardCurrency", kCurrency},
                         {"dailyUserParticipationLimit", terms.dailyParticipationLimit},
                         {"isDailyUserParticipationLimitApplicable", true},
                         {"dailyUserWinningLimit", terms.dailyWinningLimit},
                         {"isDailyUserWinningLimitApplicable", true},
                         {"monthlyEarningCap", terms.monthlyEarningCap},
                         {"isMonthlyEarningCapApplicable", true},
                         {"createdAt", IsoTime(0)},
                         {"updatedAt", IsoTime(0)}});
}

ContentResponse MonthEarnings(BackendCall& call, const Context& context) {
  const std::int64_t now = context.now();
  const std::optional<std::string> user = WalletUserOf(call, now);
  if (!user) return Unauthorized();
  // Taken from StandingOf, so the figure shown is the one StakeRefusal holds against the cap.
  return JsonReply(200, {{"currentMonthEarnings", StandingOf(call, *user, now).monthEarnings}});
}

ContentResponse Eligibility(BackendCall& call, const Context& context) {
  const std::int64_t now = context.now();
  const std::optional<std::string> user = WalletUserOf(call, now);
  if (!user) return Unauthorized();
  if (auto refused = UnknownChallenge(call.json)) return *refused;
  // A refusal is still a 200 here, with its text as the message. Nothing is reserved: PerformStake
  // runs the same test again when the stake is really taken.
  const auto refusal = StakeRefusal(StandingOf(call, *user, now));
  return JsonReply(200, {{"message", refusal ? refusal->second : std::string(kEligibleMessage)}});
}

ContentResponse PerformStake(BackendCall& call, const Context& context) {
  const std::int64_t now = context.now();
  const std::optional<std::string> user = WalletUserOf(call, now);
  if (!user) return Unauthorized();
  if (auto refused = UnknownChallenge(call.json)) return *refused;
  // The standing does not yet include the new stake: the fifth of a day sees 4 and passes, the
  // sixth sees 5 and is refused.
  if (const auto refusal = StakeRefusal(StandingOf(call, *user, now)))
    return Refuse(403, refusal->first, refusal->second);
  const std::string transactionId = RandomHex(16);
  // The stake amount is kept on the row, so an open stake settles by the amount it was taken at.
  // It is only recorded: no ledger entry is made here. The settled day and month stay NULL until
  // CompleteStake, which keeps open stakes out of the wins and earnings.
  call.sql.Execute(
      "INSERT INTO challenge_stakes (transaction_id, user_id, challenge_id, status, stake_amount, reward_earned, day,"
      " created_at, updated_at) VALUES (?1, ?2, ?3, 'IN_PROGRESS', ?4, 0, ?5, ?6, ?6)",
      {transactionId, *user, std::string(Challenge().id), Challenge().stakeAmount, DayOf(now), now});
  return JsonReply(200, TransactionOf(call, transactionId));
}

ContentResponse CompleteStake(BackendCall& call, const Context& context) {
  const std::int64_t now = context.now();
  const std::optional<std::string> user = WalletUserOf(call, now);
  if (!user) return Unauthorized();
  const json& id = call.json["transactionID"];
  const json& outcome = call.json["outcome"];
  // Tested before the stake is looked up, so a wrong outcome leaves the stake open and it can be
  // reported again.
  if (!outcome.is_string() || (outcome.get<std::string>() != kWon && outcome.get<std::string>() != kLost))
    return Refuse(400, "INVALID_OUTCOME", "outcome is WON or LOST");
  // An id that is not text becomes the empty string and ends in the same 404 as an unknown one.
  const std::string transactionId = id.is_string() ? id.get<std::string>() : std::string();
  // Id, user and status are matched together, so the later UPDATE can go by the id alone.
  const auto open = call.sql.Execute(
      "SELECT stake_amount FROM challenge_stakes WHERE transaction_id = ?1 AND user_id = ?2 AND status = ?3",
      {transactionId, *user, std::string(kInProgress)});
  if (transactionId.empty() || open.empty())
    return Refuse(404, kTransactionNotFound, "No stake in progress has this transaction id");
  const std::int64_t stake = std::get<std::int64_t>(open[0][0]);
  // Has to be taken before the UPDATE. Otherwise this win would count itself, and the third of
  // three allowed wins would be refused.
  const Standing standing = StandingOf(call, *user, now);
  const ChallengeTerms& terms = Challenge();
  const bool won = outcome.get<std::string>() == kWon;
  // Several stakes may be open at once, so the limit tested when they were taken has to be tested
  // again here. If five are open and all are won on one day, the first three are paid and the last
  // two close as lost.
  const bool pastWinLimit = won && standing.winsToday >= terms.dailyWinningLimit;
  std::int64_t reward = 0;
  // A win pays 50 * 2 = 100, cut to what the month's cap leaves. With 4400 earned and two stakes
  // open, the first win pays 100 and the second min(100, 4500 - 4500) = 0. The lower bound of 0
  // keeps earnings already above the cap from giving a negative reward.
  if (won && !pastWinLimit)
    reward = std::max<std::int64_t>(
        0, std::min(stake * terms.rewardMultiplier, terms.monthlyEarningCap - standing.monthEarnings));
  call.sql.Execute(
      "UPDATE challenge_stakes SET status = ?2, reward_earned = ?3, settled_day = ?4, settled_month = ?5,"
      " updated_at = ?6 WHERE transaction_id = ?1",
      {transactionId, std::string(won && !pastWinLimit ? kWon : kLost), reward, DayOf(now), MonthOf(now), now});
  // The closed stake answers "not found" from now on, so the game clears
  // it; the win itself is refused and pays nothing.
  if (pastWinLimit) return Refuse(403, "DAILY_WINNING_LIMIT_REACHED", "Today's wins are used up.");
  // A win with nothing left under the cap stays WON with a reward of 0 and makes no ledger entry.
  if (reward > 0) EnterLedger(call, *user, "CREDIT", reward, kLedgerName, now);
  return JsonReply(200, TransactionOf(call, transactionId));
}

// Turns a handler that also needs the Context into one that takes the call alone. The closure
// holds a share of the Context, which keeps it alive as long as the route.
template <ContentResponse (*Handler)(BackendCall&, const Context&)>
BackendHandler Bind(std::shared_ptr<const Context> context) {
  return [context](BackendCall& call) { return Handler(call, *context); };
}

}  // namespace
}  // namespace challenge

// The values go by position, in the order the struct declares them: stake 50, multiplier 2, five
// stakes and three wins a day, 4500 a month. At 100 a win the cap is reached after 45 wins, which
// takes at least 15 days.
const ChallengeTerms& Challenge() {
  static const ChallengeTerms terms{"Corvane__Tarvello__2xPlay", 50, 2, 5, 3, 4500};
  return terms;
}

// The entry holds its record as JSON text inside a string, so it is parsed, changed and written
// back as text. An entry that is missing or not of the expected shape is left as it was.
void FillServedChallengeRecord(Database::Statements&, const std::string& baseUrl, nlohmann::json& entries) {
  const auto found = entries.find(kChallengeRemoteConfigKey);
  if (found == entries.end() || !found->is_string()) return;
  // ordered_json keeps the record's keys in their authored order. With exceptions turned off,
  // unreadable text gives a discarded value, which fails the is_object test below.
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(found->get<std::string>(), nullptr, false);
  if (!record.is_object()) return;
  // A missing "experimentData" is added as null to this local copy only; the return below then
  // leaves the served entry untouched.
  nlohmann::ordered_json& data = record["experimentData"];
  if (!data.is_object()) return;
  std::string address = baseUrl;
  while (!address.empty() && address.back() == '/') address.pop_back();
  // The closing slashes are gone because the route paths begin with one of their own.
  data["mainServerUrl"] = address;
  *found = record.dump();
}

BackendModule ChallengeModule(ChallengeSettings settings) {
  auto context = std::make_shared<challenge::Context>();
  context->now = settings.nowUnixSeconds ? std::move(settings.nowUnixSeconds) : [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  // The handlers share one Context and can only read it from here on.
  std::shared_ptr<const challenge::Context> shared = context;
  const std::string detailsPath = std::string(kChallengeDetailsPath) + "/{id}";
  // The routes are Public because each handler checks the wallet token itself. Those marked
  // Data::Reads neither add nor settle a stake. The two indexes serve the counts in StandingOf, by
  // the day a stake was taken and the day it was settled.
  return {
      "dailychallenge",
      {{"GET", detailsPath, Access::Public, Body::None, challenge::Bind<&challenge::Details>(shared), {}, Data::Reads},
       {"GET",
        kMonthEarningsPath,
        Access::Public,
        Body::None,
        challenge::Bind<&challenge::MonthEarnings>(shared),
        {},
        Data::Reads},
       {"POST", kStakeEligibilityPath, Access::Public, Body::Json, challenge::Bind<&challenge::Eligibility>(shared),
        &challenge::UnreadableBody, Data::Reads},
       {"POST", kPerformStakePath, Access::Public, Body::Json, challenge::Bind<&challenge::PerformStake>(shared),
        &challenge::UnreadableBody},
       {"PUT", kCompleteStakePath, Access::Public, Body::Json, challenge::Bind<&challenge::CompleteStake>(shared),
        &challenge::UnreadableBody}},
      {{1,
        "CREATE TABLE challenge_stakes (transaction_id TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL,"
        " challenge_id TEXT NOT NULL, status TEXT NOT NULL CHECK (status IN ('IN_PROGRESS', 'WON', 'LOST')),"
        " stake_amount INTEGER NOT NULL, reward_earned INTEGER NOT NULL, day INTEGER NOT NULL,"
        " settled_day INTEGER, settled_month INTEGER, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)"
        " WITHOUT ROWID;"
        "CREATE INDEX challenge_stakes_by_day ON challenge_stakes (user_id, day);"
        "CREATE INDEX challenge_stakes_by_settled_day ON challenge_stakes (user_id, settled_day)"}}};
}

}  // namespace platform::backend::partners
