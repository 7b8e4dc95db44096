// What the pause screen answers (contracts::PauseScreen): while it exists,
// and from its statics for the rest of the run once one has woken.

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "contracts/PauseScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// The pause screen and its pause panel are the ones on the host's object,
// so a pause screen elsewhere pauses nothing; the static isGamePause needs
// no object. Whether the level was left from the pause screen is the
// answering screen's own (none for the statics).
class PauseScreenAnswer final : public contracts::PauseScreen {
 public:
  explicit PauseScreenAnswer(PauseMenuState* owner) : owner_(owner) {}
  bool isGamePause() override { return OnHost() && PauseMenuState::isGamePause; }
  void set_isGamePause(bool value) override { PauseMenuState::isGamePause = value; }
  engine::GameObject* pauseMenu() override {
    PauseMenuState* pause = OnHost();
    return pause ? pause->pauseMenu.get() : nullptr;
  }
  bool isMenuButtonClicked() override { return owner_ && owner_->isMenuButtonClicked; }

 private:
  // Null while there is no host, or its object carries no pause screen.
  static PauseMenuState* OnHost() {
    MenuSystem* host = MenuSystem::instance();
    return engine::IsAlive(host) ? host->gameObject()->GetComponent<PauseMenuState>() : nullptr;
  }

  engine::Ref<PauseMenuState> owner_;
};

}  // namespace

std::shared_ptr<contracts::PauseScreen> MakePauseScreenAnswer(PauseMenuState* owner) {
  return std::make_shared<PauseScreenAnswer>(owner);
}

void InstallPauseMenuStateLink() {
  // For the run, beneath any service that answers instead; the statics
  // already installed keep their place.
  engine::Engine* e = engine::Engine::TryCurrent();
  if (!e || dynamic_cast<PauseScreenAnswer*>(e->FindStandIn<contracts::PauseScreen>())) return;
  e->SetStandIn<contracts::PauseScreen>(MakePauseScreenAnswer(nullptr));
}
