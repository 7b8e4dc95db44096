/*
 * Forwards the quest calls of DailyQuestsSide to the quests screen, so callers need not know
 * whether one exists. The screen is looked up at the time of a call and not kept here. Without it,
 * commands do nothing and queries answer false or null, except that input counts as enabled.
 */
#include "progression/dailyquests/DailyQuestsSide.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"

namespace dailyquests {

namespace {
DailyQuestUIHandler* Screen() { return DailyQuestUIHandler::Instance(); }
}  // namespace

void DailyQuestsSide::EnableDailyQuest() {
  if (DailyQuestUIHandler* s = Screen()) s->EnableDailyQuest();
}
bool DailyQuestsSide::isDailyQuestUIActive() { return Screen() && Screen()->isUIActive; }
void DailyQuestsSide::EnableQuestPanelInput() {
  if (DailyQuestUIHandler* s = Screen()) s->enableInput();
}
bool DailyQuestsSide::IsQuestPanelBlockingInput() { return Screen() && !Screen()->isInputEnabled; }
bool DailyQuestsSide::hasQuestsScreen() { return Screen() != nullptr; }
bool DailyQuestsSide::isUIActive() { return Screen() && Screen()->isUIActive; }
bool DailyQuestsSide::HasQuestPanel() { return Screen() != nullptr; }
// The exact opposite of IsQuestPanelBlockingInput: with no screen this is true and that one false,
// so an absent panel holds no input back.
bool DailyQuestsSide::isInputEnabled() { return !Screen() || Screen()->isInputEnabled; }
// A static flag of the screen's class, readable with no screen present.
bool DailyQuestsSide::isDailyQuestAnimationPlaying() { return DailyQuestUIHandler::isDailyQuestAnimationPlaying; }
engine::GameObject* DailyQuestsSide::go_UnClaimedQuestUI() {
  return Screen() ? Screen()->go_UnClaimedQuestUI.get() : nullptr;
}
void DailyQuestsSide::OnBack() {
  if (DailyQuestUIHandler* s = Screen()) s->OnBack();
}
void DailyQuestsSide::CloseUnlockedQuestUI() {
  if (DailyQuestUIHandler* s = Screen()) s->CloseUnlockedQuestUI();
}
void DailyQuestsSide::SetNotificationVisibility(bool visible) {
  if (DailyQuestUIHandler* s = Screen()) s->SetNotificationVisibility(visible);
}
void DailyQuestsSide::OnClickShowUIButton() {
  if (DailyQuestUIHandler* s = Screen()) s->OnClickShowUIButton();
}
void DailyQuestsSide::OnClaimAfterAddingCoins(int row) {
  if (DailyQuestUIHandler* s = Screen()) s->OnClaimAfterAddingCoins(row);
}
bool DailyQuestsSide::ShowOnBoardingForDailyQuest() { return Screen() && Screen()->ShowOnBoardingForDailyQuest(); }
bool DailyQuestsSide::OnBoardingClick() { return Screen() && Screen()->OnBoardingClick(); }

}  // namespace dailyquests
