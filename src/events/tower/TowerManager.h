#pragma once
// The reward tower's manager: the week's window on the server clock (an
// announcement, then the running phase), walked on every screen change; the
// golden skillets earned from first-time wins and the skillets a run needs;
// the run in progress (its stage, its free and paid continues, what it has
// gathered) and the grants of what it gathered.
//
// The window is taken on absolute server time: its start is the most recent
// configured weekday and time at or before now, so a window that runs across
// Sunday midnight runs whole and keeps its skillets.
//
// What a run gathered is paid once: the saved record writes the rewards off
// before they are granted, and a run left unfinished (closed in the middle,
// or the window ending) is paid before the next run or the week's reset
// clears it. The grand reward is saved as won when the last stage is
// cleared; its popup pays it, or, when the popup never came (a kill), the
// first screen change after the restart, the next run or the week's reset. A paid continue reads the gems first and is
// refused when they are short, never leaving a negative balance.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "contracts/events/TowerEvent.h"
#include "engine/core/Event.h"
#include "engine/json/JsonRecord.h"
#include "events/kit/EventAlarm.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerConfig.h"

namespace events::tower {

// Raised on the signal hub when the tower's records are reset for a new
// week: the golden-skillet marks refresh.
struct TOFLevelPicked {
  static constexpr std::string_view StaticTypeName = "TOFLevelPicked";
};

// --- The saved records ---

// A reward a run gathered, as the game record keeps it.
struct TowerReward {
  TRV_JSON_FIELDS(TowerReward, rewardType, rewardValue, rewardID)
  contracts::RewardDataType rewardType = contracts::RewardDataType::Coins;
  int32_t rewardValue = 0;
  std::string rewardID;
  bool operator==(const TowerReward&) const = default;
};

struct ZadudUvAruziraMiniGameData {
  TRV_JSON_FIELDS(ZadudUvAruziraMiniGameData, currentStageIndex, isRewardDistributed, gotBurntFoodForFirstTime,
                  rewardsCollected, grandRewardWon)
  // Stages cleared in the run: the index of the stage being played.
  int32_t currentStageIndex = 0;
  bool isRewardDistributed = false;
  // The run's free continue has been used.
  bool gotBurntFoodForFirstTime = false;
  std::vector<TowerReward> rewardsCollected;
  // The grand reward, saved the moment the last stage is cleared and
  // emptied when it is paid: a kill before its popup loses nothing.
  std::vector<TowerReward> grandRewardWon;
  bool operator==(const ZadudUvAruziraMiniGameData&) const = default;
};

struct ZadudUvAruziraGameData {
  TRV_JSON_FIELDS(ZadudUvAruziraGameData, skilletCollected, eventPlayedCount, gemSinkUsedCount, isFreePlayUsed,
                  miniGameData)
  int32_t skilletCollected = 0;
  // Paid runs started in this week.
  int32_t eventPlayedCount = 0;
  int32_t gemSinkUsedCount = 0;
  bool isFreePlayUsed = false;
  ZadudUvAruziraMiniGameData miniGameData;

  // The skillets the next paid run needs: the default doubled once per paid
  // run of the week, and the cap once the doubling reaches it.
  int GetRequiredSkillet(const ZadudUvAruziraFirebaseData& config) const;
  bool CanUseFreePlay(int tofID) const { return !isFreePlayUsed && tofID < 1; }
  // Brings a restored or damaged record into range; true when it changed.
  bool Normalise();
  bool operator==(const ZadudUvAruziraGameData&) const = default;
};

struct ZadudUvAruziraTimerData {
  TRV_JSON_FIELDS(ZadudUvAruziraTimerData, isEventComingSoonEnded, isEventRunning, isEventEnded, isComingSoonPopupShown,
                  isEventRunningPopupShown)
  bool isEventComingSoonEnded = false;
  bool isEventRunning = false;
  bool isEventEnded = false;
  bool isComingSoonPopupShown = false;
  bool isEventRunningPopupShown = false;
  bool operator==(const ZadudUvAruziraTimerData&) const = default;
};

enum class TowerPhase { Idle, Announcement, Running };
enum class TowerPopupFlag { Announcement, Entry };
// What a tap on "continue" after burnt food came to.
enum class TowerContinue { Free, Paid, ShortOfGems };

// What the manager reads of the game around it; the game's own by default.
struct TowerWorld {
  // The server clock in whole seconds since 1970 UTC.
  std::function<int64_t()> now;
  std::function<int()> playerLevel;
  std::function<ZadudUvAruziraFirebaseData()> config;
  // The reward tables resolve the id.
  std::function<bool(const std::string&)> knownReward;
  // The stars the level just played held before this result, or none for a
  // street or level outside the tables.
  std::function<std::optional<int>()> starsBefore;
  // The coins the level being played has earned.
  std::function<int()> levelCoins;
  std::function<void(TowerPopupFlag, bool)> setPopupFlag;
  // The popup queue takes the tower's popups and gathers again.
  std::function<void()> rebuildPopups;

  static TowerWorld Game();
};

class TowerManager {
 public:
  explicit TowerManager(TowerWorld world = TowerWorld::Game());

  // --- Saved records (each write saves and asks for a cloud copy) ---
  static ZadudUvAruziraGameData GameData();
  static void SetGameData(const ZadudUvAruziraGameData& data);
  static ZadudUvAruziraTimerData TimerData();
  static void SetTimerData(const ZadudUvAruziraTimerData& data);
  static int tofID();
  static void set_tofID(int value);
  // The cloud copy's slots: the saved text, or none while nothing is saved;
  // a restored text is brought into range and stored without a new upload.
  static std::optional<std::string> GameDataJson();
  static std::optional<std::string> TimerDataJson();
  static void RestoreGameData(const std::string& json);
  static void RestoreTimerData(const std::string& json);

  // --- The record and the window ---
  // Switched on by a record the tower can run on (a refused one is logged once).
  bool IsEventEnabled();
  bool IsZadudUvAruziraUnlocked() const;
  // The start (Unix seconds) of the window now is in, else of the next one.
  int64_t EventStart() const;
  TowerPhase Phase() const;
  // The end (Unix seconds) of the phase now is in: the announcement's, or the
  // running phase's; the start while idle.
  int64_t PhaseEnd() const;
  int64_t PhaseSecondsLeft() const;
  bool IsEventRunning() const { return TimerData().isEventRunning; }
  // The screen-change walk of the phase flags; outside the window the week's
  // progress is cleared (an unfinished run paid first). Inside it the phase's
  // countdown runs to the phase's end.
  void OnStateChanged();
  // The phase's countdown: the seconds left, told once per server second,
  // and 0 once when the running phase ends.
  engine::Event<int64_t> ZadudUvAruziraTimer;
  bool CountdownRunning() const { return countdown_.running(); }
  contracts::TowerNotificationState NotificationState() const;

  // --- Skillets ---
  int GetRequiredSkillet() const;
  void SetSkilletCollected(int skilletNum, bool resetSkillet);
  void UpdateSkilletData(int starsAchieved);
  void CheckAndUpdateTOFEntry();
  bool CanTrackTOFAnalytics();

  // --- A run ---
  // Takes the free run or the skillets a paid run needs; false (nothing
  // spent) when the tower is not running or the skillets are short.
  bool StartRun();
  int CurrentStageIndex() const { return GameData().miniGameData.currentStageIndex; }
  // The stages of a run: the record's, and never fewer than the track shows.
  int TotalStages() const;
  // Adds to the saved stage index (a climbed stage writes 1); clearing the
  // last stage saves the grand reward as won in the same write.
  void AddToCurrentStageIndex(int stages);
  // A cloche's reward joins what the run gathered (saved at once).
  void AddRunReward(const contracts::RewardsData& reward);
  // The records of a cloche's reward id join what the run gathered, in one write.
  void AddRunRewards(const std::vector<contracts::RewardsData>& rewards);
  int GetContinueGemSinkCost() const;
  TowerContinue ContinueAfterBurnt();
  // Grants what the run gathered, once; answers what was granted. Each grant
  // carries the run id and the stage it was won on (at most 5).
  std::vector<contracts::RewardsData> CollectRunRewards();
  // The player gave the run up after burnt food: what it gathered is
  // written off, so no later grant pays it.
  void ForfeitRunRewards();
  // The grand reward won at the tower's top, granted now and written off;
  // answers what was granted (nothing when it was paid already).
  std::vector<contracts::RewardsData> GrantGrandReward();
  // The records of the configuration's grand reward ids, in order.
  std::vector<contracts::RewardsData> GrandRewardRecords() const;
  // The start of a run: stage 0, nothing gathered, the continues unused.
  void LocalGameReset();
  void ResetAllEventData();

  static int CoinsGemsSpriteIndex(int value, bool isCoins);

  TowerAnalytics& analytics() { return analytics_; }
  ZadudUvAruziraFirebaseData Config() const { return world_.config(); }

  int timesGemSinkCostIncreased = 0;

  // --- What the run's screen keeps in memory for the run being played ---
  // The reward ids of the stage not drawn yet.
  std::vector<std::string> tofRewardData;
  int totalCoinsCollected = 0;
  int totalGemsCollected = 0;
  // A cloche was tapped (its id); the cloches may be tapped again or not.
  engine::Event<int> clocheTapTrigger;
  engine::Event<bool> clocheInteractionTrigger;

 private:
  bool InWindow(int64_t start, int64_t hours) const;
  void SetTimerDataAnnouncement(ZadudUvAruziraTimerData data);
  void SetTimerDataRunning(ZadudUvAruziraTimerData data);
  // Counts down from now to `end` (Unix seconds), replacing the running countdown.
  void StartCountdown(int64_t end);
  void OnCountdownEnded();

  TowerWorld world_;
  TowerAnalytics analytics_;
  // The grand reward was won in this session and its popup is on the way;
  // one won before a restart is paid at the first screen change.
  bool grandRewardPopupDue_ = false;
  std::string lastRefused_;
  kit::EventAlarm countdown_;
  int64_t lastToldSeconds_ = -1;
};

}  // namespace events::tower
