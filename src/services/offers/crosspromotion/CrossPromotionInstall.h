#pragma once
// The cross-promotion: the run's objects, made once at the program's start.

#include <optional>

#include "services/offers/crosspromotion/CrossPromotionData.h"

namespace engine {
class Engine;
}

namespace offers::crosspromotion {

// Registers the record and progress handlers (they take over the registry's
// stand-ins) and reads the packaged built-in promotions.
void InstallCrossPromotionForRun(engine::Engine& engine);

// The built-in promotions read at the run's start.
const BuiltInPromotions& BuiltIns();

}  // namespace offers::crosspromotion
