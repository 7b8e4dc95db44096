#pragma once
// The daily quests' manager: three quests per quest day (24 hours on the
// server clock), opened one after another, advanced by game events, claimed
// on the quests screen or automatically when the day ends, and counted
// toward a milestone. One for the run (Instance), installed with the quests.
//
// Its lasting state is the preference store's "_v3" keys, most of them
// mirrored into the saved record the cloud copy carries.
//
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "progression/dailyquests/DailyQuest.h"

namespace engine {
class Engine;
}

namespace dailyquests {

// One mirrored saved value (DailyQuestPlayerPrefData).
struct DailyQuestPlayerPrefData {
  contracts::e_DailyQuest_PlayerPrefType type = contracts::e_DailyQuest_PlayerPrefType::intVal;
  std::string value;
};

class DailyQuestManager {
 public:
  // Null before the quests are installed and after the run.
  static DailyQuestManager* Instance();
  static std::shared_ptr<DailyQuestManager> InstallForRun(engine::Engine& engine);

  // --- Shared by the whole game -------------------------------------------------
  static inline std::vector<DailyQuest> list_DailyQuest;
  static inline int iTotalStarsInGame = 100;
  static inline int iTotalRemainingStarsToCollect = 0;
  static inline int iLatestCityForQuest = -1;
  static inline int iCurrentCustomerServed = -1;
  static inline bool isShowDailyQuestUIOnRefresh = false;
  static inline engine::Event<bool> showToastEvent;
  static inline engine::Event<bool> isQuestPresentInCurrentSet;
  static inline engine::Event<> showQuestUIOnRefresh;
  // Raised after every game event the day's quests took (the quests screen
  // refreshes its notification dot).
  static inline engine::Event<> questEventTaken;

  bool isDailyQuestCheatEnabled = false;
  int iDailyQuestUnlockLevel = 10;
  int iTotalQuestPerDay = 3;
  engine::DateTime time_QuestResetTimer;
  engine::TimeSpan differenceInTime;
  bool b_isShowUnlockedPopUp = false;
  bool isSpecialItemUnlocked = false;
  std::vector<int> _currentDayDailyQuestList;
  std::map<std::string, DailyQuestPlayerPrefData> _playerPrefValues;
  bool isDisableOnboardingAfterDataConflict = false;

  // --- The quest day (manager/) ---------------------------------------------------
  void SetQuestDataOnGameStart();
  void checkQuestEnabledOrNot();
  bool ResetQuestData();
  void CheckForOldQuestClaimStatusOnResetting();
  void ClaimRewardforQuest(DailyQuest& quest);
  void ClaimQuest(DailyQuest& quest);
  void SetMileStoneReward();
  void SetResetTimerValue();
  void DeleteDataOnReset();
  // The quests' clock: the server's once fetched this run, else the device's.
  engine::DateTime Now() const;

  // --- Saving and restoring (saved/) ----------------------------------------------
  // Asks for one save at the end of the frame; several asks in a frame save once.
  void SerlizeDataAndSaveInPlayerPref();
  void SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type);
  void DeserlizeDailyQuestDataFromPlayerpref();

  // --- The pick (pick/) -----------------------------------------------------------
  void SetLatestUnlockedCity();

  // --- Progress from game events (progress/) --------------------------------------
  void OnEventForQuest(e_QUEST_TYPE questType, e_QUEST_SUB_TYPE questSubType, int iValueFromGame, int iStars);
  void UpdateQuestProgression(e_QUEST_TYPE newQuestType);
  void LevelWinningQuestProgression(e_QUEST_TYPE newQuestType, int iValueFromGame);
  void ProgressionUpdate(DailyQuest& questData);
  void FireQuestStartedEvent(const DailyQuest& dailyQuest);
  void CallEventForProgression();
  void UnlockNextQuest(DailyQuest& questData);
  void ClearContinuousLevelArray(int levelNo);
};

}  // namespace dailyquests
