#pragma once
// The inbox's records: the player data "Inbox" as the back end lists it
// ({"Gifts":[<gift>,...]}), read by field name; and the inbox item and its
// source and option types that the leagues' reward handler names.
//
// Each gift's "messageId" is the back end's id of the gift, kept as it came:
// a claim and the report that a gift was applied name it. "claimed" is the
// back end's own member: another read (another device) has claimed it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"

struct InboxMessageStructure {
  // A league result (league-reward gifts).
  struct Report {
    TRV_JSON_FIELDS(Report, playerId, currentLeagueId, nextLeagueId, bucketId, score, rank, giveRewards,
                    leagueStartTime)
    std::string playerId;
    int32_t currentLeagueId = 0;
    int32_t nextLeagueId = 0;
    int32_t bucketId = 0;
    int32_t score = 0;
    int32_t rank = 0;
    bool giveRewards = false;
    int64_t leagueStartTime = 0;
  };
  // Progress and currency (customer-support restores).
  struct Data {
    TRV_JSON_FIELDS(Data, gc, pc, progressLocation, progressLevel, playerLevel, xp, lrProgressLocation, lrProgressLevel)
    int32_t gc = 0;
    int32_t pc = 0;
    std::vector<int32_t> progressLocation;
    std::vector<int32_t> progressLevel;
    int32_t playerLevel = 0;
    int32_t xp = 0;
    std::vector<int32_t> lrProgressLocation;
    std::vector<int32_t> lrProgressLevel;
  };
  struct Gift {
    TRV_JSON_FIELDS(Gift, messageId, to, from, giftSource, giftName, option, isNew, receivedTime, expiryTime, report,
                    data, claimed)
    std::string messageId;
    std::string to;
    std::string from;
    // "CustomerSupport", "LeaderboardReward", "Friends", ...
    std::string giftSource;
    std::string giftName;
    int32_t option = 0;  // 0 send, 1 claim
    bool isNew = false;
    int64_t receivedTime = 0;
    int64_t expiryTime = 0;
    Report report;
    Data data;
    bool claimed = false;
  };

  TRV_JSON_FIELDS(InboxMessageStructure, Gifts)
  std::vector<Gift> Gifts;
};

namespace Corvane::TRV::Backend::Gifting::InboxSystem {

enum class GiftSources {
  Friends = 0,
  Leaderboard = 1,
  Customer_Support = 2,
  PreRegister = 3,
  Claw_Carnival = 4,
  LeaderboardVote = 5,
  LeaderboardReward = 6,
};
TRV_JSON_ENUM_NAMES(GiftSources, Friends, Leaderboard, Customer_Support, PreRegister, Claw_Carnival, LeaderboardVote,
                    LeaderboardReward)

enum class GiftOptions { Send = 0, Claim = 1 };
TRV_JSON_ENUM_NAMES(GiftOptions, Send, Claim)

std::string_view ToString(GiftSources source);
// The source an inbox gift's "giftSource" text names: the member's name, or
// the inbox's own texts "CustomerSupport" and "LeaderboardReward"; nothing
// for any other text.
std::optional<GiftSources> ParseGiftSource(std::string_view text);

struct InboxItemStructure {
  TRV_JSON_FIELDS(InboxItemStructure, to, from, giftSource, giftName, option, isNew, receivedDate, expiryTime, report)
  std::string to;
  std::string from;
  GiftSources giftSource = GiftSources::Friends;
  std::string giftName;
  GiftOptions option = GiftOptions::Send;
  bool isNew = true;
  int64_t receivedDate = 0;
  int64_t expiryTime = 0;
  // Any record; none by default.
  engine::JsonNode report;
};

}  // namespace Corvane::TRV::Backend::Gifting::InboxSystem
