// The wipe's link to isGamePause.

#include <memory>

#include "app/pause/PauseMenuState.h"
#include "app/wipe/WipeLinks.h"
#include "engine/core/Engine.h"

namespace {

// Answers for the static PauseMenuState::isGamePause, so it needs no object.
class PauseMenuStateStatics final : public PauseMenuStateLink {
 public:
  void set_isGamePause(bool value) override { PauseMenuState::isGamePause = value; }
};

}  // namespace

void InstallPauseMenuStateLink() {
  // For the run, beneath any service that answers instead.
  if (engine::Engine* e = engine::Engine::TryCurrent())
    e->SetStandIn<PauseMenuStateLink>(std::make_shared<PauseMenuStateStatics>());
}
