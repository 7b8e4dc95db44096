#pragma once
// The piggy bank: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::piggybank {

void InstallPiggyBankForRun(engine::Engine& engine);

}  // namespace offers::piggybank
