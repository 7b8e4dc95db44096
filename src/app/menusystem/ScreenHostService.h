#pragma once
// contracts::ScreenHost as the screen host answers it: for the whole run, the
// live host (MenuSystem::instance()), and while a host lives, that host itself.
// Without a host, the contract's "not there" answers.

#include <optional>
#include <string>

#include "contracts/ScreenHost.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}
class MenuSystem;

class ScreenHostService final : public contracts::ScreenHost {
 public:
  // Null: whichever host is live at the call.
  explicit ScreenHostService(MenuSystem* host = nullptr);

  int currentStateID() override;
  void StartStateTransition() override;
  void HideCloud() override;
  void SetCloudTrigger(const std::string& trigger) override;
  void CloudStateTransition(int stateIndex) override;
  void set_switchingMaps(bool value) override;
  void EnableMainMenuHud(bool enable) override;
  void set_gameTimer(float seconds) override;
  std::optional<bool> CheckInternetConnection() override;
  bool isOnlinePlayer() override;
  bool isBackDisabled() override;
  bool OpenDemoLevel() override;

 private:
  MenuSystem* host();

  bool own_ = false;
  engine::Ref<MenuSystem> host_;
};

// Puts the screen host in as contracts::ScreenHost for the run (the
// registration list's screen-host module).
void InstallScreenHostForRun(engine::Engine& engine);
