// The daily quests' saved state: the mirrored keys, the saved record and
// its cloud copy.
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

void DailyQuestManager::SerlizeDataAndSaveInPlayerPref() {}
void DailyQuestManager::SetPlayerPrefInDictionary(const std::string&, contracts::e_DailyQuest_PlayerPrefType) {}
void DailyQuestManager::DeserlizeDailyQuestDataFromPlayerpref() {}

void DailyQuestServerHandler::initialiseQuestDatas() {}
void DailyQuestServerHandler::SaveDataOnDataPath() {}
std::string DailyQuestServerHandler::SaveDataJson() { return {}; }
void DailyQuestServerHandler::LoadDailyQuestData(const std::string&) {}
void DailyQuestServerHandler::DeleteDatasOnResetGame() {}

}  // namespace dailyquests
