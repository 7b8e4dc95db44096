/*
 * Turns a quest's type, counts, rewards and city id into the icon index, strings and fill
 * fractions a row displays, and does the same for the milestone bar. Each function works from its
 * arguments alone and keeps no state, so they can be called in any order. The description takes
 * two steps: DescriptionKeyOf yields a key, while FillDescription expects the text itself and puts
 * the target and street name into it.
 */
#include "progression/dailyquests/screen/QuestRows.h"

#include <algorithm>
#include <array>

namespace dailyquests {

std::optional<int> QuestIconIndex(e_QUEST_TYPE type, e_QUEST_SUB_TYPE subType) {
  switch (type) {
    case e_QUEST_TYPE::Dishes:
      return 0;
    case e_QUEST_TYPE::Beverages:
      return 1;
    case e_QUEST_TYPE::SpecialItems:
      return 2;
    case e_QUEST_TYPE::CompleteLevels:
      return 3;
    case e_QUEST_TYPE::ServeCustomers: {
      const int sub = static_cast<int>(subType);
      const int first = static_cast<int>(e_QUEST_SUB_TYPE::Customer_1);
      const int last = static_cast<int>(e_QUEST_SUB_TYPE::Customer_6);
      // The six customer kinds take icons 5 to 10, directly below the coins icon at 11, so their
      // enum values must stay consecutive. Any other subtype gets the general icon 4.
      if (sub >= first && sub <= last) return 5 + (sub - first);
      return 4;
    }
    case e_QUEST_TYPE::CoinsCollect:
      return 11;
    case e_QUEST_TYPE::TipsCollect:
      return 12;
    case e_QUEST_TYPE::StarsCollect:
      return 13;
    case e_QUEST_TYPE::CityLevels:
      return 14;
    case e_QUEST_TYPE::UniqueLevels:
      return 15;
    case e_QUEST_TYPE::Upgrades:
      switch (subType) {
        case e_QUEST_SUB_TYPE::Kitchen_Items:
          return 16;
        case e_QUEST_SUB_TYPE::Kitchen_Appliances:
          return 17;
        case e_QUEST_SUB_TYPE::Kitchen_Ingredents:
          return 18;
        case e_QUEST_SUB_TYPE::Exterior_Items:
          return 19;
        default:
          return std::nullopt;
      }
    default:
      // An unlisted type borrows the CompleteLevels icon, whereas an unlisted upgrade subtype
      // yields no index, which the caller must check for.
      return 3;
  }
}

bool IconShowsTarget(e_QUEST_TYPE type) {
  return type == e_QUEST_TYPE::CompleteLevels || type == e_QUEST_TYPE::CityLevels || type == e_QUEST_TYPE::UniqueLevels;
}

QuestProgress ProgressOf(const DailyQuest& quest) {
  if (quest.mDailyQuestType == e_QUEST_TYPE::CityLevels) {
    // The target is left out here: for level 12, dividing by it would fill a won quest's bar only
    // to 1/12.
    const bool won = quest.m_iProgression != 0;
    return {std::to_string(quest.m_iProgression) + "/1", won ? 1.0f : 0.0f};
  }
  // The cast avoids integer division, so 3 of 4 fills 0.75, and a target of zero gives an empty
  // bar. Only the fill is clamped: 7 of 5 shows a full bar but still reads "7/5".
  const float fill =
      quest.m_iTarget > 0 ? std::clamp(static_cast<float>(quest.m_iProgression) / quest.m_iTarget, 0.0f, 1.0f) : 0.0f;
  return {std::to_string(quest.m_iProgression) + "/" + std::to_string(quest.m_iTarget), fill};
}

QuestReward RewardOf(const DailyQuest& quest) {
  QuestReward r;
  // Coins win when both rewards are set, and the gems are then not shown.
  r.coins = quest.m_iCoinRewards != 0;
  r.amount = r.coins ? quest.m_iCoinRewards : quest.m_iGemRewards;
  r.text = "x " + std::to_string(r.amount);
  return r;
}

std::optional<StreetNameKey> StreetNameKeyOf(int cityID) {
  static constexpr std::array<const char*, 15> kStreets = {
      "pasta",  "pizza",    "texMex",    "bakers",       "sandwich",  "oriental", "bbq",  "breakfast",
      "waffle", "icecream", "bubbletea", "fishAndChips", "bratwurst", "tapas",    "Space"};
  static constexpr std::array<const char*, 6> kNamed = {"ramenStreet",  "tacoStreet",    "tandoorStreet",
                                                        "brazilStreet", "popcornStreet", "donutStreet"};
  if (cityID >= 0 && cityID < static_cast<int>(kStreets.size())) return StreetNameKey{kStreets[cityID], true};
  // Ids continue from the first list into the second: 17 becomes 2, "tandoorStreet", and 21 has no
  // name. Adding a street to the first list would shift all the ids of the second.
  const int named = cityID - static_cast<int>(kStreets.size());
  if (named >= 0 && named < static_cast<int>(kNamed.size())) return StreetNameKey{kNamed[named], false};
  return std::nullopt;
}

std::string DescriptionKeyOf(const DailyQuest& quest) {
  // The ice-cream street's quest of this kind reads a description of its own.
  if (quest.m_strDescriptionKey == "questType4Desc4" && quest.m_cityID == 9) return "questType4Desc5";
  return quest.m_strDescriptionKey;
}

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement containing the token is not
  // expanded again. The token must not be empty, or the loop would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string FillDescription(std::string text, int target, const std::string& locationName) {
  const std::string n = std::to_string(target);
  // The street's forms first: "[CN]" holds no "[N]", but "[]CN" holds "[]N"'s letters after its "C".
  ReplaceAll(text, "[CN]", locationName);
  ReplaceAll(text, "[]CN", locationName);
  ReplaceAll(text, "[N]", n);
  ReplaceAll(text, "[]N", n);
  return text;
}

MilestoneBar MilestoneBarOf(int claimedTotal, int target) {
  MilestoneBar bar;
  bar.target = target;
  // Claims beyond the target are capped for display: 7 of 5 reads "5/5" with fill 1. A target of 0
  // leaves the bar empty and not full.
  bar.shown = std::max(0, std::min(claimedTotal, target));
  bar.full = target > 0 && claimedTotal >= target;
  bar.fill = target > 0 ? static_cast<float>(bar.shown) / target : 0.0f;
  bar.text = std::to_string(bar.shown) + "/" + std::to_string(target);
  return bar;
}

}  // namespace dailyquests
