#pragma once
// The street purchase with real money (IAPStreetPurchase) and its remote
// record.

namespace engine {
class Engine;
}

namespace store::street {

void InstallForRun(engine::Engine& engine);

}  // namespace store::street
