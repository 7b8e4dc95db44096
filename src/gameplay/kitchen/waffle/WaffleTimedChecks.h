#pragma once
// The waffle kitchen's timed mission windows, each checked by its method name
// three seconds after the serve that opened it.

#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

namespace wafflekitchen {

using TimedCheck = streetkitchen::TimedServeCheck<WaffleKitchenManager>;
using K = WaffleKitchenManager;

inline const TimedCheck kWaffles{"CheckServe3WafflesIn3Seconds", &K::CheckServe3WafflesIn3Seconds, 3.0f};
inline const TimedCheck kHotChocolates{"CheckServe3RedVelvetHotChocolateIn3Seconds",
                                       &K::CheckServe3RedVelvetHotChocolateIn3Seconds, 3.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<WaffleKitchenManager>({kWaffles, kHotChocolates});
}

}  // namespace wafflekitchen
