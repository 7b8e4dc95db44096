#pragma once
// The energy settings the merge event is tuned by ("TRV_MergeEvent_EnergySystem"):
// whether energy is used at all, the balance an event starts with, the
// regeneration cap and interval, the refill's price, currency and amount,
// what one generated dish takes, and the optional request and ad features.
// Read as the merge event's other remote records are (letter case ignored
// when the exact key is missing, enumerations by number or name).

#include <cstdint>
#include <optional>

#include "engine/json/JsonRecord.h"

namespace Corvane::Core::Common::LiveOps {

struct OptionalFeature {
  TRV_JSON_FIELDS(OptionalFeature, isActive, coolDownInSeconds, max)
  bool isActive = false;
  uint32_t coolDownInSeconds = 0;
  uint32_t max = 0;
};

}  // namespace Corvane::Core::Common::LiveOps

namespace Corvane::Modules::EnergySystem::LiveOps {

struct LiveOpsSettings {
  TRV_JSON_FIELDS(LiveOpsSettings, isActive, defaultCount, max, regenerateTimeInSec, dealPercentage, refillCost,
                  refillCount, refillCostType, consumption, requestInfo, adsInfo)
  bool isActive = false;
  uint32_t defaultCount = 0;
  uint32_t max = 5;
  uint32_t regenerateTimeInSec = 120;
  uint32_t dealPercentage = 10;
  uint32_t refillCost = 500;
  uint32_t refillCount = 0;
  // The price's currency: 0 coins, 1 gems.
  uint32_t refillCostType = 0;
  uint32_t consumption = 1;
  std::optional<Corvane::Core::Common::LiveOps::OptionalFeature> requestInfo;
  std::optional<Corvane::Core::Common::LiveOps::OptionalFeature> adsInfo;
};

}  // namespace Corvane::Modules::EnergySystem::LiveOps
