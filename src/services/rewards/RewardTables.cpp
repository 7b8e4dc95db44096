/*
 * Turns the text of the two reward tables into maps and resolves ids against them. Each table
 * reader parses the JSON, finds the row array and passes its rows one by one to ReadReward or
 * ReadGroup, which return a complete record or give a reason for the log. ResolveRewards walks the
 * finished maps through the recursive Gather, which carries one path and one result along. No
 * state is kept between calls.
 */
#include "services/rewards/RewardTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace rewards {

namespace {

constexpr const char* kTableLogTag = "[Rewards] ";

// A name's position is cast to contracts::RewardDataType, so this order must match the enum's:
// "NoBurn" gives 2.
constexpr std::array<std::string_view, 8> kTypeNames = {"Coins", "Gems",           "NoBurn",       "JukeBox",
                                                        "KCash", "CoinMultiplier", "XPMultiplier", "NoAds"};
// Cast to contracts::RewardIconType in the same way. The positions differ from the list above:
// "KCash" is 5 here and 4 there, so the lists cannot stand in for each other.
constexpr std::array<std::string_view, 6> kIconNames = {"Coins", "Gems", "NoBurn", "JukeBox", "CoinsNGems", "KCash"};

// The match is exact, including case: "coins" finds nothing.
template <std::size_t N>
std::optional<int> NameIndex(const std::array<std::string_view, N>& names, std::string_view text) {
  auto it = std::find(names.begin(), names.end(), text);
  if (it == names.end()) return std::nullopt;
  return static_cast<int>(it - names.begin());
}

// The pointer returned points into root, which must outlive its use.
const engine::JsonNode* Rows(const engine::JsonNode& root, const char* key) {
  if (!root.IsObject()) return nullptr;
  const engine::JsonNode* rows = root.Find(key);
  return rows && rows->IsArray() ? rows : nullptr;
}

// A missing field and one that is not a string both give an empty text, so a rewardID written as a
// number counts as absent.
std::string Text(const engine::JsonNode& row, const char* key) {
  const engine::JsonNode* node = row.Find(key);
  return node && node->IsString() ? node->Value() : std::string();
}

void SkipRow(std::string_view table, std::size_t index, const std::string& why) {
  engine::Log::Error(std::string(kTableLogTag) + std::string(table) + " row " + std::to_string(index) +
                     " is left out: " + why);
}

// The row's reward, or the reason it does not read.
std::optional<CommonReward> ReadReward(const engine::JsonNode& row, std::string& why) {
  if (!row.IsObject()) {
    why = "not an object";
    return std::nullopt;
  }
  CommonReward reward;
  reward.rewardData.rewardID = Text(row, "rewardID");
  if (reward.rewardData.rewardID.empty()) {
    why = "no rewardID";
    return std::nullopt;
  }
  const std::string type = Text(row, "rewardType");
  std::optional<int> kind = NameIndex(kTypeNames, type);
  if (!kind) {
    why = reward.rewardData.rewardID + " has the reward type \"" + type + "\", which is no kind of reward";
    return std::nullopt;
  }
  reward.rewardData.rewardType = static_cast<contracts::RewardDataType>(*kind);
  const engine::JsonNode* quantity = row.Find("rewardQuantity");
  // The comparison of the two readings turns away fractions such as 2.5. The upper bound,
  // 2147483647, lets the value fit the int read below; 0 is accepted.
  if (!quantity || !quantity->IsNumber() || quantity->AsDouble() != static_cast<double>(quantity->AsLong()) ||
      quantity->AsLong() < 0 || quantity->AsLong() > std::numeric_limits<int32_t>::max()) {
    why = reward.rewardData.rewardID + " has no whole, non-negative rewardQuantity";
    return std::nullopt;
  }
  reward.rewardData.rewardValue = quantity->AsInt();
  const std::string icon = Text(row, "rewardIcon");
  // A row without an icon is kept, since an empty text reads as the default icon; one such as
  // "Gems_x" costs the whole row.
  std::optional<contracts::RewardIconData> iconData = ReadIconReference(icon);
  if (!iconData) {
    why = reward.rewardData.rewardID + " has the icon \"" + icon + "\", which does not read";
    return std::nullopt;
  }
  reward.rewardIcon = *iconData;
  // The analytics fields are optional: absent ones stay empty and the row is kept.
  reward.rewardData.analyticsSource = Text(row, "analyticsSource");
  reward.rewardData.analyticsItem = Text(row, "analyticsItem");
  return reward;
}

// Returns the id beside the data because RewardGroupData has no field for it. Member ids are not
// checked against any table here; unknown ones show up only when the group is resolved.
std::optional<std::pair<std::string, RewardGroupData>> ReadGroup(const engine::JsonNode& row, std::string& why) {
  if (!row.IsObject()) {
    why = "not an object";
    return std::nullopt;
  }
  std::string id = Text(row, "rewardGroup");
  if (id.empty()) {
    why = "no rewardGroup";
    return std::nullopt;
  }
  const engine::JsonNode* members = row.Find("rewardId");
  // The text must be present but may be empty, which gives a group with no members.
  if (!members || !members->IsString()) {
    why = id + " has no rewardId text";
    return std::nullopt;
  }
  RewardGroupData group;
  group.rewardGroupName = Text(row, "rewardGroupName");
  group.rewardId = SplitMemberIds(members->Value());
  const std::string icon = Text(row, "rewardIcon");
  std::optional<contracts::RewardIconData> iconData = ReadIconReference(icon);
  if (!iconData) {
    why = id + " has the icon \"" + icon + "\", which does not read";
    return std::nullopt;
  }
  group.rewardIconData = *iconData;
  return std::make_pair(std::move(id), std::move(group));
}

void Gather(std::string_view id, const RewardTable& rewards, const RewardGroupTable& groups,
            std::vector<std::string_view>& path, Resolution& out) {
  // Single rewards are looked up first, so an id held by both tables means the reward and not the
  // group.
  if (auto single = rewards.find(id); single != rewards.end()) {
    out.rewards.push_back(single->second.rewardData);
    return;
  }
  auto group = groups.find(id);
  if (group == groups.end()) {
    out.unknown.emplace_back(id);
    return;
  }
  // The path holds only the groups now being expanded, not all those seen. If A lists B and C and
  // both list D, D is gathered twice; if B lists A, the inner A is cut off and the rest of B still
  // counts.
  if (std::find(path.begin(), path.end(), id) != path.end()) {
    if (out.cycle.empty()) out.cycle = std::string(id);
    return;
  }
  // Stores a view of the map's own key, valid as long as the table is unchanged.
  path.push_back(group->first);
  for (const std::string& member : group->second.rewardId) Gather(member, rewards, groups, path, out);
  // Taken off again so that a sibling may name the same group without being seen as a cycle.
  path.pop_back();
}

}  // namespace

std::vector<std::string> SplitMemberIds(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // The last piece runs to the end of the text and may be empty: "a,,b," gives "a", "", "b" and
    // "", of which "a" and "b" remain below.
    pieces.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (pieces.size() == 1) return pieces.front().empty() ? std::vector<std::string>{} : pieces;
  std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
  return pieces;
}

std::optional<contracts::RewardIconData> ReadIconReference(std::string_view text) {
  // "Coins" has no underscore and "a_b_1" has two, so both give the default icon instead of
  // failing.
  const std::size_t underscore = text.find('_');
  if (underscore == std::string_view::npos || text.find('_', underscore + 1) != std::string_view::npos)
    return contracts::RewardIconData{};
  const std::string_view kindText = text.substr(0, underscore);
  const std::string_view indexText = text.substr(underscore + 1);
  std::optional<int> kind = NameIndex(kIconNames, kindText);
  int index = 0;
  // from_chars stops at the first character that is no digit, so end must be checked too: "3x"
  // reads 3 but leaves the x. An index too large for int sets error. "Gems_3" gives kind 1 and
  // index 3.
  auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  if (!kind || indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size())
    return std::nullopt;
  return contracts::RewardIconData{static_cast<contracts::RewardIconType>(*kind), index};
}

std::optional<RewardTable> ReadRewardTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root)) return std::nullopt;
  const engine::JsonNode* rows = Rows(root, "rewardStructure");
  if (!rows) return std::nullopt;
  RewardTable table;
  // Counts refused rows as well, so the number logged is the row's position in the file, starting
  // at 0.
  std::size_t index = 0;
  for (const engine::JsonNode& row : rows->items()) {
    std::string why;
    std::optional<CommonReward> reward = ReadReward(row, why);
    if (!reward) {
      SkipRow("reward table", index++, why);
      continue;
    }
    ++index;
    // Copied before the record is moved from, as both the map key and the log line need it.
    const std::string id = reward->rewardData.rewardID;
    if (!table.emplace(id, std::move(*reward)).second)
      engine::Log::Error(std::string(kTableLogTag) + "Error: Duplicate reward itentified while parsing... ID: " + id);
  }
  // This empty result is what makes the download test refuse a text and LoadData keep its present
  // table.
  if (table.empty()) return std::nullopt;
  return table;
}

std::optional<RewardGroupTable> ReadRewardGroupTable(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root)) return std::nullopt;
  const engine::JsonNode* rows = Rows(root, "GroupData");
  if (!rows) return std::nullopt;
  RewardGroupTable table;
  std::size_t index = 0;
  for (const engine::JsonNode& row : rows->items()) {
    std::string why;
    auto group = ReadGroup(row, why);
    if (!group) {
      SkipRow("reward-group table", index++, why);
      continue;
    }
    ++index;
    // The key is passed without a move, so group->first is still intact for the log line.
    if (!table.emplace(group->first, std::move(group->second)).second)
      engine::Log::Error(std::string(kTableLogTag) +
                         "Error: Duplicate reward group itentified while parsing... ID: " + group->first);
  }
  if (table.empty()) return std::nullopt;
  return table;
}

Resolution ResolveRewards(std::string_view id, const RewardTable& rewards, const RewardGroupTable& groups) {
  Resolution out;
  // An id in neither table ends here with an empty result; `unknown` lists only members met inside
  // a group, never the id asked for.
  if (id.empty() || (!rewards.contains(id) && !groups.contains(id))) return out;
  std::vector<std::string_view> path;
  Gather(id, rewards, groups, path, out);
  return out;
}

}  // namespace rewards
