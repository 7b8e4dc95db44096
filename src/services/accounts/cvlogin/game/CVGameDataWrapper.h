#pragma once
// The game's side of the account module's game port: the back-key lock, the
// sounds, the menu HUD, the gem wallet, the reward trail, the start-up's
// continuation, the logout question, where the account buttons may be used,
// whether the player is a returning one, and the localized texts.
//
// One wrapper serves the whole run, registered once in the in-house
// registry: the account views keep the port they resolved for as long as
// they live, and the account popup layer outlives the scenes, so a wrapper
// that went with its scene would leave them holding a dead object. Nothing
// here keeps a scene object; every call looks up the current scene's.

#include <functional>
#include <memory>
#include <string>

#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Tarvello::Generi::Ui {
class GenericUi;
}

namespace Corvane::Games::CvLogin {

class CVGameDataWrapper final : public IGameDataWrapper {
 public:
  // The logout question's text.
  static constexpr const char* kLogoutQuestionKey = "cvLoginText6";
  // The caller's action runs this long after the trail has arrived (game seconds).
  static constexpr float kAfterTrailDelay = 1.0f;

  std::shared_ptr<Corvane::Tarvello::Generi::Ui::GenericUi> genericUI;

  bool IsBackBtnDisabled() override;
  void set_IsBackBtnDisabled(bool value) override;
  void PlayTapSFX() override;
  void SetMainMenuHUD(bool shown) override;
  void GiveGems(int count) override;
  void StartTrailEffect(std::function<void()> action) override;
  void StartGame() override;
  void ShowConfirmationPopup(std::function<void()> onYes) override;
  bool CanEnableCVLogOutButton() override;
  bool IsOldUser() override;
  std::string GetLocalizedData(const std::string& key) override;

 private:
  // The generic popup's back handling, run by the logout question's No: the
  // popup's No is that same handling, so a popup still open when its No runs
  // would send the two into each other without end; the second entry stops.
  void NoFromConfirmation();
  bool inNo_ = false;
};

}  // namespace Corvane::Games::CvLogin
