#pragma once
// One quest of the day as the daily quests keep it, and the rows of the
// daily-quest configuration the day's quests are picked from. Every field of
// DailyQuest is saved, in this order, in the quests' saved record.

#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/json/JsonRecord.h"

namespace dailyquests {

using contracts::e_QUEST_SUB_TYPE;
using contracts::e_QUEST_TYPE;

struct DailyQuest {
  TRV_JSON_FIELDS(DailyQuest, m_strTitleKey, m_strDescriptionKey, m_sPlayerPrefToChange, m_strEnglishTitleForAnalytics,
                  m_bIsCompleted, m_bIsClaimed, m_bIsCoinReward, m_bIsGemReward, m_bIsLocked, m_bIsCitySpecific,
                  mDailyQuestType, mDailyQuestSubType, m_iQuestID, m_iTarget, m_iProgression, m_cityID, m_iCoinRewards,
                  m_iGemRewards, m_iXPRewards, m_iDailyQuestArrayID, m_iDailyQuestSubArrayID, m_iRepeatCount,
                  m_iLevelNumberForContinuousLevelCount)
  std::string m_strTitleKey;
  std::string m_strDescriptionKey;
  // "DailyQuest_new_" + type + "_" + sub-type: the saved reward tier of this kind of quest.
  std::string m_sPlayerPrefToChange;
  std::string m_strEnglishTitleForAnalytics;
  bool m_bIsCompleted = false;
  bool m_bIsClaimed = false;
  bool m_bIsCoinReward = false;
  bool m_bIsGemReward = false;
  bool m_bIsLocked = false;
  bool m_bIsCitySpecific = false;
  e_QUEST_TYPE mDailyQuestType = e_QUEST_TYPE::none;
  e_QUEST_SUB_TYPE mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
  int m_iQuestID = 0;  // slot of the day, 1 to 3
  int m_iTarget = 0;
  int m_iProgression = 0;
  int m_cityID = -1;
  int m_iCoinRewards = 0;
  int m_iGemRewards = 0;
  int m_iXPRewards = 0;
  int m_iDailyQuestArrayID = -1;     // 1-based main-row position, -1 none
  int m_iDailyQuestSubArrayID = -1;  // 1-based sub-row position among its type's, -1 none
  int m_iRepeatCount = 0;            // reward tier
  std::vector<int> m_iLevelNumberForContinuousLevelCount;

  // Clears the record for reuse; keeps the texts and the slot.
  void ResetDailyQuestData();
};

// A quest row of the configuration (DailyQuestDataFromServer).
struct DailyQuestDataFromServer {
  std::string str_Title;
  std::string str_Description;
  std::string str_AnalyticsTitle;
  std::vector<int> arr_iTargetCount;
  std::vector<int> arr_iLevelCountForStars;
  std::vector<int> arr_iCoinReward;
  std::vector<int> arr_iGemReward;
  std::vector<int> arr_iABVariantMultiplier;
  bool m_bIsCitySpecific = false;
  e_QUEST_TYPE mDailyQuestType = e_QUEST_TYPE::none;
  e_QUEST_SUB_TYPE mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
};

// A milestone row (only the first is used).
struct DailyQuestMilestoneData {
  std::vector<int> arr_iTargetCount;
  std::vector<int> arr_iCoinRewards;
  std::vector<int> arr_iGemRewards;
};

}  // namespace dailyquests
