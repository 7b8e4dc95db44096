/*
 * Runs the quest day: it decides whether the quests are on, opens a day, pays claims from the
 * screen or at the day's end, and moves the milestone on. SetQuestDataOnGameStart starts a routine
 * that passes once a second; when the time is up, ResetQuestData pays and clears the old list,
 * then calls for a new pick. A claim goes through ClaimRewardforQuest, ClaimQuest and SaveNow in
 * that order under one commit hold, because ClaimQuest counts marked quests. Lasting values sit
 * under preference keys, and time_QuestResetTimer is a parsed copy of the saved end, so
 * SetResetTimerValue must follow a write of that text.
 */
#include "progression/dailyquests/manager/DailyQuestManager.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceHolds.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace dailyquests {

namespace {

// Holds the manager weakly, so the slot does not keep it alive: once the owner of the run lets go,
// Instance answers null.
std::weak_ptr<DailyQuestManager>& ManagerSlot() {
  static std::weak_ptr<DailyQuestManager> slot;
  return slot;
}

// Keys are looked up in the daily quests' own table, so a new property needs its name listed in
// DailyQuestKeys.h too.
const SavedKey& DqmKey(std::string_view key) { return kDailyQuestKeys.at(key); }

// "00" of each part of the time left; a day already over reads 00:00:00.
std::string DqmTimerText(engine::TimeSpan left) {
  if (left.Ticks() < 0) left = engine::TimeSpan();
  // Pads one part to two digits: 3 hours, 7 minutes and 9 seconds read 03:07:09.
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(left.Hours()) + ":" + two(left.Minutes()) + ":" + two(left.Seconds());
}

// The writes of a claim (the quest marked, the wallet, the counters and the
// record) become durable together or not at all.
struct DqmClaimHold {
  // Tied to a scope so that every way out of a claim, an early return included, releases the hold
  // exactly once.
  DqmClaimHold() { engine::HoldPreferenceCommits(); }
  ~DqmClaimHold() { engine::ReleasePreferenceCommits(); }
  // A copy would release a hold it had not taken.
  DqmClaimHold(const DqmClaimHold&) = delete;
  DqmClaimHold& operator=(const DqmClaimHold&) = delete;
};

// The engine check lets the destructor use this when no engine is current. The handle is emptied
// either way, so a second call does nothing.
void DqmStop(engine::Coroutine& routine) {
  if (routine && engine::Engine::TryCurrent() && routine.IsRunning()) CoroutineScheduler::Stop(routine);
  routine = engine::Coroutine();
}

}  // namespace

const char* DailyQuestManager::SubTypeName(e_QUEST_SUB_TYPE subType) {
  // There is no default case, so a compiler can point out an enumerator added later without a
  // name.
  switch (subType) {
    case e_QUEST_SUB_TYPE::None:
      return "None";
    case e_QUEST_SUB_TYPE::Levels:
      return "Levels";
    case e_QUEST_SUB_TYPE::Unique_Levels:
      return "Unique_Levels";
    case e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers:
      return "Levels_Without_Losing_Customers";
    case e_QUEST_SUB_TYPE::Customers:
      return "Customers";
    case e_QUEST_SUB_TYPE::Customer_1:
      return "Customer_1";
    case e_QUEST_SUB_TYPE::Customer_2:
      return "Customer_2";
    case e_QUEST_SUB_TYPE::Customer_3:
      return "Customer_3";
    case e_QUEST_SUB_TYPE::Customer_4:
      return "Customer_4";
    case e_QUEST_SUB_TYPE::Customer_5:
      return "Customer_5";
    case e_QUEST_SUB_TYPE::Customer_6:
      return "Customer_6";
    case e_QUEST_SUB_TYPE::Stars:
      return "Stars";
    case e_QUEST_SUB_TYPE::Kitchen_Items:
      return "Kitchen_Items";
    case e_QUEST_SUB_TYPE::Kitchen_Appliances:
      return "Kitchen_Appliances";
    case e_QUEST_SUB_TYPE::Kitchen_Ingredents:
      return "Kitchen_Ingredents";
    case e_QUEST_SUB_TYPE::Exterior_Items:
      return "Exterior_Items";
  }
  // Reached by a value that matches no enumerator, such as one cast from a number.
  return "None";
}

// The temporary shared pointer ends with this expression, so the answer is only good while the
// run's owner holds the manager. Ask again rather than keep it.
DailyQuestManager* DailyQuestManager::Instance() { return ManagerSlot().lock().get(); }

// The returned pointer is the sole owner. A caller that drops it destroys the manager at once and
// leaves Instance null.
std::shared_ptr<DailyQuestManager> DailyQuestManager::InstallForRun(engine::Engine& engine) {
  (void)engine;
  auto manager = std::make_shared<DailyQuestManager>();
  // A new run's manager starts with the developer switch off.
  manager->isDailyQuestCheatEnabled = false;
  ManagerSlot() = manager;
  return manager;
}

// The reset wait is a member coroutine that resumes on this object, so it has to stop before the
// fields are gone.
DailyQuestManager::~DailyQuestManager() {
  DqmStop(resetWait_);
  DqmStop(pendingSave_);
  DqmStop(restore_);
}

// These values are static and outlive a manager, so quests and listeners of one test would
// otherwise reach the next. Saved preferences are left as they are.
void DailyQuestManager::ResetForTests() {
  list_DailyQuest.clear();
  iTotalStarsInGame = 100;
  iTotalRemainingStarsToCollect = 0;
  iLatestCityForQuest = -1;
  iCurrentCustomerServed = -1;
  isShowDailyQuestUIOnRefresh = false;
  showToastEvent.Clear();
  isQuestPresentInCurrentSet.Clear();
  showQuestUIOnRefresh.Clear();
  refreshTimerText.Clear();
  questsClaimedAtDayEnd.Clear();
  dailyQuestsChanged.Clear();
}

// --- Saved values -----------------------------------------------------------------------------

#define DQM_INT_KEY(name, key, def)                                                 \
  int DailyQuestManager::name() const { return DqmKey(key).GetInt(def); }           \
  void DailyQuestManager::set_##name(int value) {                                   \
    DqmKey(key).SetInt(value);                                                      \
    SetPlayerPrefInDictionary(key, contracts::e_DailyQuest_PlayerPrefType::intVal); \
  }
// The store is written before the mirror call, which receives only the key and its type and so
// depends on the new value being in place.
#define DQM_TEXT_KEY(name, key)                                                        \
  std::string DailyQuestManager::name() const { return DqmKey(key).GetString(""); }    \
  void DailyQuestManager::set_##name(const std::string& value) {                       \
    DqmKey(key).SetString(value);                                                      \
    SetPlayerPrefInDictionary(key, contracts::e_DailyQuest_PlayerPrefType::StringVal); \
  }

// For the integers the last argument is what an unset key reads as: 5 for the milestone target,
// which holds until SetMileStoneReward finds server targets, and 0 for the rest.
DQM_TEXT_KEY(str_QuestStartTimer, "Quest_StartTime_v3")
DQM_TEXT_KEY(str_QuestResetTimer, "Quest_ResetTime_v3")
DQM_INT_KEY(iTotalQuestClaimedPerDay, "Quest_ClaimedTodayQuest_v3", 0)
DQM_INT_KEY(iTotalQuestClaimedOverAll, "Quest_ClaimedTotalQuest_v3", 0)
DQM_INT_KEY(iTotalDailyQuesForMilestone, "Quest_TotalMilestone_v3", 5)
DQM_INT_KEY(iDailyQuestMilestoneRepeatCount, "dailyQuest_MilestoneRepeatCount_v3", 0)
DQM_INT_KEY(isDay1DailyQuestCompleted, "dailyQuest_Day1DailyQuest_v3", 0)
DQM_TEXT_KEY(str_RemainigDailyQuestToPick, "str_RemainigDailyQuestToPick_v3")
DQM_TEXT_KEY(str_PreviouslyPickedDailyQuestStatus, "str_PreviouslyPickedDailyQuestStatus_v3")
DQM_INT_KEY(isQuestPickedAfterRefresh, "dailyQuest_QuestPickedAfterRefresh_v3", 0)
DQM_INT_KEY(iDailyQuestClaimed_LifeTime, "DailyQuestClaimed_LifeTime_v3", 0)
DQM_INT_KEY(iDailyQuestMilestoneClaimed_LifeTime, "DailyQuestMilestoneClaimed_LifeTime_v3", 0)
DQM_INT_KEY(iDailyQuestPartyBusReward, "str_DailyQuestPartyBusReward", 0)

#undef DQM_INT_KEY
#undef DQM_TEXT_KEY

int DailyQuestManager::isDailyQuestEnabled() const { return DqmKey("Quest_IsEligible_v3").GetInt(0); }
// Not mirrored into the record: checkQuestEnabledOrNot works it out again from progress and the
// remote switches.
void DailyQuestManager::set_isDailyQuestEnabled(int value) { DqmKey("Quest_IsEligible_v3").SetInt(value); }
std::string DailyQuestManager::str_DailyQuestCurrentQuestData() const {
  return DqmKey("str_DailyQuestCurrentQuestData_v3").GetString("");
}
// Not mirrored either: this text is the record that carries the mirrored values, so mirroring it
// would nest the record in itself.
void DailyQuestManager::set_str_DailyQuestCurrentQuestData(const std::string& value) {
  DqmKey("str_DailyQuestCurrentQuestData_v3").SetString(value);
}

int DailyQuestManager::SubQuestPickCount(int position) const {
  return kDailyQuestKeys.family("DailyQuest_SubQuestPickCount_v3", position).GetInt(0);
}
// The mirror needs the full key spelled out as the family forms it: position 4 gives
// "DailyQuest_SubQuestPickCount_v34".
void DailyQuestManager::set_SubQuestPickCount(int position, int value) {
  kDailyQuestKeys.family("DailyQuest_SubQuestPickCount_v3", position).SetInt(value);
  SetPlayerPrefInDictionary("DailyQuest_SubQuestPickCount_v3" + std::to_string(position),
                            contracts::e_DailyQuest_PlayerPrefType::intVal);
}

int DailyQuestManager::RewardTier(const std::string& key, int fallback) {
  // rfind from position 0 tests the prefix only. Both tests must pass, so a quest's text cannot
  // read another saved value: "Quest_StartTime_v3" answers the fallback.
  if (key.rfind("DailyQuest_new_", 0) != 0 || !kDailyQuestKeys.ScopeOf(key)) return fallback;
  return SavedKeyName(key).GetInt(fallback);
}
void DailyQuestManager::set_RewardTier(const std::string& key, int value) {
  // The same test as in RewardTier, so whatever is written can be read back, and a stray key
  // cannot overwrite the quest day or a counter.
  if (key.rfind("DailyQuest_new_", 0) != 0 || !kDailyQuestKeys.ScopeOf(key)) {
    engine::Log::Warning("Daily quests: no reward tier is kept under \"" + key + "\"");
    return;
  }
  SavedKeyName(key).SetInt(value);
}

// --- The clock and the switch -----------------------------------------------------------------

engine::DateTime DailyQuestManager::Now() const {
  // Has to choose the same clock as ResetQuestData does for the day's end, or the time left would
  // be the difference of two clocks.
  if (isDailyQuestCheatEnabled) return engine::DateTime::Now();
  return contracts::Get<contracts::Session>().DailyClock();
}

// Callers make sure the server's time is fetched first, since Now may otherwise still follow the
// device. With the server at hour 100 the furthest valid end is hour 124: a saved end at hour 147
// becomes 124, while one at 124 or earlier is left alone.
void DailyQuestManager::TakeBackDayAheadOf(engine::DateTime now) {
  // A day starts 24 hours before it ends: an end further off than that was
  // started by a device clock ahead of the server's.
  if (isDailyQuestCheatEnabled || time_QuestResetTimer == engine::DateTime() ||
      time_QuestResetTimer <= now.AddHours(24))
    return;
  engine::Log::Warning("Daily quests: the quest day (\"Quest_StartTime_v3\" " + str_QuestStartTimer() +
                       ") lies ahead of the server's time; it runs from " + now.ToString() + " instead");
  set_str_QuestStartTimer(now.ToString());
  set_str_QuestResetTimer(now.AddHours(24).ToString());
  // Without this the parsed end would stay too far ahead, and the next pass would move the day
  // again.
  SetResetTimerValue();
  SerlizeDataAndSaveInPlayerPref();
}

void DailyQuestManager::checkQuestEnabledOrNot() {
  int enabled = 0;
  // Levels count from 1 and the list from 0, so unlock level 10 reads entry 9. The floor at 0
  // keeps an unlock level of 0 from wrapping round to a huge index.
  const size_t index = static_cast<size_t>(std::max(iDailyQuestUnlockLevel - 1, 0));
  if (index < Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[index] > 0) enabled = 1;
  if (enabled == 0) {
    // The second way in: with unlock level 10, a latest level of 11 or more in one entry is
    // enough, even without a star at the tested level.
    for (int latest : Global::latestLevelUnlocked) {
      if (latest > iDailyQuestUnlockLevel) {
        enabled = 1;
        break;
      }
    }
  }
  // Comes after the progress tests so that either remote switch overrules them.
  if (!Global::isDailyQuestEnabledFromServer || !Global::isDailyQuestEnabledFromSwrve) enabled = 0;
  // Written when it changes: a missing key reads as off.
  if (isDailyQuestEnabled() != enabled) set_isDailyQuestEnabled(enabled);
}

// --- The quest day ----------------------------------------------------------------------------

void DailyQuestManager::SetQuestDataOnGameStart() {
  // The screen's EnableDailyQuest may come back here; one pass at a time.
  if (inGameStart_) return;
  inGameStart_ = true;
  // Clears the flag on each of the returns below; a flag left set would turn later calls away.
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inGameStart_};

  checkQuestEnabledOrNot();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  const bool screen = quests.HasQuestPanel();
  if (screen) quests.EnableDailyQuest();
  // Makes the method repeatable. Without a quests panel no day is opened and no wait started, so a
  // later call can do it; with the wait already running, a further call leaves the day alone.
  if (isDailyQuestEnabled() == 0 || resetWait_.IsRunning() || !Global::isDailyQuestEnabledFromSwrve || !screen) return;
  if (str_QuestStartTimer().empty()) {
    // A saved record not read back yet brings its own day: none is opened
    // over it.
    if (!isRecordSettled()) return;
    // False means offline: no start was saved and no wait is running, so a later call of this
    // method has to try again.
    if (!ResetQuestData()) return;
  }
  // The saved end must be parsed before TakeBackDayAheadOf compares it and before the first pass
  // measures the time left.
  SetResetTimerValue();
  if (contracts::Get<contracts::Session>().isServerTimeFetched()) TakeBackDayAheadOf(Now());
  StartResetWait();
}

void DailyQuestManager::StartResetWait() {
  // Stopping the old routine first keeps a single wait, so a day is not checked twice a second.
  DqmStop(resetWait_);
  resetWait_ = CoroutineScheduler::Schedule(CheckForResettingQuestData());
}

engine::Routine DailyQuestManager::CheckForResettingQuestData() {
  // Has no end of its own and runs until its handle is stopped. The first pass comes before the
  // first wait, and real time keeps it going when game time is paused.
  for (;;) {
    ResetWaitPass();
    co_yield engine::WaitForSecondsRealtime(1.0f);
  }
}

void DailyQuestManager::ResetWaitPass() {
  // The server's time may have come since the last pass.
  if (contracts::Get<contracts::Session>().isServerTimeFetched()) TakeBackDayAheadOf(Now());
  // Measured after the day may have been moved, so the pass works with the corrected end.
  differenceInTime = time_QuestResetTimer - Now();
  if (differenceInTime.Ticks() <= 0 && isRecordSettled()) {
    // A new day waits for a map or the pause menu with no lesson on screen;
    // looked at again on the next pass.
    MenuSystem* menu = engine::FindObjectOfType<MenuSystem>();
    // Without a menu the state is the null one, which is not among the accepted screens, so the
    // day stays open until a later pass.
    const StateID screenID = menu ? menu->currentStateID : StateID::NullStateID;
    const bool onMap = screenID == StateID::CitySelectionState || screenID == StateID::LevelSelectionState ||
                       screenID == StateID::PauseMenuState;
    if (onMap && !contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
      // Stays zero if no new day can start, so the timer then reads 00:00:00.
      differenceInTime = engine::TimeSpan();
      const bool started = ResetQuestData();
      if (Global::isDailyQuestGeneralOnBoardingDone()) {
        // Set even when the day could not start. The event below needs more: a started day, a
        // panel that is not open already and a connection.
        isShowDailyQuestUIOnRefresh = true;
        contracts::Quests& quests = contracts::Get<contracts::Quests>();
        if (started && quests.HasQuestPanel() && !quests.isUIActive() && MenuSystem::CheckInternetConnection())
          showQuestUIOnRefresh.Invoke();
      }
      // The end has just moved, so the difference is taken again; otherwise this pass would still
      // show zero for a day with about 24 hours left.
      if (started) differenceInTime = time_QuestResetTimer - Now();
    }
  }
  if (contracts::Get<contracts::Quests>().HasQuestPanel()) refreshTimerText.Invoke(DqmTimerText(differenceInTime));
}

bool DailyQuestManager::ResetQuestData() {
  // Taken before the old list is cleared, as afterwards every slot has lost its quest. An array ID
  // of -1 marks a slot without one.
  const bool hadQuests = std::any_of(list_DailyQuest.begin(), list_DailyQuest.end(),
                                     [](const DailyQuest& q) { return q.m_iDailyQuestArrayID != -1; });
  // Runs before the connection test, so completed quests are paid at the day's end even when the
  // device is offline.
  CheckForOldQuestClaimStatusOnResetting();
  if (!MenuSystem::CheckInternetConnection()) {
    // The screen reads this to tell the player the day's quests wait for a
    // connection; written whatever page it shows, so it never keeps an
    // earlier day's 1.
    const bool changed = isQuestPickedAfterRefresh() != 0;
    set_isQuestPickedAfterRefresh(0);
    // An offline day is tried again on each pass. The first try finds the flag at 1 or quests in
    // the list and tells the screen; the next finds neither and stays quiet, so there is no redraw
    // and log line every second.
    if (changed || hadQuests) {
      engine::Log::Info("Daily quests: the day ended offline; new quests wait for a connection");
      dailyQuestsChanged.Invoke();
    }
    // The saved start and end are untouched, so the next pass still finds the day over and tries
    // again.
    return false;
  }
  // Read once, so that the saved start and the usual end are exactly 24 hours apart.
  const engine::DateTime start = Now();
  set_str_QuestStartTimer(start.ToString());
  // A day of the daily clock: the server's, or before it is known the
  // device's held to a day past the last server time seen, so a device
  // clock moved on offline starts one more day at most.
  const engine::DateTime end = isDailyQuestCheatEnabled ? engine::DateTime::Now().AddMinutes(10) : start.AddHours(24);
  set_str_QuestResetTimer(end.ToString());
  // Follows the old day's claims, which raise this count. If 3 were left here, the new day's first
  // claim would compare 3 with 1 claimed quest and not be counted.
  set_iTotalQuestClaimedPerDay(0);
  SetResetTimerValue();
  set_isQuestPickedAfterRefresh(1);
  // The pick comes last, with the new day's times, count and flag already in place.
  SetLatestUnlockedCity();
  return true;
}

void DailyQuestManager::CheckForOldQuestClaimStatusOnResetting() {
  if (list_DailyQuest.empty()) return;
  // Starts false for each day's end and turns true with the first quest paid here. ClaimQuest
  // reads it to keep the milestone lesson from opening during these claims.
  b_isShowUnlockedPopUp = false;
  bool cleared = false;
  {
    DqmClaimHold hold;
    for (DailyQuest& quest : list_DailyQuest) {
      if (quest.m_bIsCompleted && !quest.m_bIsClaimed) {
        b_isShowUnlockedPopUp = true;
        ClaimRewardforQuest(quest);
        ClaimQuest(quest);
      }
      // Notes whether the list held something. A list already blank is not saved again, which
      // matters while offline tries repeat each second.
      if (quest.m_iDailyQuestArrayID != -1 || quest.mDailyQuestType != e_QUEST_TYPE::none) cleared = true;
      quest.ResetDailyQuestData();
    }
    // The day's claims and the cleared list are one write: a restart in
    // between can neither pay them again nor lose them.
    if (cleared) SaveNow();
  }
  // The hold has been released by now, so the screen is told after the writes. A day with nothing
  // left to claim ends without a popup.
  if (!b_isShowUnlockedPopUp) return;
  Global::set_showOnBoardingForDailyQuest(false);
  SetMileStoneReward();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  if (quests.HasQuestPanel()) quests.SetNotificationVisibility(false);
  questsClaimedAtDayEnd.Invoke();
}

// The caller must have checked that the quest is completed and unclaimed, since nothing is tested
// here. It also has to hold the commits and save, so that the mark and the payment are stored
// together.
void DailyQuestManager::ClaimRewardforQuest(DailyQuest& quest) {
  quest.m_bIsClaimed = true;
  // A negative reward counts as 0, so a claim cannot take currency away.
  const int coins = std::max(quest.m_iCoinRewards, 0);
  const int gems = std::max(quest.m_iGemRewards, 0);
  if (coins > 0) GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Daily Quest Reward"});
  if (gems > 0) GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Daily Quest Reward"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  set_iDailyQuestClaimed_LifeTime(iDailyQuestClaimed_LifeTime() + 1);
  engine::Log::Info("Daily quest: quest " + std::to_string(quest.m_iQuestID) + " claimed " + std::to_string(coins) +
                    " coins " + std::to_string(gems) + " gems");

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The event is sent by name alone, so its details have to be in Global before the call.
  Global::dailyQuestName = quest.m_strEnglishTitleForAnalytics;
  Global::xpSourced = 0;
  Global::dailyQuestSubTitle = std::string(SubTypeName(quest.mDailyQuestSubType));
  // A CityLevels quest reports 1 here; other types report their target.
  Global::dailyQuestID = quest.mDailyQuestType == e_QUEST_TYPE::CityLevels ? 1 : quest.m_iTarget;
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::quest_reward_claimed);

  // Asks for a save at the end of the frame. The claim paths here follow with SaveNow, which makes
  // that one unnecessary.
  SerlizeDataAndSaveInPlayerPref();

  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + coins);
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + gems);
  // Was 0 for the claim event and takes the quest's value now, ahead of the sourced-currency
  // report.
  Global::xpSourced = quest.m_iXPRewards;
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(coins, gems,
                                   {"Daily Quest Reward", contracts::SourceName(quest.m_strEnglishTitleForAnalytics)});
}

void DailyQuestManager::ClaimQuest(DailyQuest& quest) {
  // Counted once per claimed quest of the day: today's count never passes
  // the day's claimed quests, so a claim counted before a restart (or twice
  // by its caller) is not counted again.
  const int claimedToday = static_cast<int>(std::count_if(list_DailyQuest.begin(), list_DailyQuest.end(),
                                                          [](const DailyQuest& q) { return q.m_bIsClaimed; }));
  // In a claim from the screen with two quests claimed and a count of 1, the count becomes 2.
  // Calling again finds 2 against 2 and returns.
  if (!quest.m_bIsClaimed || iTotalQuestClaimedPerDay() >= claimedToday) {
    engine::Log::Info("Daily quest: quest " + std::to_string(quest.m_iQuestID) + " is counted already");
    return;
  }
  set_iTotalQuestClaimedOverAll(iTotalQuestClaimedOverAll() + 1);
  set_iTotalQuestClaimedPerDay(iTotalQuestClaimedPerDay() + 1);
  SerlizeDataAndSaveInPlayerPref();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // The lesson opens only over a visible quests screen, and only once enough claims for the
  // milestone have gathered.
  if (quests.HasQuestPanel() && quests.isUIActive() && !b_isShowUnlockedPopUp &&
      !Global::isDailyQuestClaimProgressReward() && iTotalQuestClaimedOverAll() >= iTotalDailyQuesForMilestone()) {
    Global::set_showOnBoardingForDailyQuest(true);
    quests.ShowOnBoardingForDailyQuest();
  }
}

bool DailyQuestManager::ClaimQuestReward(int slot) {
  // The sign is tested before the index is cast to an unsigned type, where -1 would become a huge
  // number.
  if (slot < 0 || slot >= static_cast<int>(list_DailyQuest.size())) {
    engine::Log::Warning("Daily quest: no quest in slot " + std::to_string(slot) + " to claim");
    return false;
  }
  DailyQuest& quest = list_DailyQuest[static_cast<size_t>(slot)];
  if (quest.m_bIsClaimed || !quest.m_bIsCompleted || quest.m_iDailyQuestArrayID == -1) {
    engine::Log::Info("Daily quest: quest " + std::to_string(quest.m_iQuestID) +
                      (quest.m_bIsClaimed ? " was claimed already" : " is not completed"));
    return false;
  }
  // Opened after the refusals and before the first payment, and released on return, so it spans
  // the mark, the wallet, the counters and the save.
  DqmClaimHold hold;
  ClaimRewardforQuest(quest);
  ClaimQuest(quest);
  // An end-of-frame save would come after the hold is released, and a restart in between could
  // keep the coins but lose the claimed mark.
  SaveNow();
  return true;
}

std::optional<int> DailyQuestManager::MilestoneEntry(int index, bool gems) {
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler || handler->lis_dailyQuestMilestoneData.empty() || index < 0) return std::nullopt;
  const DailyQuestMilestoneData& row = handler->lis_dailyQuestMilestoneData.front();
  const std::vector<int>& list = gems ? row.arr_iGemRewards : row.arr_iCoinRewards;
  // Coins and gems have lists of their own, which may differ in length, so one can have an entry
  // where the other has none.
  if (index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(index)];
}

std::optional<DailyQuestManager::MilestoneReward> DailyQuestManager::ClaimMilestoneReward() {
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler || handler->lis_dailyQuestMilestoneData.empty()) {
    engine::Log::Warning("Daily quest: no milestone rows to claim from");
    return std::nullopt;
  }
  // Brings the repeat count into range and refreshes the target before either is used below.
  SetMileStoneReward();
  const int target = iTotalDailyQuesForMilestone();
  const int claimed = iTotalQuestClaimedOverAll();
  // A target of 0 or less is refused, as it would be met without a single claim.
  if (target <= 0 || claimed < target) return std::nullopt;
  const int index = std::max(iDailyQuestMilestoneRepeatCount(), 0);
  // A missing or negative entry pays 0, yet the milestone still moves on.
  const int coins = std::max(MilestoneEntry(index, false).value_or(0), 0);
  const int gems = std::max(MilestoneEntry(index, true).value_or(0), 0);
  DqmClaimHold hold;
  if (coins > 0) GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Daily Quest Reward"});
  if (gems > 0) GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Daily Quest Reward"});
  set_iDailyQuestMilestoneClaimed_LifeTime(iDailyQuestMilestoneClaimed_LifeTime() + 1);
  set_iDailyQuestMilestoneRepeatCount(index + 1);
  // Claims beyond the target are kept: 7 claims against a target of 5 leave 2 for the next
  // milestone.
  set_iTotalQuestClaimedOverAll(std::max(claimed - target, 0));
  // Loads the next target from the raised repeat count. With three targets, a count going from 2
  // to 3 is set back to 2, so the last milestone repeats.
  SetMileStoneReward();
  SaveNow();
  engine::Log::Info("Daily quest: milestone " + std::to_string(index + 1) + " claimed " + std::to_string(coins) +
                    " coins " + std::to_string(gems) + " gems");
  Global::xpSourced = 0;
  Global::dailyQuestName = std::string();
  Global::dailyQuestSubTitle = std::string();
  // The target just met, read before the milestone moved on.
  Global::dailyQuestID = target;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::quest_weekly_reward_claimed);
  return MilestoneReward{coins, gems};
}

// Keeps the saved repeat count a valid index into the first row's targets, writing it back when it
// had to be clamped. Without targets the saved milestone stands.
void DailyQuestManager::SetMileStoneReward() {
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler || handler->lis_dailyQuestMilestoneData.empty() ||
      handler->lis_dailyQuestMilestoneData.front().arr_iTargetCount.empty()) {
    engine::Log::Warning("Daily quests: no milestone targets; the milestone stays at " +
                         std::to_string(iTotalDailyQuesForMilestone()));
    return;
  }
  const std::vector<int>& targets = handler->lis_dailyQuestMilestoneData.front().arr_iTargetCount;
  int index = iDailyQuestMilestoneRepeatCount();
  if (index >= static_cast<int>(targets.size())) {
    index = static_cast<int>(targets.size()) - 1;
    set_iDailyQuestMilestoneRepeatCount(index);
  } else if (index < 0) {
    index = 0;
    set_iDailyQuestMilestoneRepeatCount(index);
  }
  set_iTotalDailyQuesForMilestone(targets[static_cast<size_t>(index)]);
}

void DailyQuestManager::SetResetTimerValue() {
  const std::string text = str_QuestResetTimer();
  // No end saved: the day is over.
  time_QuestResetTimer = text.empty() ? engine::DateTime() : Global::ConvertDate(text);
}

// Stops the wait and leaves the saved values alone. SetQuestDataOnGameStart can start it again,
// since it looks at whether the wait is running.
void DailyQuestManager::DeleteDataOnReset() { DqmStop(resetWait_); }

}  // namespace dailyquests
