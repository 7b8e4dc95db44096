#include "progression/dailyquests/DailyQuestsSide.h"

namespace dailyquests {

void DailyQuestsSide::EnableDailyQuest() {}
bool DailyQuestsSide::isDailyQuestUIActive() { return false; }
void DailyQuestsSide::EnableQuestPanelInput() {}
bool DailyQuestsSide::IsQuestPanelBlockingInput() { return false; }
bool DailyQuestsSide::hasQuestsScreen() { return false; }
bool DailyQuestsSide::isUIActive() { return false; }
bool DailyQuestsSide::HasQuestPanel() { return false; }
bool DailyQuestsSide::isInputEnabled() { return true; }
bool DailyQuestsSide::isDailyQuestAnimationPlaying() { return false; }
engine::GameObject* DailyQuestsSide::go_UnClaimedQuestUI() { return nullptr; }
void DailyQuestsSide::OnBack() {}
void DailyQuestsSide::CloseUnlockedQuestUI() {}
void DailyQuestsSide::SetNotificationVisibility(bool) {}
void DailyQuestsSide::OnClickShowUIButton() {}
void DailyQuestsSide::OnClaimAfterAddingCoins(int) {}
bool DailyQuestsSide::ShowOnBoardingForDailyQuest() { return false; }
bool DailyQuestsSide::OnBoardingClick() { return false; }

}  // namespace dailyquests
