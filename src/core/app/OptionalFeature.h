#pragma once
// A live-operations switch for an optional feature, read from a live-ops
// configuration (the merge event's energy settings hold two).

#include <cstdint>

#include "engine/json/JsonRecord.h"

namespace Corvane::Core::Common::LiveOps {

struct OptionalFeature {
  TRV_JSON_FIELDS(OptionalFeature, isActive, coolDownInSeconds, max)

  bool isActive = false;
  uint32_t coolDownInSeconds = 60;
  uint32_t max = 1;
};

}  // namespace Corvane::Core::Common::LiveOps
