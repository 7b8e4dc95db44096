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
#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "progression/dailyquests/DailyQuest.h"

namespace engine {
class Engine;
}

namespace dailyquests {

// One mirrored saved value (DailyQuestPlayerPrefData): integers in decimal,
// flags as "True" or "False". The record names its members "str_SavedValue"
// and "mType", value first.
struct DailyQuestPlayerPrefData {
  contracts::e_DailyQuest_PlayerPrefType type = contracts::e_DailyQuest_PlayerPrefType::intVal;
  std::string value;

  template <class Self, class V>
  static void TrvJsonVisit(Self& self, V&& visit) {
    visit("str_SavedValue", self.value);
    visit("mType", self.type);
  }
};

class DailyQuestManager {
 public:
  // Null before the quests are installed and after the run.
  static DailyQuestManager* Instance();
  static std::shared_ptr<DailyQuestManager> InstallForRun(engine::Engine& engine);
  DailyQuestManager() = default;
  DailyQuestManager(const DailyQuestManager&) = delete;
  DailyQuestManager& operator=(const DailyQuestManager&) = delete;
  // Stops the reset-wait routine and a pending save.
  ~DailyQuestManager();
  // The shared statics back to their start values (the list emptied).
  static void ResetForTests();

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
  // For the quests screen, which listens while it exists:
  //  - the time left of the quest day, "hh:mm:ss", once a second;
  //  - quests of the day that ended were claimed for the player (hide the
  //    notification dots, show the unclaimed-quest popup, redraw the
  //    milestone bar);
  //  - the day's quests changed (a new pick, or a new day that found the
  //    device offline): redraw the daily page when it is the one shown.
  static inline engine::Event<const std::string&> refreshTimerText;
  static inline engine::Event<> questsClaimedAtDayEnd;
  static inline engine::Event<> dailyQuestsChanged;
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
  // The quests' clock: the session's daily clock (the server's once fetched
  // this run, else the device's held to a day past the last server time
  // seen); the device's under the developer switch.
  engine::DateTime Now() const;
  // Once the server's time is known: a quest day a device clock started
  // ahead of it runs from the server's time instead, so its quests are not
  // held until the server's calendar reaches the device's.
  void TakeBackDayAheadOf(engine::DateTime now);
  // The sub-type's name as analytics report it ("Levels", "None" ...).
  static const char* SubTypeName(e_QUEST_SUB_TYPE subType);

  // The quests screen's claim of slot (0-based): marks the quest claimed,
  // pays its coins and gems and one experience point, counts it toward the
  // milestone and saves, all at once. False, paying nothing, when the slot
  // holds no quest or its quest is not completed or already claimed, so a
  // second tap, a cut-short reward flight or a claim replayed after a
  // restart never pays twice.
  bool ClaimQuestReward(int slot);
  // What one milestone pays.
  struct MilestoneReward {
    int coins = 0;
    int gems = 0;
  };
  // The milestone's claim: pays entry [repeat count] of the first milestone
  // row, moves on to the next milestone and keeps the claims beyond the
  // target toward it, and answers what it paid. Nothing, paying nothing,
  // while fewer quests are claimed than the milestone needs.
  std::optional<MilestoneReward> ClaimMilestoneReward();
  // Entry `index` of the first milestone row's gem or coin rewards; nothing
  // without a milestone row or such an entry.
  static std::optional<int> MilestoneEntry(int index, bool gems);
  // The reset-wait routine (started by SetQuestDataOnGameStart): one pass
  // (ResetWaitPass) per second of real time.
  engine::Routine CheckForResettingQuestData();
  void ResetWaitPass();
  bool isResetWaitRunning() const { return resetWait_.IsRunning(); }

  // --- Saved values (each property reads and writes its key at once; the
  // mirrored ones also go into _playerPrefValues) ---------------------------------
  int isDailyQuestEnabled() const;
  void set_isDailyQuestEnabled(int value);
  std::string str_QuestStartTimer() const;
  void set_str_QuestStartTimer(const std::string& value);
  std::string str_QuestResetTimer() const;
  void set_str_QuestResetTimer(const std::string& value);
  int iTotalQuestClaimedPerDay() const;
  void set_iTotalQuestClaimedPerDay(int value);
  int iTotalQuestClaimedOverAll() const;
  void set_iTotalQuestClaimedOverAll(int value);
  int iTotalDailyQuesForMilestone() const;
  void set_iTotalDailyQuesForMilestone(int value);
  int iDailyQuestMilestoneRepeatCount() const;
  void set_iDailyQuestMilestoneRepeatCount(int value);
  int isDay1DailyQuestCompleted() const;
  void set_isDay1DailyQuestCompleted(int value);
  std::string str_RemainigDailyQuestToPick() const;
  void set_str_RemainigDailyQuestToPick(const std::string& value);
  std::string str_PreviouslyPickedDailyQuestStatus() const;
  void set_str_PreviouslyPickedDailyQuestStatus(const std::string& value);
  int isQuestPickedAfterRefresh() const;
  void set_isQuestPickedAfterRefresh(int value);
  int iDailyQuestClaimed_LifeTime() const;
  void set_iDailyQuestClaimed_LifeTime(int value);
  int iDailyQuestMilestoneClaimed_LifeTime() const;
  void set_iDailyQuestMilestoneClaimed_LifeTime(int value);
  int iDailyQuestPartyBusReward() const;
  void set_iDailyQuestPartyBusReward(int value);
  std::string str_DailyQuestCurrentQuestData() const;
  void set_str_DailyQuestCurrentQuestData(const std::string& value);
  // "DailyQuest_SubQuestPickCount_v3" + position (mirrored).
  int SubQuestPickCount(int position) const;
  void set_SubQuestPickCount(int position, int value);
  // The reward tier saved under a quest's m_sPlayerPrefToChange; only keys of
  // the "DailyQuest_new_" family are read or written.
  static int RewardTier(const std::string& key, int fallback = 0);
  static void set_RewardTier(const std::string& key, int value);

  // --- Saving and restoring (saved/) ----------------------------------------------
  // Asks for one save at the end of the frame; several asks in a frame save once.
  void SerlizeDataAndSaveInPlayerPref();
  // The save at once, for a claim: the record written in the same breath as
  // the payment (a pending end-of-frame save is dropped as done).
  void SaveNow();
  bool isSavePending() const { return pendingSave_.IsRunning(); }
  // A game reset: the save asked for in this frame is not made.
  void DropPendingSave();
  // The saved record has been read back in this run (at start or from the
  // cloud copy), or there was none. Until then the record on the device is
  // not overwritten and no quest day is ended, so nothing saved is lost to
  // a save or a new day that comes before the restore.
  bool isRecordSettled() const;
  void set_recordRestored() { recordRestored_ = true; }
  // How many times the record was written in this run (for the frame check).
  int saveCount() const { return saveCount_; }
  void SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type);
  void DeserlizeDailyQuestDataFromPlayerpref();
  engine::Routine DeserlizeRoutine();
  // Whether a mirrored key may be written back from a record: a key of the
  // daily quests' own table or one of Global's mirrored daily-quest flags.
  static bool IsRestorableKey(const std::string& key);

  // --- The pick (pick/) -----------------------------------------------------------
  void SetLatestUnlockedCity();
  void QuestPickLogic() { SetLatestUnlockedCity(); }
  void AssignQuestBasedOnServerData();
  void SelectDailyQuestBasedOnPickLogic();
  // A main-row position (1-based); -1 when the configuration has no rows.
  int GetPickedDailyQuestForDay();
  static int getDay1RelatedQuest(int questCount);
  void SetDailyQuestPickedDetails(DailyQuest& quest, const DailyQuestDataFromServer& row);
  static bool isSpecialItemUnlockedForQuest();
  static bool isSelectedCityIsSpaceStreet(int cityID);

  // --- Progress from game events (progress/) --------------------------------------
  void OnEventForQuest(e_QUEST_TYPE questType, e_QUEST_SUB_TYPE questSubType, int iValueFromGame, int iStars);
  void UpdateQuestProgression(e_QUEST_TYPE newQuestType);
  void LevelWinningQuestProgression(e_QUEST_TYPE newQuestType, int iValueFromGame);
  void ProgressionUpdate(DailyQuest& questData);
  void FireQuestStartedEvent(const DailyQuest& dailyQuest);
  void CallEventForProgression();
  void UnlockNextQuest(DailyQuest& questData);
  void ClearContinuousLevelArray(int levelNo);

 private:
  void WriteRecordNow();
  void StartResetWait();
  engine::Coroutine resetWait_;
  engine::Coroutine pendingSave_;
  engine::Coroutine restore_;
  int saveCount_ = 0;
  bool inGameStart_ = false;
  bool recordRestored_ = false;
};

}  // namespace dailyquests
