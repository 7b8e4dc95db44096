// The daily quests' progress from game events: the one entry point and the
// progress operations.
//
// The kitchens, the customers, the result screen and the upgrade screens
// report each event with a quest type and sub-type. A report counts for the
// day's first quest of its type, only while that quest is open (its slot
// reached) and not completed; completing it opens the next slot and raises
// its kind's reward tier. Every report taken is saved.
#include <algorithm>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "progression/dailyquests/manager/DailyQuestKeys.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "state/global/Global.h"

namespace dailyquests {

namespace {

// A missing key reads as 0, so the quests stay off until a nonzero value has been saved.
bool DailyQuestsOnForPlayer() { return kDailyQuestKeys["Quest_IsEligible_v3"].GetInt(0) != 0; }

bool LevelStartedFromPlayButton() { return contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked(); }

// The pointer leads into list_DailyQuest and is valid until that list is rebuilt or resized. A
// second quest of the same type on one day would not be found.
DailyQuest* DayQuestOfType(e_QUEST_TYPE type) {
  auto& quests = DailyQuestManager::list_DailyQuest;
  auto it =
      std::find_if(quests.begin(), quests.end(), [type](const DailyQuest& q) { return q.mDailyQuestType == type; });
  return it == quests.end() ? nullptr : &*it;
}

// Accepts null, so callers can test the lookup and the quest's state in one step.
bool CountsEvents(const DailyQuest* quest) { return quest && !quest->m_bIsLocked && !quest->m_bIsCompleted; }

// Indexed by the value of e_QUEST_SUB_TYPE, so the names must keep the order of that enumeration.
// A value outside the table gives "None".
const char* QuestSubTypeName(e_QUEST_SUB_TYPE sub) {
  static const char* const kNames[] = {"None",
                                       "Levels",
                                       "Unique_Levels",
                                       "Levels_Without_Losing_Customers",
                                       "Customers",
                                       "Customer_1",
                                       "Customer_2",
                                       "Customer_3",
                                       "Customer_4",
                                       "Customer_5",
                                       "Customer_6",
                                       "Stars",
                                       "Kitchen_Items",
                                       "Kitchen_Appliances",
                                       "Kitchen_Ingredents",
                                       "Exterior_Items"};
  const int index = static_cast<int>(sub);
  return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "None";
}

// A city level quest's target is a level number, not an amount, so 1 is reported in its place.
int AnalyticsQuestID(const DailyQuest& quest) {
  return quest.mDailyQuestType == e_QUEST_TYPE::CityLevels ? 1 : quest.m_iTarget;
}

// The kind's reward tier: its saved value (1 when there is none) plus one.
void RaiseRewardTier(const DailyQuest& quest) {
  const std::string& key = quest.m_sPlayerPrefToChange;
  // The rfind from position 0 is a prefix test. A quest with an empty or foreign key, or one whose
  // key has no scope in the table, leaves the saved tiers alone.
  if (key.rfind("DailyQuest_new_", 0) != 0 || !kDailyQuestKeys.ScopeOf(key)) return;
  SavedKeyName tier(key);
  tier.SetInt(tier.GetInt(1) + 1);
}

// The globals are filled before the event is sent. The sub-title and the ID are not set here, so
// they must already hold this quest's values.
void SendQuestCleared(const DailyQuest& quest) {
  Global::xpSourced = 0;
  Global::dailyQuestName = quest.m_strEnglishTitleForAnalytics;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::quest_cleared);
}

// A report's type or sub-type outside its enumeration counts as none.
e_QUEST_TYPE ReportedQuestType(e_QUEST_TYPE type) {
  const int v = static_cast<int>(type);
  return v >= static_cast<int>(e_QUEST_TYPE::none) && v <= static_cast<int>(e_QUEST_TYPE::Upgrades)
             ? type
             : e_QUEST_TYPE::none;
}
e_QUEST_SUB_TYPE ReportedQuestSubType(e_QUEST_SUB_TYPE sub) {
  const int v = static_cast<int>(sub);
  return v >= static_cast<int>(e_QUEST_SUB_TYPE::None) && v <= static_cast<int>(e_QUEST_SUB_TYPE::Exterior_Items)
             ? sub
             : e_QUEST_SUB_TYPE::None;
}

}  // namespace

// A report that fails the checks at the top changes nothing and is not saved. One that passes goes
// to one of two switches, depending on whether it has a sub-type, and then reaches the common end,
// where it is announced and saved even if no quest counted it.
void DailyQuestManager::OnEventForQuest(e_QUEST_TYPE questType, e_QUEST_SUB_TYPE questSubType, int iValueFromGame,
                                        int iStars) {
  if (!DailyQuestsOnForPlayer() || !Global::isDailyQuestGeneralOnBoardingDone()) return;
  const e_QUEST_TYPE type = ReportedQuestType(questType);
  const e_QUEST_SUB_TYPE sub = ReportedQuestSubType(questSubType);
  // Star and city level reports count only for levels started from the play button; the other
  // types have no such condition here.
  if ((type == e_QUEST_TYPE::StarsCollect || type == e_QUEST_TYPE::CityLevels) && !LevelStartedFromPlayButton()) return;
  // An amount a game event could not have (a missing one, -1) adds nothing.
  const int amount = std::max(iValueFromGame, 0);

  if (sub != e_QUEST_SUB_TYPE::None) {
    switch (type) {
      case e_QUEST_TYPE::CompleteLevels: {
        DailyQuest* quest = DayQuestOfType(type);
        if (!quest) break;
        // Plain level quests add one per report, repeats of the same level included. The two other
        // kinds go through the list of counted levels, so a repeat adds nothing.
        if (sub == e_QUEST_SUB_TYPE::Levels) {
          if (quest->mDailyQuestSubType == e_QUEST_SUB_TYPE::Levels) UpdateQuestProgression(type);
        } else if ((sub == e_QUEST_SUB_TYPE::Unique_Levels ||
                    sub == e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers) &&
                   quest->mDailyQuestSubType == sub) {
          LevelWinningQuestProgression(type, iValueFromGame);
        }
        break;
      }
      case e_QUEST_TYPE::ServeCustomers: {
        DailyQuest* quest = DayQuestOfType(type);
        if (quest && quest->mDailyQuestSubType == sub) UpdateQuestProgression(type);
        break;
      }
      case e_QUEST_TYPE::StarsCollect: {
        DailyQuest* quest = DayQuestOfType(type);
        if (!CountsEvents(quest)) break;
        if (quest->mDailyQuestSubType == e_QUEST_SUB_TYPE::Stars && sub == e_QUEST_SUB_TYPE::Stars) {
          // Must come before the progress is raised, because the started event is sent only while
          // progress is still 0. The same order holds in the other branches.
          FireQuestStartedEvent(*quest);
          // Stars arrive in their own parameter; iValueFromGame is not used for them, and a
          // negative count adds nothing.
          quest->m_iProgression += std::max(iStars, 0);
          CallEventForProgression();
        }
        ProgressionUpdate(*quest);
        break;
      }
      case e_QUEST_TYPE::Upgrades: {
        DailyQuest* quest = DayQuestOfType(type);
        if (!CountsEvents(quest)) break;
        if (quest->mDailyQuestSubType == sub) {
          FireQuestStartedEvent(*quest);
          // One report can pass the target: 3 plus 4 on a target of 5 gives 7, and
          // ProgressionUpdate brings it back to 5.
          quest->m_iProgression += amount;
          CallEventForProgression();
        }
        ProgressionUpdate(*quest);
        break;
      }
      default:
        break;
    }
  } else {
    switch (type) {
      case e_QUEST_TYPE::ServeCustomers:
      case e_QUEST_TYPE::StarsCollect:
        break;
      case e_QUEST_TYPE::CoinsCollect:
      case e_QUEST_TYPE::TipsCollect: {
        DailyQuest* quest = DayQuestOfType(type);
        if (!CountsEvents(quest)) break;
        FireQuestStartedEvent(*quest);
        quest->m_iProgression += amount;
        CallEventForProgression();
        ProgressionUpdate(*quest);
        break;
      }
      case e_QUEST_TYPE::CityLevels: {
        DailyQuest* quest = DayQuestOfType(type);
        // The finished level must be the quest's own level on the quest's own street; m_iTarget
        // holds the level number.
        if (!CountsEvents(quest) || quest->m_iTarget != Global::levelNumber || quest->m_cityID != Global::cityID) break;
        FireQuestStartedEvent(*quest);
        // Progress is 1 while the target may be level 25, so ProgressionUpdate would not see the
        // quest as done. This branch therefore completes it by itself.
        quest->m_iProgression = 1;
        CallEventForProgression();
        quest->m_bIsCompleted = true;
        RaiseRewardTier(*quest);
        UnlockNextQuest(*quest);
        showToastEvent.Invoke(true);
        SendQuestCleared(*quest);
        break;
      }
      case e_QUEST_TYPE::UniqueLevels:
        LevelWinningQuestProgression(type, iValueFromGame);
        break;
      default:
        // Types without a case of their own gain one per report, with no comparison of sub-types;
        // CompleteLevels or Upgrades reported without a sub-type end up here.
        UpdateQuestProgression(type);
        break;
    }
  }

  questEventTaken.Invoke();
  SerlizeDataAndSaveInPlayerPref();
  // Runs after the switches, so a quest completed by this very report already counts. Until the
  // claim introduction is done, each report taken while a completed quest is in the list sets the
  // flag again.
  if (!Global::isDailyQuestClaimOnBoardingDone() &&
      std::any_of(list_DailyQuest.begin(), list_DailyQuest.end(), [](const DailyQuest& q) { return q.m_bIsCompleted; }))
    Global::set_showOnBoardingForDailyQuest(true);
}

void DailyQuestManager::UpdateQuestProgression(e_QUEST_TYPE newQuestType) {
  DailyQuest* quest = DayQuestOfType(newQuestType);
  if (!CountsEvents(quest)) return;
  FireQuestStartedEvent(*quest);
  quest->m_iProgression += 1;
  CallEventForProgression();
  ProgressionUpdate(*quest);
}

// Progress is the number of different levels in the quest's list, not a running sum. Level 12 won
// twice from the play button counts once; won again from elsewhere it is kept as -12 and brings
// progress to 2.
void DailyQuestManager::LevelWinningQuestProgression(e_QUEST_TYPE newQuestType, int iValueFromGame) {
  DailyQuest* quest = DayQuestOfType(newQuestType);
  // A level played from elsewhere than the play button counts apart, as its negative.
  const int level = LevelStartedFromPlayButton() ? iValueFromGame : -iValueFromGame;
  if (!quest) return;
  std::vector<int>& counted = quest->m_iLevelNumberForContinuousLevelCount;
  if (std::find(counted.begin(), counted.end(), level) != counted.end()) return;
  // Tested before the level is added, so a locked or completed quest keeps its list unchanged.
  if (!CountsEvents(quest)) return;
  counted.push_back(level);
  FireQuestStartedEvent(*quest);
  quest->m_iProgression = static_cast<int>(counted.size());
  CallEventForProgression();
  ProgressionUpdate(*quest);
}

// Completes the quest once its target is reached; the completed flag makes further calls do
// nothing. The sub-title and ID are set first because SendQuestCleared relies on them, and the
// progress is cut to the target so that it does not show an excess.
void DailyQuestManager::ProgressionUpdate(DailyQuest& questData) {
  if (questData.m_bIsCompleted || questData.m_iProgression < questData.m_iTarget) return;
  Global::dailyQuestSubTitle = QuestSubTypeName(questData.mDailyQuestSubType);
  Global::dailyQuestID = AnalyticsQuestID(questData);
  SendQuestCleared(questData);
  questData.m_bIsCompleted = true;
  questData.m_iProgression = questData.m_iTarget;
  RaiseRewardTier(questData);
  showToastEvent.Invoke(true);
  UnlockNextQuest(questData);
}

// Progress of 0 is the sole sign that a quest has not started. A run reset by
// ClearContinuousLevelArray is back at 0, so its next counted level sends the event again.
void DailyQuestManager::FireQuestStartedEvent(const DailyQuest& dailyQuest) {
  if (dailyQuest.m_iProgression != 0) return;
  Global::dailyQuestName = dailyQuest.m_strEnglishTitleForAnalytics;
  Global::dailyQuestSubTitle = QuestSubTypeName(dailyQuest.mDailyQuestSubType);
  Global::dailyQuestID = AnalyticsQuestID(dailyQuest);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::quest_started);
}

// Fired after the progress changes but before completion is handled, so a listener can see
// progress above the target and the quest still open.
void DailyQuestManager::CallEventForProgression() { isQuestPresentInCurrentSet.Invoke(true); }

void DailyQuestManager::UnlockNextQuest(DailyQuest& questData) {
  // The slot number (1-based) is the list index of the next slot.
  const int next = questData.m_iQuestID;
  // Slot 1 opens index 1, the second quest. The last slot has no successor: 3 in a list of three
  // fails the test.
  if (next >= 1 && next < static_cast<int>(list_DailyQuest.size()))
    list_DailyQuest[static_cast<size_t>(next)].m_bIsLocked = false;
}

// Starts a run of levels over. A levelNo of -1 resets the UniqueLevels quest whatever it has
// counted; another number concerns the CompleteLevels quest of sub-type Unique_Levels, and only if
// that level is already in its list.
void DailyQuestManager::ClearContinuousLevelArray(int levelNo) {
  if (!DailyQuestsOnForPlayer() || !Global::isDailyQuestGeneralOnBoardingDone()) return;
  const bool anyLevel = levelNo == -1;
  // Uses the same sign as LevelWinningQuestProgression, or the search would miss: level 8 played
  // from elsewhere is looked up as -8. The -1 is a marker and keeps its sign.
  const int level = anyLevel || LevelStartedFromPlayButton() ? levelNo : -levelNo;
  DailyQuest* quest = nullptr;
  if (anyLevel) {
    quest = DayQuestOfType(e_QUEST_TYPE::UniqueLevels);
  } else if (DailyQuest* levels = DayQuestOfType(e_QUEST_TYPE::CompleteLevels);
             levels && levels->mDailyQuestSubType == e_QUEST_SUB_TYPE::Unique_Levels) {
    quest = levels;
  }
  if (!quest || quest->m_bIsCompleted || quest->m_bIsClaimed) return;
  std::vector<int>& counted = quest->m_iLevelNumberForContinuousLevelCount;
  if (!anyLevel && std::find(counted.begin(), counted.end(), level) == counted.end()) return;
  // The list and the progress must be reset together, since the next counted level sets progress
  // from the list's size. The cleared levels can then count again.
  counted.clear();
  quest->m_iProgression = 0;
  // Saved like a report, so a restart does not bring the broken run back.
  SerlizeDataAndSaveInPlayerPref();
}

}  // namespace dailyquests
