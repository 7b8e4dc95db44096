#pragma once
// The quest data: one record per quest under "Clear", "Collect" and "Serve",
// each with a "Common" and a "Specific" list, and the location quests'
// reward table "SpecificQuestReward".
//
// The file's shape (UTF-8 JSON, white space around it ignored):
//   {"Clear":   {"Common": [quest, ...] or null, "Specific": [...] or null} or null,
//    "Collect": the same, "Serve": the same,
//    "SpecificQuestReward": [{"gc_0": "200,250,300,350", ...}, ...]}
// All four top-level keys must be there, and both lists in a section that is
// not null. A quest object may hold "quest_id", "quest_name",
// "quest_description", "quest_target", "quest_gc", "quest_pc", "quest_pc1"
// and "quest_cheatValue" in any order; other keys are skipped. Ids and cheat
// values are whole numbers (a number or a text of digits), the four lists
// texts of whole numbers separated by commas ("10,20,30,40"; "5" is a list
// of one).
//
// The read goes on past a bad part as the game always has: a section that
// fails ends that section only, a quest list that fails keeps the quests read
// before the bad entry, and a failing reward table leaves the quest lists
// filled. Every failure is listed in the result's problems. A quest entry
// without any known key is left out (the game kept an empty slot there, which
// every later look-up by id would trip over).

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
  // Each "gc" pair of "SpecificQuestReward" by its key.
  std::map<std::string, std::string> SpecificQuestReward;
  // The same pairs as rows in the order met, each split at its commas: as
  // many columns as the first row has parts (a shorter row's missing parts
  // are empty texts).
  std::vector<std::vector<std::string>> cityQuestGC;

  // The list of a running-quest type code 0 to 5; null for another code.
  std::vector<Quest>* OfType(int type);

  // What a read of a text gave: the data as far as it could be read, and
  // each part that could not be, in words for the log.
  struct Reading;
  static Reading Read(std::string_view text);
  // The whole text read without a problem; nothing, with the first problem
  // in `error`, otherwise.
  static std::optional<QuestData> Parse(std::string_view text, std::string* error = nullptr);
};

struct QuestData::Reading {
  QuestData data;
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
};
