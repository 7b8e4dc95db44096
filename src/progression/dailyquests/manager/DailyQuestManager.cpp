#include "progression/dailyquests/manager/DailyQuestManager.h"

#include "engine/core/Engine.h"

namespace dailyquests {

namespace {
std::weak_ptr<DailyQuestManager>& ManagerSlot() {
  static std::weak_ptr<DailyQuestManager> slot;
  return slot;
}
}  // namespace

DailyQuestManager* DailyQuestManager::Instance() { return ManagerSlot().lock().get(); }

std::shared_ptr<DailyQuestManager> DailyQuestManager::InstallForRun(engine::Engine& engine) {
  (void)engine;
  auto manager = std::make_shared<DailyQuestManager>();
  ManagerSlot() = manager;
  return manager;
}

void DailyQuestManager::SetQuestDataOnGameStart() {}
void DailyQuestManager::checkQuestEnabledOrNot() {}
bool DailyQuestManager::ResetQuestData() { return false; }
void DailyQuestManager::CheckForOldQuestClaimStatusOnResetting() {}
void DailyQuestManager::ClaimRewardforQuest(DailyQuest&) {}
void DailyQuestManager::ClaimQuest(DailyQuest&) {}
void DailyQuestManager::SetMileStoneReward() {}
void DailyQuestManager::SetResetTimerValue() {}
void DailyQuestManager::DeleteDataOnReset() {}
engine::DateTime DailyQuestManager::Now() const { return {}; }

}  // namespace dailyquests
