#pragma once
// The in-level mini store (MiniStoreScript) and its live-ops packs: what the
// store's contract asks of it, and its part in the purchase road.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace store::ministore {

bool MiniStoreExists();
bool IsMiniStoreShown();
void DisableMiniStore(bool playSound);
// The scene has a mini store and its kill switch is off; a scene without one
// answers false, so the caller opens the store screen instead.
bool IsMiniStoreEnabled();
void DisplayMiniStore();

// --- The purchase road ---
// The purchase routing's question after the catalogue: the pack view whose
// last buy tap was this product pays it.
bool TryProcessMiniStorePurchase(const std::string& sku);
// A mini-store product no view tapped this run (delivered again after a
// restart, or after the scene's mini store went): paid from the record's
// first pack of that product for the player's payer type (else its first
// pack of that product), so a purchase the store delivers is never lost.
bool PayUntappedMiniStorePurchase(const std::string& sku);
// Whether the mini store pays the product once validated.
bool PaysFor(const std::string& sku);
// Every product the record sells, for the store's product list.
std::vector<std::string> ProductIds();

void InstallForRun(engine::Engine& engine);

}  // namespace store::ministore
