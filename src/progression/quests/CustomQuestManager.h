#pragma once
// The custom quests: three quests at a time (slot 0 Complete levels, slot 1
// Collect tips, slot 2 Serve customers), each common to every street or bound
// to the street the round of locations has reached, over a 24-hour cycle.
//
// What the game leaves open is settled so:
//  - a cycle starts when the player qualifies (quests switched on for the
//    player and six levels completed), checked whenever the level map starts
//    its day's quests and whenever the set-up is asked for;
//  - the running quests' progress is measured whenever a counted event
//    raises one of the saved counters;
//  - a won level raises the level counters under the kitchens' counting
//    gate; the "unique" counters count a level once a cycle by the name it
//    left in the counter's saved level list (names separated by ",");
//  - a claim pays the quest's own reward from the quest data, the entry of
//    its lists the cycle drew (coins of "quest_gc", gems of "quest_pc"), once
//    per quest of a cycle; a claimed quest's id is left out of later picks.
// A location slot without a street (-1) is never the chosen one, the
// candidate lists are gathered afresh at each set-up, and the cycle's start
// is kept as invariant text on the server's clock when it is known.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/text/DateTime.h"
#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/quests/Quest.h"

namespace engine {
class Engine;
}

// The daily quests are the other side of the same Quests object.
class CustomQuestManager : public dailyquests::DailyQuestsSide {
 public:
  // Levels to complete before quests start.
  static constexpr int kLevelsToQualify = 6;
  static constexpr int kCycleHours = 24;
  // The gift box of a cycle whose bar filled (one gem in the low-payout group).
  static constexpr int kGiftBoxCoins = 500;
  static constexpr int kGiftBoxGems = 2;
  static constexpr int kGiftBoxGemsLowPayout = 1;

  CustomQuestManager();

  // The quest data: Global::questData once read, else the downloaded file
  // "QuestData" of the data folder or the packaged one. False, with a log
  // line, when there is none or it cannot be read.
  bool EnsureQuestData();
  void SetQuestData(QuestData data) { quests_ = std::move(data); }
  const std::optional<QuestData>& questData() const { return quests_; }

  // --- The cycle ------------------------------------------------------------------------
  int CheckLevelsUnlocked();
  void FetchQuest();
  // False when a pick failed (a candidate list too short, an unknown id).
  bool SetQuests();
  bool AssignQuestData();
  void LocationRoundRobin();
  // Moves Global::specificQuestLocationIndex to the next slot with a street.
  void LocationStep();
  // Measures the running quest of the slot by its id's progress routine.
  void CheckConditionsForQuest(int id, const std::string& type, int locationNumber, int targetNumber, int questIndex);
  // The progress routines: each measures its counter against the target,
  // the chosen street's twin of it ("...InLoc") for a location number other
  // than -1, and completes the slot's quest once the target is reached.
  using ProgressRoutine = void (CustomQuestManager::*)(int locationNumber, int targetNumber, int questIndex,
                                                       int questID);
  void Serve_NumberOfCustomers(int locationNumber, int targetNumber, int questIndex, int questID);
  void Serve_Drinks(int locationNumber, int targetNumber, int questIndex, int questID);
  void Serve_CustomersWithin3secFromTimeTheyOrdered(int locationNumber, int targetNumber, int questIndex, int questID);
  void Serve_AngryCustomers(int locationNumber, int targetNumber, int questIndex, int questID);
  void Serve_CustomersWhoOrderTwoOrMoreDishes(int locationNumber, int targetNumber, int questIndex, int questID);
  void Complete_UniqueLevels(int locationNumber, int targetNumber, int questIndex, int questID);
  void CompleteAny_Levels(int locationNumber, int targetNumber, int questIndex, int questID);
  void Complete_LevelsWithoutMissingCustomers(int locationNumber, int targetNumber, int questIndex, int questID);
  void Complete_LevelsWithAtleast2Stars(int locationNumber, int targetNumber, int questIndex, int questID);
  void Complete_LevelsWith3Stars(int locationNumber, int targetNumber, int questIndex, int questID);
  void Complete_LevelsByServingAllCustomers(int locationNumber, int targetNumber, int questIndex, int questID);
  void CollectTipsFromAllCustomersIn_Levels(int locationNumber, int targetNumber, int questIndex, int questID);
  void CollectTipsFrom_Customers(int locationNumber, int targetNumber, int questIndex, int questID);
  // Every running quest measured against its counter.
  void CheckRunningQuests();
  void resetQuestProgressVariables();
  // When the running cycle ends on the quest clock; nothing while none runs.
  std::optional<engine::DateTime> CycleEnd();
  // The quest clock: the server's time when it is known, else the device's.
  static engine::DateTime QuestNow();

  // The running quests by slot (an empty slot has id 0).
  std::vector<Quest> currentQuest;
  std::vector<int> tempClearCommonQuestID, tempClearSpecificQuestID, tempCollectCommonQuestID,
      tempCollectSpecificQuestID, tempServeCommonQuestID, tempServeSpecificQuestID;

  // --- contracts::Quests, the custom quests -----------------------------------------------
  bool isEligibleForQuest() override;
  void Increment(contracts::KitchenQuestCounter counter) override;
  void OnLevelWonForQuest(const contracts::QuestLevelWin& win) override;
  int noOfCustGaveTips() override;
  void set_noOfCustGaveTips(int value) override;
  int noOfCustGaveTipsInLoc() override;
  void set_noOfCustGaveTipsInLoc(int value) override;
  std::vector<int>& currentRunningQuests() override { return currentRunningQuests_; }
  std::vector<int>& currentRunningQuestType() override { return currentRunningQuestType_; }
  std::vector<int>& levelUnlocked() override { return levelUnlocked_; }
  std::vector<bool>& locationUnlockedForQuest() override { return locationUnlockedForQuest_; }
  std::vector<int>& specificQuestLocation() override { return specificQuestLocation_; }
  std::vector<int>& completedClearCommonQuestID() override { return completed_[0]; }
  std::vector<int>& completedClearSpecificQuestID() override { return completed_[1]; }
  std::vector<int>& completedCollectCommonQuestID() override { return completed_[2]; }
  std::vector<int>& completedCollectSpecificQuestID() override { return completed_[3]; }
  std::vector<int>& completedServeCommonQuestID() override { return completed_[4]; }
  std::vector<int>& completedServeSpecificQuestID() override { return completed_[5]; }
  int currentQuestCount() override { return static_cast<int>(currentQuest.size()); }
  void ResetCurrentQuest(int count) override;
  void ResetSavedCounters() override { resetQuestProgressVariables(); }
  std::vector<contracts::CustomQuestEntry> customQuests() override;
  bool isQuestStarted() override;
  std::string startQuestTimer() override;
  void CheckQuestUnlockCondition() override;
  bool ClaimQuests(int slot) override;
  contracts::QuestCyclePayout EndQuestCycle(bool giftBoxFull) override;
  // The start of play starts the day's daily quests, then looks whether a
  // custom-quest cycle is due, and has the quest data file refreshed when
  // it is due (once a run).
  void SetQuestDataOnGameStart() override;
  void DeleteDatasOnResetGame() override;

  static std::shared_ptr<CustomQuestManager> InstallForRun(engine::Engine& engine);

 private:
  std::optional<QuestData> quests_;
  std::vector<int> currentRunningQuests_ = std::vector<int>(3, 0);
  std::vector<int> currentRunningQuestType_ = std::vector<int>(3, 0);
  std::vector<int> levelUnlocked_;
  std::vector<bool> locationUnlockedForQuest_;
  std::vector<int> specificQuestLocation_;
  std::vector<int> completed_[6];

  int ChosenStreet() const;
  // The routines' one measure: `firstCompletion` is the flag of the kind's
  // first completed quest of the cycle.
  void MeasureQuest(const char* counter, const char* twin, const char* firstCompletion, int locationNumber,
                    int targetNumber, int questIndex, int questID);
  void Pay(int slot);
};
