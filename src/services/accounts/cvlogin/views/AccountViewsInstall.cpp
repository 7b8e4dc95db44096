/*
 * Defines the install step with an empty body, so calling it does nothing.
 */
#include "services/accounts/cvlogin/views/AccountViewsInstall.h"

namespace accounts::cvlogin::views {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace accounts::cvlogin::views
