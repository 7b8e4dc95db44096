/*
 * Defines InstallForRun as an empty step that leaves the engine untouched.
 */
#include "services/accounts/cvlogin/screens/AccountScreensInstall.h"

namespace accounts::cvlogin::screens {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace accounts::cvlogin::screens
