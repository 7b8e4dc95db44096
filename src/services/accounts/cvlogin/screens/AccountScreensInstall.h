#pragma once
// The account screens (manager, messages, register and login forms, code entry, the login options popup and its panel):
// the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace accounts::cvlogin::screens {

void InstallForRun(engine::Engine& engine);

}  // namespace accounts::cvlogin::screens
