#pragma once
// The sandwich kitchen's timed mission windows, each checked by its method
// name 3 seconds after the serve that opened it.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace sandwichkitchen {

using TimedCheck = streetkitchen::TimedServeCheck<SandwichKitchenManager>;

inline const TimedCheck kSandwiches3s{"ChecknoOfSandwichIn3Seconds",
                                      &SandwichKitchenManager::ChecknoOfSandwichIn3Seconds, 3.0f};
inline const TimedCheck kCustomers3s{"CheckNoOfCustomerServedIn3Secs",
                                     &SandwichKitchenManager::CheckNoOfCustomerServedIn3Secs, 3.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<SandwichKitchenManager>({kSandwiches3s, kCustomers3s});
}

}  // namespace sandwichkitchen
