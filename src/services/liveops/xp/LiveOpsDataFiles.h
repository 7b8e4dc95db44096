#pragma once
// What LiveOpsConfig answers for the product id sheet, the refill-cost table
// and the XP documents: one line each there, the bodies here.

#include <string>

namespace liveops::datafiles {

// The three folders' objects take over their registry stand-ins: from the
// module's install, before the first scene; the registry's own registration
// keeps these mappings.
void InitializeDependencies();
// SpecialItemRefillCostDataHandler.LoadData.
void LoadSpecialItemRefillCostData();
// XpRebalancing.CheckVersion of the run's holder.
void CheckXpRebalancingVersion();
// SkuIDMapperManager.GetDefaultValueForSkuId; 0 before the registry knows it.
float DefaultPriceInUSD(const std::string& skuId);

}  // namespace liveops::datafiles
