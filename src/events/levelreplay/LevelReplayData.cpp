/*
 * Reads the reward and requirement texts into tables by street, and answers questions about the
 * saved star level progress. Both Read functions build a local table and give it up at the first
 * entry that does not fit, leaving the reason in why, so a caller never sees half a table. On the
 * progress side, the two lookups that return a mutable reference append missing entries, while the
 * counting and searching methods only read what is there. The searches over all streets rest on
 * GetUnclaimedPostCard.
 */
#include "events/levelreplay/LevelReplayData.h"

#include <algorithm>
#include <utility>

#include "engine/json/JsonNode.h"

namespace events::levelreplay {

std::string LevelReplayabilityFirebaseData::GetPostCardBundleVersion(int street) const {
  // The position in this array is the street number, so the order must stay as it is; a new street
  // needs its field added at the end.
  const std::string* versions[] = {
      &city0BundleVersion,  &city1BundleVersion,  &city2BundleVersion,  &city3BundleVersion,
      &city4BundleVersion,  &city5BundleVersion,  &city6BundleVersion,  &city7BundleVersion,
      &city8BundleVersion,  &city9BundleVersion,  &city10BundleVersion, &city11BundleVersion,
      &city12BundleVersion, &city13BundleVersion, &city14BundleVersion, &city15BundleVersion};
  // Negative streets get the default as well as those past the last entry.
  if (street < 0 || street >= static_cast<int>(std::size(versions))) return "V_1.0";
  return *versions[street];
}

// Null means the table has no entry for the street, while an empty list means its entry had only
// zero amounts. The pointer leads into this table and must not outlive it.
const std::vector<contracts::RewardsData>* RewardTable::RewardsOf(int street) const {
  auto it = byStreet.find(street);
  return it == byStreet.end() ? nullptr : &it->second;
}

std::optional<RewardTable> RewardTable::Read(const std::string& text, std::string& why) {
  std::optional<LevelReplayabilityRawRewardData> raw = engine::FromJson<LevelReplayabilityRawRewardData>(text);
  if (!raw) {
    why = "the text is no reward table";
    return std::nullopt;
  }
  RewardTable table;
  for (const RawRewardStructure& entry : raw->rewardData) {
    if (entry.cityID < 0 || entry.cityID >= kStreets) {
      why = "a reward names street " + std::to_string(entry.cityID) + ", outside 0 to " + std::to_string(kStreets - 1);
      return std::nullopt;
    }
    // Only negative amounts refuse the table; a zero is allowed and just yields no reward below.
    if (entry.coins < 0 || entry.gems < 0 || entry.noBurn < 0 || entry.jukeBox < 0) {
      why = "the reward of street " + std::to_string(entry.cityID) + " has a negative amount";
      return std::nullopt;
    }
    // Must come before the indexing below, which creates the entry and would make every street
    // look like a duplicate.
    if (table.byStreet.contains(entry.cityID)) {
      why = "street " + std::to_string(entry.cityID) + " has two rewards";
      return std::nullopt;
    }
    std::vector<contracts::RewardsData>& rewards = table.byStreet[entry.cityID];
    const std::pair<contracts::RewardDataType, int32_t> amounts[] = {
        {contracts::RewardDataType::Coins, entry.coins},
        {contracts::RewardDataType::Gems, entry.gems},
        {contracts::RewardDataType::NoBurn, entry.noBurn},
        {contracts::RewardDataType::JukeBox, entry.jukeBox}};
    // Rewards keep the order coins, gems, no-burn, juke-box. For example, street 3 with 500 coins,
    // 0 gems, 0 no-burn and 1 juke-box gets two rewards, coins 500 and juke-box 1, both with the
    // ID "LR_PostCard_City3".
    for (const auto& [type, value] : amounts) {
      if (value <= 0) continue;
      contracts::RewardsData reward;
      reward.rewardType = type;
      reward.rewardValue = value;
      reward.rewardID = "LR_PostCard_City" + std::to_string(entry.cityID);
      reward.analyticsSource = "level_replay";
      reward.trackingValue = "postcard_reward";
      rewards.push_back(std::move(reward));
    }
  }
  return table;
}

// Streets count from 0 but star numbers from 1: street 2, star number 1 reads the first entry of
// list "city3". Nothing is distinct from 0, which is a real entry asking for no stars.
std::optional<int> RequirementTable::RequiredStars(int street, int starNumber) const {
  if (street < 0 || street >= static_cast<int>(starsRequired.size())) return std::nullopt;
  const std::vector<int>& list = starsRequired[static_cast<size_t>(street)];
  if (starNumber < 1 || starNumber > static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(starNumber - 1)];
}

std::optional<RequirementTable> RequirementTable::Read(const std::string& text,
                                                       const std::function<int(int)>& normalLevels, std::string& why) {
  engine::JsonNode parsed;
  const engine::JsonNode* root = &parsed;
  if (!engine::JsonNode::ParseStrict(text, parsed) || !parsed.IsObject()) {
    why = "the text is no requirement table";
    return std::nullopt;
  }
  constexpr int kLists = kStreets - 1;  // "city1" (street 0) to "city23" (street 22)
  // Names are checked first because the loop further down looks up only the lists it expects and
  // would pass over a stray "city24" without a word. Keys that do not start with "city" are
  // ignored.
  for (const std::string& key : root->keys()) {
    if (key.rfind("city", 0) != 0) continue;
    const std::string number = key.substr(4);
    const bool digits =
        !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The length limit keeps std::stoi from throwing on a number too large for an int. "cityA"
    // becomes -1 and "city24" becomes 24, and both fail the range check.
    const int n = digits && number.size() <= 3 ? std::stoi(number) : -1;
    if (n < 1 || n > kLists) {
      why = "the list \"" + key + "\" belongs to no street (city1 to city" + std::to_string(kLists) + ")";
      return std::nullopt;
    }
  }
  RequirementTable table;
  // Every list position exists from the start, so a list missing from the text leaves its street
  // empty and RequiredStars returns nothing for it.
  table.starsRequired.resize(kLists);
  for (int list = 1; list <= kLists; ++list) {
    const std::string key = "city" + std::to_string(list);
    const engine::JsonNode* node = root->Find(key);
    if (!node) continue;
    std::vector<LevelRequirementsStructure> read;
    const std::vector<LevelRequirementsStructure>* entries = &read;
    if (!node->IsArray() || !engine::FromJsonNode(*node, read)) {
      why = "the list \"" + key + "\" is no list of star levels";
      return std::nullopt;
    }
    const int street = list - 1;
    if (static_cast<int>(entries->size()) > kStarLevelsPerStreet) {
      why = "the list \"" + key + "\" has " + std::to_string(entries->size()) + " star levels, more than " +
            std::to_string(kStarLevelsPerStreet);
      return std::nullopt;
    }
    const int normal = normalLevels(street);
    for (const LevelRequirementsStructure& entry : *entries) {
      // With 40 normal levels the numbers 41 to 50 pass, and 40 or 51 refuse the table. A levelNo
      // of 0, the field's default, is let through unchecked.
      if (entry.levelNo != 0 && (entry.levelNo <= normal || entry.levelNo > normal + kStarLevelsPerStreet)) {
        why = "the list \"" + key + "\" names level " + std::to_string(entry.levelNo) +
              ", not a star level of a street of " + std::to_string(normal) + " levels";
        return std::nullopt;
      }
      if (entry.starsRequired < 0) {
        why = "the list \"" + key + "\" asks for a negative number of stars";
        return std::nullopt;
      }
      // The entry's place in the list decides its star number; levelNo is checked but not used for
      // placing, so reordering a list changes which level asks for which stars.
      table.starsRequired[static_cast<size_t>(street)].push_back(entry.starsRequired);
    }
  }
  return table;
}

// Appends a level with no stars and no piece when it is missing. The reference points into the
// vector, so a later call that appends can invalidate it.
StarLevelProgressData& StarLevelCityData::GetStarLevelData(int level) {
  for (StarLevelProgressData& entry : starLevelProgressData)
    if (entry.levelIdx == level) return entry;
  StarLevelProgressData fresh;
  fresh.levelIdx = level;
  starLevelProgressData.push_back(fresh);
  return starLevelProgressData.back();
}

// Counts levels with at least one star; entries that were merely created do not count.
int StarLevelCityData::GetLevelProgress() const {
  return static_cast<int>(std::count_if(starLevelProgressData.begin(), starLevelProgressData.end(),
                                        [](const StarLevelProgressData& l) { return l.starsEarned > 0; }));
}

int StarLevelCityData::GetPostCardProgress() const {
  return static_cast<int>(std::count_if(starLevelProgressData.begin(), starLevelProgressData.end(),
                                        [](const StarLevelProgressData& l) { return l.isPostCardClaimed; }));
}

int StarLevelCityData::GetTotalStarsEarned() const {
  int total = 0;
  for (const StarLevelProgressData& l : starLevelProgressData) total += l.starsEarned;
  return total;
}

// Zero needs its own path, since a level never touched has no entry to count. With entries of 3, 1
// and 0 stars, GetLevelProgress is 2, so maxStars 0 gives 10 - 2 = 8, while maxStars 3 gives 1.
int StarLevelCityData::GetTotalStarProgress(int maxStars) const {
  if (maxStars == 0) return kStarLevelsPerStreet - GetLevelProgress();
  return static_cast<int>(
      std::count_if(starLevelProgressData.begin(), starLevelProgressData.end(),
                    [maxStars](const StarLevelProgressData& l) { return l.starsEarned == maxStars; }));
}

// Looks at stars and the claim flag only, so a level whose piece has not been drawn yet
// (postCardID -1) is found too.
const StarLevelProgressData* StarLevelCityData::GetUnclaimedPostCard() const {
  for (const StarLevelProgressData& l : starLevelProgressData)
    if (l.starsEarned > 2 && !l.isPostCardClaimed) return &l;
  return nullptr;
}

// Like GetStarLevelData, this may grow its vector and invalidate references to other streets'
// entries. Use FindCity where a mere look must not create an entry.
StarLevelCityData& LevelReplayabilityGameData::GetStartLevelCityData(int street) {
  for (StarLevelCityData& city : starLevelCityData)
    if (city.cityIdx == street) return city;
  StarLevelCityData fresh;
  fresh.cityIdx = street;
  starLevelCityData.push_back(fresh);
  return starLevelCityData.back();
}

const StarLevelCityData* LevelReplayabilityGameData::FindCity(int street) const {
  for (const StarLevelCityData& city : starLevelCityData)
    if (city.cityIdx == street) return &city;
  return nullptr;
}

// The result is optional because 0 is a valid street and cannot stand for "none".
std::optional<int> LevelReplayabilityGameData::GetUnclaimedPostCardInAllCities() const {
  for (const StarLevelCityData& city : starLevelCityData)
    if (city.GetUnclaimedPostCard()) return city.cityIdx;
  return std::nullopt;
}

std::vector<int> LevelReplayabilityGameData::GetUnclaimedCities() const {
  std::vector<int> streets;
  for (const StarLevelCityData& city : starLevelCityData)
    if (city.GetUnclaimedPostCard()) streets.push_back(city.cityIdx);
  return streets;
}

// Example: 5 stars, piece 12 and a set claim become 3 stars, piece -1 and no claim, and the result
// is true. That level then shows up in GetUnclaimedPostCard again.
bool LevelReplayabilityGameData::Normalise() {
  bool changed = false;
  for (StarLevelCityData& city : starLevelCityData) {
    for (StarLevelProgressData& level : city.starLevelProgressData) {
      const int stars = std::clamp(level.starsEarned, 0, 3);
      const int piece = level.postCardID >= 0 && level.postCardID < kPiecesPerPostCard ? level.postCardID : -1;
      // A claim without a piece is no claim: the piece stays to collect.
      const bool claimed = level.isPostCardClaimed && piece >= 0;
      // The comparison has to precede the assignments below, which overwrite the old values.
      changed =
          changed || stars != level.starsEarned || piece != level.postCardID || claimed != level.isPostCardClaimed;
      level.starsEarned = stars;
      level.postCardID = piece;
      level.isPostCardClaimed = claimed;
    }
  }
  return changed;
}

std::string_view UserName(LevelReplayabilityUser user) {
  switch (user) {
    case LevelReplayabilityUser::NewUser:
      return "NewUser";
    case LevelReplayabilityUser::OldUser:
      return "OldUser";
    case LevelReplayabilityUser::NotDetermined:
      return "NotDetermined";
  }
  // Reached when the value is none of the three names, which an enum with a fixed integer type can
  // hold, for instance after a cast from a number.
  return "NotDetermined";
}

}  // namespace events::levelreplay
