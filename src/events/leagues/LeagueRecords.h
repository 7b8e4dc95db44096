#pragma once
// What the league cloud functions answer and what the game keeps of a league
// week: the week's status with its rules of acceptance, the bucket with each
// entry's place state, the player's league info, the week's result report,
// and the two league files ("Leaderboard/LeagueData", one row a league, and
// "Leaderboard/LeagueRewardData", the reward bands of each league).
//
// Times are milliseconds since 1970-01-01 00:00 (0: none). A key missing
// from a reply keeps the field's default; unknown keys are ignored.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace leagues {

// The server's league week; only Running runs the league. Between weeks the
// server walks through 2 to 12.
enum class LeaderboardStatus {
  Stopped = 0,
  Running = 1,
  Ended = 2,
  CalculatingPositions = 3,
  ReadyToDistributeRewards = 4,
  DistributingReward = 5,
  ReadyToCalculatePromoteDemote = 6,
  CalculatingPromotionDemotion = 7,
  ReadyToPromteDemote = 8,
  PromoteDemoteProcessRunning = 9,
  ReadyToScheduleNextLeaderboard = 10,
  LeaderboardScheduling = 11,
  NextLeaderboardScheduled = 12,
};
inline constexpr int kLastStatus = 12;
std::string_view StatusName(LeaderboardStatus status);

enum class PromotionState { None = 0, Promoted = 1, Demoted = 2 };
enum class PlayerPositionState { Up = 0, Down = 1, None = 2 };

// "GetLeaderboardStatus"'s "data". The status is held as its number, so one
// outside 0 to 12 can be refused before it is taken for a member.
struct LLStatus {
  TRV_JSON_FIELDS(LLStatus, isActive, cooldown, startTime, endTime, version, status, statusString)
  bool isActive = false;
  int32_t cooldown = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t version = 0;
  int32_t status = 0;
  std::string statusString;

  LeaderboardStatus Status() const { return static_cast<LeaderboardStatus>(status); }
  bool Is(LeaderboardStatus s) const { return status == static_cast<int32_t>(s); }
  // The minimum date for a time of 0.
  engine::DateTime GetStartDate() const;
  engine::DateTime GetEndDate() const;
};

struct LeagueProfile {
  TRV_JSON_FIELDS(LeagueProfile, leagueId, bucketId, startTime, endTime, titleId)
  int32_t leagueId = 0;
  int32_t bucketId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string titleId;
};

struct LLEntry {
  TRV_JSON_FIELDS(LLEntry, position, playerId, displayName, score, votes, playerPositionState)
  // 0 for the first; screens show position + 1.
  int32_t position = 0;
  std::string playerId;
  std::string displayName;
  int32_t score = 0;
  int32_t votes = 0;
  // Worked out on the device from the league's row.
  PlayerPositionState playerPositionState = PlayerPositionState::None;
};

// The player's bucket, best first.
struct LLObject {
  TRV_JSON_FIELDS(LLObject, leagueProfile, leaderboard)
  LeagueProfile leagueProfile;
  std::vector<LLEntry> leaderboard;

  const LLEntry* GetUserEntry(std::string_view playerId) const;
  LLEntry* GetUserEntry(std::string_view playerId);
};

struct PlayerInfo {
  TRV_JSON_FIELDS(PlayerInfo, playerId, displayName, score)
  std::string playerId;
  std::string displayName;
  int32_t score = 0;
};
struct LeagueInfo {
  TRV_JSON_FIELDS(LeagueInfo, id, name)
  int32_t id = 0;
  std::string name;
};
// "GetPlayerInfo"'s "data"; the game reads the league's id.
struct PlayerInfoData {
  TRV_JSON_FIELDS(PlayerInfoData, playerInfo, leagueInfo)
  PlayerInfo playerInfo;
  LeagueInfo leagueInfo;
};

// The week's result as the inbox's "LeaderboardReward" gift reports it.
struct PlayerToPromoteDemote {
  TRV_JSON_FIELDS(PlayerToPromoteDemote, playerId, currentLeagueId, nextLeagueId, score, rank, giveRewards,
                  leagueStartTime, bucketId)
  std::string playerId;
  uint32_t currentLeagueId = 0;
  uint32_t nextLeagueId = 0;
  uint64_t score = 0;
  // 1 for the first.
  int32_t rank = std::numeric_limits<int32_t>::max();
  bool giveRewards = true;
  int64_t leagueStartTime = 0;
  int32_t bucketId = 0;
};

// --- The league files --------------------------------------------------------
// One league of "Leaderboard/LeagueData" (row i is league i + 1).
struct LeagueRow {
  TRV_JSON_FIELDS(LeagueRow, LeagueNo, LeagueName, EntryQuestAmount, GemReward, CoinReward, BucketSize, TopPromoteCount,
                  BottomDemoteCount)
  int32_t LeagueNo = 0;
  std::string LeagueName;
  int32_t EntryQuestAmount = 0;
  int32_t GemReward = 0;
  int32_t CoinReward = 0;
  int32_t BucketSize = 0;
  int32_t TopPromoteCount = 0;
  int32_t BottomDemoteCount = 0;
};
struct LeaguesData {
  TRV_JSON_FIELDS(LeaguesData, LeagueData)
  std::vector<LeagueRow> LeagueData;

  // Rows with a league number of 1 or more and no negative counts; nothing
  // (with why) when the text is no league list or holds no such row.
  static std::optional<LeaguesData> Read(const std::string& text, std::string& why);
};

// One band of places of a league's rewards ("MinPos" to "MaxPos", from 1).
struct RewardBand {
  TRV_JSON_FIELDS(RewardBand, MinPos, MaxPos, Gems, Coins)
  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  int32_t Gems = 0;
  int32_t Coins = 0;

  bool IsPlayerPosAvailable(int place) const { return MinPos <= place && place <= MaxPos; }
  // "1", "2-3", "4-10" (a band from 0 shows from 1).
  std::string GetRankingPlaces() const;
};
struct LeagueRewardData {
  TRV_JSON_FIELDS(LeagueRewardData, League1, League2, League3, League4, League5)
  std::vector<RewardBand> League1, League2, League3, League4, League5;

  // "League2" to "League5" for the ids 2 to 5, "League1" for any other.
  const std::vector<RewardBand>& BandsOf(int leagueId) const;
  // The first band holding the place, or none.
  const RewardBand* BandFor(int leagueId, int place) const;
  static std::optional<LeagueRewardData> Read(const std::string& text, std::string& why);
};

// --- The rules -----------------------------------------------------------------
// Whether a "GetLeaderboardStatus" reply may replace the held status, by the
// league clock's now. A status outside 0 to 12, a time of 0 or a start after
// the end is refused; Running is taken inside its window only; another
// status is refused inside its window. Once the week's reward was shown in
// this run (rewardShown), a status other than Running and
// NextLeaderboardScheduled is rewritten into NextLeaderboardScheduled (start
// time 0) and refused, so the week does not come back.
bool IsValidLeaderboardStatus(LLStatus& status, const engine::DateTime& now, bool rewardShown);

// Each entry's place state by the league's row: Up in the first
// TopPromoteCount places, Down in the last BottomDemoteCount of a full
// bucket, None between. When the player's own entry changed place against
// the held bucket, answers whether it moved up; nothing otherwise (no held
// bucket, no own entry, the same place).
std::optional<bool> UpdatePlayerPositionStates(LLObject& bucket, const LLObject* held, const LeagueRow& row,
                                               std::string_view ownPlayerId);

}  // namespace leagues
