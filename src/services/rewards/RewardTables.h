#pragma once
// The two reward tables as data: the common reward table ("Rewards/RewardData")
// and the reward-group table ("Rewards/RewardGroupData"). The packaged copies
// and the downloaded ones share one format:
//   {"rewardStructure":[{"rewardID":"R_Coins_500","rewardType":"Coins",
//                        "rewardQuantity":500,"rewardIcon":"Coins_2"}, ...]}
//   {"GroupData":[{"rewardGroup":"G_Combo_1","rewardGroupName":"Combo",
//                  "rewardId":"R_Coins_500,R_Gems_20","rewardIcon":"CoinsNGems_0"}, ...]}
// A reward row may also carry "analyticsSource" and "analyticsItem", which the
// store's reports read; a table's "dataVersion" names the version it is (the
// packaged copies' is their built-in version) and is not read.
//
// Reading is forgiving row by row, so that one mistyped row of a published
// table does not take every pack with it: a row that does not read is logged
// and left out, a repeated id keeps its first row (logged), and only a table
// with no row left is refused whole (the one already held then stays).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"

namespace rewards {

struct CommonReward {
  contracts::RewardsData rewardData;
  contracts::RewardIconData rewardIcon;
};

struct RewardGroupData {
  std::string rewardGroupName;
  // The member ids in file order; a member may name a further group.
  std::vector<std::string> rewardId;
  contracts::RewardIconData rewardIconData;
};

using RewardTable = std::map<std::string, CommonReward, std::less<>>;
using RewardGroupTable = std::map<std::string, RewardGroupData, std::less<>>;

// Nothing when the text is not the table (not JSON, no row array, no row that
// reads).
std::optional<RewardTable> ReadRewardTable(std::string_view text);
std::optional<RewardGroupTable> ReadRewardGroupTable(std::string_view text);

// A group's member text split at every comma. Several pieces keep the
// non-empty ones in order; a single piece is the whole text unless it is
// empty. Pieces are not trimmed: "a, b" names "a" and " b".
std::vector<std::string> SplitMemberIds(std::string_view text);

// An icon reference such as "Gems_3". A text that is not two pieces joined by
// one underscore is the default icon (Coins, 0); two pieces whose kind is no
// icon kind or whose index is no whole number do not read (nothing).
std::optional<contracts::RewardIconData> ReadIconReference(std::string_view text);

// The rewards of an id: none for an empty id, the single reward when the
// reward table holds it, else its group's members resolved the same way and
// concatenated in member order. A group met again inside itself is cut off
// there (its rewards are not gathered twice) and `cycle` names the first
// repeated id; an unknown member adds nothing and is named in `unknown`.
struct Resolution {
  std::vector<contracts::RewardsData> rewards;
  std::string cycle;
  std::vector<std::string> unknown;
};
Resolution ResolveRewards(std::string_view id, const RewardTable& rewards, const RewardGroupTable& groups);

}  // namespace rewards
