/*
 * Builds an adapter's table from placement name to ad unit and answers lookups from it. The table
 * is filled in the constructor and not changed here afterwards.
 */
#include "services/ads/adapters/AdSDKManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace ads::adapters {

AdSDKManager::AdSDKManager(std::vector<PlacementData> placementIds, std::string_view logTag)
    : placementIds_(std::move(placementIds)) {
  platform_ = Store::AndroidGooglePlayStore;
  for (const PlacementData& row : placementIds_) {
    if (row.store != platform_) continue;
    // emplace leaves an existing entry alone and reports false, which is how the first row wins
    // and the repeat is noticed.
    if (!placementData_.emplace(row.placementName, row.adUnitID).second)
      engine::Log::Warning(std::string(logTag) + " placement " + row.placementName +
                           " has more than one row for this store; the first row's ad unit is used");
  }
}

std::optional<std::string> AdSDKManager::AdUnitOf(const std::string& placement) const {
  auto it = placementData_.find(placement);
  if (it == placementData_.end()) return std::nullopt;
  return it->second;
}

}  // namespace ads::adapters
