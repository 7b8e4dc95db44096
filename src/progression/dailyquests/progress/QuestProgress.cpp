// The daily quests' progress from game events: the one entry point and the
// progress operations.
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

void DailyQuestManager::OnEventForQuest(e_QUEST_TYPE, e_QUEST_SUB_TYPE, int, int) {}
void DailyQuestManager::UpdateQuestProgression(e_QUEST_TYPE) {}
void DailyQuestManager::LevelWinningQuestProgression(e_QUEST_TYPE, int) {}
void DailyQuestManager::ProgressionUpdate(DailyQuest&) {}
void DailyQuestManager::FireQuestStartedEvent(const DailyQuest&) {}
void DailyQuestManager::CallEventForProgression() { isQuestPresentInCurrentSet.Invoke(true); }
void DailyQuestManager::UnlockNextQuest(DailyQuest&) {}
void DailyQuestManager::ClearContinuousLevelArray(int) {}

}  // namespace dailyquests
