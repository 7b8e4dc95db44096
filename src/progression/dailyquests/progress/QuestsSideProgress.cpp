/*
 * Passes game reports and a few settings from the DailyQuestsSide contract to the daily quest
 * classes. Reports and run resets need a manager instance and are dropped without one, so nothing
 * is queued for later. The served customer, the progress event, the version text and the write
 * flag are static members, so they can be used before an instance exists.
 */
#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

void DailyQuestsSide::OnEventForQuest(contracts::e_QUEST_TYPE type, contracts::e_QUEST_SUB_TYPE subType, int value,
                                      int stars) {
  if (DailyQuestManager* manager = DailyQuestManager::Instance())
    manager->OnEventForQuest(type, subType, value, stars);
}
void DailyQuestsSide::set_iCurrentCustomerServed(int id) { DailyQuestManager::iCurrentCustomerServed = id; }
int DailyQuestsSide::iCurrentCustomerServed() { return DailyQuestManager::iCurrentCustomerServed; }
engine::Event<bool>* DailyQuestsSide::isQuestPresentInCurrentSet() {
  return &DailyQuestManager::isQuestPresentInCurrentSet;
}
void DailyQuestsSide::ClearContinuousLevelArray(int value) {
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->ClearContinuousLevelArray(value);
}
void DailyQuestsSide::set_str_DailyQuestServerVersionNumber(const std::string& version) {
  DailyQuestServerHandler::str_DailyQuestServerVersionNumber = version;
}
void DailyQuestsSide::set_isWriteToPB(bool value) { DailyQuestServerHandler::isWriteToPB = value; }

}  // namespace dailyquests
