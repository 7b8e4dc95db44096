// The pick of the day's three quests.
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

void DailyQuestManager::SetLatestUnlockedCity() {}

}  // namespace dailyquests
