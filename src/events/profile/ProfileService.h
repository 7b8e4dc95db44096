#pragma once
// The player profile's part of the one object serving contracts::Social
// (social::ProfilePart): its live-ops switch, the saved profile that the city
// map syncs to the league board and the cloud copy carries, the start-up's
// registration and the avatar catalogue.
//
//   events::profile::ProfileService::InstallForRun(
//       program::ServingObject<contracts::Social, social::SocialService>(e));  // in the module

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/profile/ProfileBundle.h"
#include "events/profile/ProfileHandlers.h"
#include "services/social/ProfilePart.h"

namespace social {
class SocialService;
}  // namespace social

namespace events::profile {

class ProfileService : public social::ProfilePart {
 public:
  // Registers the live-ops handler and gives the part to the run's Social
  // serving object.
  static void InstallForRun(social::SocialService* serving);
  // The run's profile manager; built on first use (the saved profile is read then).
  static PlayerProfileManager& Manager();

  std::vector<PopUp*> GetPopUpForAutoPopup() override;
  void ShowPopup(contracts::PlayerProfilePopup popup) override;
  void ProfileEntryTapped() override;
  void SetAutoPopupShown(bool value) override;
  bool killSwitch() override;
  bool IsNameInputPopupShown() override;
  void DisableNameboardPopup() override;
  void ResetPlayerProfileProgressionData() override;
  std::string currentPlayerName() override;
  std::string currentAvatarSelected() override;
  bool isNameSyncedToLB() override;
  void SetNameSyncedToLB(bool value) override;
  void InitializePlayerProfileDependencies() override;
  void LoadPlayerProfileData() override;
  bool IsPlayerProfileBundleDue() override;
  void LoadPlayerProfileBundle(bool fromAutoPopup) override;
  bool PlayerProfileOnBack() override;
  std::optional<std::string> PlayerProfileProgressData() override;
  void set_PlayerProfileProgressData(const std::string& json) override;

  // The profile's content bundle, made on first use with the live-ops record's version.
  PlayerProfileBundleHandler& Bundle();

 private:
  std::unique_ptr<PlayerProfileBundleHandler> bundle_;
};

}  // namespace events::profile
