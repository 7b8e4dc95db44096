#include "services/ads/manager/AdManager.h"

namespace ads::manager {

bool HasAdManager() { return false; }
bool isAdShownOnResultScreen() { return false; }
void set_isAdShownOnResultScreen(bool /*value*/) {}
void RefreshCappedTVAdState() {}
void CheckAdStatus(contracts::AdPlacement /*placement*/) {}
int itemSelectedForExterior() { return -1; }
void set_itemSelectedForExterior(int /*item*/) {}
bool IsAdOrOfferWallInFlight() { return false; }
engine::GameObject* coinParticle() { return nullptr; }
int TotalAdsViewedCount() { return 0; }
void set_TotalAdsViewedCount(int /*count*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::manager
