#pragma once
// The account module's registration-complete and reward screens, its reward tag and icon, and its login and logout
// buttons: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace accounts::cvlogin::views {

void InstallForRun(engine::Engine& engine);

}  // namespace accounts::cvlogin::views
