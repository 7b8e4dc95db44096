#pragma once
// The player profile's members of contracts::Social. The profile's game half
// lives above this layer (it sends names through the leagues and fetches its
// bundle as the events do), so it gives its part to the one serving object,
// which answers those members through it:
//
//   ServingObject<contracts::Social, social::SocialService>(e)->SetProfilePart(part);
//
// Until a part is given, the members answer the contract's defaults.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Social.h"

namespace social {

class ProfilePart {
 public:
  virtual ~ProfilePart() = default;

  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(contracts::PlayerProfilePopup popup) = 0;
  virtual void SetAutoPopupShown(bool value) = 0;
  virtual bool killSwitch() = 0;
  virtual bool IsNameInputPopupShown() = 0;
  virtual void DisableNameboardPopup() = 0;
  virtual void ResetPlayerProfileProgressionData() = 0;
  virtual std::string currentPlayerName() = 0;
  virtual std::string currentAvatarSelected() = 0;
  virtual bool isNameSyncedToLB() = 0;
  virtual void SetNameSyncedToLB(bool value) = 0;
  virtual void InitializePlayerProfileDependencies() = 0;
  virtual void LoadPlayerProfileData() = 0;
  virtual bool IsPlayerProfileBundleDue() = 0;
  virtual void LoadPlayerProfileBundle(bool fromAutoPopup) = 0;
  virtual bool PlayerProfileOnBack() = 0;
  virtual void ProfileEntryTapped() = 0;
  virtual std::optional<std::string> PlayerProfileProgressData() = 0;
  virtual void set_PlayerProfileProgressData(const std::string& json) = 0;
};

}  // namespace social
