#pragma once
// What a daily quest's row shows, worked out from the quest alone: its icon,
// the number on the icon, its progress text and fill, its reward and its
// description with the target and street filled in; and the milestone bar.

#include <optional>
#include <string>

#include "progression/dailyquests/DailyQuest.h"

namespace dailyquests {

inline constexpr int kQuestIconCount = 20;

// Index into the row's twenty quest icons; nothing for an upgrade of no known kind.
std::optional<int> QuestIconIndex(e_QUEST_TYPE type, e_QUEST_SUB_TYPE subType);
// Whether the icon carries the quest's target as a number.
bool IconShowsTarget(e_QUEST_TYPE type);

struct QuestProgress {
  std::string text;
  float fill = 0.0f;
};
// A street's level quest reads 0/1 or 1/1 (its target is the level number);
// every other quest progress/target.
QuestProgress ProgressOf(const DailyQuest& quest);

struct QuestReward {
  bool coins = false;  // else gems
  int amount = 0;
  std::string text;  // "x " and the amount
};
QuestReward RewardOf(const DailyQuest& quest);

// The localisation key of a street's name and whether " street" follows it;
// nothing for an id without a name.
struct StreetNameKey {
  std::string key;
  bool withStreetWord = false;
};
std::optional<StreetNameKey> StreetNameKeyOf(int cityID);

// The description key the row reads (one street shows another text for one quest).
std::string DescriptionKeyOf(const DailyQuest& quest);
// Every "[N]" / "[]N" becomes the target, every "[CN]" / "[]CN" the street's name.
std::string FillDescription(std::string text, int target, const std::string& locationName);

struct MilestoneBar {
  int shown = 0;  // min(claimed, target)
  int target = 0;
  float fill = 0.0f;
  bool full = false;  // claimed >= target: the claim is live
  std::string text;   // shown "/" target
};
MilestoneBar MilestoneBarOf(int claimedTotal, int target);

}  // namespace dailyquests
