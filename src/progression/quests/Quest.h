#pragma once
// The quest data: one record per quest under "Clear", "Collect" and "Serve",
// each with a "Common" and a "Specific" list, and the location quests'
// reward table "SpecificQuestReward".

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Quest {
  int id = 0;
  std::string name;
  std::string description;
  int currentProgress = 0;
  std::vector<int> targetProgress = std::vector<int>(4, 0);
  std::vector<int> gc = std::vector<int>(4, 0);  // coins
  std::vector<int> pc = std::vector<int>(4, 0);  // gems
  std::vector<int> pc1 = std::vector<int>(4, 0);
  int cheatValue = 0;
  bool isCompleted = false;
  bool isClaimed = false;
  bool isUnlocked = false;

  // Entry `choice` of a list, or its first when it is shorter; 0 for none.
  static int Entry(const std::vector<int>& list, int choice);
};

struct QuestData {
  std::vector<Quest> ClearCommon, ClearSpeciific, CollectCommon, CollectSpecific, ServeCommon, ServeSpecific;
  std::map<std::string, std::string> SpecificQuestReward;

  // The list of a running-quest type code 0 to 5; null for another code.
  std::vector<Quest>* OfType(int type);
  // Nothing, with the reason in `error`, when the text is not quest data.
  static std::optional<QuestData> Parse(std::string_view text, std::string* error = nullptr);
};
