#pragma once
// The server offer cascade (OfferStack), the server offer popup and the HUD
// offer icon, and the special-offer tiles with their purchase.

namespace engine {
class Engine;
}

namespace store::offers {

void InstallForRun(engine::Engine& engine);

}  // namespace store::offers
