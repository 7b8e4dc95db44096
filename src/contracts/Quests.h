#pragma once
// The daily quests (DailyQuestManager, DailyQuestServerHandler and the quests
// screen DailyQuestUIHandler), the custom quests (CustomQuestManager) and the
// daily quests' run of levels in a row.
//
// Without them there are no quests: nothing is reported, counted, credited
// or shown, no refresh is pending and the player is not eligible.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace contracts {

// What a daily quest counts.
enum class e_QUEST_TYPE {
  none = 0,
  Dishes = 1,
  Beverages = 2,
  SpecialItems = 3,
  CompleteLevels = 4,
  ServeCustomers = 5,
  CoinsCollect = 6,
  TipsCollect = 7,
  StarsCollect = 8,
  CityLevels = 9,
  UniqueLevels = 10,
  Upgrades = 11,
};

enum class e_QUEST_SUB_TYPE {
  None = 0,
  Levels = 1,
  Unique_Levels = 2,
  Levels_Without_Losing_Customers = 3,
  Customers = 4,
  Customer_1 = 5,
  Customer_2 = 6,
  Customer_3 = 7,
  Customer_4 = 8,
  Customer_5 = 9,
  Customer_6 = 10,
  Stars = 11,
  Kitchen_Items = 12,
  Kitchen_Appliances = 13,
  Kitchen_Ingredents = 14,
  Exterior_Items = 15,
};

// The kinds of saved value the daily-quest manager mirrors into its own record.
enum class e_DailyQuest_PlayerPrefType { intVal = 0, StringVal = 1, BoolVal = 2, floatVal = 3 };

// The custom quests' serve counters (saved ints under their own names).
enum class KitchenQuestCounter {
  totalDrinksServed,
  totalDrinksServedInLoc,
  totalCustServed,
  totalCustServedInLoc,
  served2orMoreOrder,
  served2orMoreOrderInLoc,
  servedWithin3Sec,
  servedWithin3SecInLoc,
  totalNoOfAngryCustServed,
  totalNoOfAngryCustServedInLoc,
};

// A won level as the custom quests count it.
struct QuestLevelWin {
  int street = 0;
  // One name per level of the game (a carnival level's differs from the
  // street's level of the same number).
  std::string level;
  int stars = 0;  // won in this play
  bool customerLost = false;
  bool everyCustomerTipped = false;
};

// One entry of DailyQuestManager.list_DailyQuest, as a reward sees it.
struct DailyQuestEntry {
  int m_iGemRewards = 0;
  int m_iCoinRewards = 0;
  int m_iXPRewards = 0;
  // Absent when the quest has no analytics title.
  std::optional<std::string> m_strEnglishTitleForAnalytics;
  bool m_bIsClaimed = false;
};

// One running custom quest of the cycle, as the quests screen shows it.
struct CustomQuestEntry {
  int id = 0;
  std::string name;
  std::string description;
  int currentProgress = 0;
  int targetProgress = 0;
  int coins = 0;  // what its claim pays
  int gems = 0;
  bool isCompleted = false;
  bool isUnlocked = false;  // done, its reward may be claimed
  bool isClaimed = false;
};

// What the end of a custom-quest cycle paid into the wallet.
struct QuestCyclePayout {
  int coins = 0;
  int gems = 0;
  bool giftBox = false;  // the full gift box was opened
};

class Quests {
 public:
  virtual ~Quests() = default;

  // --- Daily quests -------------------------------------------------------
  // Reports a game event (value and stars -1 when not used).
  virtual void OnEventForQuest(e_QUEST_TYPE type, e_QUEST_SUB_TYPE subType, int value, int stars) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The static iCurrentCustomerServed: the customer just served.
  virtual void set_iCurrentCustomerServed(int customerDailyQuestID) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int iCurrentCustomerServed() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Raised with true when a report moved a quest of the current set; null
  // without the quests.
  virtual engine::Event<bool>* isQuestPresentInCurrentSet() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void ClearContinuousLevelArray(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // Quest ids are 1-based; an id above questCount() stands for the
  // milestone (grand) reward.
  virtual int questCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Entry index (0-based) of list_DailyQuest; nothing outside the list.
  virtual std::optional<DailyQuestEntry> quest(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual int iDailyQuestMilestoneRepeatCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // arr_iGemRewards[index] and arr_iCoinRewards[index] of the first milestone
  // record; nothing when there is no record or no such entry.
  virtual std::optional<int> milestoneGemRewards(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<int> milestoneCoinRewards(int index) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The static event showQuestUIOnRefresh, raised when the day's quests are
  // refreshed; null without the quests.
  virtual engine::Event<>* showQuestUIOnRefresh() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual bool isShowDailyQuestUIOnRefresh() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isShowDailyQuestUIOnRefresh(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The level map's start of the day's quests, its quest panel and its input.
  virtual void SetQuestDataOnGameStart() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void EnableDailyQuest() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool isDailyQuestUIActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void EnableQuestPanelInput() { TARVELLO_DEFAULT_ANSWER(); }
  // The panel exists and its input is off: the map's buttons wait.
  virtual bool IsQuestPanelBlockingInput() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Reads the value under key back from the preference store as the given
  // kind, records it in the manager's table of saved values and saves it.
  virtual void SetPlayerPrefInDictionary(const std::string& key, e_DailyQuest_PlayerPrefType type) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // DailyQuestManager.ResetQuestData: online a new quest day; offline only the
  // open quest page refreshed.
  virtual void ResetQuestData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The server handler -------------------------------------------------
  // str_DailyQuestServerVersionNumber, from "DailyQuestVersion_v3".
  virtual void set_str_DailyQuestServerVersionNumber(const std::string& version) { TARVELLO_DEFAULT_ANSWER(); }
  // The static isWriteToPB: the quests' back-end switch.
  virtual void set_isWriteToPB(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DeleteDatasOnResetGame() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's daily-quest record (DAILY_QUEST_DATA_V3) ---
  // DailyQuestManager.isDisableOnboardingAfterDataConflict: a restored copy
  // re-enters the screen without its lessons.
  virtual void set_isDisableOnboardingAfterDataConflict(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The JSON of DailyQuestServerHandler._saveData; nothing without the quests.
  virtual std::optional<std::string> DailyQuestSaveDataJson() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // LoadDailyQuestData: the record read back (ReadFromStringAndUpendOnList),
  // isDataLoadedFromPB set and the quest list taken over when it holds one.
  virtual void LoadDailyQuestDataFromCloud(const std::string& json) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The quests screen --------------------------------------------------
  // A quests screen exists for the quests lessons to be shown over.
  virtual bool hasQuestsScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isUIActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The quests panel's handler is in the scene (DailyQuestUIHandler.Instance).
  virtual bool HasQuestPanel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Without the screen nothing holds the input back.
  virtual bool isInputEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  virtual bool isDailyQuestAnimationPlaying() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The unclaimed-quest popup; null when unset.
  virtual engine::GameObject* go_UnClaimedQuestUI() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void OnBack() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CloseUnlockedQuestUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetNotificationVisibility(bool visible) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OnClickShowUIButton() { TARVELLO_DEFAULT_ANSWER(); }
  // UIForDailyQuest.OnClaimAfterAddingCoins on row `row` (0-based) of
  // questUIObjects; a missing row is skipped.
  virtual void OnClaimAfterAddingCoins(int row) { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the next quests tutorial step when allowed; whether it did.
  virtual bool ShowOnBoardingForDailyQuest() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // DailyQuestUIHandler.OnBoardingClick: moves the quests tutorial on by one
  // step as a tap on its button does; false when there is no quests screen.
  virtual bool OnBoardingClick() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Custom quests ------------------------------------------------------
  // The saved flag "isEligibleForQuest".
  virtual bool isEligibleForQuest() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The counter grows by 1 and is saved.
  virtual void Increment(KitchenQuestCounter counter) { TARVELLO_DEFAULT_ANSWER(); }
  // A level won: raises the cycle's level counters (the "unique" ones once
  // per level of a cycle, each twin on the cycle's chosen street too) and
  // measures the running quests; nothing while the player's quest counting
  // is shut (not eligible, offline, too few levels or the quests' lesson not
  // done).
  virtual void OnLevelWonForQuest(const QuestLevelWin& win) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int noOfCustGaveTips() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_noOfCustGaveTips(int value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int noOfCustGaveTipsInLoc() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_noOfCustGaveTipsInLoc(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // The manager's arrays, which Global saves, loads and resets.
  virtual std::vector<int>& currentRunningQuests() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[0];
  }
  virtual std::vector<int>& currentRunningQuestType() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[1];
  }
  virtual std::vector<int>& levelUnlocked() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[2];
  }
  virtual std::vector<bool>& locationUnlockedForQuest() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.flags;
  }
  virtual std::vector<int>& specificQuestLocation() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[3];
  }
  virtual std::vector<int>& completedClearCommonQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[4];
  }
  virtual std::vector<int>& completedClearSpecificQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[5];
  }
  virtual std::vector<int>& completedCollectCommonQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[6];
  }
  virtual std::vector<int>& completedCollectSpecificQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[7];
  }
  virtual std::vector<int>& completedServeCommonQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[8];
  }
  virtual std::vector<int>& completedServeSpecificQuestID() {
    TARVELLO_DEFAULT_ANSWER();
    return noQuests_.ints[9];
  }
  // Number of entries of currentQuest.
  virtual int currentQuestCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Replaces currentQuest by count empty quests.
  virtual void ResetCurrentQuest(int count) { TARVELLO_DEFAULT_ANSWER(); }
  // Sets the manager's saved quest counters to 0 and its saved texts to the
  // empty text.
  virtual void ResetSavedCounters() { TARVELLO_DEFAULT_ANSWER(); }
  // The cycle's three quests by slot (Complete, Collect, Serve); empty while
  // no cycle runs.
  virtual std::vector<CustomQuestEntry> customQuests() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual bool isQuestStarted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The cycle's start on the quest clock in the invariant text form; empty
  // while none runs (or it started offline).
  virtual std::string startQuestTimer() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The quest set-up: restores a running cycle, or starts one once the
  // player qualifies.
  virtual void CheckQuestUnlockCondition() { TARVELLO_DEFAULT_ANSWER(); }
  // Pays the reward of slot's quest from the quest data, once per quest of a
  // cycle; whether it paid.
  virtual bool ClaimQuests(int slot) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The end of a cycle 24 hours after its start (its countdown is the
  // achievements screen's), the one path that pays what the cycle owes:
  // every completed quest not claimed yet, and the gift box when its bar is
  // full (giftBoxFull) and it was not opened this cycle; paid, saved, then
  // the next cycle starts. Nothing is paid without the quests.
  virtual QuestCyclePayout EndQuestCycle(bool giftBoxFull) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

 private:
  // What the arrays read without the quests: nothing the game keeps (every
  // caller checks isEligibleForQuest first).
  struct {
    std::vector<int> ints[10];
    std::vector<bool> flags;
  } noQuests_;
};

}  // namespace contracts
