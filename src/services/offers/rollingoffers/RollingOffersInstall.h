#pragma once
// The rolling offers: the run's objects, made once at the program's start:
// the live-ops handler of "TRV_RollingOffers", the manager (its progression
// loaded at once) and the receiver in the store's purchase chain.

namespace engine {
class Engine;
}

namespace offers::rollingoffers {

void InstallRollingOffersForRun(engine::Engine& engine);
// The session's wake-up: the handler and the receiver are in place (again,
// after a registry reset).
void InitializeRollingOffersDependencies();

}  // namespace offers::rollingoffers
