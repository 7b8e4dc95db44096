#pragma once
// The weekly leagues, answered in the shapes of PlayFab's entity calls.
//
// - POST /Authentication/GetEntityToken (player's, after the client login):
//   answers {"code":200,"status":"OK","data":{"EntityToken":"<token>",
//   "TokenExpiration":"<UTC ISO time>","Entity":{"Id":"<player>",
//   "Type":"title_player_account","TypeString":"title_player_account"}}}.
//   The token is a new session of the same player; the league calls carry
//   it as "Authorization: Bearer <token>".
// - POST /CloudScript/ExecuteFunction (player's): {"Entity":{...},
//   "FunctionName":"<name>","FunctionParameter":{...},
//   "GeneratePlayStreamEvent":true} answers {"code":200,"status":"OK",
//   "data":{"FunctionName","FunctionResult":{...},"FunctionResultTooLarge":
//   false,"ExecutionTimeMilliseconds":<n>}}. A function the back end does
//   not have answers the execution error {"data":{"FunctionName",
//   "Error":{"Error":"CloudScriptFunctionNotFound","Message","StackTrace"}}};
//   a function that refuses its parameters answers {"Error":"<reason>"} as
//   its result. The caller is always the session's player: a "playerId" in
//   the parameters is not read.
//
// The functions ("code", "isSuccess" and "data" in each result):
//   "GetLeaderboardStatus" -> the week: {"isActive","cooldown","startTime",
//     "endTime" (ms since 1970),"version","status" (1 Running),"statusString"};
//   "GetPlayerInfo" -> {"playerInfo":{"playerId","displayName","score"},
//     "leagueInfo":{...the league's row...},"bucketInfo":{"id","aaayerCount",
//     "averageScore"}}; the player joins a bucket of the week on first ask;
//   "GetLeaderboard" -> {"leagueProfile":{"leagueId","bucketId","startTime",
//     "endTime","titleId"},"leaderboard":[{"position","playerId",
//     "displayName","score",...},...]}, best score first;
//   "UpdatePlayerStatisticToLeaderboard" {"value":<stars>,"levels":<n>,
//     "carnivalLevels":<n>} adds the stars and answers the bucket; the stars
//     are bounded by the levels they came from (3 a level; a carnival
//     level's "starsPerLevel" and once its "carnivalChallengeRewardStar", by
//     the served "TRV_LeaderboardCarnival", nothing while that league is off)
//     and the league's entry quest. The post that completes the week's
//     entry quest (the player's stars this week reach the league's
//     "EntryQuestAmount", and the levels posted this week could have given
//     that many) sends the entry reward's gift, once a week and league: a
//     "LeaderboardReward" gift named kEntryRewardGiftName whose "entry"
//     carries {"playerId","leagueId","leagueStartTime"}, never an amount;
//   "UpdatePlayerProfileToLeaderboard" {"displayName"} keeps the trimmed
//     name (kMinNameLength to kMaxNameLength letters, digits, spaces, '_',
//     '-', '.', none of the words of kWordListFile) -> {"displayName"};
//   "DemoteInactivePlayer" -> {"demoted":true,"leagueId"} for a player who
//     has not played in kInactiveDays days (one league down), else
//     {"Error":"PlayerIsActive"}.
//
// Buckets are filled up to the league's "BucketSize" with bots seeded by the
// bucket's id. The week runs Monday 00:00 to the next Monday 00:00 UTC on
// the back end's clock; the first call after its end ranks each bucket,
// moves the first "TopPromoteCount" up and the last "BottomDemoteCount" down
// (the counts of "Leaderboard/LeagueData"), and sends each player one
// "LeaderboardReward" gift (accounts::SendGift) whose "report" carries the
// week, league, rank and next league, never an amount: the client pays from
// its reward table.

#include <cstdint>
#include <functional>

#include "platform/backend/BackendModule.h"

namespace platform::backend::leagues {

constexpr const char* kEntityTokenPath = "/Authentication/GetEntityToken";
constexpr const char* kExecuteFunctionPath = "/CloudScript/ExecuteFunction";
constexpr const char* kRewardGiftSource = "LeaderboardReward";
// The entry reward's gift (of kRewardGiftSource), beside the week's report.
constexpr const char* kEntryRewardGiftName = "LeaderboardEntryReward";
// The served league lists ("<version>/LeagueData.txt"), under the content
// folder; the back end reads the newest version's at start.
// The players' thumbnails, one "<playerId>.png" each, as the cloud storage
// folder the game reads them from holds them; a player of a bucket is
// answered with one of the placeholder pictures, chosen by the id.
constexpr const char* kPlayerImagesPath = "/LeaguesLeaderboard/PlayerImages/{file}";
constexpr const char* kPlaceholderImagesFolder = "LeaguesLeaderboard/PlaceholderImages";
constexpr std::size_t kMaxPlayerIdLength = 64;
constexpr const char* kLeagueDataFolder = "Game+Config+Sheets/Leaderboard/LeagueData";
// The game's banned-word list (WordListProtocol.h), under the packaged
// resources folder that sits beside the content folder; the back end reads it
// at start, and without it checks names on their characters alone.
constexpr const char* kWordListFile = "resources/BadWords/BadWords.txt";
constexpr int kStarsPerLevel = 3;
constexpr const char* kCarnivalRecordKey = "TRV_LeaderboardCarnival";
// The carnival record's defaults.
constexpr int kCarnivalStarsPerLevel = 5;
constexpr int kCarnivalChallengeRewardStar = 30;
constexpr int kMaxLevelsPerPost = 50;
constexpr int kInactiveDays = 30;
constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 16;
constexpr std::int64_t kWeekMillis = 7LL * 24 * 3600 * 1000;

struct LeaguesOptions {
  // The back end's clock (Unix seconds); the machine's when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
};

BackendModule Module(LeaguesOptions options = {});

}  // namespace platform::backend::leagues
