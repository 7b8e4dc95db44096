#include "services/offers/piggybank/PiggyBankInstall.h"

#include "engine/core/Engine.h"

namespace offers::piggybank {

void InstallPiggyBankForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::piggybank
