#pragma once
// contracts::PopUps as the popup queue answers it for the whole run: the saved
// flags from PopUpManager's statics, the queue's operations through the
// registered manager (PopUpManager::Instance()) at the moment of the call.

#include <string>

#include "contracts/PopUps.h"

namespace engine {
class Engine;
}

class PopUpsService final : public contracts::PopUps {
 public:
  void ReadDetailsForcefully() override;
  void DisplayPopup(int popupItemList) override;
  void UpdatePopupState() override;
  std::string PreviousStateName() override;
  std::string CurrentStateName() override;

  void set_IsGenericRewardPopupEnableForUser(bool value) override;
  void set_IsZuzePopupEnableForUser(bool value) override;
  bool IsGPPAnnouncementEnabledForUser() override;
  void set_IsGPPAnnouncementEnabledForUser(bool value) override;
  void set_IsStreakEventPopupEnableForUser(bool value) override;
  void set_IsPostCardPieceEarnEnabledForUser(bool value) override;
};

// Puts the popup queue in as contracts::PopUps for the run (the registration
// list's popup-queue module).
void InstallPopUpsForRun(engine::Engine& engine);
