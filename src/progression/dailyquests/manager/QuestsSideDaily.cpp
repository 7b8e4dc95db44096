/*
 * Passes calls from the DailyQuestsSide contract on to DailyQuestManager and
 * DailyQuestServerHandler, keeping no state of its own. The quest list, the milestone entries and
 * the refresh event and flag are static, so they are reached without a manager instance. The
 * remaining calls look up the instance first and, when there is none, do nothing or return 0 or
 * nullopt. Quests leave as contract entries filled field by field, so callers do not touch the
 * manager's own list.
 */
#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

int DailyQuestsSide::questCount() { return static_cast<int>(DailyQuestManager::list_DailyQuest.size()); }
// Builds a new entry per call, so later progress or a new day's pick does not show in an entry
// already handed out. An index below 0 or past the list gives nullopt, which also covers a day
// without quests.
std::optional<contracts::DailyQuestEntry> DailyQuestsSide::quest(int index) {
  const std::vector<DailyQuest>& list = DailyQuestManager::list_DailyQuest;
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  const DailyQuest& q = list[static_cast<size_t>(index)];
  contracts::DailyQuestEntry entry;
  entry.m_iGemRewards = q.m_iGemRewards;
  entry.m_iCoinRewards = q.m_iCoinRewards;
  entry.m_iXPRewards = q.m_iXPRewards;
  // An empty title is not assigned, so the entry's field stays as it was constructed.
  if (!q.m_strEnglishTitleForAnalytics.empty()) entry.m_strEnglishTitleForAnalytics = q.m_strEnglishTitleForAnalytics;
  entry.m_bIsClaimed = q.m_bIsClaimed;
  return entry;
}
int DailyQuestsSide::iDailyQuestMilestoneRepeatCount() {
  DailyQuestManager* manager = DailyQuestManager::Instance();
  return manager ? manager->iDailyQuestMilestoneRepeatCount() : 0;
}
// Gems and coins share one lookup; the flag chooses between them, true for gems here and false for
// coins below.
std::optional<int> DailyQuestsSide::milestoneGemRewards(int index) {
  return DailyQuestManager::MilestoneEntry(index, true);
}
std::optional<int> DailyQuestsSide::milestoneCoinRewards(int index) {
  return DailyQuestManager::MilestoneEntry(index, false);
}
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
// A nullopt from here means there is no handler; otherwise the handler's own result is passed on
// as it is.
std::optional<std::string> DailyQuestsSide::DailyQuestSaveDataJson() {
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) return handler->SaveDataJson();
  return std::nullopt;
}
void DailyQuestsSide::LoadDailyQuestDataFromCloud(const std::string& json) {
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) handler->LoadDailyQuestData(json);
}

}  // namespace dailyquests
