/*
 * Forwards the popup contract's calls to PopUpManager and holds no state of its own. Queue
 * operations look up the registered manager on each call, so a manager may appear or go away
 * without a new service being installed. The flag accessors use static members and reach the saved
 * state even with no manager.
 */
#include "app/popups/PopUpsService.h"

#include <memory>

#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"

// The operations wait for a registered manager; without one the screen has no
// view of the queue, so the names read empty.

void PopUpsService::ReadDetailsForcefully() {
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

void PopUpsService::DisplayPopup(int popupItemList) {
  // The number is cast without a range check; one that matches no listed entry's kind finds
  // nothing in the search and opens nothing.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->DisplayPopup(static_cast<PopupItemList>(popupItemList));
}

void PopUpsService::UpdatePopupState() {
  if (PopUpManager* queue = PopUpManager::Instance()) queue->UpdatePopupState();
}

std::string PopUpsService::PreviousStateName() {
  // The state is static and keeps its value after the manager unregisters, so the instance test
  // decides whether it is reported.
  return PopUpManager::Instance() ? ToString(PopUpManager::PreviousState()) : std::string();
}

std::string PopUpsService::CurrentStateName() {
  return PopUpManager::Instance() ? ToString(PopUpManager::CurrentState()) : std::string();
}

void PopUpsService::set_IsGenericRewardPopupEnableForUser(bool value) {
  PopUpManager::set_IsGenericRewardPopupEnableForUser(value);
}

void PopUpsService::set_IsZuzePopupEnableForUser(bool value) { PopUpManager::set_IsZuzePopupEnableForUser(value); }

bool PopUpsService::IsGPPAnnouncementEnabledForUser() { return PopUpManager::IsGPPAnnouncementEnabledForUser(); }

void PopUpsService::set_IsGPPAnnouncementEnabledForUser(bool value) {
  PopUpManager::set_IsGPPAnnouncementEnabledForUser(value);
}

void PopUpsService::set_IsStreakEventPopupEnableForUser(bool value) {
  PopUpManager::set_IsStreakEventPopupEnableForUser(value);
}

void PopUpsService::set_IsPostCardPieceEarnEnabledForUser(bool value) {
  PopUpManager::set_IsPostCardPieceEarnEnabledForUser(value);
}

void InstallPopUpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::PopUps>(std::make_shared<PopUpsService>());
}
