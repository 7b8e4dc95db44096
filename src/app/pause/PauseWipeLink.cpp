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
  engine::Engine* e = engine::Engine::TryCurrent();
  if (e && !e->FindService<PauseMenuStateLink>())
    e->SetService<PauseMenuStateLink>(std::make_shared<PauseMenuStateStatics>());
}
