#include "services/accounts/cvlogin/game/AccountGameInstall.h"

namespace accounts::cvlogin::game {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace accounts::cvlogin::game
