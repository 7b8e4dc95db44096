#pragma once
// The one object answering contracts::Offers for the run. It owns no state of
// its own: each question goes to the offer that keeps the answer, today the
// no-ads offer (noads/). The starter packs and the seasonal offers extend
// this object; until then their members keep the contract's answers.

#include <functional>
#include <string>

#include "contracts/Offers.h"

namespace engine {
class Engine;
}

namespace offers {

class OffersService final : public contracts::Offers {
 public:
  // The no-ads offer (noads/), in the contract's order.
  engine::GameObject* noAdsAutoPopupObj() override;
  void ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone) override;
  void PreloadNoAdsPopups() override;
  void set_isAutoPopupShownForSession(bool value) override;
  bool NoAdsOnBack() override;
  void ResetNoAdsProgressionData() override;
  void InitializeNoAdsDependencies() override;
};

// The offers' run objects and the one OffersService, once at the program's start.
void InstallOffersForRun(engine::Engine& engine);

}  // namespace offers
