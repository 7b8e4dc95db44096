/*
 * Text and server replies become records here, and the week's rules are applied to them. Both Read
 * functions parse first and check ranges afterwards, but the league list drops single rows while
 * the reward table is refused as a whole. IsValidLeaderboardStatus may change the status it is
 * given, even when it refuses it. UpdatePlayerPositionStates compares a new bucket with the held
 * one, so it has to run before the new one takes the held one's place.
 */
#include "events/leagues/LeagueRecords.h"

#include <array>

#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"

namespace leagues {

namespace {

// 0 stands for no time, so it becomes the minimum date instead of the first moment of 1970.
engine::DateTime DateOf(int64_t milliseconds) {
  return milliseconds == 0 ? engine::DateTime::MinValue
                           : LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(milliseconds);
}

}  // namespace

std::string_view StatusName(LeaderboardStatus status) {
  // The names are indexed by the status number and must stay in the enum's order. A name too many
  // does not compile, but one too few leaves an empty name at the end.
  static constexpr std::array<std::string_view, kLastStatus + 1> kNames{"Stopped",
                                                                        "Running",
                                                                        "Ended",
                                                                        "CalculatingPositions",
                                                                        "ReadyToDistributeRewards",
                                                                        "DistributingReward",
                                                                        "ReadyToCalculatePromoteDemote",
                                                                        "CalculatingPromotionDemotion",
                                                                        "ReadyToPromteDemote",
                                                                        "PromoteDemoteProcessRunning",
                                                                        "ReadyToScheduleNextLeaderboard",
                                                                        "LeaderboardScheduling",
                                                                        "NextLeaderboardScheduled"};
  const int n = static_cast<int>(status);
  // The range check is needed because LLStatus::Status() casts whatever number the reply held.
  return n >= 0 && n <= kLastStatus ? kNames[static_cast<size_t>(n)] : std::string_view("Unknown");
}

engine::DateTime LLStatus::GetStartDate() const { return DateOf(startTime); }
engine::DateTime LLStatus::GetEndDate() const { return DateOf(endTime); }

const LLEntry* LLObject::GetUserEntry(std::string_view playerId) const {
  // An entry whose reply lacked a playerId keeps an empty one, so without this an empty id would
  // match that stranger's entry.
  if (playerId.empty()) return nullptr;
  for (const LLEntry& entry : leaderboard)
    if (entry.playerId == playerId) return &entry;
  return nullptr;
}

LLEntry* LLObject::GetUserEntry(std::string_view playerId) {
  // The cast to const selects the other overload; without it this method would call itself
  // forever. Removing const from the result is allowed because this object is not const.
  return const_cast<LLEntry*>(static_cast<const LLObject&>(*this).GetUserEntry(playerId));
}

std::optional<LeaguesData> LeaguesData::Read(const std::string& text, std::string& why) {
  std::optional<LeaguesData> read = engine::FromJson<LeaguesData>(text);
  if (!read) {
    why = "the text is no JSON object";
    return std::nullopt;
  }
  LeaguesData kept;
  for (const LeagueRow& row : read->LeagueData) {
    // The counts may be 0, but a bucket needs at least one place. A dropped row is only logged and
    // does not set why.
    if (row.LeagueNo < 1 || row.EntryQuestAmount < 0 || row.BucketSize < 1 || row.TopPromoteCount < 0 ||
        row.BottomDemoteCount < 0) {
      engine::Log::Warning("[Leagues] A league row is dropped: league " + std::to_string(row.LeagueNo) +
                           " has a count out of range");
      continue;
    }
    kept.LeagueData.push_back(row);
  }
  if (kept.LeagueData.empty()) {
    why = "the file holds no league";
    return std::nullopt;
  }
  return kept;
}

std::string RewardBand::GetRankingPlaces() const {
  // A band from 0 to 3 reads "1-3", and one from 0 to 1 reads just "1".
  const int low = MinPos == 0 || MinPos == 1 ? 1 : MinPos;
  if (MaxPos == low) return std::to_string(MaxPos);
  return std::to_string(low) + "-" + std::to_string(MaxPos);
}

const std::vector<RewardBand>& LeagueRewardData::BandsOf(int leagueId) const {
  switch (leagueId) {
    case 2:
      return League2;
    case 3:
      return League3;
    case 4:
      return League4;
    case 5:
      return League5;
    default:
      return League1;
  }
}

// Where bands overlap, the earlier one in the file wins. The pointer leads into this record's own
// list and is valid only as long as that list is unchanged.
const RewardBand* LeagueRewardData::BandFor(int leagueId, int place) const {
  for (const RewardBand& band : BandsOf(leagueId))
    if (band.IsPlayerPosAvailable(place)) return &band;
  return nullptr;
}

std::optional<LeagueRewardData> LeagueRewardData::Read(const std::string& text, std::string& why) {
  std::optional<LeagueRewardData> read = engine::FromJson<LeagueRewardData>(text);
  if (!read) {
    why = "the text is no JSON object";
    return std::nullopt;
  }
  // A league without bands passes this check, so BandFor can still answer null for a table that
  // was read successfully.
  for (int id = 1; id <= 5; ++id)
    for (const RewardBand& band : read->BandsOf(id))
      if (band.MinPos < 0 || band.MaxPos < band.MinPos || band.Gems < 0 || band.Coins < 0) {
        why = "a band of League" + std::to_string(id) + " is out of range";
        return std::nullopt;
      }
  return read;
}

bool IsValidLeaderboardStatus(LLStatus& status, const engine::DateTime& now, bool rewardShown) {
  if (status.status < 0 || status.status > kLastStatus) {
    engine::Log::Warning("[Leagues] A league status of " + std::to_string(status.status) + " is no status");
    return false;
  }
  // This also refuses a status that was rewritten below, because its startTime is then 0.
  if (status.startTime == 0 || status.endTime == 0 || status.startTime > status.endTime) return false;
  const engine::DateTime start = status.GetStartDate();
  const engine::DateTime end = status.GetEndDate();
  // Both ends count as inside for Running, while the test at the end of the function is strict. At
  // the exact start or end, either kind of status is accepted.
  if (status.Is(LeaderboardStatus::Running)) return start <= now && now <= end;
  // Running has already returned by now, so only the steps between weeks are rewritten.
  // NextLeaderboardScheduled itself goes on to the window test.
  if (rewardShown && !status.Is(LeaderboardStatus::NextLeaderboardScheduled)) {
    engine::Log::Info("LB:: Received reward in the current session, updating the status locally!");
    status.status = static_cast<int32_t>(LeaderboardStatus::NextLeaderboardScheduled);
    status.startTime = 0;
    return false;
  }
  return !(start < now && now < end);
}

std::optional<bool> UpdatePlayerPositionStates(LLObject& bucket, const LLObject* held, const LeagueRow& row,
                                               std::string_view ownPlayerId) {
  std::optional<bool> movedUp;
  for (LLEntry& entry : bucket.leaderboard) {
    // Positions count from 0. With a BucketSize of 50 and 10 places each way, 0 to 9 are Up, 10 to
    // 39 None and 40 to 49 Down. The limit uses BucketSize and not the number of entries, so a
    // bucket holding only 30 players has nobody in Down. Up is tested first and wins if the two
    // zones overlap.
    if (entry.position < row.TopPromoteCount)
      entry.playerPositionState = PlayerPositionState::Up;
    else if (entry.position < row.BucketSize - row.BottomDemoteCount)
      entry.playerPositionState = PlayerPositionState::None;
    else
      entry.playerPositionState = PlayerPositionState::Down;
    if (!held || entry.playerId != ownPlayerId || ownPlayerId.empty()) continue;
    const LLEntry* before = held->GetUserEntry(entry.playerId);
    // A smaller position is better: going from 5 to 3 answers true, from 3 to 5 false. An own
    // entry absent from the held bucket leaves the answer empty.
    if (before && before->position != entry.position) movedUp = entry.position < before->position;
  }
  return movedUp;
}

}  // namespace leagues
