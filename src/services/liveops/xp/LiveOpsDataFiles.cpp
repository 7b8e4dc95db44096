/*
 * Forwards live-ops configuration calls to the product id, refill and XP objects.
 * InitializeDependencies has to run before the handlers are looked up; the loading and version
 * calls do nothing when their object is absent.
 */
#include "services/liveops/xp/LiveOpsDataFiles.h"

#include "engine/core/Log.h"
#include "services/liveops/refills/SpecialItemRefill.h"
#include "services/liveops/skuids/SkuIDMapper.h"
#include "services/liveops/xp/XpRewards.h"

namespace liveops::datafiles {

void InitializeDependencies() {
  skuids::SkuIdDependencies::Initialize();
  refills::RefillDependencies::Initialize();
  xp::XpDependencies::Initialize();
}

void LoadSpecialItemRefillCostData() {
  if (auto handler = refills::RefillDependencies::SpecialItemRefillCostDataHandler()) handler->LoadData();
}

void CheckXpRebalancingVersion() {
  if (xp::XpRebalancing* holder = xp::XpRebalancing::Instance()) holder->CheckVersion();
}

float DefaultPriceInUSD(const std::string& skuId) {
  auto manager = skuids::SkuIdDependencies::SkuIDMapperManager();
  if (!manager) {
    // Logged when the manager itself is absent; with one present, its own lookup decides the
    // answer for an unknown id.
    engine::Log::Error(skuId + " id not found in the config sheet");
    return 0.0f;
  }
  return manager->GetDefaultValueForSkuId(skuId);
}

}  // namespace liveops::datafiles
