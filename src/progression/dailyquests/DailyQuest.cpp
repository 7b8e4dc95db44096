/*
 * Puts a used quest record back to an unassigned state in place.
 */
#include "progression/dailyquests/DailyQuest.h"

namespace dailyquests {

void DailyQuest::ResetDailyQuestData() {
  m_sPlayerPrefToChange.clear();
  // A reset quest is locked, unlike a newly constructed one, whose default is false.
  m_bIsLocked = true;
  m_bIsCompleted = m_bIsClaimed = m_bIsCoinReward = m_bIsGemReward = m_bIsCitySpecific = false;
  m_iTarget = m_iProgression = m_iCoinRewards = m_iGemRewards = m_iXPRewards = m_iRepeatCount = 0;
  mDailyQuestType = e_QUEST_TYPE::none;
  mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
  // Unset ids are -1, so they stay apart from the zeroed counters.
  m_cityID = m_iDailyQuestArrayID = m_iDailyQuestSubArrayID = -1;
  m_iLevelNumberForContinuousLevelCount.clear();
}

}  // namespace dailyquests
