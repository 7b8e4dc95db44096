/*
 * Serves the weekly leagues from SQL tables through three HTTP handlers that share one State,
 * which onStart fills and the handlers only read. A function call goes from the execute handler to
 * Run, which first settles weeks that are over and then picks the branch by name. Branches that
 * need a leaderboard go through BucketOf, which seats the player in a bucket of the current week,
 * so the queries after it can count on finding the player's entry. Posted stars are bounded by the
 * posted levels before they are added, and rewards leave as gifts in the same call. Weeks have no
 * timer: they end on the next function call after their last moment.
 */
#include "platform/backend/leagues/LeaguesModule.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/leagues/WordListProtocol.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace platform::backend::leagues {
namespace {

using nlohmann::json;

struct League {
  // The place in the list, counted from 1. LeagueOf turns it back into an index, so the two must
  // stay in step.
  int number = 1;
  std::string name;
  int entryQuest = 10;
  int bucketSize = 20;
  int topPromote = 5;
  int bottomDemote = 0;
};

// What the game ships in "Leaderboard/LeagueData", for a content folder
// without a readable copy.
std::vector<League> BuiltInLeagues() {
  // The first league demotes nobody and the last promotes nobody, so these counts agree with the
  // limits EndWeeksDue applies at both ends of the list.
  return {{1, "Bronze", 10, 20, 5, 0},
          {2, "Silver", 15, 20, 5, 3},
          {3, "Gold", 20, 20, 4, 4},
          {4, "Platinum", 25, 20, 3, 5},
          {5, "Diamond", 30, 20, 0, 5}};
}

// All or nothing: one row that is not an object or has a count out of range rejects the whole
// list, so the league numbers never shift around a skipped row.
std::optional<std::vector<League>> ParseLeagues(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which fails the is_object
  // test below instead of throwing.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("LeagueData") || !doc["LeagueData"].is_array() || doc["LeagueData"].empty())
    return std::nullopt;
  std::vector<League> leagues;
  for (const json& row : doc["LeagueData"]) {
    if (!row.is_object()) return std::nullopt;
    League league;
    // The number comes from the row's position, not from the file: the first row is 1, the second
    // 2, and so on.
    league.number = static_cast<int>(leagues.size()) + 1;
    league.name = row.value("LeagueName", "");
    league.entryQuest = row.value("EntryQuestAmount", 0);
    // A missing size becomes 0 and so fails the check below, while the other counts may be missing
    // and then mean 0.
    league.bucketSize = row.value("BucketSize", 0);
    league.topPromote = row.value("TopPromoteCount", 0);
    league.bottomDemote = row.value("BottomDemoteCount", 0);
    // At least one seat is required because BucketOf takes one bot out of a new bucket to make
    // room for the player.
    if (league.bucketSize < 1 || league.entryQuest < 0 || league.topPromote < 0 || league.bottomDemote < 0)
      return std::nullopt;
    leagues.push_back(league);
  }
  return leagues;
}

// One instance lives behind a shared_ptr held by the handlers and onStart. The league list is
// never empty: it starts with the built-in rows, and ParseLeagues refuses an empty array.
struct State {
  LeaguesOptions options;
  std::vector<League> leagues = BuiltInLeagues();
  // The banned words the game's name entry checks too; empty until read.
  WordList bannedWords;
  // The players' placeholder thumbnails (PNG files' bytes), by name.
  std::vector<std::string> pictures;

  std::int64_t NowMillis() const {
    // A given clock counts whole seconds, so scores posted within the same second get the same
    // time and fall through to the next tie-breaker in kRankOrder.
    if (options.nowUnixSeconds) return options.nowUnixSeconds() * 1000;
    return SystemMillis();
  }
  // Stored league numbers can outlive a longer list, so they are clamped rather than trusted: with
  // five leagues, 7 gives the fifth and 0 the first.
  const League& LeagueOf(std::int64_t number) const {
    const auto index = std::clamp<std::int64_t>(number, 1, static_cast<std::int64_t>(leagues.size())) - 1;
    return leagues[static_cast<std::size_t>(index)];
  }
};

// Weeks start on Mondays at 00:00 UTC (1970-01-05 was one).
constexpr std::int64_t kFirstMonday = 4LL * 24 * 3600 * 1000;
// Division rounds down, also before the first Monday. For millis 0, since is -345600000, and
// (-345600000 - 604800000 + 1) / 604800000 gives -1. Plain division would cut toward zero and put
// that time in week 0 as well.
std::int64_t WeekOf(std::int64_t millis) {
  const std::int64_t since = millis - kFirstMonday;
  return since >= 0 ? since / kWeekMillis : (since - kWeekMillis + 1) / kWeekMillis;
}
// The inverse of WeekOf: a week covers WeekStart(week) up to, but not including, WeekStart(week +
// 1). Week 1 starts at 345600000 + 604800000 = 950400000.
std::int64_t WeekStart(std::int64_t week) { return kFirstMonday + week * kWeekMillis; }

std::string IsoTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // gmtime_r fills the local tm, so calls on different threads share no buffer as they would with
  // gmtime.
  gmtime_r(&t, &tm);
  // A four-digit year makes 24 characters and the closing zero, which fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
  return text;
}

// std::get throws when the cell holds another type, so queries must give a non-null integer here;
// the average in GetPlayerInfo is cast for this reason.
std::int64_t Int(const SqlValue& value) { return std::get<std::int64_t>(value); }
std::string Text(const SqlValue& value) { return std::get<std::string>(value); }

ContentResponse Ok(const json& data) { return JsonReply(200, {{"code", 200}, {"status", "OK"}, {"data", data}}); }
// The HTTP-level refusal, for a request that cannot be run at all. A function that turns down its
// parameters uses Refused instead, which still travels in a 200 reply.
ContentResponse InvalidParams(const std::string& message) {
  return JsonReply(400, {{"code", 400},
                         {"status", "BadRequest"},
                         {"error", "InvalidParams"},
                         {"errorCode", 1000},
                         {"errorMessage", message}});
}
ContentResponse UnreadableBody(const std::string& reason) {
  return InvalidParams("The request's body is one JSON object (" + reason + ")");
}
// The envelope inside FunctionResult; Ok then wraps it in the outer one, so a reply carries "code"
// twice.
json Success(const json& data) { return {{"code", 200}, {"isSuccess", true}, {"error", nullptr}, {"data", data}}; }
json Refused(const std::string& reason) { return {{"Error", reason}}; }

// The player's league row, made in the first league on first use.
struct Member {
  std::int64_t league = 1;
  std::string displayName;
  std::int64_t lastPlayMillis = 0;
};

// Inserting first and ignoring a conflict means the SELECT always finds a row, and an existing row
// is left unchanged. The time given is stored only for a new player, who therefore counts as
// active from the first call.
Member MemberOf(Database::Statements& sql, const std::string& player, std::int64_t now) {
  sql.Execute(
      "INSERT INTO league_players (player, league, display_name, last_play_ms) VALUES (?1, 1, '', ?2)"
      " ON CONFLICT (player) DO NOTHING",
      {player, now});
  const auto rows =
      sql.Execute("SELECT league, display_name, last_play_ms FROM league_players WHERE player = ?1", {player});
  return {Int(rows[0][0]), Text(rows[0][1]), Int(rows[0][2])};
}

// A player id as the thumbnails' folder names them: letters, digits, '-'
// and '_' only, so no id reaches a path or a query as anything else.
bool IsPlayerId(std::string_view id) {
  // The length is bounded before any character is looked at, and an empty id is refused because
  // all_of would accept it.
  if (id.empty() || id.size() > kMaxPlayerIdLength) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    // The ranges are spelled out so that the locale has no say, as it would with isalnum. Dots and
    // slashes fail, so a name such as "../x" is not an id.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The same picture for a player at every start (FNV-1a of the id).
std::size_t PictureOf(std::string_view id, std::size_t count) {
  // The count must not be 0, since it divides; playerImage checks for an empty picture list first.
  // A different number of pictures can give a player another one.
  std::uint32_t hash = 2166136261u;
  // The cast keeps a char above 127 from being sign-extended into the upper bits of the hash.
  for (char c : id) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash % count;
}

// The seeded numbers pick by index, so reordering or resizing this list changes the names that a
// given bucket id produces.
const char* const kBotNames[] = {"Saffron", "Tamarind", "Paprika", "Basil",  "Nutmeg", "Clove",   "Fennel",
                                 "Sumac",   "Juniper",  "Wasabi",  "Cumin",  "Mace",   "Sorrel",  "Ginger",
                                 "Pepper",  "Anise",    "Caper",   "Chives", "Dill",   "Marjoram"};

// A new bucket of the week and league: the player and bots seeded by the
// bucket's id up to the league's size.
std::int64_t NewBucket(Database::Statements& sql, const League& league, std::int64_t week) {
  // Only bots are inserted here, bucketSize of them; BucketOf then swaps one for the player. The
  // row goes in first because its id is both the seed and part of the bots' ids.
  sql.Execute("INSERT INTO league_buckets (league, week) VALUES (?1, ?2)", {std::int64_t{league.number}, week});
  // Read before the bots are inserted, while the bucket is still the last row added.
  const std::int64_t bucket = sql.lastInsertId();
  // The engine's number sequence is fixed by the C++ standard, but the distribution's mapping is
  // not, so scores for the same id can differ between standard libraries.
  std::mt19937 seeded(static_cast<std::uint32_t>(bucket));
  // Both ends count: scores run from 0 to 36.
  std::uniform_int_distribution<int> score(0, 3 * 12);
  constexpr std::size_t kNames = sizeof kBotNames / sizeof kBotNames[0];
  for (int i = 0; i < league.bucketSize; ++i) {
    // The suffix runs from 10 to 99. Two bots may share a display name; the "bot-<bucket>-<i>" id
    // is what keeps them apart. Such an id also passes IsPlayerId, so bots have thumbnails too.
    const std::string name = std::string(kBotNames[seeded() % kNames]) + std::to_string(10 + seeded() % 90);
    // The time 0 ranks a bot ahead of a player who reached the same score by posting, since
    // earlier times win ties.
    sql.Execute(
        "INSERT INTO league_entries (bucket, player, bot, display_name, score, last_score_ms)"
        " VALUES (?1, ?2, 1, ?3, ?4, 0)",
        {bucket, "bot-" + std::to_string(bucket) + "-" + std::to_string(i), name, std::int64_t{score(seeded)}});
  }
  return bucket;
}

// The player's bucket this week, joining one (in place of its weakest bot)
// on first ask.
std::int64_t BucketOf(Database::Statements& sql, const State& state, const std::string& player, std::int64_t now) {
  const std::int64_t week = WeekOf(now);
  // An existing entry wins over the player's present league, so a player stays in the same bucket
  // for the whole week unless that entry is deleted.
  auto rows = sql.Execute(
      "SELECT e.bucket FROM league_entries e JOIN league_buckets b ON b.id = e.bucket"
      " WHERE e.player = ?1 AND b.week = ?2",
      {player, week});
  if (!rows.empty()) return Int(rows[0][0]);
  const Member member = MemberOf(sql, player, now);
  // The league's own number is used from here on, so a stored number beyond the list looks for
  // buckets in the clamped league.
  const League& league = state.LeagueOf(member.league);
  // The lowest bucket id that still holds a bot comes first, so older buckets fill with players
  // before newer ones. Within it the lowest score goes, and the id settles ties.
  rows = sql.Execute(
      "SELECT e.bucket, e.player FROM league_entries e JOIN league_buckets b ON b.id = e.bucket"
      " WHERE b.league = ?1 AND b.week = ?2 AND e.bot = 1 ORDER BY e.bucket, e.score, e.player LIMIT 1",
      {std::int64_t{league.number}, week});
  std::int64_t bucket = 0;
  if (rows.empty()) {
    bucket = NewBucket(sql, league, week);
    // No bot filter is needed, as a bucket just made holds nothing else.
    rows = sql.Execute("SELECT bucket, player FROM league_entries WHERE bucket = ?1 ORDER BY score, player LIMIT 1",
                       {bucket});
  } else {
    bucket = Int(rows[0][0]);
  }
  // One entry out and one in keeps the bucket at its size. The player starts at 0 and does not
  // take over the bot's score.
  sql.Execute("DELETE FROM league_entries WHERE bucket = ?1 AND player = ?2", {bucket, Text(rows[0][1])});
  sql.Execute(
      "INSERT INTO league_entries (bucket, player, bot, display_name, score, last_score_ms)"
      " VALUES (?1, ?2, 0, ?3, 0, 0)",
      {bucket, player, member.displayName});
  return bucket;
}

// Shared by the week's final ranking and the leaderboard reply, so players are ranked as they were
// shown. On equal scores the earlier last post wins, then the id, which leaves no ties. The
// leading space matters: the text is appended to a query.
constexpr const char* kRankOrder = " ORDER BY score DESC, last_score_ms, player";

// Ends every week that is over: ranks each bucket, moves its players up or
// down, and sends each player the week's report once.
void EndWeeksDue(Database::Statements& sql, const State& state, std::int64_t now) {
  // Weeks missed while nobody called are settled together, oldest first. The running week is left
  // out by the strict comparison, and a week already in league_weeks is not taken again.
  const auto weeks = sql.Execute(
      "SELECT DISTINCT week FROM league_buckets WHERE week < ?1"
      " AND week NOT IN (SELECT week FROM league_weeks) ORDER BY week",
      {WeekOf(now)});
  for (const SqlRow& weekRow : weeks) {
    const std::int64_t week = Int(weekRow[0]);
    for (const SqlRow& bucketRow :
         sql.Execute("SELECT id, league FROM league_buckets WHERE week = ?1 ORDER BY id", {week})) {
      const std::int64_t bucket = Int(bucketRow[0]);
      const League& league = state.LeagueOf(Int(bucketRow[1]));
      const auto entries = sql.Execute(
          std::string("SELECT player, bot, score FROM league_entries WHERE bucket = ?1") + kRankOrder, {bucket});
      // Bots are counted, because they hold ranks like players do.
      const auto count = static_cast<std::int64_t>(entries.size());
      for (std::int64_t i = 0; i < count; ++i) {
        const SqlRow& entry = entries[static_cast<std::size_t>(i)];
        // The bot's rank is used up, but it has no league to change and gets no gift.
        if (Int(entry[1]) != 0) continue;
        const std::int64_t rank = i + 1;
        std::int64_t next = league.number;
        // In a Silver bucket of 20 with counts 5 and 3, ranks 1 to 5 go up, and ranks above 20 - 3
        // = 17, so 18 to 20, go down. Promotion is tested first, so where the two ranges overlap
        // the player moves up, except in the top league.
        if (rank <= league.topPromote && league.number < static_cast<int>(state.leagues.size()))
          ++next;
        else if (rank > count - league.bottomDemote && league.number > 1)
          --next;
        const std::string player = Text(entry[0]);
        sql.Execute("UPDATE league_players SET league = ?1 WHERE player = ?2", {next, player});
        // A player with score 0 still gets the report, with giveRewards false. The current league
        // is the bucket's, in which the rank was earned.
        accounts::SendGift(sql, player, kRewardGiftSource,
                           {{"giftName", kRewardGiftSource},
                            {"week", week},
                            {"report",
                             {{"playerId", player},
                              {"currentLeagueId", league.number},
                              {"nextLeagueId", next},
                              {"score", Int(entry[2])},
                              {"rank", rank},
                              {"giveRewards", Int(entry[2]) > 0},
                              {"leagueStartTime", WeekStart(week)},
                              {"bucketId", bucket}}}});
      }
    }
    // Recorded after all of the week's buckets, as this row is what stops the week from being
    // settled again.
    sql.Execute("INSERT INTO league_weeks (week, ended_at) VALUES (?1, ?2)", {week, now});
  }
}

// The week's entry quest is done once the player's posted stars reach the
// league's quest and the levels posted could have given them: the entry
// reward's gift goes then, once a week and league. It names the league and
// week, never an amount: the client pays its league row's reward.
void SendEntryRewardWhenDue(Database::Statements& sql, const League& league, std::int64_t bucket,
                            const std::string& player, std::int64_t week) {
  // Must run after the post's UPDATE, since it reads the new totals. In Bronze, with a quest of
  // 10, three plain levels allow a score of up to 19 but add only 9 to quest_bound, so no gift
  // goes. With four levels the bound is 12, and a score of 10 or more sends it.
  const auto own =
      sql.Execute("SELECT score, quest_bound FROM league_entries WHERE bucket = ?1 AND player = ?2", {bucket, player});
  if (own.empty() || Int(own[0][0]) < league.entryQuest || Int(own[0][1]) < league.entryQuest) return;
  const std::int64_t number = league.number;
  // The row written below answers this lookup on later posts, which would otherwise send the gift
  // again, as both totals stay above the quest.
  if (!sql.Execute("SELECT 1 FROM league_entry_rewards WHERE player = ?1 AND week = ?2 AND league = ?3",
                   {player, week, number})
           .empty())
    return;
  const std::string messageId = accounts::SendGift(
      sql, player, kRewardGiftSource,
      {{"giftName", kEntryRewardGiftName},
       {"week", week},
       {"entry", {{"playerId", player}, {"leagueId", number}, {"leagueStartTime", WeekStart(week)}}}});
  sql.Execute("INSERT INTO league_entry_rewards (player, week, league, message_id) VALUES (?1, ?2, ?3, ?4)",
              {player, week, number, messageId});
}

json StatusOf(std::int64_t now) {
  const std::int64_t week = WeekOf(now);
  return {{"isActive", true}, {"cooldown", 0}, {"startTime", WeekStart(week)}, {"endTime", WeekStart(week + 1)},
          {"version", 1},     {"status", 1},   {"statusString", "Running"}};
}

// The bucket must exist, since its first row is read without a check; callers pass what BucketOf
// returned.
json Leaderboard(Database::Statements& sql, std::int64_t bucket) {
  const auto league = sql.Execute("SELECT league, week FROM league_buckets WHERE id = ?1", {bucket});
  json entries = json::array();
  int position = 0;
  for (const SqlRow& row :
       sql.Execute(std::string("SELECT player, display_name, score, last_score, last_score_ms FROM league_entries"
                               " WHERE bucket = ?1") +
                       kRankOrder,
                   {bucket})) {
    // Positions count from 0, while the ranks in the week's report count from 1. The bot flag is
    // not sent.
    entries.push_back({{"position", position++},
                       {"playerId", Text(row[0])},
                       {"displayName", Text(row[1])},
                       {"score", Int(row[2])},
                       {"lastScore", Int(row[3])},
                       {"lastScoreUpdateTime", Int(row[4])},
                       {"lastVoteReceivedTime", 0},
                       {"votes", 0},
                       {"level", 0},
                       {"avatarData", json::object()}});
  }
  // The times come from the bucket's own week rather than from the clock.
  const std::int64_t week = Int(league[0][1]);
  return {{"leagueProfile",
           {{"leagueId", Int(league[0][0])},
            {"bucketId", bucket},
            {"startTime", WeekStart(week)},
            {"endTime", WeekStart(week + 1)},
            {"titleId", "TRV"}}},
          {"leaderboard", entries}};
}

// At the ends of the list the neighbour is the league itself: of five leagues, the fifth gives
// min(6, 5) = 5 and the first gives max(0, 1) = 1, with the matching "allowed" flag false.
json LeagueInfo(const State& state, const League& league) {
  const int last = static_cast<int>(state.leagues.size());
  return {{"id", league.number},
          {"name", league.name},
          {"sequence", league.number},
          {"bucketSize", league.bucketSize},
          {"isPromotionAllowed", league.number < last},
          {"promotedToLeagueId", std::min(league.number + 1, last)},
          {"isDemotionAllowed", league.number > 1},
          {"demotedToLeagueId", std::max(league.number - 1, 1)},
          {"topPromoteCount", league.topPromote},
          {"bottomDemoteCount", league.bottomDemote},
          {"bucketCreateCount", 0}};
}

// A count among the parameters: absent gives `absent`, anything but a whole
// number from 0 to max none.
std::optional<std::int64_t> Count(const json& parameters, const char* key, std::int64_t absent, std::int64_t max) {
  // The default is returned without a range check, which lets a caller pass -1 to tell an absent
  // value from a given one.
  if (!parameters.contains(key)) return absent;
  const json& value = parameters[key];
  // A number written as 2.0 is a float in JSON and is refused.
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<std::int64_t>();
  // An unsigned number too large for 64 signed bits turns negative in the conversion, so the lower
  // bound catches it too.
  if (n < 0 || n > max) return std::nullopt;
  return n;
}

// Trimming comes before the other checks, so "  Al  " is measured as two characters and refused.
// The caller must store the returned name, not the one it passed in.
std::optional<std::string> CheckedName(const json& value, const WordList& bannedWords) {
  if (!value.is_string()) return std::nullopt;
  std::string name = value.get<std::string>();
  // Taking an unsigned char matters: isspace is undefined for negative values, which a plain char
  // can hold.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
  // The reverse iterator's base is the position just after the last non-space. A name of spaces
  // alone is already empty by now and fails the length check.
  name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
  if (name.size() < kMinNameLength || name.size() > kMaxNameLength) return std::nullopt;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == ' ' || c == '_' || c == '-' || c == '.')) return std::nullopt;
  }
  if (bannedWords.Contains(name)) return std::nullopt;
  return name;
}

// The zeros mean that carnival levels add nothing to the bound, which is what each early return in
// CarnivalBounds gives.
struct CarnivalStars {
  std::int64_t perLevel = 0;
  std::int64_t challengeReward = 0;
};

// What a carnival level can give, by the served "TRV_LeaderboardCarnival":
// nothing while its league is off or the record is not one.
CarnivalStars CarnivalBounds(BackendCall& call) {
  // Asked for on each stars post instead of being kept in State.
  const auto served = remoteconfig::ServedValue(call.sql, kCarnivalRecordKey);
  if (!served) return {};
  const json record = json::parse(*served, nullptr, false);
  if (!record.is_object()) {
    if (call.log)
      call.log(std::string("leagues: ") + kCarnivalRecordKey +
               " is not a record; carnival levels give no league stars");
    return {};
  }
  // A missing or non-integer field takes the default, while a negative one becomes 0 and one above
  // 1000 becomes 1000, which keeps the bound built from it small.
  const auto count = [&](const char* key, std::int64_t fallback) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) return fallback;
    return std::clamp<std::int64_t>(found->get<std::int64_t>(), 0, 1000);
  };
  // Unlike the star fields, the switch has no default: only a boolean true turns the carnival on.
  const auto enabled = record.find("enableFeature");
  if (enabled == record.end() || !enabled->is_boolean() || !enabled->get<bool>()) return {};
  return {count("starsPerLevel", kCarnivalStarsPerLevel),
          count("carnivalChallengeRewardStar", kCarnivalChallengeRewardStar)};
}

// A null result means that no function has this name; execute turns it into the not-found reply,
// so a branch must not return null for any other reason.
json Run(const State& state, BackendCall& call, const std::string& function, const json& parameters) {
  // Read once, so that all steps of the call agree on the week even when it passes midnight on
  // Monday.
  const std::int64_t now = state.NowMillis();
  // Must come before the branches: BucketOf seats a player by the stored league, which this may
  // have just changed.
  EndWeeksDue(call.sql, state, now);
  const std::string& player = call.player;
  if (function == "GetLeaderboardStatus") return Success(StatusOf(now));
  if (function == "GetLeaderboard") return Success(Leaderboard(call.sql, BucketOf(call.sql, state, player, now)));
  if (function == "GetPlayerInfo") {
    // Joining first guarantees the entry whose score is read below.
    const std::int64_t bucket = BucketOf(call.sql, state, player, now);
    const Member member = MemberOf(call.sql, player, now);
    const auto own =
        call.sql.Execute("SELECT score FROM league_entries WHERE bucket = ?1 AND player = ?2", {bucket, player});
    // AVG gives a real number, or null without rows, and Int accepts neither; the cast also drops
    // the fraction. Bots count in both figures.
    const auto stats = call.sql.Execute(
        "SELECT COUNT(*), CAST(COALESCE(AVG(score), 0) AS INTEGER) FROM league_entries WHERE bucket = ?1", {bucket});
    return Success(
        {{"playerInfo", {{"playerId", player}, {"displayName", member.displayName}, {"score", Int(own[0][0])}}},
         {"leagueInfo", LeagueInfo(state, state.LeagueOf(member.league))},
         {"bucketInfo", {{"id", bucket}, {"aaayerCount", Int(stats[0][0])}, {"averageScore", Int(stats[0][1])}}}});
  }
  if (function == "UpdatePlayerStatisticToLeaderboard") {
    // A post without counts stands for one plain level and no carnival level.
    const auto levels = Count(parameters, "levels", 1, kMaxLevelsPerPost);
    const auto carnival = Count(parameters, "carnivalLevels", 0, kMaxLevelsPerPost);
    // Refused before BucketOf, so a post with bad counts does not seat the player.
    if (!levels || !carnival) return Refused("InvalidLevelCount");
    const std::int64_t bucket = BucketOf(call.sql, state, player, now);
    const League& league = state.LeagueOf(MemberOf(call.sql, player, now).league);
    // The entry quest's stars ride on the post that completes it.
    const CarnivalStars carnivalStars = CarnivalBounds(call);
    // In Bronze, 2 levels and 1 carnival level at the default 5 and 30 stars allow 3 * 2 + 5 * 1 +
    // 30 + 10 = 51. The challenge reward counts once per post, however many carnival levels it
    // has.
    const std::int64_t most = kStarsPerLevel * *levels + carnivalStars.perLevel * *carnival +
                              (*carnival > 0 ? carnivalStars.challengeReward : 0) + league.entryQuest;
    const auto value = Count(parameters, "value", -1, most);
    // An absent value arrives as -1 and is refused here; 0 is accepted.
    if (!value || *value < 0) return Refused("ValueOutOfBounds");
    // What the posted levels could give, counted apart from the quest's
    // rider: the entry quest is done only when the levels could have filled it.
    const std::int64_t levelStars = most - league.entryQuest;
    // The score grows by what was posted, but quest_bound by the most the levels could give: in
    // the example above 51 - 10 = 41, even if fewer stars were sent.
    call.sql.Execute(
        "UPDATE league_entries SET score = score + ?1, last_score = ?1, last_score_ms = ?2,"
        " quest_bound = quest_bound + ?5 WHERE bucket = ?3 AND player = ?4",
        {*value, now, bucket, player, levelStars});
    call.sql.Execute("UPDATE league_players SET last_play_ms = ?1 WHERE player = ?2", {now, player});
    SendEntryRewardWhenDue(call.sql, league, bucket, player, WeekOf(now));
    return Success(Leaderboard(call.sql, bucket));
  }
  if (function == "UpdatePlayerProfileToLeaderboard") {
    // An absent name is passed as null, which is not a string and so is refused.
    const auto name = CheckedName(parameters.value("displayName", json()), state.bannedWords);
    if (!name) return Refused("InvalidDisplayName");
    // Called for its insert alone: without a row, the UPDATE below would change nothing for a new
    // player.
    MemberOf(call.sql, player, now);
    call.sql.Execute("UPDATE league_players SET display_name = ?1 WHERE player = ?2", {*name, player});
    // Entries hold their own copy of the name, so it is changed there as well, in past weeks too.
    // The copy in league_players is the one future buckets start from.
    call.sql.Execute("UPDATE league_entries SET display_name = ?1 WHERE player = ?2 AND bot = 0", {*name, player});
    return Success({{"displayName", *name}});
  }
  if (function == "DemoteInactivePlayer") {
    const Member member = MemberOf(call.sql, player, now);
    // Exactly 30 days is already inactive. The LL is needed because 30 days are 2592000000 ms,
    // more than a 32-bit int holds.
    if (now - member.lastPlayMillis < kInactiveDays * 24LL * 3600 * 1000) return Refused("PlayerIsActive");
    const std::int64_t league = std::max<std::int64_t>(1, member.league - 1);
    // Resetting the play time makes a repeated call answer PlayerIsActive, so one absence costs
    // one league.
    call.sql.Execute("UPDATE league_players SET league = ?1, last_play_ms = ?2 WHERE player = ?3",
                     {league, now, player});
    // Without this, BucketOf would keep finding the entry in the old league's bucket; now the next
    // ask seats the player in the new league.
    call.sql.Execute(
        "DELETE FROM league_entries WHERE player = ?1 AND bucket IN (SELECT id FROM league_buckets WHERE week = ?2)",
        {player, WeekOf(now)});
    return Success({{"demoted", true}, {"leagueId", league}});
  }
  return nullptr;
}

}  // namespace

BackendModule Module(LeaguesOptions options) {
  auto state = std::make_shared<State>();
  state->options = std::move(options);
  // The expiry is worked out here from the State clock, one day ahead, and is not read back from
  // the session.
  auto entityToken = [state](BackendCall& call) {
    const std::string token = Backend::NewSession(call.sql, call.player);
    return Ok(
        {{"EntityToken", token},
         {"TokenExpiration", IsoTime(state->NowMillis() / 1000 + 24 * 3600)},
         {"Entity", {{"Id", call.player}, {"Type", "title_player_account"}, {"TypeString", "title_player_account"}}}});
  };
  auto execute = [state](BackendCall& call) {
    const auto name = call.json.find("FunctionName");
    if (name == call.json.end() || !name->is_string() || name->get<std::string>().empty())
      return InvalidParams("FunctionName is a text");
    const std::string function = name->get<std::string>();
    const auto given = call.json.find("FunctionParameter");
    // Anything but an object counts as no parameters, so Run can look up keys without checking the
    // type.
    const json parameters = given != call.json.end() && given->is_object() ? *given : json::object();
    json result = Run(*state, call, function, parameters);
    // An unknown function is still a 200 reply, with the error inside the data.
    if (result.is_null()) {
      return Ok({{"FunctionName", function},
                 {"ExecutionTimeMilliseconds", 0},
                 {"Error",
                  {{"Error", "CloudScriptFunctionNotFound"},
                   {"Message", "No function named " + function + " was found"},
                   {"StackTrace", ""}}}});
    }
    return Ok({{"FunctionName", function},
               {"FunctionResult", result},
               {"FunctionResultTooLarge", false},
               {"ExecutionTimeMilliseconds", 0}});
  };
  // A player's thumbnail: public, as the cloud storage folder is.
  BackendHandler playerImage = [state](BackendCall& call) {
    const std::string& file = call.request.pathParams.at("file");
    constexpr std::string_view kExtension = ".png";
    // The inner min keeps the subtraction from going below zero, which would wrap, for names
    // shorter than the extension. "bot-7-0.png" gives "bot-7-0", and "ab" gives an empty id, which
    // is refused.
    const std::string_view id =
        std::string_view(file).substr(0, file.size() - std::min(file.size(), kExtension.size()));
    // The empty-list test also guards PictureOf, which divides by the number of pictures.
    if (!file.ends_with(kExtension) || !IsPlayerId(id) || state->pictures.empty())
      return MessageReply(404, "No such picture");
    // An entry in any week is enough, for a bot as well as a player. Other ids get the same answer
    // as a badly formed name.
    if (call.sql.Execute("SELECT 1 FROM league_entries WHERE player = ?1 LIMIT 1", {std::string(id)}).empty())
      return MessageReply(404, "No such picture");
    ContentResponse picture;
    picture.contentType = "image/png";
    picture.body = state->pictures[PictureOf(id, state->pictures.size())];
    return picture;
  };
  // The schema comes in numbered steps, the second building on the tables of the first. The
  // default on quest_bound lets the column be added to filled tables, and the inserts in NewBucket
  // and BucketOf rely on it too. AUTOINCREMENT never reuses a bucket id, so bot ids and seeds stay
  // unique.
  BackendModule module{"leagues",
                       {{"POST", kEntityTokenPath, Access::Player, Body::Json, entityToken, &UnreadableBody},
                        {"POST", kExecuteFunctionPath, Access::Player, Body::Json, execute, &UnreadableBody},
                        {"GET", kPlayerImagesPath, Access::Public, Body::None, playerImage, {}, Data::Reads}},
                       {{1,
                         "CREATE TABLE league_players ("
                         " player TEXT PRIMARY KEY NOT NULL,"
                         " league INTEGER NOT NULL,"
                         " display_name TEXT NOT NULL,"
                         " last_play_ms INTEGER NOT NULL) WITHOUT ROWID;"
                         "CREATE TABLE league_buckets ("
                         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                         " league INTEGER NOT NULL,"
                         " week INTEGER NOT NULL);"
                         "CREATE INDEX league_buckets_week ON league_buckets (week, league);"
                         "CREATE TABLE league_entries ("
                         " bucket INTEGER NOT NULL REFERENCES league_buckets (id),"
                         " player TEXT NOT NULL,"
                         " bot INTEGER NOT NULL,"
                         " display_name TEXT NOT NULL,"
                         " score INTEGER NOT NULL,"
                         " last_score INTEGER NOT NULL DEFAULT 0,"
                         " last_score_ms INTEGER NOT NULL,"
                         " PRIMARY KEY (bucket, player)) WITHOUT ROWID;"
                         "CREATE INDEX league_entries_player ON league_entries (player);"
                         "CREATE TABLE league_weeks ("
                         " week INTEGER PRIMARY KEY NOT NULL,"
                         " ended_at INTEGER NOT NULL)"},
                        {2,
                         "ALTER TABLE league_entries ADD COLUMN quest_bound INTEGER NOT NULL DEFAULT 0;"
                         "CREATE TABLE league_entry_rewards ("
                         " player TEXT NOT NULL,"
                         " week INTEGER NOT NULL,"
                         " league INTEGER NOT NULL,"
                         " message_id TEXT NOT NULL,"
                         " PRIMARY KEY (player, week, league)) WITHOUT ROWID"}}};
  // Missing content does not stop the start: each part adds a warning and leaves its fallback in
  // place.
  module.onStart = [state](Database::Statements&, const std::string& contentRoot, const std::string&,
                           std::vector<std::string>& warnings) {
    // The banned words, from the game's packaged list beside the content folder.
    const std::filesystem::path words = std::filesystem::path(contentRoot).parent_path() / kWordListFile;
    if (std::ifstream list(words); list) {
      std::stringstream text;
      text << list.rdbuf();
      state->bannedWords = WordList::Parse(text.str());
    } else {
      warnings.push_back("leagues: no banned-word list at " + words.string() + ", names are checked without it");
    }
    // The players' placeholder thumbnails.
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty listing instead of an exception.
    std::error_code listed;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(contentRoot) / kPlaceholderImagesFolder, listed))
      if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified, and PictureOf picks by index, so sorting is what keeps a
    // player's picture the same between starts.
    std::sort(files.begin(), files.end());
    state->pictures.clear();
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      // A file that could not be opened is left out, which shortens the list PictureOf chooses
      // from.
      if (in) state->pictures.push_back(bytes.str());
    }
    if (state->pictures.empty())
      warnings.push_back("leagues: no placeholder pictures under " + std::string(kPlaceholderImagesFolder) +
                         ", no player has a thumbnail");
    // The newest served copy of the league list the game downloads.
    const std::filesystem::path folder = std::filesystem::path(contentRoot) / kLeagueDataFolder;
    // The greatest folder name, compared as text, counts as the newest.
    std::string newest;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_directory() && entry.path().filename().string() > newest) newest = entry.path().filename().string();
    const std::string path = (folder / newest / "LeagueData.txt").string();
    std::ifstream in(path);
    // The name is tested besides the stream, because with an empty one the path would point at a
    // LeagueData.txt directly in the folder.
    if (newest.empty() || !in) {
      warnings.push_back("leagues: no league list under " + folder.string() + ", the built-in leagues serve");
      // This leaves onStart altogether, so a new loading step belongs above the league list.
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The built-in rows are replaced only once the whole list has been accepted.
    if (auto leagues = ParseLeagues(text.str()))
      state->leagues = std::move(*leagues);
    else
      warnings.push_back("leagues: " + path + " is not a league list, the built-in leagues serve");
  };
  return module;
}

}  // namespace platform::backend::leagues
