#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

int DailyQuestsSide::questCount() { return static_cast<int>(DailyQuestManager::list_DailyQuest.size()); }
std::optional<contracts::DailyQuestEntry> DailyQuestsSide::quest(int) { return std::nullopt; }
int DailyQuestsSide::iDailyQuestMilestoneRepeatCount() { return 0; }
std::optional<int> DailyQuestsSide::milestoneGemRewards(int) { return std::nullopt; }
std::optional<int> DailyQuestsSide::milestoneCoinRewards(int) { return std::nullopt; }
engine::Event<>* DailyQuestsSide::showQuestUIOnRefresh() { return &DailyQuestManager::showQuestUIOnRefresh; }
bool DailyQuestsSide::isShowDailyQuestUIOnRefresh() { return DailyQuestManager::isShowDailyQuestUIOnRefresh; }
void DailyQuestsSide::set_isShowDailyQuestUIOnRefresh(bool value) {
  DailyQuestManager::isShowDailyQuestUIOnRefresh = value;
}
void DailyQuestsSide::SetQuestDataOnGameStart() {
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->SetQuestDataOnGameStart();
}
void DailyQuestsSide::SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type) {
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->SetPlayerPrefInDictionary(key, type);
}
void DailyQuestsSide::ResetQuestData() {
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->ResetQuestData();
}
void DailyQuestsSide::DeleteDatasOnResetGame() {
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) handler->DeleteDatasOnResetGame();
}
void DailyQuestsSide::set_isDisableOnboardingAfterDataConflict(bool value) {
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->isDisableOnboardingAfterDataConflict = value;
}
std::optional<std::string> DailyQuestsSide::DailyQuestSaveDataJson() {
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) return handler->SaveDataJson();
  return std::nullopt;
}
void DailyQuestsSide::LoadDailyQuestDataFromCloud(const std::string& json) {
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) handler->LoadDailyQuestData(json);
}

}  // namespace dailyquests
